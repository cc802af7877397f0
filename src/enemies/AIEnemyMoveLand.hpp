#pragma once
// The walking brain of a ground enemy: while the enemy's state is Move it walks the stretch
// between its two limits, turning at the limits, at ledges and at walls (the sensor on the same
// object tells it), or, with isLoop false, walks once to the far limit and stays there. An ordered
// walk (EnemyManager::ChangeLocalTarget with stateEnter Move) takes it to a target x over ledges
// and then hands the enemy stateExit. It writes the position directly and only changes x; a living
// walker's body is kinematic.
//
// On the walker's object, the sensor before the brain so each step walks on fresh probe results:
//   "components": [ {"type": "EnemyMoveLandNoAttack", ...}, {"type": "EnemyCheckPointManager", ...},
//                   {"type": "AIEnemyMoveLand", "speedMove": 1.5, "isMoveRight": false, "isLoop": true,
//                    "tfLimitLeft": "../Limits/Left", "tfLimitRight": "../Limits/Right"} ]

#include "core/BehaviourSample.hpp"
#include "enemies/EnemyCheckPointManager.hpp"
#include "enemies/EnemyManager.hpp"
#include "platform/base/Math.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Handle.hpp"

namespace silkline {

class AIEnemyMoveLand final : public BehaviourSample {
public:
    using EnemyState = EnemyManager::EnemyState;

    float speedMove = 0;
    bool isMoveRight = false;
    bool isLoop = true;
    engine::Handle<engine::GameObject> tfLimitRight;
    engine::Handle<engine::GameObject> tfLimitLeft;
    bool isMoveFollow = false;
    engine::Vec2 localMoveTarget{};
    EnemyState stateExit = EnemyState::Idle;
    engine::Handle<EnemyManager> enemyManager;
    engine::Handle<EnemyCheckPointManager> enemyCheckPointManager;

    void ChangeDirectionMove();
    void EnterChangeLocalTarget(engine::Vec2 localTarget, EnemyState stateEnter, EnemyState stateExit);

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnPhysicsStep() override;

private:
    // Moves x towards target by at most one step of walking; true on arrival.
    bool StepTowards(float target);
    // The x of the limit ahead; without that limit the walk ahead has no end.
    [[nodiscard]] float LimitAhead() const;
    void UpdateFacing();
};

}  // namespace silkline
