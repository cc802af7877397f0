#pragma once
// Writes registered fields of components from file values, outside a scene load: the animator's
// value tracks and pictures, and the ad panels, set what they drive through the same fields that
// scene files set, so they work for every registered component without knowing its class.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/anim/Animation.hpp"
#include "platform/scene/FieldContext.hpp"

namespace engine {

class Runtime;

// Resolves references at once: object paths relative to a base object (or from the scene root when
// they start with '/'), assets through the given look-up.
class DirectReadContext final : public ReadContext {
public:
    DirectReadContext(GameObject* base, AssetLookup assets) : base_(base), assets_(std::move(assets)) {}

    void Fail(const std::string& message) override;
    void ResolveObject(const std::string& path, std::function<std::string(GameObject*)> assign) override;
    void ResolveComponent(const std::string& path, const std::string& type,
                          std::function<std::string(Component*)> assign) override;
    void ResolveTemplate(const std::string& ref, std::function<std::string(GameObject*)> assign) override;
    std::shared_ptr<void> LoadAsset(const std::string& path, std::type_index kind,
                                    std::string& error) override;

    [[nodiscard]] const std::string& Error() const { return error_; }

private:
    GameObject* Find(const std::string& path) const;
    GameObject* base_;
    AssetLookup assets_;
    std::string error_;
};

// The look-up of the running runtime's assets.
AssetLookup RuntimeAssets(Runtime& runtime);

// Writes value into the named field of c; "" when it fitted, else why not. The field "enabled"
// switches the component on or off when its type registers no such field.
std::string WriteField(Component& c, std::string_view field, const Json& value, GameObject* base,
                       const AssetLookup& assets);
// The current value of a field as a file value (null when the type has no such field).
Json ReadField(const Component& c, std::string_view field);
// The components of an object whose registered type is typeName or derives from it.
std::vector<Component*> ComponentsOfType(const GameObject& object, std::string_view typeName);
// Adds a registered component by type name; null when the type is unknown or abstract.
Component* AddComponentByName(GameObject& object, std::string_view typeName);

}  // namespace engine
