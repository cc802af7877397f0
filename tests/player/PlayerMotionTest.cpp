// The hero's motion: what each gesture does in each state, running, braking, jumping, freezing
// outside play, and hits.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "HeroFixture.hpp"
#include "game/SoundManager.hpp"
#include "platform/host/Presentation.hpp"
#include "platform/host/PresentationParts.hpp"
#include "platform/scene/EnumNames.hpp"

namespace silkline {
namespace {

using testing::DamageRecorder;
using testing::TouchRecorder;

// Gives failure messages a readable state. The pointer leads into the name table itself, so it
// stays valid after the loop; a value without an entry gives a question mark.
const char* Name(PlayerState s) {
    for (const auto& [n, v] : engine::EnumNames<PlayerState>::members) {
        if (v == s) return n.c_str();
    }
    return "?";
}

// Two ways of moving time are used. OneStep runs a physics step of 0.02 s, so 50 make a second,
// and serves where distances and speeds are calculated; Frames and FramesUntil serve where only
// the outcome counts. Many tests set the state or the ground flag by hand and call a gesture
// before any step can change them again.
class Motion : public testing::HeroFixture {
protected:
    // The hero standing still on a long floor, in play.
    void StandOnFloor(std::function<void(engine::SceneBuilder&)> extra = {}) {
        // The extra objects go into the same scene as the floor, so they are there before play
        // starts. With no function given, only the floor is built.
        Build({0, 0}, [&](engine::SceneBuilder& b) {
            Floor(b);
            if (extra) extra(b);
        });
        StartPlay();
        ASSERT_TRUE(FramesUntil([&] { return State() == PlayerState::Idle; }, 1));
    }
    // The hero turns by rotating half a turn about the vertical axis, which points its right-hand
    // axis to negative x.
    bool FacingLeft() const { return hero.character->transform.Right().x < 0; }
};

// A drag sets velocityX in each state listed except HangSilk and Died, but the hero turns only
// where it ends up in Run or JumpRun.
TEST_F(Motion, MoveGestureByStateAndGround) {
    struct Case {
        PlayerState from;
        bool grounded;
        float dragX;
        PlayerState to;
        float velocityX;
        bool turnsLeft;
    };
    // The speed is the horizontal drag over 500, held between -1 and 1: -250 gives -0.5, while
    // -800 and -900 both give -1. Jump becomes JumpRun only in the air; with the ground flag set
    // it stays Jump, although the speed is taken.
    const Case cases[] = {
        {PlayerState::Idle, true, -250, PlayerState::Run, -0.5f, true},
        {PlayerState::Run, true, -800, PlayerState::Run, -1, true},
        {PlayerState::Idle, false, -900, PlayerState::Idle, -1, false},
        {PlayerState::Jump, false, -100, PlayerState::JumpRun, -0.2f, true},
        {PlayerState::Jump, true, -100, PlayerState::Jump, -0.2f, false},
        {PlayerState::LoseControl, true, -500, PlayerState::LoseControl, -1, false},
        {PlayerState::HangSilk, false, -500, PlayerState::HangSilk, 0, false},
        {PlayerState::Died, true, -500, PlayerState::Died, 0, false},
    };
    StandOnFloor();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Name(c.from)) + (c.grounded ? " on the ground" : " in the air"));
        // Each case starts at rest and facing right, so a speed or a turn cannot be left over from
        // the case before.
        hero.action->velocityX = 0;
        hero.character->transform.SetEulerAngles({0, 0, 0});
        SetState(c.from);
        // No step runs between this line and the gesture, so the sensing has no chance to replace
        // the flag with what it finds.
        hero.sensing->isCheckDirectionBelow = c.grounded;
        // The 40 pixels of vertical drag are there to show that they do not affect the speed.
        hero.action->ControlPlayer_eventButtonEventMove({c.dragX, 40});
        EXPECT_EQ(State(), c.to);
        EXPECT_FLOAT_EQ(hero.action->velocityX, c.velocityX);
        EXPECT_EQ(FacingLeft(), c.turnsLeft);
    }
    // Outside play the gesture changes nothing.
    SetState(PlayerState::Idle);
    hero.action->velocityX = 0;
    SetStatus(GameStatus::Pause);
    hero.action->ControlPlayer_eventButtonEventMove({500, 0});
    EXPECT_EQ(State(), PlayerState::Idle);
    EXPECT_EQ(hero.action->velocityX, 0);
}

