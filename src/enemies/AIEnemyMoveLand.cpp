/*
 * Moves a walking enemy along x, one physics step at a time, while the enemy's shared state is
 * Move. OnCreate finds the enemy and the sensor on the same object and subscribes to walk orders.
 * OnPhysicsStep then either follows an order or patrols; both go through StepTowards, whose
 * arrival result decides when to turn or change state. UpdateFacing runs last, so a turn shows in
 * the same step.
 */
#include "enemies/AIEnemyMoveLand.hpp"

#include <cmath>
#include <limits>

#include "enemies/EnemyReport.hpp"
#include "game/GameManager.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/scene/TypeBuilder.hpp"

namespace silkline {

void AIEnemyMoveLand::OnCreate() {
    BehaviourSample::OnCreate();
    enemyManager = Object().GetComponent<EnemyManager>();
    enemyCheckPointManager = Object().GetComponent<EnemyCheckPointManager>();
    if (EnemyManager* enemy = enemyManager.Get()) {
        enemy->SubscribeEnterChangeLocalTarget(this,
                                               [this](engine::Vec2 target, EnemyState in, EnemyState out) {
                                                   EnterChangeLocalTarget(target, in, out);
                                               });
    }
}

void AIEnemyMoveLand::OnBegin() {
    BehaviourSample::OnBegin();
    if (enemyManager.IsEmpty())
        enemies::ReportLevelData(*this, "enemyManager",
                                 "no enemy on this object; the brain has nobody to move");
    if (enemyCheckPointManager.IsEmpty()) {
        enemies::ReportLevelData(
            *this, "enemyCheckPointManager",
            "no EnemyCheckPointManager on this object; the walker turns only at its limits");
    } else if (!enemyCheckPointManager.Get()->isCheckBelow || !enemyCheckPointManager.Get()->isCheckForward) {
        enemies::ReportLevelData(
            *this, "enemyCheckPointManager",
            "the sensor needs its below and forward probes (isCheckBelow, isCheckForward)");
    }
    if (tfLimitLeft.IsEmpty())
        enemies::ReportLevelData(*this, "tfLimitLeft",
                                 "not set; the walk to the left ends only at a ledge or wall");
    if (tfLimitRight.IsEmpty())
        enemies::ReportLevelData(*this, "tfLimitRight",
                                 "not set; the walk to the right ends only at a ledge or wall");
    // Written as a negated comparison so that a NaN speed is reported too.
    if (!(speedMove > 0)) enemies::ReportLevelData(*this, "speedMove", "not above 0; the walker cannot move");
    engine::Vec3 s = GetTransform().LocalScale();
    // Positive x scale faces left. Taking the absolute value first makes the result independent of
    // the sign in the level data: 2 and -2 both become -2 for a walker heading right.
    s.x = isMoveRight ? -std::fabs(s.x) : std::fabs(s.x);
    GetTransform().SetLocalScale(s);
}

void AIEnemyMoveLand::ChangeDirectionMove() {
    isMoveRight = !isMoveRight;
}

void AIEnemyMoveLand::EnterChangeLocalTarget(engine::Vec2 localTarget, EnemyState stateEnter,
                                             EnemyState exit) {
    if (stateEnter != EnemyState::Move) return;
    EnemyManager* enemy = enemyManager.Get();
    if (enemy == nullptr) return;
    // The state has to be Move here, or OnPhysicsStep would return before taking a step of the
    // ordered walk. A new order overwrites the target and exit state of one still under way.
    enemy->enemyState = EnemyState::Move;
    isMoveFollow = true;
    localMoveTarget = localTarget;
    stateExit = exit;
    isMoveRight = GetTransform().Position().x < localTarget.x;
}

void AIEnemyMoveLand::OnPhysicsStep() {
    EnemyManager* enemy = enemyManager.Get();
    if (GameManager::gameStatus != GameStatus::Playing || enemy == nullptr ||
        enemy->enemyState != EnemyState::Move)
        return;

    if (isMoveFollow) {
        // An ordered walk goes over ledges: the probes are not asked.
        if (StepTowards(localMoveTarget.x)) {
            isMoveFollow = false;
            // If the exit state is itself Move, the next step resumes the patrol in the direction
            // of the ordered walk.
            enemy->enemyState = stateExit;
        }
    } else {
        // Without a sensor the ground is taken as going on and nothing as standing in the way.
        const EnemyCheckPointManager* sensor = enemyCheckPointManager.Get();
        const bool ground = sensor == nullptr || sensor->isCheckDirectionBelow;
        const bool wall = sensor != nullptr && sensor->isCheckDirectionForward;
        // A looping walker spends the step on turning when ground ends or a wall stands ahead, and
        // does not move. On reaching a limit it turns as well, so the next step aims at the
        // opposite limit.
        if (isLoop) {
            if (!ground || wall) {
                ChangeDirectionMove();
            } else if (StepTowards(LimitAhead())) {
                ChangeDirectionMove();
            }
        } else if (ground && !wall) {
            // Only arrival at the limit makes a single walk end in Idle. At a ledge or wall the
            // walker just stands with its state still Move, and goes on if the probes clear.
            if (StepTowards(LimitAhead())) enemy->enemyState = EnemyState::Idle;
        }
    }
    UpdateFacing();
}

// The sign of the distance picks the direction, not isMoveRight, so a walker placed beyond its
// limit walks back to it. At speed 1.5 and a step of 0.02 s it covers 0.03; with 0.02 left it
// lands on the target instead of overshooting.
bool AIEnemyMoveLand::StepTowards(float target) {
    engine::Vec3 p = GetTransform().Position();
    const float maxStep = speedMove * engine::Runtime::Get().time.fixedDeltaTime;
    const float delta = target - p.x;
    if (std::fabs(delta) <= maxStep) {
        p.x = target;
    } else {
        p.x += delta > 0 ? maxStep : -maxStep;
    }
    GetTransform().SetPosition(p);
    // Exact comparison works because the arriving branch assigns the target itself.
    return p.x == target;
}

float AIEnemyMoveLand::LimitAhead() const {
    const engine::GameObject* limit = isMoveRight ? tfLimitRight.Get() : tfLimitLeft.Get();
    if (limit != nullptr) return limit->transform.Position().x;
    // The largest float of either sign serves as a target that is not reached, so the walk simply
    // continues that way.
    return isMoveRight ? std::numeric_limits<float>::max() : std::numeric_limits<float>::lowest();
}

void AIEnemyMoveLand::UpdateFacing() {
    engine::Vec3 s = GetTransform().LocalScale();
    // The scale is written only when its sign disagrees with the direction, which leaves the
    // transform untouched on most steps.
    if (isMoveRight && s.x > 0) {
        s.x = -std::fabs(s.x);
        GetTransform().SetLocalScale(s);
    } else if (!isMoveRight && s.x < 0) {
        s.x = std::fabs(s.x);
        GetTransform().SetLocalScale(s);
    }
}

SILKLINE_COMPONENT(AIEnemyMoveLand) {
    SILKLINE_FIELD(speedMove);
    SILKLINE_FIELD(isMoveRight);
    SILKLINE_FIELD(isLoop);
    SILKLINE_FIELD(tfLimitRight);
    SILKLINE_FIELD(tfLimitLeft);
    SILKLINE_RUNTIME(isMoveFollow);
    SILKLINE_RUNTIME(localMoveTarget);
    SILKLINE_RUNTIME(stateExit);
    SILKLINE_RUNTIME(enemyManager);
    SILKLINE_RUNTIME(enemyCheckPointManager);
    SILKLINE_METHOD(ChangeDirectionMove);
}

}  // namespace silkline
