#pragma once
// A value that everyone may read but only its owner class may write: the game status, the layer
// numbers and the current state of a state machine are read all over the game, and a stray
// assignment from a gameplay rule would break the gate they form.

#include <type_traits>

#include "platform/scene/FieldTraitsDecl.hpp"

namespace silkline {

template <class V, class Owner>
class ReadOnly final {
public:
    ReadOnly() = default;

    operator V() const { return value_; }  // NOLINT: reads like the plain value
    [[nodiscard]] V Get() const { return value_; }
    V operator->() const requires std::is_pointer_v<V> { return value_; }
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
