#pragma once
// How a read-only value is written and read as a field: as the plain value. Included by the
// registration of a component that holds one.

#include "core/ReadOnly.hpp"
#include "platform/scene/FieldTraits.hpp"

namespace engine {

// Reports show the plain value; scripts and tests may still set it like any registered field.
template <class V, class Owner>
struct FieldTraits<silkline::ReadOnly<V, Owner>> {
    static auto Expected() { return FieldTraits<V>::Expected(); }
    static Json Write(const silkline::ReadOnly<V, Owner>& r, const WriteContext& ctx) {
        return FieldTraits<V>::Write(r.value_, ctx);
    }
    static void Read(silkline::ReadOnly<V, Owner>& r, const Json& j, ReadContext& ctx) {
        V v = r.value_;
        FieldTraits<V>::Read(v, j, ctx);
        r.value_ = v;
    }
    static void Remap(silkline::ReadOnly<V, Owner>&, const RemapTable&) {}
};

}  // namespace engine
