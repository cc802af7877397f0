/*
 * Turns the text of a project file into a ProjectSettings, or into nothing plus error lines when
 * any part of it is wrong. The load functions narrow down to ParseProjectFile, which checks syntax
 * and format first and then hands each top-level key to a typed read of JsonReader or to
 * ProjectReader, which handles the lists, pairs and ad section. Both report through the same
 * JsonReader, so one final look at it decides whether the settings are returned. Once the format
 * is accepted, a bad value does not stop the pass, so one run can report several problems. Layers
 * have to be in place before the collision pairs are read.
 */
#include "platform/scene/ProjectFile.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "platform/scene/Assets.hpp"
#include "platform/scene/FieldTraits.hpp"
#include "platform/scene/JsonReader.hpp"
#include "platform/scene/Limits.hpp"
#include "platform/scene/Registry.hpp"

namespace engine {

namespace {

// The project's own lists and pairs, on top of the shared typed reads.
class ProjectReader final {
public:
    // Keeps only a reference, so the JsonReader must outlive this object.
    explicit ProjectReader(JsonReader& reader) : r_(reader) {}

    // Fills out only when the whole list is good; on failure it stays as it was. An empty list is
    // accepted and gives an empty out.
    bool ReadNameList(const Json& j, const std::string& where, std::vector<std::string>& out) {
        if (!j.is_array()) return r_.Fail(where, "expected a list of names, got " + DescribeJson(j));
        std::vector<std::string> names;
        std::unordered_set<std::string> seen;
        bool ok = true;
        for (std::size_t i = 0; i < j.size(); ++i) {
            std::string name;
            if (!r_.Text(j[i], JoinIndex(where, i), name)) {
                ok = false;
            } else if (!seen.insert(name).second) {
                ok = r_.Fail(JoinIndex(where, i), "\"" + name + "\" is listed twice");
            } else {
                // Moving name is fine here because seen holds its own copy, made by the insert
                // above.
                names.push_back(std::move(name));
            }
        }
        if (ok) out = std::move(names);
        return ok;
    }

    // Reports through r_ instead of returning a result. Good entries keep the file's order, which
    // is the order SceneIndex numbers them in, and a bad entry is left out while the rest are
    // still checked.
    void ReadScenes(const Json& j, ProjectSettings& p) {
        if (!j.is_array()) {
            r_.Fail("scenes", "expected a list of {\"name\", \"file\"}, got " + DescribeJson(j));
            return;
        }
        std::unordered_set<std::string> names;
        p.scenes.clear();
        for (std::size_t i = 0; i < j.size(); ++i) {
            const std::string where = JoinIndex("scenes", i);
            const Json& e = j[i];
            if (!e.is_object()) {
                r_.Fail(where, "expected {\"name\": ..., \"file\": ...}, got " + DescribeJson(e));
                continue;
            }
            SceneListEntry entry;
            bool ok = r_.Keys(e, where, {"name", "file"});
            if (auto it = e.find("name"); it == e.end()) {
                ok = r_.Fail(where, "missing \"name\"");
            } else if (!it->is_string() || it->get<std::string>().empty()) {
                ok = r_.Fail(JoinKey(where, "name"), "expected a scene name, got " + DescribeJson(*it));
            } else {
                entry.name = it->get<std::string>();
            }
            if (auto it = e.find("file"); it == e.end()) {
                ok = r_.Fail(where, "missing \"file\"");
            } else {
                // The read stands before "&& ok" so that it runs, and reports its own error, even
                // when the name has already failed.
                ok = r_.AssetPath(*it, JoinKey(where, "file"), entry.file) && ok;
            }
            // Only an entry that is good so far claims its name. If the first "level" entry has a
            // bad file, a second "level" is not reported as a duplicate on top of that.
            if (ok && !names.insert(entry.name).second) {
                ok = r_.Fail(JoinKey(where, "name"), "the scene \"" + entry.name + "\" is listed twice");
            }
            if (ok) p.scenes.push_back(std::move(entry));
        }
    }

