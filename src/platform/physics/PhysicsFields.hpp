#pragma once
// How the physics components' enabled switch reads and writes in scene files and reports.

#include "platform/physics/Collider.hpp"
#include "platform/scene/FieldTraits.hpp"

namespace engine {

template <>
struct FieldTraits<EnabledSwitch> {
    static const char* Expected() { return "a boolean"; }
    static Json Write(const EnabledSwitch& v, const WriteContext&) { return static_cast<bool>(v); }
    static void Read(EnabledSwitch& v, const Json& j, ReadContext& ctx) {
        if (j.is_boolean())
            v = j.get<bool>();
        else
            ctx.Fail(std::string("expected ") + Expected() + ", got " + DescribeJson(j));
    }
    static void Remap(EnabledSwitch&, const RemapTable&) {}
};

}  // namespace engine
