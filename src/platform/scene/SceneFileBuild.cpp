/*
 * Builds detached game objects from parsed JSON and checks them as it goes. Each entry either
 * makes a new object or clones a template, then its keys are laid over the result, going down into
 * components and children. References to objects of the same file are queued meanwhile, because
 * their targets may not exist yet. Resolve works through that queue and then runs the checks that
 * need finished references, so the roots have to be registered before it is called. A mistake is
 * recorded and building mostly carries on, to gather further errors in the same pass; it is up to
 * the caller to discard the outcome.
 */
#include "platform/scene/SceneFileBuild.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "platform/object/Runtime.hpp"
#include "platform/scene/FieldTraits.hpp"
#include "platform/scene/Limits.hpp"
#include "platform/scene/LoadCheck.hpp"
#include "platform/scene/SceneFile.hpp"
#include "platform/ui/UIButton.hpp"

namespace engine {

namespace {

// Deeper nesting than this is a broken file, not a level: it would only exhaust the stack.
constexpr int kMaxDepth = limits::kMaxObjectDepth;

// Used for spelling suggestions only; the chain of tests in ApplyObject decides what is accepted.
// A new key needs a place in both.
const std::vector<std::string>& ObjectKeys() {
    static const std::vector<std::string> keys = {"name",     "template", "active", "layer",      "tag",
                                                  "position", "rotation", "scale",  "components", "children"};
    return keys;
}

// Leaves out types without a factory: they are bases that ApplyComponents refuses to place, so
// suggesting them there would lead to another error.
std::vector<std::string> RegisteredTypeNames() {
    std::vector<std::string> names;
    for (const TypeInfo* t : TypeRegistry::Instance().All()) {
        if (t->factory) names.push_back(t->name);
    }
    return names;
}

std::vector<std::string> FieldNames(const TypeInfo& type) {
    std::vector<std::string> names;
    for (const auto& f : type.fields) names.push_back(f.name);
    return names;
}

// The refused names would clash with the path syntax: '/' separates steps, ':' separates a
// component type from its path, and "." and ".." are steps of their own in Lookup.
bool ValidName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find(':') == std::string::npos;
}

// Reads field values while the file is being built: references wait until every object exists.
// The field's place in the file ("/Level/Walker/Type.field") is spelt out only when a message or
// a waiting reference needs it: most fields read cleanly and name nothing.
class FileReader final : public ReadContext {
public:
    // Keeps the component's label by reference and the field name as a view, so a reader must not
    // outlive the ReadField call that makes it. Whatever has to wait for Resolve is copied into a
    // Deferred instead.
    FileReader(FileBuild& build, GameObject& holder, const std::string& component, std::string_view field)
        : build_(build), holder_(holder), component_(component), field_(field) {}

    // Put together on first use and then kept, for example "/Level/Walker/Type" and "speed" into
    // "/Level/Walker/Type.speed".
    const std::string& Where() {
        if (where_.empty()) where_ = component_ + "." + std::string(field_);
        return where_;
    }

    void Fail(const std::string& message) override { build_.Error(Where(), message); }

    // Assigns nothing yet. The callback waits in the queue with the holder, where a relative path
    // will start; the holder is a plain pointer and has to live until Resolve.
    void ResolveObject(const std::string& path, std::function<std::string(GameObject*)> assign) override {
        FileBuild::Deferred d;
        d.kind = FileBuild::Deferred::Kind::Object;
        d.holder = &holder_;
        d.where = Where();
        d.path = path;
        d.assignObject = std::move(assign);
        build_.deferred.push_back(std::move(d));
    }

    void ResolveComponent(const std::string& path, const std::string& type,
                          std::function<std::string(Component*)> assign) override {
        FileBuild::Deferred d;
        d.kind = FileBuild::Deferred::Kind::Component;
        // The type is parsed now, so a misspelt one is reported without waiting and nothing is
        // queued for it. Without a type d.type is left unset, which Resolve takes as "the first
        // component that fits".
        if (!type.empty()) {
            std::string error;
            if (!ParseTypeRef(type, d.type, d.ordinal, error)) {
                Fail(error);
                return;
            }
        }
        d.holder = &holder_;
        d.where = Where();
        d.path = path;
        d.assignComponent = std::move(assign);
        build_.deferred.push_back(std::move(d));
    }

