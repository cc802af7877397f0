#pragma once
// The inside of the scene-file reader: one file being built, with the references it still has to
// resolve once all of its objects exist. Used by SceneFile.cpp and SceneFileJob.cpp only.

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/object/Handle.hpp"
#include "platform/scene/Registry.hpp"
#include "platform/object/System.hpp"

namespace engine {

class Runtime;
class GameObject;

// Templates loaded from files, once per runtime.
class SceneFileCache final : public System {
public:
    struct Entry {
        Handle<GameObject> root;
        std::vector<std::string> errors;
        bool loading = false;
    };
    std::map<std::string, Entry, std::less<>> templates;
    std::vector<std::string> loadingStack;  // files being built now, outermost first

    static SceneFileCache& Of(Runtime& runtime);
};

class FileBuild final {
public:
    FileBuild(Runtime& runtime, std::string label, std::vector<std::string>& errors);

    // Builds one entry of an "objects" or "children" list; null when the entry is no object at all.
    std::shared_ptr<GameObject> BuildObject(const Json& entry, const std::string& parentWhere,
                                            std::size_t index, int depth);
    // Resolves every deferred reference against the objects of this file.
    void Resolve();

    void Error(const std::string& where, const std::string& message);
    // A template file for an object of this file; null (with its errors reported once) when broken.
    GameObject* Template(const std::string& assetPath, const std::string& where);

    // The file's root objects, for absolute paths.
    std::vector<GameObject*> roots;
    std::size_t objectCount = 0;
    Runtime& runtime;
    std::string label;
    std::vector<std::string>& errors;

    struct Deferred {
        enum class Kind { Object, Component } kind = Kind::Object;
        GameObject* holder = nullptr;
        std::string where;
        std::string path;
        const TypeInfo* type = nullptr;
        int ordinal = 1;
        std::function<std::string(GameObject*)> assignObject;
        std::function<std::string(Component*)> assignComponent;
    };
    std::vector<Deferred> deferred;

private:
    void ApplyObject(const Json& entry, GameObject& object, const std::string& where, int depth,
                     bool lenient);
    void ApplyComponents(const Json& list, GameObject& object, const std::string& where, bool lenient);
    void ApplyChildren(const Json& list, GameObject& object, const std::string& where, int depth);
    void ReadField(Component& c, const FieldInfo& field, const Json& value, GameObject& holder,
                   const std::string& where);
    GameObject* Lookup(GameObject* holder, const std::string& path) const;

    std::set<std::pair<const Component*, std::string>> fieldsSet_;
    std::set<std::string> templatesReported_;
};

// Splits "Type" or "Type#2" into the registered type and the ordinal; false when the type is unknown
// or the ordinal is not a positive number.
bool ParseTypeRef(std::string_view text, const TypeInfo*& type, int& ordinal, std::string& error);
// The ordinal-th component of the type (or derived from it) on object, or null.
Component* FindComponentOfType(const GameObject& object, const TypeInfo& type, int ordinal);
// "Type" or "Type#2": how a component is named in paths and reports.
std::string ComponentLabel(const GameObject& object, const Component& component);

}  // namespace engine
