/*
 * Names written object and template references by the object's path unless a subclass overrides
 * it, and words JSON values for messages.
 */
#include "platform/scene/FieldContext.hpp"

#include "platform/object/GameObject.hpp"

namespace engine {

std::string WriteContext::PathOf(const GameObject& object) const {
    return object.Path();
}
std::string WriteContext::TemplateName(const GameObject& object) const {
    return object.Path();
}

std::string DescribeJson(const Json& v) {
    if (v.is_null()) return "null";
    if (v.is_array()) return "a list of " + std::to_string(v.size());
    if (v.is_object()) return "an object";
    std::string s = v.dump();
    // The dots count towards the limit: 61 bytes become 57 plus 3, so 60.
    if (s.size() > 60) s = s.substr(0, 57) + "...";
    return s;
}

}  // namespace engine