    // Needs p.layers in its final state, since each name is looked up there.
    void ReadIgnore(const Json& j, ProjectSettings& p) {
        if (!j.is_array()) {
            r_.Fail("ignoreCollisions", "expected a list of layer pairs, got " + DescribeJson(j));
            return;
        }
        // The file's list replaces the built-in pair rather than adding to it, so an empty list
        // leaves no pair ignored.
        p.ignoreCollisions.clear();
        for (std::size_t i = 0; i < j.size(); ++i) {
            const std::string where = JoinIndex("ignoreCollisions", i);
            const Json& e = j[i];
            if (!e.is_array() || e.size() != 2 || !e[0].is_string() || !e[1].is_string()) {
                r_.Fail(where, "expected a pair of layer names, got " + DescribeJson(e));
                continue;
            }
            // Both names are looked up even if the first is unknown, so a pair with two misspelt
            // layers gives two errors.
            bool ok = true;
            for (std::size_t k = 0; k < 2; ++k) {
                const std::string name = e[k].get<std::string>();
                if (p.LayerIndex(name) < 0) {
                    ok = r_.Fail(JoinIndex(where, k),
                                 "unknown layer \"" + name + "\"" + DidYouMean(name, p.layers));
                }
            }
            if (ok) p.ignoreCollisions.emplace_back(e[0].get<std::string>(), e[1].get<std::string>());
        }
    }

    // Two numbers within ±limit, both above zero when positive.
    bool ReadPair(const Json& j, const std::string& where, bool positive, double limit, Vec2& out) {
        // The limit itself is allowed: with positive set and a limit of 16384, [16384, 720]
        // passes, while [0, 720] and [16385, 720] fail. Without positive, [0, -9.81] passes.
        double x = 0;
        double y = 0;
        if (!j.is_array() || j.size() != 2 || !JsonReal(j[0], false, x) || !JsonReal(j[1], false, y) ||
            (positive && (x <= 0 || y <= 0)) || std::fabs(x) > limit || std::fabs(y) > limit) {
            return r_.Fail(where, std::string("expected two ") + (positive ? "positive " : "") +
                                      "numbers up to " + FormatNumber(limit) + ", got " + DescribeJson(j));
        }
        out = {static_cast<float>(x), static_cast<float>(y)};
        return true;
    }

    // An ad unit identifier: printable, without spaces, as the networks issue them.
    bool ReadAdUnitId(const Json& j, const std::string& where, std::string& out) {
        std::string id;
        // Passing false leaves an empty text to the next check, which words the error for ad
        // units.
        if (!r_.Text(j, where, id, false)) return false;
        if (id.empty()) return r_.Fail(where, "expected an ad unit identifier, got an empty text");
        if (id.size() > kMaxAdUnitId) {
            return r_.Fail(where, "an ad unit identifier has at most " + std::to_string(kMaxAdUnitId) +
                                      " characters, got " + std::to_string(id.size()));
        }
        for (const char c : id) {
            if (c <= ' ' || c == 0x7f) {
                return r_.Fail(where, "an ad unit identifier holds no spaces or control characters");
            }
        }
        out = std::move(id);
        return true;
    }

