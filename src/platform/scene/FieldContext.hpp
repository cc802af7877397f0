#pragma once
// What a field's reading, writing and remapping see: where read values come from (references may
// be resolved once every object of the file exists), how written values name what they refer to,
// and the template-to-copy table of a spawn.

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include <nlohmann/json.hpp>

#include "platform/object/Component.hpp"
#include "platform/scene/RemapTable.hpp"

namespace engine {

using Json = nlohmann::json;
class GameObject;

// Where read values come from. Reference resolution may be deferred until every object of the
// file exists; assign callbacks return an error text, or "" when the value fit.
class ReadContext {
public:
    virtual ~ReadContext() = default;
    // Reports an error at the field being read.
    virtual void Fail(const std::string& message) = 0;
    virtual void ResolveObject(const std::string& path, std::function<std::string(GameObject*)> assign) = 0;
    virtual void ResolveComponent(const std::string& path, const std::string& type,
                                  std::function<std::string(Component*)> assign) = 0;
    // A template object field: a template file ("templates/bullet.json") or an object path.
    virtual void ResolveTemplate(const std::string& ref, std::function<std::string(GameObject*)> assign) = 0;
    // Loads an asset of the given kind by its path under assets/; null with error set when missing.
    virtual std::shared_ptr<void> LoadAsset(const std::string& path, std::type_index kind,
                                            std::string& error) = 0;
};

// How written values name what they refer to.
class WriteContext {
public:
    virtual ~WriteContext() = default;
    virtual std::string PathOf(const GameObject& object) const;
    virtual std::string TemplateName(const GameObject& object) const;
};

// Short description of a JSON value for "expected ..., got ..." messages.
std::string DescribeJson(const Json& value);

}  // namespace engine
