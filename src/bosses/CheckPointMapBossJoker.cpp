/*
 * Starts the Joker's fight when the hero enters the box, passing the arena first and then the two
 * points of his entrance. Disabling the box afterwards is what makes the trigger fire once, as
 * nothing here enables it again.
 */
#include "bosses/CheckPointMapBossJoker.hpp"

#include "bosses/BossJoker.hpp"
#include "platform/scene/TypeBuilder.hpp"

namespace silkline {

void CheckPointMapBossJoker::OnCreate() {
    BehaviourSample::OnCreate();
    boxCollider = Object().GetComponent<engine::BoxCollider>();
}

void CheckPointMapBossJoker::OnOverlapEnter(engine::Collider& other) {
    if (!BossManager::IsHeroEnteringArena(other)) return;
    BossJoker* boss = bossJoker.Get();
    engine::GameObject* appear = tfPointAppear.Get();
    engine::GameObject* entry = tfPointEntry.Get();
    // Checked together before anything starts: if one is gone, the fight stays unstarted and the
    // box stays enabled, so a later entry can still try.
    if (boss == nullptr || appear == nullptr || entry == nullptr) return;
    boss->StartFight({tfPointCamera, listObjExit});
    boss->BossAppear(appear->transform.Position().XY(), entry->transform.Position().XY());
    if (engine::BoxCollider* box = boxCollider.Get()) box->SetEnabled(false);
}

void CheckPointMapBossJoker::CheckLoaded(std::vector<engine::LoadProblem>& problems) const {
    // No check returns early, so a single pass reports all the missing references together.
    if (!bossJoker) problems.push_back({"bossJoker", "an arena trigger needs the Joker it calls"});
    if (!tfPointAppear) problems.push_back({"tfPointAppear", "needs the point the Joker flies in from"});
    if (!tfPointEntry) problems.push_back({"tfPointEntry", "needs the point the Joker settles at"});
    if (Object().GetComponent<engine::BoxCollider>() == nullptr) {
        problems.push_back({"boxCollider", "an arena trigger needs a trigger BoxCollider on its object"});
    }
}

SILKLINE_COMPONENT(CheckPointMapBossJoker) {
    SILKLINE_FIELD(bossJoker);
    SILKLINE_FIELD(tfPointAppear);
    SILKLINE_FIELD(tfPointEntry);
    SILKLINE_RUNTIME(boxCollider);
    SILKLINE_FIELD(tfPointCamera);
    SILKLINE_FIELD(listObjExit);
}

}  // namespace silkline
