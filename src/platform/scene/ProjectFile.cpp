#include "platform/scene/ProjectFile.hpp"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/scene/Assets.hpp"
#include "platform/scene/Registry.hpp"
#include "platform/scene/SceneFileCommon.hpp"
#include "platform/storage/Storage.hpp"

namespace engine {

namespace {

using Json = nlohmann::json;

class ProjectReader final {
public:
    ProjectReader(const std::string& label, std::vector<std::string>& errors)
        : label_(label), errors_(errors) {}

    void Fail(const std::string& where, const std::string& message) {
        errors_.push_back(label_ + ": " + where + ": " + message);
    }

    bool ReadNameList(const Json& j, const std::string& where, std::vector<std::string>& out) {
        if (!j.is_array()) {
            Fail(where, "expected a list of names, got " + DescribeJson(j));
            return false;
        }
        std::vector<std::string> names;
        std::set<std::string> seen;
        bool ok = true;
        for (std::size_t i = 0; i < j.size(); ++i) {
            const Json& e = j[i];
            if (!e.is_string() || e.get<std::string>().empty()) {
                Fail(JoinIndex(where, i), "expected a name, got " + DescribeJson(e));
                ok = false;
                continue;
            }
            if (!seen.insert(e.get<std::string>()).second) {
                Fail(JoinIndex(where, i), "\"" + e.get<std::string>() + "\" is listed twice");
                ok = false;
                continue;
            }
            names.push_back(e.get<std::string>());
        }
        if (ok) out = std::move(names);
        return ok;
    }

    void ReadScenes(const Json& j, ProjectSettings& p) {
        if (!j.is_array()) {
            Fail("scenes", "expected a list of {\"name\", \"file\"}, got " + DescribeJson(j));
            return;
        }
        std::set<std::string> names;
        p.scenes.clear();
        for (std::size_t i = 0; i < j.size(); ++i) {
            const std::string where = JoinIndex("scenes", i);
            const Json& e = j[i];
            if (!e.is_object()) {
                Fail(where, "expected {\"name\": ..., \"file\": ...}, got " + DescribeJson(e));
                continue;
            }
            SceneListEntry entry;
            bool ok = true;
            for (const auto& [key, value] : e.items()) {
                if (key == "name") {
                    if (value.is_string() && !value.get<std::string>().empty()) {
                        entry.name = value.get<std::string>();
                    } else {
                        Fail(JoinKey(where, key), "expected a scene name, got " + DescribeJson(value));
                        ok = false;
                    }
                } else if (key == "file") {
                    if (value.is_string() && Assets::IsSafePath(value.get<std::string>())) {
                        entry.file = value.get<std::string>();
                    } else {
                        Fail(JoinKey(where, key),
                             "expected a file path under assets/, got " + DescribeJson(value));
                        ok = false;
                    }
                } else {
                    Fail(JoinKey(where, key), "unknown key" + DidYouMean(key, {"name", "file"}));
                    ok = false;
                }
            }
            if (!e.contains("name")) {
                Fail(where, "missing \"name\"");
                ok = false;
            }
            if (!e.contains("file")) {
                Fail(where, "missing \"file\"");
                ok = false;
            }
            if (ok && !names.insert(entry.name).second) {
                Fail(JoinKey(where, "name"), "the scene \"" + entry.name + "\" is listed twice");
                ok = false;
            }
            if (ok) p.scenes.push_back(std::move(entry));
        }
    }

    void ReadIgnore(const Json& j, ProjectSettings& p) {
        if (!j.is_array()) {
            Fail("ignoreCollisions", "expected a list of layer pairs, got " + DescribeJson(j));
            return;
        }
        p.ignoreCollisions.clear();
        for (std::size_t i = 0; i < j.size(); ++i) {
            const std::string where = JoinIndex("ignoreCollisions", i);
            const Json& e = j[i];
            if (!e.is_array() || e.size() != 2 || !e[0].is_string() || !e[1].is_string()) {
                Fail(where, "expected a pair of layer names, got " + DescribeJson(e));
                continue;
            }
            bool ok = true;
            for (std::size_t k = 0; k < 2; ++k) {
                const std::string name = e[k].get<std::string>();
                if (p.LayerIndex(name) < 0) {
                    Fail(JoinIndex(where, k), "unknown layer \"" + name + "\"" + DidYouMean(name, p.layers));
                    ok = false;
                }
            }
            if (ok) p.ignoreCollisions.emplace_back(e[0].get<std::string>(), e[1].get<std::string>());
        }
    }

