/*
 * Starts a boss fight on the hero's entry and gives the boss a list of strike points along with
 * its place to appear. The points are gathered at creation, the overlap handler passes them on,
 * and the box's enabled state records whether the trigger has fired. The physics step enables the
 * box again for a boss that waits for its arena.
 */
#include "bosses/CheckPointMapBossOctorpus.hpp"

#include "game/GameManager.hpp"

#include "platform/render/Guides.hpp"
#include "platform/scene/TypeBuilder.hpp"

namespace silkline {

void CheckPointMapBossOctorpus::OnCreate() {
    BehaviourSample::OnCreate();
    boxCollider = Object().GetComponent<engine::BoxCollider>();
    if (engine::GameObject* list = tfListTFAttackHandRobot.Get()) {
        for (const auto& child : list->Children()) {
            // Stored as plain coordinates, so moving a marker after creation does not change what
            // the boss receives.
            listPointAttackHandRobot.push_back(child->transform.Position().XY());
        }
    }
}

void CheckPointMapBossOctorpus::OnPhysicsStep() {
    // Armed again once the hero's death has cost the living boss its arena (see WaitsForArena).
    engine::BoxCollider* box = boxCollider.Get();
    const BossManager* boss = bossManager.Get();
    if (box != nullptr && !box->Enabled() && boss != nullptr && boss->WaitsForArena() &&
        GameManager::gameStatus == GameStatus::Playing) {
        box->SetEnabled(true);
    }
}

void CheckPointMapBossOctorpus::OnOverlapEnter(engine::Collider& other) {
    if (!BossManager::IsHeroEnteringArena(other)) return;
    BossManager* boss = bossManager.Get();
    engine::GameObject* appear = pointLocalAppear.Get();
    if (boss == nullptr || appear == nullptr) return;
    // Taken before StartFight, so it tells whether the boss was already on stage when the hero
    // came in. If it was, only the arena is handed over, and the boss neither appears again nor
    // receives the points again.
    const bool onStage = boss->WaitsForArena();
    boss->StartFight({tfPointCamera, listObjExit});
    if (!onStage) boss->BossDe_VevederAppear(appear->transform.Position().XY(), listPointAttackHandRobot);
    if (engine::BoxCollider* box = boxCollider.Get()) box->SetEnabled(false);
}

void CheckPointMapBossOctorpus::OnDrawGuides() {
    engine::GameObject* list = tfListTFAttackHandRobot.Get();
    if (list == nullptr) return;
    // Drawn from the markers themselves and not from the stored list, so the circles show where
    // the markers are now.
    for (const auto& child : list->Children()) {
        engine::guides::Circle(child->transform.Position().XY(), 0.5f, {1, 0, 0, 1});
    }
}

void CheckPointMapBossOctorpus::CheckLoaded(std::vector<engine::LoadProblem>& problems) const {
    if (!bossManager) problems.push_back({"bossManager", "an arena trigger needs the boss it calls"});
    if (!pointLocalAppear) problems.push_back({"pointLocalAppear", "needs the point the boss appears at"});
    // Without this object the point list stays empty, and the boss would be called with no points
    // to strike from.
    if (!tfListTFAttackHandRobot) {
        problems.push_back(
            {"tfListTFAttackHandRobot", "needs the object whose children mark the hands' points"});
    }
    if (Object().GetComponent<engine::BoxCollider>() == nullptr) {
        problems.push_back({"boxCollider", "an arena trigger needs a trigger BoxCollider on its object"});
    }
}

SILKLINE_COMPONENT(CheckPointMapBossOctorpus) {
    SILKLINE_FIELD(bossManager);
    SILKLINE_FIELD(pointLocalAppear);
    SILKLINE_FIELD(tfListTFAttackHandRobot);
    SILKLINE_RUNTIME(listPointAttackHandRobot);
    SILKLINE_RUNTIME(boxCollider);
    SILKLINE_FIELD(tfPointCamera);
    SILKLINE_FIELD(listObjExit);
}

}  // namespace silkline