TEST_F(Motion, TapJumpsOnlyFromTheGround) {
    struct Case {
        PlayerState from;
        bool grounded;
        PlayerState to;
        bool jumps;
    };
    // Ground alone is not enough for a jump: Jump and LoseControl refuse the tap even with the
    // flag set, and Idle refuses it without.
    const Case cases[] = {
        {PlayerState::Idle, true, PlayerState::Jump, true},
        {PlayerState::Run, true, PlayerState::Jump, true},
        {PlayerState::Idle, false, PlayerState::Idle, false},
        {PlayerState::JumpRun, false, PlayerState::JumpRun, false},
        {PlayerState::Jump, true, PlayerState::Jump, false},
        {PlayerState::LoseControl, true, PlayerState::LoseControl, false},
    };
    StandOnFloor();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Name(c.from)) + (c.grounded ? " on the ground" : " in the air"));
        // Clears the speed of the previous jump, which would otherwise make a refused tap look
        // like a jump.
        hero.body->velocity = {0, 0};
        SetState(c.from);
        hero.sensing->isCheckDirectionBelow = c.grounded;
        hero.action->ControlPlayer_eventButonEventTap();
        EXPECT_EQ(State(), c.to);
        // One step of 500 on a mass of 1: 10 units per second up, at once.
        EXPECT_NEAR(hero.body->velocity.y, c.jumps ? 10.0f : 0.0f, 1e-4f);
    }
}

TEST_F(Motion, TapWhileHangingLetsGoOfTheSilk) {
    StandOnFloor();
    hero.action->ControlPlayer_eventButtonEventLaunchSpiderSilk({0, 100});
    ASSERT_EQ(State(), PlayerState::HangSilk);
    ASSERT_TRUE(hero.silk->Object().ActiveSelf());
    // No step has run since the launch, so the tap must be able to let go while the tip is still
    // on its way.
    hero.action->ControlPlayer_eventButonEventTap();
    EXPECT_EQ(State(), PlayerState::Jump);
    EXPECT_FALSE(hero.silk->Object().ActiveSelf());
}

TEST_F(Motion, LaunchOnlyFromIdleOrTheAir) {
    struct Case {
        PlayerState from;
        bool launches;
    };
    const Case cases[] = {
        {PlayerState::Idle, true},  {PlayerState::Jump, true},      {PlayerState::JumpRun, true},
        {PlayerState::Run, false},  {PlayerState::HangSilk, false}, {PlayerState::LoseControl, false},
        {PlayerState::Died, false},
    };
    StandOnFloor();
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.from));
        // The silk is put away first, because a tip left out by the previous case would look like
        // a launch in the next. The state is set after that, so the gesture meets exactly the
        // state of the case.
        hero.silk->EndEventShootSpriderSilk();
        hero.character->transform.SetEulerAngles({0, 0, 0});
        SetState(c.from);
        hero.action->ControlPlayer_eventButtonEventLaunchSpiderSilk({-30, 40});
        EXPECT_EQ(State(), c.launches ? PlayerState::HangSilk : c.from);
        EXPECT_EQ(hero.silk->Object().ActiveSelf(), c.launches);
        EXPECT_EQ(FacingLeft(), c.launches);
        if (c.launches) {
            const engine::Vec2 target = hero.silk->localMoveTarget;
            // Read after the gesture, because a launch to the left also turns the hero, and the
            // target is measured from the shooting point in that pose.
            const engine::Vec2 from = hero.pointShoot->transform.Position().XY();
            EXPECT_NEAR((target - from).x, -6, 1e-3f);  // 10 units along (-0.6, 0.8)
            EXPECT_NEAR((target - from).y, 8, 1e-3f);
        }
    }
}

