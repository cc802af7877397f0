/*
 * Sets and reads component fields by name, using the type registry to find each field's own reader
 * and writer. WriteField hands the value to that reader together with a DirectReadContext, which
 * resolves object, component and asset references during the call instead of queuing them. Any
 * problem ends up as text in the context, and WriteField returns it. The functions at the end find
 * or add components by type name.
 */
#include "platform/anim/AnimationBinding.hpp"

#include "platform/object/GameObject.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/scene/Registry.hpp"

namespace engine {

void DirectReadContext::Fail(const std::string& message) {
    // Keeps the first problem; later ones are dropped.
    if (error_.empty()) error_ = message;
}

GameObject* DirectReadContext::Find(const std::string& path) const {
    // An absolute path needs a running runtime, a relative one a base object. Where the needed one
    // is absent the result is null, which the callers report as a missing object.
    if (!path.empty() && path.front() == '/')
        return Runtime::Exists() ? Runtime::Get().FindObject(path) : nullptr;
    return base_ != nullptr ? base_->FindPath(path) : nullptr;
}

void DirectReadContext::ResolveObject(const std::string& path,
                                      std::function<std::string(GameObject*)> assign) {
    GameObject* o = Find(path);
    if (o == nullptr) {
        Fail("no object at \"" + path + "\"");
        return;
    }
    // The assign callback answers with an error text, empty when it accepted the object.
    if (std::string err = assign(o); !err.empty()) Fail(err);
}

void DirectReadContext::ResolveComponent(const std::string& path, const std::string& type,
                                         std::function<std::string(Component*)> assign) {
    GameObject* o = Find(path);
    if (o == nullptr) {
        Fail("no object at \"" + path + "\"");
        return;
    }
    Component* found = nullptr;
    // With no type named, the first component not yet destroyed is taken; with one, derived types
    // count too.
    if (type.empty()) {
        for (const auto& c : o->Components()) {
            if (!c->IsDestroyed()) {
                found = c.get();
                break;
            }
        }
    } else {
        auto all = ComponentsOfType(*o, type);
        if (!all.empty()) found = all.front();
    }
    if (found == nullptr) {
        Fail("no " + (type.empty() ? std::string("component") : type) + " on \"" + path + "\"");
        return;
    }
    if (std::string err = assign(found); !err.empty()) Fail(err);
}

void DirectReadContext::ResolveTemplate(const std::string& ref,
                                        std::function<std::string(GameObject*)> assign) {
    // Only objects that exist already can be named here.
    ResolveObject(ref, std::move(assign));
}

std::shared_ptr<void> DirectReadContext::LoadAsset(const std::string& path, std::type_index kind,
                                                   std::string& error) {
    // An empty look-up is allowed, as when ParseTrack tries out plain numbers; a field that needs
    // an asset then fails with this message.
    if (!assets_) {
        error = "assets cannot be loaded here (\"" + path + "\")";
        return nullptr;
    }
    return assets_(path, kind, error);
}

AssetLookup RuntimeAssets(Runtime& runtime) {
    // Holds the runtime by reference, so the look-up must not be used after the runtime is gone.
    return [&runtime](const std::string& path, std::type_index kind, std::string& error) {
        return runtime.assets().Load(path, kind, error);
    };
}

std::string WriteField(Component& c, std::string_view field, const Json& value, GameObject* base,
                       const AssetLookup& assets) {
    const TypeInfo* type = c.Type();
    // A component that carries no type information of its own is looked up in the registry.
    if (type == nullptr) type = TypeRegistry::Instance().FindFor(c);
    const FieldInfo* f = type != nullptr ? type->FindField(field) : nullptr;
    if (f == nullptr) {
        // Reached only when the type registers no field of that name, so a registered "enabled"
        // goes through its own reader.
        if (field == "enabled") {
            if (!value.is_boolean()) return "expected a boolean, got " + DescribeJson(value);
            c.SetEnabled(value.get<bool>());
            return "";
        }
        return std::string(c.TypeName()) + " has no field \"" + std::string(field) + "\"";
    }
    DirectReadContext ctx(base, assets);
    // References are resolved inside this call, so the error is complete as soon as it returns.
    f->read(c, value, ctx);
    return ctx.Error();
}

Json ReadField(const Component& c, std::string_view field) {
    const TypeInfo* type = c.Type();
    if (type == nullptr) type = TypeRegistry::Instance().FindFor(c);
    const FieldInfo* f = type != nullptr ? type->FindField(field) : nullptr;
    if (f == nullptr) return field == "enabled" ? Json(c.Enabled()) : Json();
    return f->write(c, WriteContext{});
}

std::vector<Component*> ComponentsOfType(const GameObject& object, std::string_view typeName) {
    std::vector<Component*> out;
    const TypeInfo* wanted = TypeRegistry::Instance().Find(typeName);
    // An unknown type name gives an empty list, the same answer as an object without such a
    // component.
    if (wanted == nullptr) return out;
    for (const auto& c : object.Components()) {
        if (c->IsDestroyed()) continue;
        const TypeInfo* t = c->Type();
        if (t == nullptr) t = TypeRegistry::Instance().FindFor(*c);
        if (t != nullptr && t->IsA(*wanted)) out.push_back(c.get());
    }
    return out;
}

Component* AddComponentByName(GameObject& object, std::string_view typeName) {
    const TypeInfo* t = TypeRegistry::Instance().Find(typeName);
    if (t == nullptr || !t->factory) return nullptr;
    return object.AddComponentInstance(t->factory());
}

}  // namespace engine
