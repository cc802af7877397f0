/*
 * Starts a boss fight when the hero enters the box, and uses the box's enabled state as the record
 * of having fired. The overlap handler hands the boss its arena, brings it on stage if it is not
 * there yet and disables the box. The physics step enables the box again when the boss reports
 * that it waits for its arena.
 */
#include "bosses/CheckPointMapBoss.hpp"

#include "game/GameManager.hpp"

#include "platform/scene/TypeBuilder.hpp"

namespace silkline {

void CheckPointMapBoss::OnCreate() {
    BehaviourSample::OnCreate();
    boxCollider = Object().GetComponent<engine::BoxCollider>();
}

void CheckPointMapBoss::OnPhysicsStep() {
    // Armed again once the hero's death has cost the living boss its arena (see WaitsForArena).
    engine::BoxCollider* box = boxCollider.Get();
    const BossManager* boss = bossManager.Get();
    if (box != nullptr && !box->Enabled() && boss != nullptr && boss->WaitsForArena() &&
        GameManager::gameStatus == GameStatus::Playing) {
        box->SetEnabled(true);
    }
}

void CheckPointMapBoss::OnOverlapEnter(engine::Collider& other) {
    if (!BossManager::IsHeroEnteringArena(other)) return;
    BossManager* boss = bossManager.Get();
    engine::GameObject* appear = tfPointAppear.Get();
    if (boss == nullptr || appear == nullptr) return;
    // Read before StartFight so that it describes the boss as the hero found it. A waiting boss is
    // already on stage, so it gets its arena back without appearing a second time.
    const bool onStage = boss->WaitsForArena();
    boss->StartFight({tfPointCamera, listObjExit});
    if (!onStage) boss->BossAppear(appear->transform.Position().XY());
    if (engine::BoxCollider* box = boxCollider.Get()) box->SetEnabled(false);
}

void CheckPointMapBoss::CheckLoaded(std::vector<engine::LoadProblem>& problems) const {
    if (!bossManager) problems.push_back({"bossManager", "an arena trigger needs the boss it calls"});
    if (!tfPointAppear)
        problems.push_back({"tfPointAppear", "an arena trigger needs the point its boss appears at"});
    if (Object().GetComponent<engine::BoxCollider>() == nullptr) {
        problems.push_back({"boxCollider", "an arena trigger needs a trigger BoxCollider on its object"});
    }
}

SILKLINE_COMPONENT(CheckPointMapBoss) {
    SILKLINE_FIELD(bossManager);
    SILKLINE_FIELD(tfPointAppear);
    SILKLINE_RUNTIME(boxCollider);
    SILKLINE_FIELD(tfPointCamera);
    SILKLINE_FIELD(listObjExit);
}

}  // namespace silkline