TEST_F(Motion, RunsAlongItsFacingAtTheTunedSpeed) {
    StandOnFloor();
    const float x0 = HeroAt().x;
    hero.action->ControlPlayer_eventButtonEventMove({500, 0});
    EXPECT_EQ(State(), PlayerState::Run);
    for (int i = 0; i < 50; ++i) OneStep();
    EXPECT_NEAR(HeroAt().x - x0, 6.0f, 0.05f);  // one second at speedMove 6
    EXPECT_TRUE(Anim().GetBool("isAction"));
    // The animator gets the input from -1 to 1, not the speed in units per second.
    EXPECT_FLOAT_EQ(Anim().GetFloat("velocityX"), 1);

    // Half a drag is half the speed, to the left.
    hero.action->ControlPlayer_eventButtonEventMove({-250, 0});
    EXPECT_TRUE(FacingLeft());
    const float x1 = HeroAt().x;
    for (int i = 0; i < 50; ++i) OneStep();
    EXPECT_NEAR(HeroAt().x - x1, -3.0f, 0.05f);

    // Letting go: the next frame on the ground is Idle.
    hero.action->ControlPlayer_eventButtonEventMove({0, 0});
    OneStep();
    EXPECT_EQ(State(), PlayerState::Idle);
    EXPECT_FALSE(Anim().GetBool("isAction"));
}

// The wall is on the Floor layer, centred at x 2 and 1 wide, so its near face is at 1.5. Without
// it, the second of running would end near x 6.
TEST_F(Motion, AFloorWallStopsTheRunButTheInputStays) {
    StandOnFloor([&](engine::SceneBuilder& b) { Box(b, "Wall", {2.0f, 2}, {1, 4}, Layer("Floor")); });
    hero.action->ControlPlayer_eventButtonEventMove({500, 0});
    for (int i = 0; i < 50; ++i) OneStep();
    // The front edge (half a box width ahead) stops within a feeler's length of the wall at 1.5.
    EXPECT_GT(HeroAt().x, 1.5f - 0.4f - 0.05f - 0.1f);
    EXPECT_LT(HeroAt().x, 1.5f - 0.4f + 0.01f);
    EXPECT_TRUE(hero.sensing->isCheckDirectionForward);
    // Only the movement stops at the wall. The state, the input and the running animation stay as
    // the drag set them.
    EXPECT_EQ(State(), PlayerState::Run);
    EXPECT_TRUE(Anim().GetBool("isAction"));
}

// Leaving the floor at 10 units per second against a gravity of 9.81 * 2, the hero rises about 100
// / 39.24 = 2.55 units. The tolerance leaves room for the motion being worked out in steps.
TEST_F(Motion, JumpClearsAboutTwoAndAHalfUnits) {
    StandOnFloor();
    const float y0 = HeroAt().y;
    hero.action->ControlPlayer_eventButonEventTap();
    float top = y0;
    bool landed = false;
    for (int i = 0; i < 200 && !landed; ++i) {
        OneStep();
        top = std::max(top, HeroAt().y);
        // A landing counts only after the first eleven steps, so the start of the jump cannot be
        // taken for its end. The loop gives up after 200 steps, or 4 seconds.
        landed = i > 10 && State() == PlayerState::Idle;
    }
    EXPECT_TRUE(landed);
    EXPECT_NEAR(top - y0, 2.5f, 0.15f);
    EXPECT_NEAR(HeroAt().y, y0, 0.02f);
}