    bool ReadNumber(const Json& j, const std::string& where, double min, double max, float& out) {
        double d = 0;
        if (!JsonReal(j, true, d) || d < min || d > max) {
            Fail(where, "expected a number from " + FormatNumber(min) + " to " + FormatNumber(max) +
                            ", got " + DescribeJson(j));
            return false;
        }
        out = static_cast<float>(d);
        return true;
    }

    bool ReadPair(const Json& j, const std::string& where, bool positive, Vec2& out) {
        double x = 0;
        double y = 0;
        if (!j.is_array() || j.size() != 2 || !JsonReal(j[0], true, x) || !JsonReal(j[1], true, y) ||
            (positive && (x <= 0 || y <= 0))) {
            Fail(where, std::string("expected two ") + (positive ? "positive " : "") + "numbers, got " +
                            DescribeJson(j));
            return false;
        }
        out = {static_cast<float>(x), static_cast<float>(y)};
        return true;
    }

private:
    static std::string FormatNumber(double d) {
        Json j = d;
        return j.dump();
    }
    const std::string& label_;
    std::vector<std::string>& errors_;
};

}  // namespace

std::optional<ProjectSettings> ParseProjectFile(std::string_view text, const std::string& fileLabel,
                                                std::vector<std::string>& errors) {
    const std::size_t before = errors.size();
    auto root = ParseJsonText(text, fileLabel, errors);
    if (!root) return std::nullopt;
    if (!CheckFormat(*root, kProjectFormat, fileLabel, errors)) return std::nullopt;

    ProjectSettings p;
    ProjectReader r(fileLabel, errors);
    // Layers first: the collision pairs name them.
    if (auto it = root->find("layers"); it != root->end()) {
        std::vector<std::string> layers;
        if (r.ReadNameList(*it, "layers", layers)) {
            if (layers.size() > 32) {
                r.Fail("layers", "at most 32 layers, got " + std::to_string(layers.size()));
            } else {
                p.layers = std::move(layers);
            }
        }
    }
    for (const auto& [key, value] : root->items()) {
        if (key == "format" || key == "layers") continue;
        if (key == "scenes") {
            r.ReadScenes(value, p);
        } else if (key == "ignoreCollisions") {
            r.ReadIgnore(value, p);
        } else if (key == "tags") {
            std::vector<std::string> tags;
            if (r.ReadNameList(value, "tags", tags)) {
                // Every object without a tag has "Untagged"; it is always there, listed or not.
                if (std::find(tags.begin(), tags.end(), "Untagged") == tags.end())
                    tags.insert(tags.begin(), "Untagged");
                p.tags = std::move(tags);
            }
        } else if (key == "physicsStep") {
            r.ReadNumber(value, key, 0.001, 1.0, p.physicsStep);
        } else if (key == "maxFrameTime") {
            r.ReadNumber(value, key, 0.001, 10.0, p.maxFrameTime);
        } else if (key == "gravity") {
            r.ReadPair(value, key, false, p.gravity);
        } else if (key == "referenceResolution") {
            r.ReadPair(value, key, true, p.referenceResolution);
        } else {
            r.Fail(key, "unknown key" +
                            DidYouMean(key, {"scenes", "layers", "ignoreCollisions", "tags", "physicsStep",
                                             "gravity", "referenceResolution", "maxFrameTime"}));
        }
    }
    if (p.maxFrameTime < p.physicsStep) {
        r.Fail("maxFrameTime", "must not be shorter than physicsStep");
    }
    if (errors.size() != before) return std::nullopt;
    return p;
}

std::optional<ProjectSettings> LoadProjectFile(const std::filesystem::path& file,
                                               const std::string& fileLabel,
                                               std::vector<std::string>& errors) {
    auto text = Storage::ReadFile(file);
    if (!text) {
        errors.push_back(fileLabel + ": cannot read the file (" + file.string() + ")");
        return std::nullopt;
    }
    return ParseProjectFile(*text, fileLabel, errors);
}

std::optional<ProjectSettings> LoadProjectFromAssets(const std::filesystem::path& assetRoot,
                                                     std::vector<std::string>& errors) {
    return LoadProjectFile(assetRoot / "project.json", "assets/project.json", errors);
}

ProjectSettings LoadGameProject(std::vector<std::string>& errors) {
    auto project = LoadProjectFromAssets(Assets::FindRoot(), errors);
    return project ? *project : ProjectSettings{};
}

}  // namespace engine
