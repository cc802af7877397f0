#include "rescue/GirlWoundedHelpMe.hpp"

#include "core/ReadOnlyFields.hpp"
#include "game/GameManager.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/scene/TypeBuilder.hpp"

namespace silkline {

namespace {
// How fast the health pack flies to her, in units per second.
constexpr float kSpeedHealth = 5;
}  // namespace

void GirlWoundedHelpMe::OnBegin() {
    HostageMission::OnBegin();
    ShowHealth(false);
}

void GirlWoundedHelpMe::BoxBreak(engine::Vec2 localBox) {
    if (girlState != GirlState::Life) return;
    if (engine::GameObject* health = objHealth.Get()) {
        const engine::Vec3 p = health->transform.Position();
        health->transform.SetPosition({localBox.x, localBox.y, p.z});
    }
    ShowHealth(true);
    girlState = GirlState::Freedom;
    isHealthFlying = true;
    // The level holds still while the pack flies, as behind a story panel.
    if (GameManager* gm = GameManager::instance.Get()) gm->ChangeGameStatus(GameStatus::Storyline);
}

void GirlWoundedHelpMe::OnPhysicsStep() {
    HostageMission::OnPhysicsStep();
    if (girlState != GirlState::Freedom || !isHealthFlying) return;
    // The level waits for the pack; a pause taken meanwhile (the HUD's button stays in reach) may
    // hand play back before it arrives, and then it flies on during play rather than hang there.
    const GameStatus status = GameManager::gameStatus;
    if (status != GameStatus::Storyline && status != GameStatus::Playing) return;
    engine::GameObject* health = objHealth.Get();
    engine::GameObject* mouth = pointMouthGirl.Get();
    bool arrived = true;
    if (health != nullptr && mouth != nullptr) {
        const engine::Vec3 p = health->transform.Position();
        const float step = engine::Runtime::Get().time.fixedDeltaTime;
        const engine::Vec2 target = mouth->transform.Position().XY();
        const engine::Vec2 next = engine::Vec2::MoveTowards(p.XY(), target, kSpeedHealth * step);
        health->transform.SetPosition({next.x, next.y, p.z});
        arrived = next == target;
    }
    if (!arrived) return;
    isHealthFlying = false;
    if (status == GameStatus::Storyline) {
        if (GameManager* gm = GameManager::instance.Get()) gm->ChangeGameStatus(GameStatus::Playing);
    }
    ShowHealth(false);
    Succeed();
}

void GirlWoundedHelpMe::ResetObject() {
    ResetMission();
    isHealthFlying = false;
    ShowHealth(false);
}

void GirlWoundedHelpMe::ShowHealth(bool shown) const {
    if (engine::GameObject* health = objHealth.Get()) health->SetActive(shown);
}

SILKLINE_COMPONENT(GirlWoundedHelpMe) {
    SILKLINE_FIELD(objHealth);
    SILKLINE_FIELD(pointMouthGirl);
    SILKLINE_RUNTIME(girlState);
    SILKLINE_RUNTIME(isHealthFlying);
    SILKLINE_METHOD(PlayerStartHelpGirl);
    SILKLINE_METHOD(ResetObject);
}

}  // namespace silkline