TEST_F(Motion, RunningInputBrakesAKnockBackInsteadOfRunning) {
    StandOnFloor();
    // Up in the air with running input: JumpRun.
    hero.character->transform.SetPosition({0, 20, 0});
    // Without gravity the hero stays up there, and only the brake can change its velocity.
    hero.body->gravityScale = 0;
    // This step lets the hero notice that the floor is gone. Until then the ground flag is still
    // set, and the gesture would start an ordinary run.
    OneStep();
    hero.action->ControlPlayer_eventButtonEventMove({500, 0});
    OneStep();
    ASSERT_EQ(State(), PlayerState::JumpRun);
    // A slide to the right: the input brakes it by 10 per second and does not run.
    hero.body->velocity = {3, 0};
    const float x0 = HeroAt().x;
    OneStep();
    EXPECT_NEAR(hero.body->velocity.x, 3 - 0.2f, 1e-4f);
    // The hero moves by the slide alone, 2.8 * 0.02 = 0.056. Running as well would add 6 * 0.02 =
    // 0.12.
    EXPECT_NEAR(HeroAt().x - x0, (3 - 0.2f) * 0.02f, 1e-3f);

    // State Run brakes by 5 per second.
    SetState(PlayerState::Run);
    // The slide and the input both point left here, yet the slide still shrinks, by 5 * 0.02 =
    // 0.1. The brake works towards zero whatever the direction of the drag.
    hero.body->velocity = {-1, 0};
    hero.action->ControlPlayer_eventButtonEventMove({-500, 0});
    OneStep();
    EXPECT_NEAR(hero.body->velocity.x, -0.9f, 1e-4f);

    // Once the slide is exactly 0 the run resumes.
    hero.body->velocity = {0.05f, 0};
    // What is left of the slide, 0.05, is less than one step of braking. It must stop at exactly 0
    // and not swing over to the other side, since the run waits for that 0.
    hero.action->ControlPlayer_eventButtonEventMove({500, 0});
    OneStep();
    EXPECT_EQ(hero.body->velocity.x, 0);
    const float x1 = HeroAt().x;
    OneStep();
    EXPECT_NEAR(HeroAt().x - x1, 6 * 0.02f, 1e-3f);
}

// Leaving play makes the body kinematic and drops its velocity; returning makes it dynamic again
// with nothing carried over from the fall.
TEST_F(Motion, FrozenOutsidePlayThenFallsFromRest) {
    StandOnFloor();
    hero.character->transform.SetPosition({0, 10, 0});
    // Ten steps of falling build up nearly 4 units per second, so there is a real speed for the
    // pause to drop.
    for (int i = 0; i < 10; ++i) OneStep();
    ASSERT_LT(hero.body->velocity.y, -1);
    const engine::Vec3 held = HeroAt();
    SetStatus(GameStatus::Pause);
    // Checked before any frame has run, so the change of status itself must do the freezing.
    EXPECT_TRUE(hero.body->IsKinematic());
    EXPECT_EQ(hero.body->velocity, (engine::Vec2{0, 0}));
    Frames(60);
    EXPECT_EQ(HeroAt(), held);
    hero.action->ControlPlayer_eventButtonEventMove({500, 0});
    EXPECT_EQ(hero.action->velocityX, 0);

    SetStatus(GameStatus::Playing);
    EXPECT_TRUE(hero.body->IsDynamic());
    OneStep();
    // One step of gravity from rest is about 0.39. Had the fall been kept through the pause, the
    // speed would be more than ten times that.
    EXPECT_NEAR(hero.body->velocity.y, -9.81f * 2 * 0.02f, 1e-3f);
    EXPECT_LT(HeroAt().y, held.y);
}

