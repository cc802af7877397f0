#pragma once
// Enumerations are written and read by member name. An enumeration used as a field or an
// operation's argument registers its members once each, beside the code that defines it, in the
// order "expected one of ..." messages list them:
//
//   SILKLINE_ENUM(BodyType, Dynamic, Kinematic)

#include <string>
#include <utility>
#include <vector>

#include "platform/scene/ForEachArgument.hpp"

namespace engine {

template <class E>
struct EnumNames {
    static inline std::vector<std::pair<std::string, E>> members;
};
template <class E>
bool RegisterEnum(std::vector<std::pair<std::string, E>> members) {
    EnumNames<E>::members = std::move(members);
    return true;
}
#define SILKLINE_ENUM_MEMBER(E, member) {#member, E::member},
#define SILKLINE_ENUM(E, ...)                              \
    [[maybe_unused]] static const bool silkline_enum_##E = \
        ::engine::RegisterEnum<E>({SILKLINE_FOR_EACH(SILKLINE_ENUM_MEMBER, E, __VA_ARGS__)});

}  // namespace engine
