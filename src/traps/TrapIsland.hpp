#pragma once
// An island that drifts along a path only while the hero rides it: one step along the path for
// every physics step he stands on it, a pause whenever he leaves, and a stop at the last point.
// The path is tfPathMove and its descendants in hierarchy order (keep them outside the island, or
// they would travel with it). A checkpoint restart puts the island back at the first point.

#include <cstdint>
#include <vector>

#include "platform/object/GameObject.hpp"
#include "platform/object/Handle.hpp"
#include "traps/TrapManager.hpp"

namespace silkline {

class TrapIsland final : public TrapManager {
public:
    float speedMove = 0;
    engine::Handle<engine::GameObject> tfPathMove;
    std::vector<engine::Handle<engine::GameObject>> listPathMove;
    std::int32_t indexMove = 0;

    void OnCollisionBelowEnter(engine::GameObject* objCollision, float damage) override;
    void OnCollisionBelowStay(engine::GameObject* objCollision, float damage) override;
    void OnCollisionBelowExit(engine::GameObject* objCollision, float damage) override;
    void ResetObject() override;

protected:
    void OnBegin() override;
};

}  // namespace silkline