TEST_F(Motion, ResumingPlayDropsTheInputHeldBeforeThePause) {
    StandOnFloor();
    hero.action->ControlPlayer_eventButtonEventMove({500, 0});
    hero.action->ControlPlayer_eventButonEventTap();
    for (int i = 0; i < 3; ++i) OneStep();
    ASSERT_EQ(hero.action->velocityX, 1);
    ASSERT_EQ(hero.action->velocityY, 1);  // in the air
    SetStatus(GameStatus::Pause);
    // No frame runs between pause and play, so the input must be cleared by the status changes
    // themselves and not by a later update.
    SetStatus(GameStatus::Playing);
    EXPECT_EQ(hero.action->velocityX, 0);
    EXPECT_EQ(hero.action->velocityY, 0);
    // Without a new drag the hero comes down where it was and does not run on.
    const float x = HeroAt().x;
    ASSERT_TRUE(FramesUntil([&] { return State() == PlayerState::Idle; }, 2));
    EXPECT_NEAR(HeroAt().x, x, 1e-3f);
    EXPECT_EQ(hero.action->velocityX, 0);
}

TEST_F(Motion, TheAnimatorIsLeftAsTheDeathLeftIt) {
    StandOnFloor();
    hero.action->ControlPlayer_eventButtonEventMove({500, 0});
    // A running step writes velocityX 1 and isAction true. The values set after the death differ
    // from these, so if the writing went on, the three frames would show it.
    OneStep();
    hero.property->LossHp(1000);
    ASSERT_EQ(State(), PlayerState::Died);
    // Values the hero's own writing never gives, to see that nothing writes over them.
    Anim().SetFloat("velocityX", 0.25f);
    Anim().SetFloat("velocityY", 0.75f);
    Anim().SetFloat("spiderSilk", 0.5f);
    Anim().SetBool("isSpiderSilk", true);
    Anim().SetBool("isAction", false);
    Frames(3);
    EXPECT_FLOAT_EQ(Anim().GetFloat("velocityX"), 0.25f);
    EXPECT_FLOAT_EQ(Anim().GetFloat("velocityY"), 0.75f);
    EXPECT_FLOAT_EQ(Anim().GetFloat("spiderSilk"), 0.5f);
    EXPECT_TRUE(Anim().GetBool("isSpiderSilk"));
    EXPECT_FALSE(Anim().GetBool("isAction"));
}

TEST_F(Motion, TheStepSoundIsAWalkBelowHalfSpeedAndARunFromIt) {
    // Installed before the scene is built, so the sounds are already being recorded when the
    // SoundManager starts its work.
    engine::InstallAudioSystem(*rt, engine::PresentationMode::Headless);
    StandOnFloor([](engine::SceneBuilder& b) { b.Create("SoundManager")->AddComponent<SoundManager>(); });
    // Builds a clip in memory with only a path and a length, so no sound file is read. The path is
    // what the check compares.
    auto clip = [](const std::string& path) {
        SoundClipRef ref;
        ref.path = path;
        ref.asset = std::make_shared<engine::AudioClip>();
        ref.asset->path = path;
        ref.asset->length = 0.3;
        return ref;
    };
    hero.action->aCPlayerWalk = clip("sounds/walk.wav");
    hero.action->aCPlayerRun = clip("sounds/run.wav");
    struct StepCase {
        float dragX;  // 500 pixels is full speed
        const char* heard;
    };
    // The limit is half speed: 245 / 500 = 0.49 walks and 250 / 500 = 0.5 runs. The negative drags
    // show that direction does not matter.
    for (const StepCase c :
         {StepCase{245, "sounds/walk.wav"}, StepCase{250, "sounds/run.wav"}, StepCase{-250, "sounds/run.wav"},
          StepCase{-245, "sounds/walk.wav"}, StepCase{500, "sounds/run.wav"}}) {
        SCOPED_TRACE("drag " + std::to_string(c.dragX));
        hero.action->ControlPlayer_eventButtonEventMove({c.dragX, 0});
        const std::size_t before = engine::RecordedSounds(*rt).size();
        // The art's walk and run cycles both raise their event; the speed picks the one heard.
        hero.action->EventAnimationSoundWalk();
        hero.action->EventAnimationSoundRun();
        const auto& sounds = engine::RecordedSounds(*rt);
        // Both events were raised and exactly one sound may follow, so the event that does not fit
        // the speed must stay silent.
        ASSERT_EQ(sounds.size(), before + 1);
        EXPECT_EQ(sounds.back().clip, c.heard);
    }
}