    // A template file does not depend on the objects of this file, so it is loaded and assigned at
    // once. Any other text is a path to an object here and has to wait like the rest.
    void ResolveTemplate(const std::string& ref, std::function<std::string(GameObject*)> assign) override {
        if (ref.size() > 5 && ref.ends_with(".json")) {
            if (GameObject* t = build_.Template(ref, Where())) {
                std::string error = assign(t);
                if (!error.empty()) Fail(error);
            }
            // Nothing to add when the template is null: Template has already recorded why.
            return;
        }
        ResolveObject(ref, std::move(assign));
    }

    std::shared_ptr<void> LoadAsset(const std::string& path, std::type_index kind,
                                    std::string& error) override {
        return build_.runtime.assets().Load(path, kind, error);
    }

private:
    FileBuild& build_;
    GameObject& holder_;
    const std::string& component_;
    std::string_view field_;
    std::string where_;
};

}  // namespace

// Creates the cache on first use. That adds a system to the runtime, which is why
// InstallSceneFiles calls this early.
SceneFileCache& SceneFileCache::Of(Runtime& runtime) {
    if (auto* cache = runtime.GetSystem<SceneFileCache>()) return *cache;
    return runtime.AddSystem<SceneFileCache>();
}

// Splits "Type#2" into the type and the ordinal 2; a plain "Type" means ordinal 1. "Type#" and
// "Type#0" are refused. On failure error is set and the outputs are not to be used, as type may
// have become null.
bool ParseTypeRef(std::string_view text, const TypeInfo*& type, int& ordinal, std::string& error) {
    ordinal = 1;
    std::string_view name = text;
    if (auto hash = text.find('#'); hash != std::string_view::npos) {
        name = text.substr(0, hash);
        std::string_view digits = text.substr(hash + 1);
        int n = 0;
        bool ok = !digits.empty() && digits.size() < 6;
        for (char ch : digits) {
            if (ch < '0' || ch > '9')
                ok = false;
            else
                n = n * 10 + (ch - '0');
        }
        if (!ok || n < 1) {
            error = "\"" + std::string(text) + "\": expected Type or Type#N with N from 1";
            return false;
        }
        ordinal = n;
    }
    type = TypeRegistry::Instance().Find(name);
    if (type == nullptr) {
        error =
            "unknown component type \"" + std::string(name) + "\"" + DidYouMean(name, RegisteredTypeNames());
        return false;
    }
    return true;
}

// Counts components of derived types as well. With a Derived and then a Base on the object, asking
// for Base number 1 gives the Derived one and number 2 the Base. Destroyed components take no
// number, and null means there are fewer than asked for.
Component* FindComponentOfType(const GameObject& object, const TypeInfo& type, int ordinal) {
    int seen = 0;
    for (const auto& c : object.Components()) {
        if (c->IsDestroyed() || c->Type() == nullptr || !c->Type()->IsA(type)) continue;
        if (++seen == ordinal) return c.get();
    }
    return nullptr;
}

// Names a component for messages, counting exact types only, the way ApplyComponents matches
// entries to a template's components. The first of a type gets the bare name, the second "Type#2".
std::string ComponentLabel(const GameObject& object, const Component& component) {
    int ordinal = 0;
    for (const auto& c : object.Components()) {
        if (c->IsDestroyed() || c->Type() != component.Type()) continue;
        ++ordinal;
        if (c.get() == &component) break;
    }
    std::string name(component.TypeName());
    return ordinal > 1 ? name + "#" + std::to_string(ordinal) : name;
}

