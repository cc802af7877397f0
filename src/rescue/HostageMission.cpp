/*
 * Runs a rescue as a small state machine: OnBegin sets Null, StartMission sets Life, and from
 * there Succeed leads to Freedom or TimeOut to Die, until ResetMission goes back to Null. The
 * derived class stores the state; the code here reaches it through MissionState and
 * SetMissionState. Physics steps add up the time towards TimeOut, while hits lead to Succeed
 * through CountSilkHit or a derived class's own count. Both endings set the state first, which
 * stops the countdown and the hit counting.
 */
#include "rescue/HostageMission.hpp"

#include "core/ICountdownBar.hpp"
#include "core/StoryPanels.hpp"
#include "game/GameManager.hpp"
#include "level/CheckPointSaveLoadData.hpp"
#include "level/GameLevelManager.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "player/PlayerManager.hpp"
#include "rescue/HostageFreedEffect.hpp"

namespace silkline {

void HostageMission::OnCreate() {
    if (animator.IsEmpty()) animator = Object().GetComponent<engine::Animator>();
}

void HostageMission::OnBegin() {
    SetMissionState(HostageState::Null);
    // The hero walks through the people it saves; only the silk tip touches them.
    if (PlayerManager* pm = PlayerManager::instance.Get()) {
        if (engine::GameObject* character = pm->objCharacter.Get()) {
            // Ignoring works on pairs of colliders, so each of the hero's is matched with each of
            // the hostage's.
            for (engine::Collider* heroBox : character->GetComponents<engine::Collider>())
                for (engine::Collider* own : Object().GetComponents<engine::Collider>())
                    engine::Physics2D::IgnoreCollision(own, heroBox);
        }
    }
    // The condition reads the state when it is asked, not now, so a hostage still waiting or lost
    // answers false.
    CheckPointSaveLoadData::eventConditionsFinishGame.Subscribe(this, [this] { return IsFreed(); });
    // The bar belongs to a running mission; before it there is nothing to count down.
    ShowBar(false);
}

void HostageMission::OnPhysicsStep() {
    if (GameManager::gameStatus != GameStatus::Playing || MissionState() != HostageState::Life) return;
    const float step = engine::Runtime::Get().time.fixedDeltaTime;
    BeforeCountdown(step);
    timeExitsCurrent += step;
    // The cast gives null for an empty handle and for a component that is no ICountdownBar, so the
    // countdown runs without a bar too.
    if (auto* bar = dynamic_cast<ICountdownBar*>(showHealth.Get()))
        bar->UpdateHealth(timeExitsCurrent, timeExits);
    AfterCountdown();
    // The comparison is strict: a time exactly equal to timeExits still leaves the mission running
    // until the next step.
    if (timeExitsCurrent > timeExits) TimeOut();
}

void HostageMission::StartMission() {
    timeExitsCurrent = 0;
    SetMissionState(HostageState::Life);
    // A bar that hid itself at an earlier time-out counts again for the new attempt.
    ShowBar(true);
    if (auto* bar = dynamic_cast<ICountdownBar*>(showHealth.Get())) bar->UpdateHealth(0, timeExits);
    if (engine::Animator* a = HostageAnimator()) a->SetBool("isHelp", true);
    story::ShowDisplayStoryline(storylineStartHelpHuman.Get(), this);
    sound::PlaySFX(aCHelp);
}

bool HostageMission::CountSilkHit(engine::GameObject* objDamage, float& hitsLeft) {
    if (MissionState() != HostageState::Life) return false;
    if (PlayerManager::CheckBodyPartPlayerCollision(objDamage) != BodyParts::SpriderSilk) return false;
    // From 2, the first hit leaves 1 and plays the damage sound, the second leaves 0 and frees the
    // hostage. From 0, the first hit leaves -1 and frees it at once.
    hitsLeft -= 1;
    if (hitsLeft > 0)
        sound::PlaySFX(aCLossDamage);
    else
        Succeed();
    return true;
}

void HostageMission::Succeed() {
    SetMissionState(HostageState::Freedom);
    story::ShowDisplayStoryline(storylineHelpHumanSuccess.Get(), this);
    if (GameLevelManager* level = GameLevelManager::instance.Get()) {
        level->PlusCoin(cointSucceed);
        level->AddPoint(pointSucceed);
    }
    sound::PlaySFX(aCFunny);
    if (HostageFreedEffect* joy = objFreed.Get()) joy->ShowAt(GetTransform().Position());
    // A virtual call, so that a hostage made of more than one object can switch them all off.
    RemoveFreed();
}

void HostageMission::RemoveFreed() {
    Object().SetActive(false);
}

void HostageMission::TimeOut() {
    SetMissionState(HostageState::Die);
    SetDie(true);
    sound::PlaySFX(aCDie);
    if (GameLevelManager* level = GameLevelManager::instance.Get()) level->PlayerDie();
}

void HostageMission::ResetMission() {
    // Succeed may have switched the object off. The elapsed time is left as it is, since
    // StartMission sets it to 0.
    Object().SetActive(true);
    SetMissionState(HostageState::Null);
    SetDie(false);
    ShowBar(false);
    if (HostageFreedEffect* joy = objFreed.Get()) joy->ResetObject();
}

void HostageMission::SetDie(bool isDie) const {
    if (engine::Animator* a = HostageAnimator()) {
        a->SetBool("isDie", isDie);
        // Only a reset clears isHelp; at a time-out it stays as StartMission set it, beside isDie.
        if (!isDie) a->SetBool("isHelp", false);
    }
}

void HostageMission::ShowBar(bool shown) const {
    engine::Component* bar = showHealth.Get();
    // A bar on the hostage's own object is left alone, because hiding it would switch the hostage
    // off as well.
    if (bar != nullptr && bar->HasObject() && &bar->Object() != &Object()) bar->Object().SetActive(shown);
}

SILKLINE_ENUM(HostageState, Null, Life, Freedom, Die)

SILKLINE_COMPONENT(HostageMission) {
    SILKLINE_FIELD(timeExits);
    SILKLINE_FIELD(cointSucceed);
    SILKLINE_FIELD(pointSucceed);
    SILKLINE_FIELD(storylineStartHelpHuman);
    SILKLINE_FIELD(storylineHelpHumanSuccess);
    SILKLINE_FIELD(showHealth);
    SILKLINE_FIELD(aCHelp);
    SILKLINE_FIELD(aCLossDamage);
    SILKLINE_FIELD(aCFunny);
    SILKLINE_FIELD(aCDie);
    SILKLINE_RUNTIME(timeExitsCurrent);
    SILKLINE_FIELD(animator);
    SILKLINE_FIELD(objFreed);
}

}  // namespace silkline
