#include "bosses/CheckPointMapBoss.hpp"

#include "platform/scene/TypeBuilder.hpp"

namespace silkline {

void CheckPointMapBoss::OnCreate() {
    BehaviourSample::OnCreate();
    boxCollider = Object().GetComponent<engine::BoxCollider>();
}

void CheckPointMapBoss::OnOverlapEnter(engine::Collider& other) {
    if (!BossManager::IsHeroEnteringArena(other)) return;
    BossManager* boss = bossManager.Get();
    engine::GameObject* appear = tfPointAppear.Get();
    if (boss == nullptr || appear == nullptr) return;
    boss->StartFight({tfPointCamera, listObjExit});
    boss->BossAppear(appear->transform.Position().XY());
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
