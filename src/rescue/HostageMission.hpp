#pragma once
// What every hostage of a level shares: the rescue mission that its trigger starts, the countdown
// that runs only while the game is being played, the reward when the hero frees it, the life lost
// when its time runs out, and the answer it gives at the finish (freed or not). The five kinds of
// hostage differ only in what has to be hit and what moves meanwhile.
//
// The story panels and the countdown bar belong to the screens, above the hostages: they are named
// in the level data as component references ("/Canvas/...:DisplayStorylineHelpHuman", a child's
// "Bar:HealthManager") and reached through core/StoryPanels.hpp and core/ICountdownBar.hpp.

#include <cstdint>

#include "core/BehaviourSample.hpp"
#include "core/IObjectLoadPointSave.hpp"
#include "game/Sound.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/object/Handle.hpp"

namespace silkline {

class HostageFreedEffect;

// The same four values for every kind; each kind names them its own way (HumanState, ...).
enum class HostageState : std::int32_t {
    Null = 0,     // waiting: the hero has not entered the rescue trigger yet
    Life = 1,     // the mission runs: the countdown goes and the hostage can be freed
    Freedom = 2,  // freed
    Die = 3,      // the time ran out
};

class HostageMission : public BehaviourSample, public IObjectLoadPointSave {
public:
    float timeExits = 10;
    std::int32_t cointSucceed = 100;
    std::int32_t pointSucceed = 100;
    // Optional story panels: asking for help at the start, thanks once freed.
    engine::Handle<engine::Component> storylineStartHelpHuman;
    engine::Handle<engine::Component> storylineHelpHumanSuccess;
    // Optional countdown bar (a component answering ICountdownBar, the HealthManager).
    engine::Handle<engine::Component> showHealth;
    SoundClipRef aCHelp;
    SoundClipRef aCLossDamage;
    SoundClipRef aCFunny;
    SoundClipRef aCDie;
    float timeExitsCurrent = 0;
    // The animator that shows the hostage's state ("isHelp" while the mission runs, "isDie" once
    // the time is out); the own object's when the level data names none.
    engine::Handle<engine::Animator> animator;
    // Optional: the picture of the hostage's joy, shown where it stood once it is free.
    engine::Handle<HostageFreedEffect> objFreed;

    [[nodiscard]] virtual HostageState MissionState() const = 0;
    // The finish condition: true exactly when freed.
    [[nodiscard]] bool IsFreed() const { return MissionState() == HostageState::Freedom; }

protected:
    virtual void SetMissionState(HostageState state) = 0;

    void OnCreate() override;
    void OnBegin() override;
    void OnPhysicsStep() override;

    // The mission start every trigger calls: countdown from 0, the cry for help, the start story.
    void StartMission();
    // A silk-tip hit on what frees the hostage, counted against hitsLeft; true if it was counted.
    bool CountSilkHit(engine::GameObject* objDamage, float& hitsLeft);
    // Freed: the thanks story, gold, points and the cheer; then RemoveFreed.
    void Succeed();
    virtual void RemoveFreed();
    // The time ran out: the hostage is lost and so is one of the hero's lives.
    virtual void TimeOut();
    // Back to waiting, as at the level start.
    void ResetMission();

    // Hooks of the countdown step, around the counting (a captor walks first, the old man follows).
    virtual void BeforeCountdown(float step) { (void)step; }
    virtual void AfterCountdown() {}

    engine::Animator* HostageAnimator() const { return animator.Get(); }
    void SetDie(bool isDie) const;

private:
    void ShowBar(bool shown) const;
};

}  // namespace silkline
