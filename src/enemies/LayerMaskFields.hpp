#pragma once
// How a LayerMask field reads and writes: a list of the project's layer names, or a whole number
// of layer bits. An unknown name is an error at the field, listing the layers there are.

#include <string>

#include "enemies/LayerMask.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/scene/FieldTraits.hpp"

namespace engine {

template <>
struct FieldTraits<silkline::LayerMask> {
    static const char* Expected() { return "a list of layer names"; }
    static Json Write(const silkline::LayerMask& m, const WriteContext&) {
        Json names = Json::array();
        // Listing the component types runs no game: the project's default layers name the bits then.
        const ProjectSettings defaults;
        const auto& layers = Runtime::Exists() ? Runtime::Get().project.layers : defaults.layers;
        for (std::size_t i = 0; i < layers.size() && i < 32; ++i) {
            if ((static_cast<std::uint32_t>(m.value) & (1u << i)) != 0) names.push_back(layers[i]);
        }
        return names;
    }
    static void Read(silkline::LayerMask& m, const Json& j, ReadContext& ctx) {
        long long whole = 0;
        if (JsonWhole(j, 0, 0xffffffffLL, whole)) {
            m.value = static_cast<std::int32_t>(static_cast<std::uint32_t>(whole));
            return;
        }
        if (!j.is_array()) {
            ctx.Fail(std::string("expected ") + Expected() + ", got " + DescribeJson(j));
            return;
        }
        const ProjectSettings defaults;
        const auto& project = Runtime::Exists() ? Runtime::Get().project : defaults;
        std::int32_t bits = 0;
        for (const Json& name : j) {
            const int index = name.is_string() ? project.LayerIndex(name.get<std::string>()) : -1;
            if (index < 0 || index >= 32) {
                std::string known;
                for (const auto& l : project.layers) known += (known.empty() ? "" : ", ") + l;
                ctx.Fail("unknown layer " + DescribeJson(name) + " (the layers are " + known + ")");
                return;
            }
            bits |= static_cast<std::int32_t>(1u << index);
        }
        m.value = bits;
    }
    static void Remap(silkline::LayerMask&, const RemapTable&) {}
};

}  // namespace engine