// Gives a name that finds this same component again through ParseTypeRef and FindComponentOfType.
// It can differ from ComponentLabel: for a Base standing after a Derived this is "Base#2", while
// the label is just "Base". A component that is destroyed or has no object gets its plain type
// name.
std::string ComponentReferenceName(const Component& component) {
    std::string name(component.TypeName());
    const TypeInfo* type = component.Type();
    if (type == nullptr || component.IsDestroyed() || !component.HasObject()) return name;
    // Lookups count derived types too, so the count here does as well.
    int ordinal = 0;
    for (const auto& c : component.Object().Components()) {
        if (c->IsDestroyed() || c->Type() == nullptr || !c->Type()->IsA(*type)) continue;
        ++ordinal;
        if (c.get() == &component) break;
    }
    return ordinal > 1 ? name + "#" + std::to_string(ordinal) : name;
}

// The label is copied from fileLabel and the reader takes it by move, so label must be initialised
// first. The order of the member declarations decides that, not the order written here.
FileBuild::FileBuild(Runtime& rt, std::string fileLabel, std::vector<std::string>& errorList)
    : runtime(rt), label(fileLabel), errors(errorList), reader(std::move(fileLabel), errorList) {}

// Goes through the reader, so messages from key checks and from number parsing land in one list.
// ReadField relies on that when it compares the list's size.
void FileBuild::Error(const std::string& where, const std::string& message) {
    reader.Fail(where, message);
}

// Has to be called for every root before Resolve. The full list feeds the final checks; the map by
// name serves absolute paths and keeps the first root of a name. A duplicate is reported but stays
// in the full list, so its components are checked too.
bool FileBuild::AddRoot(GameObject& root) {
    allRoots_.push_back(&root);
    if (root.name.empty() || roots_.emplace(root.name, &root).second) return true;
    Error("/" + root.name, "two objects of the scene root have this name; names are unique among siblings");
    return false;
}

// Counts the whole subtree because a template copy arrives with its children: a root with four
// children adds 5. Children written in the file are counted when BuildObject makes them, and
// merged ones came with the copy, so nothing is counted twice.
bool FileBuild::CountObjects(const GameObject& object, const std::string& where) {
    std::size_t count = 0;
    std::vector<const GameObject*> stack{&object};
    while (!stack.empty()) {
        const GameObject* o = stack.back();
        stack.pop_back();
        ++count;
        for (const auto& ch : o->Children()) stack.push_back(ch.get());
    }
    // SceneFileJob reads this total as well, to decide when a step has done enough.
    objectCount += count;
    if (objectCount <= limits::kMaxObjectsPerFile) return true;
    if (!tooMany_) {
        Error(where, "the file builds more than " + std::to_string(limits::kMaxObjectsPerFile) +
                         " objects (template copies included)");
    }
    // Stays set for the rest of the build and makes BuildObject return at once, so a file over the
    // limit stops growing and gives this message one time only.
    tooMany_ = true;
    return false;
}

GameObject* FileBuild::Template(const std::string& assetPath, const std::string& where) {
    if (!Assets::IsSafePath(assetPath)) {
        Error(where, "template path \"" + assetPath + "\" must stay inside assets/");
        return nullptr;
    }
    // Gathered apart from the file's own errors so they can be listed once. If two objects use the
    // same broken template, its errors appear once, while "does not load" appears for each use.
    std::vector<std::string> templateErrors;
    GameObject* t = LoadTemplateFile(runtime, assetPath, templateErrors);
    if (t != nullptr) return t;
    // The template's own errors name the template file; list them once per file that uses it.
    if (templatesReported_.insert(assetPath).second) {
        for (auto& e : templateErrors) errors.push_back(std::move(e));
    }
    Error(where, "the template \"" + assetPath + "\" does not load");
    return nullptr;
}

