#pragma once
// The inside of the scene-file reader: one file being built, with the references it still has to
// resolve once all of its objects exist. Used by SceneFile.cpp and SceneFileJob.cpp only.

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/object/Handle.hpp"
#include "platform/object/System.hpp"
#include "platform/scene/JsonReader.hpp"
#include "platform/scene/Registry.hpp"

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

    // Takes a root object of the file, for absolute paths; false (with the error reported) when
    // another root already has its name.
    bool AddRoot(GameObject& root);

    // Objects built so far, template copies included.
    std::size_t objectCount = 0;
    // A template file holds one piece alone: checks that need the whole scene are not asked.
    bool isTemplateFile = false;
    Runtime& runtime;
    std::string label;
    std::vector<std::string>& errors;
    JsonReader reader;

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
    // Reads one field of a component; component is its place in the file ("/Level/Walker/Type").
    void ReadField(Component& c, const FieldInfo& field, const Json& value, GameObject& holder,
                   const std::string& component, std::string_view key);
    GameObject* Lookup(GameObject* holder, const std::string& path);
    // The first child of parent with the name, through an index built on the first look-up, so
    // resolving every reference of a file stays linear in its objects.
    GameObject* Child(const GameObject& parent, std::string_view name);
    // Counts a built object with everything under it; false once the file holds too many.
    bool CountObjects(const GameObject& object, const std::string& where);
    void CheckButtons();
    void CheckComponents();

    std::unordered_map<std::string, GameObject*> roots_;
    std::vector<GameObject*> allRoots_;  // named or not, for the checks after resolving
    std::unordered_map<const GameObject*, std::unordered_map<std::string_view, GameObject*>> children_;
    // A type's fields are looked up by name to the same entry each time, so the entry names it.
    struct FieldSetHash {
        std::size_t operator()(const std::pair<const Component*, const FieldInfo*>& p) const {
            return std::hash<const void*>()(p.first) * 31 + std::hash<const void*>()(p.second);
        }
    };
    std::unordered_set<std::pair<const Component*, const FieldInfo*>, FieldSetHash> fieldsSet_;
    std::set<std::string> templatesReported_;
    bool tooMany_ = false;
};

// Splits "Type" or "Type#2" into the registered type and the ordinal; false when the type is unknown
// or the ordinal is not a positive number.
bool ParseTypeRef(std::string_view text, const TypeInfo*& type, int& ordinal, std::string& error);
// The ordinal-th component of the type (or derived from it) on object, or null.
Component* FindComponentOfType(const GameObject& object, const TypeInfo& type, int ordinal);
// "Type" or "Type#2": how a component is named in paths and reports.
std::string ComponentLabel(const GameObject& object, const Component& component);

}  // namespace engine