TEST_F(Motion, HitsKnockBackAndTakeHealth) {
    StandOnFloor();
    hero.action->ObjectDamage(nullptr, 30, {-1, 0}, 200);
    EXPECT_FLOAT_EQ(hero.property->hpCurrent, 70);
    // The force acts for one step on a mass of 1, so 200 becomes 200 * 0.02 = 4 units per second,
    // to the left.
    EXPECT_NEAR(hero.body->velocity.x, -200 * 0.02f, 1e-4f);

    // A dead hero takes nothing.
    hero.property->LossHp(1000);
    ASSERT_EQ(State(), PlayerState::Died);
    // Health is already below zero here, so the value is kept and compared exactly rather than
    // expected to be 0.
    const float hp = hero.property->hpCurrent;
    hero.action->ObjectDamage(nullptr, 30, {1, 0}, 200);
    EXPECT_EQ(hero.property->hpCurrent, hp);
}

TEST_F(Motion, ShieldCancelsOneHitAndStillEndsTheSilkLine) {
    StandOnFloor();
    // Started twice to show that shields do not add up: the first hit ends the effect, and the
    // second takes its full 40.
    hero.property->StartEffectShield(10);
    hero.property->StartEffectShield(10);
    ASSERT_TRUE(hero.shield->ActiveSelf());
    hero.action->ControlPlayer_eventButtonEventLaunchSpiderSilk({0, 100});
    ASSERT_EQ(State(), PlayerState::HangSilk);

    hero.action->ObjectDamage(nullptr, 40, {1, 0}, 300);
    // The hit costs no health, yet it still breaks the hold on the silk, so letting go must not
    // depend on damage being taken.
    EXPECT_EQ(State(), PlayerState::Jump);
    EXPECT_FALSE(hero.silk->Object().ActiveSelf());
    EXPECT_FLOAT_EQ(hero.property->hpCurrent, 100);
    // The push is cancelled with the damage. Otherwise 300 * 0.02 = 6 units per second would
    // remain.
    EXPECT_EQ(hero.body->velocity, (engine::Vec2{0, 0}));
    EXPECT_FALSE(hero.shield->ActiveSelf());

    hero.action->ObjectDamage(nullptr, 40, {1, 0}, 300);
    EXPECT_FLOAT_EQ(hero.property->hpCurrent, 60);
}

TEST_F(Motion, SpringsPushFromRestUnlessDead) {
    StandOnFloor();
    hero.body->velocity = {2, -3};
    hero.action->AddForce({0, 800});
    // The old motion is gone and the push is all that is left.
    EXPECT_NEAR(hero.body->velocity.x, 0, 1e-6f);
    // One step of 800 gives 800 * 0.02 = 16. Added to the old fall of 3 it would have been 13, so
    // a spring throws equally high however the hero arrives.
    EXPECT_NEAR(hero.body->velocity.y, 16, 1e-4f);

    hero.property->LossHp(1000);
    hero.body->velocity = {0, 0};
    hero.action->AddForce({0, 800});
    EXPECT_EQ(hero.body->velocity, (engine::Vec2{0, 0}));
}

// A reset always leaves Jump, even with the hero standing on the floor; the next step finds the
// ground and makes it Idle. Code that needs Idle after PlayReset has to let a step pass.
TEST_F(Motion, ResetLeavesJumpThenIdleOnTheGround) {
    StandOnFloor();
    hero.manager->PlayReset();
    EXPECT_EQ(State(), PlayerState::Jump);
    OneStep();
    EXPECT_EQ(State(), PlayerState::Idle);
}

}  // namespace
}  // namespace silkline