// Makes the object first, from a template or from nothing, and then lets ApplyObject fill it in.
// Null is returned for an entry that is no JSON object or once the object limit is passed. A bad
// name or template is recorded, but the rest of the entry is still read so that its mistakes show
// up too.
std::shared_ptr<GameObject> FileBuild::BuildObject(const Json& entry, const std::string& parentWhere,
                                                   std::size_t index, int depth) {
    if (tooMany_) return nullptr;
    // Where an object without a (valid) name sits; most objects have one.
    auto unnamed = [&parentWhere, index] {
        return JoinIndex(parentWhere.empty() ? "objects" : parentWhere + ".children", index);
    };
    if (!entry.is_object()) {
        Error(unnamed(), "expected an object, got " + DescribeJson(entry));
        return nullptr;
    }
    std::string name;
    bool named = false;
    if (auto it = entry.find("name"); it != entry.end()) {
        if (it->is_string() && ValidName(it->get<std::string>())) {
            name = it->get<std::string>();
            named = true;
        } else {
            Error(JoinKey(unnamed(), "name"), "expected a name without '/' or ':', got " + DescribeJson(*it));
        }
    }
    GameObject* source = nullptr;
    // Passed on as lenient. When the template is missing, so are the components it would have
    // brought, and complaints about merging into them would only repeat the first error.
    bool templateBroken = false;
    if (auto it = entry.find("template"); it != entry.end()) {
        const std::string where = JoinKey(named ? parentWhere + "/" + name : unnamed(), "template");
        if (!it->is_string()) {
            Error(where, "expected a template file path, got " + DescribeJson(*it));
            templateBroken = true;
        } else {
            source = Template(it->get<std::string>(), where);
            templateBroken = source == nullptr;
        }
    } else if (!named && !entry.contains("name")) {
        // A template copy may leave out its name and keep the template's. A name that is present
        // but invalid has had its own message above.
        Error(unnamed(), "missing \"name\"");
    }
    // With a broken template an empty object takes its place, which gives the remaining keys
    // something to be checked on.
    std::shared_ptr<GameObject> object =
        source != nullptr ? runtime.CloneDetached(*source) : runtime.NewDetachedObject(named ? name : "");
    if (named) object->name = name;
    // Taken from the finished object, not the entry, so an unnamed copy is reported under the name
    // it got from its template.
    const std::string where = object->name.empty() ? unnamed() : parentWhere + "/" + object->name;
    // Done before any field is read. An object dropped here therefore has no waiting reference
    // that points at it.
    if (!CountObjects(*object, where)) return nullptr;
    ApplyObject(entry, *object, where, depth, templateBroken);
    return object;
}