    void ReadAds(const Json& j, ProjectSettings& p) {
        if (!j.is_object()) {
            r_.Fail("ads", "expected {\"banner\", \"interstitial\", \"rewardedVideo\", ...}, got " +
                               DescribeJson(j));
            return;
        }
        // Collected in a local copy that starts from the defaults, so p.ads changes only when the
        // whole section is good. The two numbers may be left out, the three identifiers may not.
        AdSettings ads;
        bool ok = r_.Keys(j, "ads", {"banner", "interstitial", "rewardedVideo", "loadDelay", "fillRate"});
        // Each key is paired with the member of the local ads that its text goes into.
        const std::pair<const char*, std::string*> ids[] = {{"banner", &ads.bannerId},
                                                            {"interstitial", &ads.interstitialId},
                                                            {"rewardedVideo", &ads.rewardedVideoId}};
        for (const auto& [key, out] : ids) {
            if (auto it = j.find(key); it == j.end()) {
                ok = r_.Fail("ads", std::string("missing \"") + key + "\" (its ad unit identifier)");
            } else {
                ok = ReadAdUnitId(*it, JoinKey("ads", key), *out) && ok;
            }
        }
        if (auto it = j.find("loadDelay"); it != j.end()) {
            ok = r_.Float(*it, "ads.loadDelay", 0.0, 60.0, ads.loadDelay) && ok;
        }
        if (auto it = j.find("fillRate"); it != j.end()) {
            ok = r_.Float(*it, "ads.fillRate", 0.0, 1.0, ads.fillRate) && ok;
        }
        if (ok) p.ads = std::move(ads);
    }

private:
    // Counted in bytes of the stored string; exactly 256 is still accepted.
    static constexpr std::size_t kMaxAdUnitId = 256;
    JsonReader& r_;
};

}  // namespace

std::optional<ProjectSettings> ParseProjectFile(std::string_view text, const std::string& fileLabel,
                                                std::vector<std::string>& errors) {
    auto root = ParseJsonText(text, fileLabel, errors);
    if (!root) return std::nullopt;
    JsonReader json(fileLabel, errors);
    // Going on with another format would only pile up misleading errors, and the code below relies
    // on the root being an object.
    if (!json.CheckFormat(*root, kProjectFormat)) return std::nullopt;

    ProjectSettings p;
    ProjectReader r(json);
    // Layers first: the collision pairs name them.
    if (auto it = root->find("layers"); it != root->end()) {
        std::vector<std::string> layers;
        if (r.ReadNameList(*it, "layers", layers)) {
            // Exactly 32 layers pass, 33 are refused and the defaults stay in p.layers.
            if (layers.size() > 32) {
                json.Fail("layers", "at most 32 layers, got " + std::to_string(layers.size()));
            } else {
                p.layers = std::move(layers);
            }
        }
    }
    // nlohmann::json keeps object keys sorted, so this loop meets "ignoreCollisions" before
    // "layers" whatever the order in the file; that is why layers are read ahead of it and skipped
    // here.
    for (const auto& [key, value] : root->items()) {
        if (key == "format" || key == "layers") continue;
        if (key == "scenes") {
            r.ReadScenes(value, p);
        } else if (key == "ignoreCollisions") {
            r.ReadIgnore(value, p);
        } else if (key == "tags") {
            std::vector<std::string> tags;
            // ["Boss"] becomes ["Untagged", "Boss"], while ["Boss", "Untagged"] keeps its order.
            if (r.ReadNameList(value, "tags", tags)) {
                // Every object without a tag has "Untagged"; it is always there, listed or not.
                if (std::find(tags.begin(), tags.end(), "Untagged") == tags.end())
                    tags.insert(tags.begin(), "Untagged");
                p.tags = std::move(tags);
            }
        } else if (key == "physicsStep") {
            // The result can be ignored: a failed read leaves the default in place and its error
            // is already recorded in json.
            json.Float(value, key, 0.001, 1.0, p.physicsStep);
        } else if (key == "maxFrameTime") {
            json.Float(value, key, 0.001, 10.0, p.maxFrameTime);
        } else if (key == "gravity") {
            r.ReadPair(value, key, false, limits::kMaxGravity, p.gravity);
        } else if (key == "referenceResolution") {
            r.ReadPair(value, key, true, limits::kMaxReferencePixels, p.referenceResolution);
        } else if (key == "ads") {
            r.ReadAds(value, p);
        } else {
            json.Fail(key, "unknown key" +
                               DidYouMean(key, {"scenes", "layers", "ignoreCollisions", "tags", "physicsStep",
                                                "gravity", "referenceResolution", "maxFrameTime", "ads"}));
        }
    }
    // Compared after the loop, when both values are final, and defaults count too: a file that
    // sets only physicsStep to 0.5 is refused, because maxFrameTime is still 0.1. Equal values
    // pass.
    if (p.maxFrameTime < p.physicsStep) {
        json.Fail("maxFrameTime", "must not be shorter than physicsStep");
    }
    // Asks about this reader's errors only, so lines the caller gathered earlier in the shared
    // list do not make this file fail.
    if (!json.Clean()) return std::nullopt;
    return p;
}

std::optional<ProjectSettings> LoadProjectFile(const std::filesystem::path& file,
                                               const std::string& fileLabel,
                                               std::vector<std::string>& errors) {
    auto text = ReadDataFile(file, fileLabel, errors);
    if (!text) return std::nullopt;
    return ParseProjectFile(*text, fileLabel, errors);
}

std::optional<ProjectSettings> LoadProjectFromAssets(const std::filesystem::path& assetRoot,
                                                     std::vector<std::string>& errors) {
    // The label is fixed, so messages read the same wherever assetRoot lies on disk.
    return LoadProjectFile(assetRoot / "project.json", "assets/project.json", errors);
}

ProjectSettings LoadGameProject(std::vector<std::string>& errors) {
    auto project = LoadProjectFromAssets(Assets::FindRoot(), errors);
    // Falls back to the defaults as a whole, never a mix of defaults and values from a file with
    // errors. Callers can tell the two cases apart by the lines added to errors.
    return project ? *project : ProjectSettings{};
}

}  // namespace engine
