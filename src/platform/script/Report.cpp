/*
 * Builds report snapshots as Json from the live objects of a runtime. Snapshot makes the naming
 * context, adds the values registered through AddReportValue and hands the watch list to
 * WatchedObjects, which resolves the entries and goes through AddWithSubtree to ObjectValues and
 * ComponentValues. The registrations sit in one process-wide Hooks set, so a value must be
 * registered before the snapshot that should hold it.
 */
#include "platform/script/Report.hpp"

#include <cmath>
#include <map>

#include "platform/object/Runtime.hpp"
#include "platform/scene/FieldTraits.hpp"
#include "platform/scene/SceneFile.hpp"
#include "platform/scene/SceneFileBuild.hpp"

namespace engine {

namespace {

struct Hooks {
    std::vector<std::pair<std::string, std::function<Json(Runtime&)>>> values;
    std::function<std::optional<std::filesystem::path>(Runtime&)> saveFile;
};
// Built on the first call, so registering works even from a static initialiser in another source
// file.
Hooks& TheHooks() {
    static Hooks hooks;
    return hooks;
}

void AddWithSubtree(Runtime& runtime, const GameObject& root, const WriteContext& context, Json& out,
                    std::map<const GameObject*, bool>& done) {
    root.VisitSubtree(true, [&](const GameObject& o) {
        // The map is shared by the whole watch list, so an object reached through two entries is
        // written once.
        if (done[&o]) return true;
        done[&o] = true;
        std::string key = o.Path();
        // Copies spawned under one parent may share a name; later ones get a number.
        if (out.contains(key)) {
            // Numbering starts at 2 because the first object keeps the bare path: three objects at
            // /Coin become /Coin, /Coin#2 and /Coin#3.
            int n = 2;
            while (out.contains(key + "#" + std::to_string(n))) ++n;
            key += "#" + std::to_string(n);
        }
        out[key] = ObjectValues(runtime, o, context);
        return true;
    });
}

}  // namespace

std::string ReportWriteContext::TemplateName(const GameObject& object) const {
    std::string file = TemplateFileOf(runtime_, object);
    return file.empty() ? object.Path() : file;
}

void AddReportValue(std::string key, std::function<Json(Runtime&)> value) {
    for (auto& [k, v] : TheHooks().values) {
        if (k == key) {
            // Replacing in place keeps the first registration's position, so the order in which
            // Snapshot calls the values does not shift.
            v = std::move(value);
            return;
        }
    }
    TheHooks().values.emplace_back(std::move(key), std::move(value));
}

void SetReportSaveFile(std::function<std::optional<std::filesystem::path>(Runtime&)> locate) {
    TheHooks().saveFile = std::move(locate);
}

std::optional<std::filesystem::path> ReportSaveFile(Runtime& runtime) {
    // Calling an empty std::function would throw, so a game without a save file is answered here.
    if (!TheHooks().saveFile) return std::nullopt;
    return TheHooks().saveFile(runtime);
}

double ReportTime(double t) {
    // For example 1.2345678 becomes 1234567.8, rounds to 1234568 and comes back as 1.234568.
    return std::round(t * 1e6) / 1e6;
}

Json ComponentValues(const Component& component, const WriteContext& context) {
    Json values = Json::object();
    // A component without type information still appears in the report, as an empty object.
    if (const TypeInfo* type = component.Type()) {
        for (const auto& f : type->fields) values[f.name] = f.write(component, context);
    }
    return values;
}

Json ObjectValues(Runtime& runtime, const GameObject& object, const WriteContext& context) {
    Json o = Json::object();
    o["active"] = object.ActiveSelf();
    o["layer"] = runtime.project.LayerName(object.layer);
    o["tag"] = object.tag;
    o["position"] = FieldTraits<Vec3>::Write(object.transform.LocalPosition(), context);
    o["rotation"] = FieldTraits<Vec3>::Write(object.transform.LocalEulerAngles(), context);
    o["scale"] = FieldTraits<Vec3>::Write(object.transform.LocalScale(), context);
    Json components = Json::object();
    for (const auto& c : object.Components()) {
        if (c->IsDestroyed()) continue;
        components[ComponentLabel(object, *c)] = ComponentValues(*c, context);
    }
    o["components"] = std::move(components);
    return o;
}

Json WatchedObjects(Runtime& runtime, const std::vector<std::string>& watch, const WriteContext& context) {
    Json out = Json::object();
    std::map<const GameObject*, bool> done;
    for (const auto& entry : watch) {
        if (!entry.empty() && entry.front() == '/') {
            GameObject* o = runtime.FindObject(entry);
            if (o == nullptr) {
                if (!out.contains(entry)) out[entry] = nullptr;
                continue;
            }
            AddWithSubtree(runtime, *o, context, out, done);
            continue;
        }
        const TypeInfo* type = TypeRegistry::Instance().Find(entry);
        if (type == nullptr) continue;  // scripts are checked before they run
        runtime.ForEachLiveRoot([&](GameObject& root) {
            // The holders are collected before any is written. When /A and its child /A/B both
            // hold the type, /A brings /A/B with it and done skips the second visit.
            std::vector<const GameObject*> holders;
            root.VisitSubtree(true, [&](const GameObject& o) {
                if (FindComponentOfType(o, *type, 1) != nullptr) holders.push_back(&o);
                return true;
            });
            for (const GameObject* h : holders) AddWithSubtree(runtime, *h, context, out, done);
        });
    }
    return out;
}

Json Snapshot(Runtime& runtime, const std::string& label, const std::vector<std::string>& watch) {
    ReportWriteContext context(runtime);
    Json s = Json::object();
    s["label"] = label;
    s["t"] = ReportTime(runtime.time.time);
    s["frame"] = runtime.time.frameCount;
    s["scene"] = runtime.ActiveScene().Name();
    for (const auto& [key, value] : TheHooks().values) s[key] = value(runtime);
    // Written last, so a game value registered under "objects" cannot displace the watched
    // objects, while one registered under "label" or "t" replaces the entry set above.
    s["objects"] = WatchedObjects(runtime, watch, context);
    return s;
}

}  // namespace engine