// Changes only what the entry mentions. That is what makes an entry with a template an override:
// keys left out keep the template's values. The same function serves new objects and children
// merged into a copy.
void FileBuild::ApplyObject(const Json& entry, GameObject& object, const std::string& where, int depth,
                            bool lenient) {
    const ProjectSettings& project = runtime.project;
    for (const auto& [key, value] : entry.items()) {
        // Spelt out only where it is read or reported.
        auto at = [&where, &key = key] { return JoinKey(where, key); };
        if (key == "name" || key == "template") continue;  // read by whoever made the object
        if (key == "active") {
            if (value.is_boolean())
                object.SetActive(value.get<bool>());
            else
                Error(at(), "expected a boolean, got " + DescribeJson(value));
        } else if (key == "layer") {
            // Anything but text gets -1 too, so a wrong type and an unknown layer end in the same
            // message.
            int layer = value.is_string() ? project.LayerIndex(value.get<std::string>()) : -1;
            if (layer >= 0) {
                object.layer = layer;
            } else {
                Error(at(),
                      "expected a layer of the project, got " + DescribeJson(value) +
                          (value.is_string() ? DidYouMean(value.get<std::string>(), project.layers) : ""));
            }
        } else if (key == "tag") {
            bool known = value.is_string() && std::find(project.tags.begin(), project.tags.end(),
                                                        value.get<std::string>()) != project.tags.end();
            // "Untagged" is accepted even when the project's list lacks it.
            if (known || (value.is_string() && value.get<std::string>() == "Untagged")) {
                object.tag = value.get<std::string>();
            } else {
                Error(at(),
                      "expected a tag of the project, got " + DescribeJson(value) +
                          (value.is_string() ? DidYouMean(value.get<std::string>(), project.tags) : ""));
            }
        } else if (key == "position") {
            // With two numbers z is 0: [3, 4] gives (3, 4, 0). That holds for template copies too,
            // whose own z is replaced and not kept.
            float p[3] = {0, 0, 0};
            if (reader.Numbers(value, at(), 2, 3, limits::kMaxFieldNumber, p)) {
                object.transform.SetLocalPosition({p[0], p[1], p[2]});
            }
        } else if (key == "rotation") {
            float r[3] = {0, 0, 0};
            // A single number turns the object around z, so 90 means (0, 0, 90). A list must have
            // all three angles; two are refused, unlike for position and scale.
            if (value.is_number()) {
                if (reader.Float(value, at(), -limits::kMaxFieldNumber, limits::kMaxFieldNumber, r[2]))
                    object.transform.SetLocalEulerAngles({0, 0, r[2]});
            } else if (value.is_array() && value.size() == 3) {
                if (reader.Numbers(value, at(), 3, 3, limits::kMaxFieldNumber, r))
                    object.transform.SetLocalEulerAngles({r[0], r[1], r[2]});
            } else {
                Error(at(), "expected three angles in degrees or one for z, got " + DescribeJson(value));
            }
        } else if (key == "scale") {
            // Starts from 1, not 0, so that [2, 3] gives (2, 3, 1) and does not flatten the object
            // along z.
            float sc[3] = {1, 1, 1};
            if (reader.Numbers(value, at(), 2, 3, limits::kMaxScale, sc)) {
                object.transform.SetLocalScale({sc[0], sc[1], sc[2]});
            }
        } else if (key == "components") {
            ApplyComponents(value, object, where, lenient);
        } else if (key == "children") {
            // Roots have depth 0. This test bounds the recursion through ApplyChildren, both for
            // new children and for merged ones.
            if (depth >= kMaxDepth) {
                Error(at(), "objects nested deeper than " + std::to_string(kMaxDepth) + " levels");
            } else {
                ApplyChildren(value, object, where, depth);
            }
        } else {
            Error(at(), "unknown key" + DidYouMean(key, ObjectKeys()));
        }
    }
}

