#pragma once
// How a font field is written and read: the face's name or path, or null for the default face.
// Included by the registration of a component that holds one.

#include "platform/render/Font.hpp"
#include "platform/scene/FieldTraits.hpp"

namespace engine {

template <>
struct FieldTraits<FontRef> {
    static const char* Expected() { return "a font name or a path under assets/"; }
    static Json Write(const FontRef& f, const WriteContext&) {
        if (f.name.empty()) return nullptr;
        return f.name;
    }
    static void Read(FontRef& f, const Json& j, ReadContext& ctx);
    static void Remap(FontRef&, const RemapTable&) {}
};

}  // namespace engine
