#pragma once
// The feelers a walking enemy carries: up to three short rays, cast every physics step of play.
// The below probe asks whether there is ground under the front foot (false at a ledge), the forward
// probe whether something solid stands in the short column above the point in front of the enemy
// (a wall or a step ahead), the upper probe whether something is just above. Trigger colliders
// never count. The walking brain reads the below and forward results.
//
// The start points are children of the enemy, so they mirror with it when it turns:
//
//   "EnemyCheckPointManager": { "isCheckBelow": true, "isCheckForward": true,
//       "layerRaycastCollision": ["Floor"], "tfCheckpointBelow": "Below", "tfCheckpointForward": "Forward" }

#include <functional>
#include <vector>

#include "core/BehaviourSample.hpp"
#include "core/ReadOnly.hpp"
#include "enemies/LayerMask.hpp"
#include "platform/base/Math.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Handle.hpp"
#include "platform/physics/Physics.hpp"

namespace silkline {

class EnemyCheckPointManager final : public BehaviourSample {
public:
    using DelegateFixedUpdate = std::function<void()>;
    using Result = ReadOnly<bool, EnemyCheckPointManager>;

    bool isCheckForward = false;
    bool isCheckBelow = false;
    bool isCheckUpper = false;
    LayerMask layerRaycastCollision;
    float limitCheckForward = 0.6f;
    float limitCheckUpper = 0.05f;
    float limitCheckBelow = 0.05f;
    engine::Handle<engine::GameObject> tfCheckpointUpper;
    engine::Handle<engine::GameObject> tfCheckpointBelow;
    engine::Handle<engine::GameObject> tfCheckpointForward;
    // The enabled probes, below, forward, upper, chained once at begin so a disabled probe costs
    // nothing per step.
    DelegateFixedUpdate delegateFixedUpdate;

    // The last results; while the game is not being played they keep their values.
    Result isCheckDirectionForward;
    Result isCheckDirectionBelow;
    Result isCheckDirectionUpper;

protected:
    void OnBegin() override;
    void OnPhysicsStep() override;
    void OnDrawGuides() override;

private:
    void CheckBelow();
    void CheckForward();
    void CheckUpper();
    // Whether a ray from the probe object hits anything solid on the probe layers.
    [[nodiscard]] bool Probe(const engine::Handle<engine::GameObject>& from, engine::Vec2 direction,
                             float length);
    [[nodiscard]] engine::Vec2 ForwardAxis() const;
};

}  // namespace silkline