// Each entry either merges into a component the template brought or adds a new one. A bad entry is
// skipped by itself and the others are still read.
void FileBuild::ApplyComponents(const Json& list, GameObject& object, const std::string& where,
                                bool lenient) {
    if (!list.is_array()) {
        Error(JoinKey(where, "components"), "expected a list of components, got " + DescribeJson(list));
        return;
    }
    // What the template brought; entries of a type it has merge into those.
    std::vector<Component*> inherited;
    // Listed before the loop, so components added by this list are not candidates for merging. On
    // an object without a template, two entries of one type therefore give two components.
    for (const auto& c : object.Components()) inherited.push_back(c.get());
    std::set<const Component*> merged;

    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& entry = list[i];
        auto slot = [&where, i] { return JoinIndex(JoinKey(where, "components"), i); };
        if (!entry.is_object()) {
            Error(slot(), "expected {\"type\": ..., fields...}, got " + DescribeJson(entry));
            continue;
        }
        auto typeIt = entry.find("type");
        if (typeIt == entry.end() || !typeIt->is_string()) {
            Error(slot(), typeIt == entry.end() ? "missing \"type\""
                                                : "expected a type name, got " + DescribeJson(*typeIt));
            continue;
        }
        const std::string typeName = typeIt->get<std::string>();
        const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
        if (type == nullptr) {
            Error(where + "/" + typeName,
                  "unknown component type" + DidYouMean(typeName, RegisteredTypeNames()));
            continue;
        }
        if (!type->factory) {
            Error(where + "/" + typeName, "is a base of other components and cannot be placed itself");
            continue;
        }
        // Without an "index" an entry aims at the first inherited component of its type. Whether
        // the index was written also matters further down: a written one has to find its
        // component, while a missing one may add a new component.
        int index = 1;
        bool indexGiven = false;
        if (auto it = entry.find("index"); it != entry.end()) {
            long long n = 0;
            if (!JsonWhole(*it, 1, 1000000, n)) {
                Error(where + "/" + typeName + ".index",
                      "expected a whole number from 1, got " + DescribeJson(*it));
                continue;
            }
            index = static_cast<int>(n);
            indexGiven = true;
        }
        Component* target = nullptr;
        int seen = 0;
        int have = 0;
        // Compares exact types, so an entry for a base does not merge into a derived component. If
        // the template has two of the type, index 2 picks the second; index 3 leaves target null
        // with have at 2, which the message quotes.
        for (Component* c : inherited) {
            if (c->Type() != type) continue;
            ++have;
            if (++seen == index) target = c;
        }
        if (target != nullptr) {
            if (!merged.insert(target).second) {
                Error(where + "/" + ComponentLabel(object, *target),
                      "two entries merge into this component; give the second an \"index\"");
                continue;
            }
        } else if (indexGiven) {
            // Silent when the template failed to load, because then every index would miss. The
            // entry is skipped in both cases.
            if (!lenient) {
                Error(where + "/" + typeName + ".index",
                      "there is no " + typeName + " number " + std::to_string(index) +
                          " to merge into (the template has " + std::to_string(have) + ")");
            }
            continue;
        } else {
            target = object.AddComponentInstance(type->factory());
        }
        // Worked out after the component is on the object, so that a second new one of a type is
        // already labelled "Type#2".
        const std::string at = where + "/" + ComponentLabel(object, *target);
        for (const auto& [key, value] : entry.items()) {
            if (key == "type" || key == "index") continue;
            // The type's own fields go first; "enabled" gets its special treatment only when the
            // type registers no field of that name.
            const FieldInfo* field = type->FindField(key);
            if (field != nullptr) {
                ReadField(*target, *field, value, object, at, key);
            } else if (key == "enabled") {
                // Every component can start switched off, whether or not it registers the flag.
                if (value.is_boolean())
                    target->SetEnabled(value.get<bool>());
                else
                    Error(at + "." + key, "expected a boolean, got " + DescribeJson(value));
            } else {
                Error(at + "." + key, "unknown field" + DidYouMean(key, FieldNames(*type)));
            }
        }
    }
}

void FileBuild::ReadField(Component& c, const FieldInfo& field, const Json& value, GameObject& holder,
                          const std::string& component, std::string_view key) {
    // Lives for this call only and borrows the label and the key from the caller.
    FileReader fieldReader(*this, holder, component, key);
    // A list read twice would leave the first read's pending references pointing at freed slots.
    if (!fieldsSet_.insert({&c, &field}).second) {
        Error(fieldReader.Where(), "set twice for the same component");
        return;
    }
    // The read reports trouble through the error list and not by a return value, so growth of the
    // list is how a failure is noticed. The limits are then not checked, since the field may not
    // hold the value from the file.
    const std::size_t before = errors.size();
    field.read(c, value, fieldReader);
    if (errors.size() != before) return;
    // Checked on the value as the field holds it, so only numbers that end up as real numbers
    // (sizes, speeds, masses) are bounded, not counts and scores. A text or a switch in the file
    // (a picture, a reference, a choice, a colour) never reads into a number out of range.
    if (value.is_string() || value.is_boolean()) return;
    if (std::string beyond = FieldBeyondLimits(c, field); !beyond.empty()) Error(fieldReader.Where(), beyond);
}

