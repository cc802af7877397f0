#pragma once
// A kill zone (a pit's floor, a crusher's jaws): a hero whose body overlaps it loses all his
// health at once, shield or not; the level controller takes the life.

#include "core/BehaviourSample.hpp"

namespace silkline {

class TrapDie final : public BehaviourSample {
public:
    // More health than any hero has.
    static constexpr float kDamageKill = 100000;

protected:
    void OnOverlapStay(engine::Collider& other) override;
};

}  // namespace silkline
