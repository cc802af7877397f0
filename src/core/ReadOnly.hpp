#pragma once
// A value that everyone may read but only its owner class may write: the game status, the layer
// numbers and the current state of a state machine are read all over the game, and a stray
// assignment from a gameplay rule would break the gate they form.

#include <type_traits>

#include "platform/scene/Registry.hpp"

namespace silkline {

template <class V, class Owner>
class ReadOnly final {
public:
    ReadOnly() = default;

    operator V() const { return value_; }  // NOLINT: reads like the plain value
    [[nodiscard]] V Get() const { return value_; }
    V operator->() const
        requires std::is_pointer_v<V>
    {
        return value_;
    }
    friend bool operator==(const ReadOnly& a, const V& b) { return a.value_ == b; }
    friend bool operator==(const ReadOnly& a, const ReadOnly& b) { return a.value_ == b.value_; }

private:
    friend Owner;
    friend struct engine::FieldTraits<ReadOnly>;

    explicit ReadOnly(V v) : value_(v) {}
    ReadOnly& operator=(V v) {
        value_ = v;
        return *this;
    }

    V value_{};
};

}  // namespace silkline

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