// Matches entries by name with the children a template brought and merges into those; other
// entries become new children. On an object without a template there is nothing to match, so each
// usable entry adds a child.
void FileBuild::ApplyChildren(const Json& list, GameObject& object, const std::string& where, int depth) {
    if (!list.is_array()) {
        Error(JoinKey(where, "children"), "expected a list of objects, got " + DescribeJson(list));
        return;
    }
    // What the template brought, by name (the last of a name, as merging always took); and every
    // name taken among the children, for the uniqueness check.
    std::unordered_map<std::string, GameObject*> inherited;
    std::unordered_set<std::string> taken;
    for (const auto& ch : object.Children()) {
        inherited[ch->name] = ch.get();
        if (!ch->IsDestroyed()) taken.insert(ch->name);
    }
    std::unordered_set<const GameObject*> merged;

    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& entry = list[i];
        GameObject* match = nullptr;
        // An entry with its own "template" is not merged, even if its name matches an inherited
        // child. It is built as a new child and then fails the check for unique names below.
        if (entry.is_object() && !entry.contains("template")) {
            auto it = entry.find("name");
            if (it != entry.end() && it->is_string()) {
                if (auto found = inherited.find(it->get<std::string>()); found != inherited.end())
                    match = found->second;
            }
        }
        if (match != nullptr) {
            const std::string childWhere = where + "/" + match->name;
            if (!merged.insert(match).second) {
                Error(childWhere, "two entries merge into this child");
                continue;
            }
            // Not lenient, because a child to merge into exists only when the template did load.
            // The child was counted with the copy, so CountObjects is not called for it again.
            ApplyObject(entry, *match, childWhere, depth + 1, false);
            continue;
        }
        auto child = BuildObject(entry, where, i, depth + 1);
        if (!child) continue;
        // A duplicate is reported but attached all the same; the recorded error already keeps the
        // file from being used.
        if (!child->name.empty() && !taken.insert(child->name).second) {
            Error(where + "/" + child->name,
                  "two children of " + where + " have this name; names are unique among siblings");
        }
        // Attached only after its whole subtree is built. Until then the child has no parent,
        // which is why places are passed down as text and relative references wait for Resolve.
        object.AttachChild(std::move(child));
    }
}

// Finds a direct child through a per-parent index that is filled on the first request, so many
// references into one large parent do not each walk its children. The keys are views into the
// children's names and the index is not refreshed: names and child lists must stay as they are
// once lookups have begun.
GameObject* FileBuild::Child(const GameObject& parent, std::string_view name) {
    auto it = children_.find(&parent);
    if (it == children_.end()) {
        it = children_.emplace(&parent, std::unordered_map<std::string_view, GameObject*>{}).first;
        for (const auto& ch : parent.Children()) {
            if (!ch->IsDestroyed()) it->second.emplace(ch->name, ch.get());  // the first keeps the name
        }
    }
    auto found = it->second.find(name);
    return found == it->second.end() ? nullptr : found->second;
}

// Follows a path from the holder, or from a named root when it starts with '/'. "/Level/Walker"
// takes the root Level and then its child Walker; "../Door" from an object goes up to its parent
// and down to Door. An empty path is the holder itself, and a step that leads nowhere ends in
// null.
GameObject* FileBuild::Lookup(GameObject* holder, const std::string& path) {
    std::string_view rest = path;
    GameObject* at = holder;
    if (!rest.empty() && rest.front() == '/') {
        rest.remove_prefix(1);
        auto slash = rest.find('/');
        // A lone "/" finds nothing here, because AddRoot does not enter nameless roots.
        auto root = roots_.find(std::string(rest.substr(0, slash)));
        if (root == roots_.end()) return nullptr;
        if (slash == std::string_view::npos) return root->second;
        rest.remove_prefix(slash + 1);
        // "/A//B" names nothing: the part after the root must not start at a root again.
        if (!rest.empty() && rest.front() == '/') return nullptr;
        at = root->second;
    }
    while (at != nullptr && !rest.empty()) {
        auto slash = rest.find('/');
        std::string_view part = rest.substr(0, slash);
        // Empty steps and "." stay where they are, so a doubled slash further along or one at the
        // end makes no difference.
        if (part == "..")
            at = at->Parent();
        else if (!part.empty() && part != ".")
            at = Child(*at, part);
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    return at;
}

// Called once the whole file is built and its roots are registered: earlier, an absolute path
// could miss a root still to come. Each failure is recorded under the place of the field that
// asked, and the rest of the queue still runs.
void FileBuild::Resolve() {
    auto list = std::move(deferred);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    deferred.clear();
    for (auto& d : list) {
        GameObject* target = Lookup(d.holder, d.path);
        if (target == nullptr) {
            Error(d.where, "\"" + d.path + "\" names no object of this file");
            continue;
        }
        if (d.kind == Deferred::Kind::Object) {
            std::string error = d.assignObject(target);
            if (!error.empty()) Error(d.where, error);
            continue;
        }
        if (d.type == nullptr) {
            // A path alone: the first component there of the kind the field holds.
            bool done = false;
            for (const auto& c : target->Components()) {
                // An empty answer means the field took the component. Refusals are expected here
                // and are not reported unless none fits.
                if (d.assignComponent(c.get()).empty()) {
                    done = true;
                    break;
                }
            }
            if (!done) Error(d.where, "\"" + d.path + "\" holds no component of the kind this field takes");
            continue;
        }
        // The number counts derived types as well, so it can differ from the one ComponentLabel
        // prints in messages.
        Component* c = FindComponentOfType(*target, *d.type, d.ordinal);
        if (c == nullptr) {
            Error(d.where, "\"" + d.path + "\" has no " + d.type->name +
                               (d.ordinal > 1 ? " number " + std::to_string(d.ordinal) : std::string()));
            continue;
        }
        std::string error = d.assignComponent(c);
        if (!error.empty()) Error(d.where, error);
    }
    // Both checks come after the loop because they look at finished components: a button's target,
    // for one, is filled in by the assignments above.
    CheckButtons();
    CheckComponents();
}

// Asks the components that implement ILoadCheck whether their loaded values make sense, and turns
// their answers into errors of this file. Components without that interface are passed over.
void FileBuild::CheckComponents() {
    for (GameObject* root : allRoots_) {
        root->VisitSubtree(true, [&](const GameObject& o) {
            for (const auto& c : o.Components()) {
                const auto* check = dynamic_cast<const ILoadCheck*>(c.get());
                if (check == nullptr || c->IsDestroyed()) continue;
                std::vector<LoadProblem> problems;
                check->CheckLoaded(problems);
                // Left out for a template file, whose one root is not the scene its copies will
                // live in.
                if (!isTemplateFile) check->CheckLoadedInScene(allRoots_, problems);
                // A problem of the component as a whole names the component alone.
                const std::string at = o.Path() + "/" + ComponentLabel(o, *c);
                for (const LoadProblem& p : problems)
                    Error(p.field.empty() ? at : at + "." + p.field, p.message);
            }
            return true;
        });
    }
}

void FileBuild::CheckButtons() {
    // A button bound to an operation its target does not have would fail only when pressed.
    for (GameObject* root : allRoots_) {
        root->VisitSubtree(true, [&](const GameObject& o) {
            for (const auto& c : o.Components()) {
                const auto* button = dynamic_cast<const UIButton*>(c.get());
                const Component* target = button != nullptr ? button->target.Get() : nullptr;
                // Goes by the target's actual class, not the declared type of the reference, so
                // operations are looked for on the type that is really there. A component that is
                // no button, or a button without a target, leaves this null and is skipped.
                const TypeInfo* type =
                    target != nullptr ? TypeRegistry::Instance().FindFor(*target) : nullptr;
                if (type == nullptr || type->FindMethod(button->method) != nullptr) continue;
                // Gathered only once a mismatch is certain, to suggest the closest operation in
                // the message.
                std::vector<std::string> names;
                for (const auto& m : type->methods) names.push_back(m.name);
                Error(o.Path() + "/" + ComponentLabel(o, *c) + ".method",
                      type->name + " has no operation \"" + button->method + "\"" +
                          DidYouMean(button->method, names));
            }
            return true;
        });
    }
}

}  // namespace engine
