// The touch surface: which finger is followed and which gesture a press becomes; the keyboard and
// the gamepad: the same gestures from keys, buttons and sticks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <SDL.h>
#include "HeroFixture.hpp"
#include "player/ControlBindings.hpp"

#include "platform/host/Presentation.hpp"
#include "platform/host/Window.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/UIGroup.hpp"
#include "platform/ui/UIRect.hpp"

namespace silkline {
namespace {

using testing::DamageRecorder;
using testing::TouchRecorder;

using Strings = std::vector<std::string>;

// The scene holds no hero, only the control, so what it raises can be read on its own. Each of its
// three events is written into heard as a word and a vector, in the order raised.
class Touch : public testing::HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        Build(
            {0, 0},
            [&](engine::SceneBuilder& b) {
                engine::GameObject* o = b.Create("Control");
                o->AddComponent<engine::UIGroup>();
                control = o->AddComponent<ControlPlayer>();
            },
            false);
        // The events are static and outlive a scene, so subscribers left from earlier are cleared
        // first. It has to come before the Subscribe calls, since ResetControl would drop those
        // too.
        control->ResetControl();
        ControlPlayer::eventButonEventTap.Subscribe(control, [this] { heard.push_back("tap"); });
        ControlPlayer::eventButtonEventMove.Subscribe(
            control, [this](engine::Vec2 d) { heard.push_back("move " + Text(d)); });
        ControlPlayer::eventButtonEventLaunchSpiderSilk.Subscribe(
            control, [this](engine::Vec2 d) { heard.push_back("launch " + Text(d)); });
        // A press made outside play is not followed, so the gestures need this status before the
        // first touch.
        SetStatus(GameStatus::Playing);
    }

    // The cast cuts towards zero, so a component of 70.7 reads as 70 and -70.7 as -70. That is why
    // the diagonal launches below are written as 70.
    static std::string Text(engine::Vec2 v) {
        return std::to_string(static_cast<int>(v.x)) + "," + std::to_string(static_cast<int>(v.y));
    }

    // Frames of the given length until `seconds` have passed.
    void Hold(float seconds, float frame) {
        // The half frame of slack keeps rounding in the summed t from adding or losing a frame.
        // For 0.1 s at 0.05 the test values are 0.025, 0.075 and 0.125, so exactly two frames run.
        for (float t = 0; t + frame * 0.5f < seconds; t += frame) rt->Frame(frame);
    }

    ControlPlayer* control = nullptr;
    Strings heard;
};

TEST_F(Touch, GestureTable) {
    // Down, Drag and Up use pointer and at; Wait uses only seconds, and the pointer in its rows
    // has no effect.
    struct Step {
        enum Kind { Down, Drag, Up, Wait } kind;
        int pointer = 1;
        engine::Vec2 at{};
        float seconds = 0;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        Strings heard;
    };
    // Every swipe is written as an offset from this point, so the offset of the release is also
    // the vector a launch should carry.
    const engine::Vec2 p{600, 300};
    // Distance decides between tap and launch for a short press: 4.9 pixels still taps, while (3,
    // 4) has a length of exactly 5 and launches. Both limits are tried on the edge itself, 5
    // pixels and 0.2 s.
    const Case cases[] = {
        {"short press that stays put taps",
         {{Step::Down, 1, p}, {Step::Wait, 1, {}, 0.1f}, {Step::Up, 1, p}},
         {"tap"}},
        {"a drag of 3 pixels is still a tap",
         {{Step::Down, 1, p},
          {Step::Drag, 1, p + engine::Vec2{3, 0}},
          {Step::Wait, 1, {}, 0.15f},
          {Step::Up, 1, p + engine::Vec2{3, 0}}},
         {"tap"}},
        {"a drag just short of 5 pixels is still a tap",
         {{Step::Down, 1, p}, {Step::Wait, 1, {}, 0.1f}, {Step::Up, 1, p + engine::Vec2{0, -4.9f}}},
         {"tap"}},
        {"a swipe of exactly 5 pixels launches",
         {{Step::Down, 1, p}, {Step::Wait, 1, {}, 0.1f}, {Step::Up, 1, p + engine::Vec2{3, 4}}},
         {"launch 3,4"}},
        {"a quick swipe launches with the swipe",
         {{Step::Down, 1, p}, {Step::Wait, 1, {}, 0.15f}, {Step::Up, 1, p + engine::Vec2{30, 40}}},
         {"launch 30,40"}},
        {"exactly 0.2 s is still short",
         {{Step::Down, 1, p}, {Step::Wait, 1, {}, 0.2f}, {Step::Up, 1, p + engine::Vec2{0, -20}}},
         {"launch 0,-20"}},
        {"a second finger is ignored, pressing and releasing",
         {{Step::Down, 1, p},
          {Step::Down, 2, {100, 100}},
          {Step::Wait, 1, {}, 0.1f},
          {Step::Up, 2, {400, 400}},
          {Step::Wait, 1, {}, 0.05f},
          {Step::Up, 1, p}},
         {"tap"}},
        {"a release with no finger followed does nothing", {{Step::Up, 3, p}}, {}},
    };
    // All cases share one control, so each has to leave it with no finger followed or the next
    // press would be ignored as a second finger.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        for (const Step& s : c.steps) {
            switch (s.kind) {
                case Step::Down:
                    control->OnTouchDown(s.pointer, s.at);
                    break;
                case Step::Drag:
                    control->OnTouchDrag(s.pointer, s.at);
                    break;
                case Step::Up:
                    control->OnTouchUp(s.pointer, s.at);
                    break;
                case Step::Wait:
                    // At 0.05 a frame, the 0.2 s case is four frames, which lands on the limit
                    // without passing it.
                    Hold(s.seconds, 0.05f);
                    break;
            }
        }
        EXPECT_EQ(heard, c.heard);
        // Also holds for the case with two fingers: the release of finger 2 is ignored, and the
        // release of finger 1 is what frees the control.
        EXPECT_FALSE(control->isOnPointer);
    }
}

TEST_F(Touch, HoldRunsEveryFrameFromTwoTenthsAndStopsOnRelease) {
    control->OnTouchDown(7, {200, 300});
    control->OnTouchDrag(7, {800, 310});
    // The drag is measured from where the finger went down, not from its last position: 800 - 200
    // = 600 and 310 - 300 = 10.
    EXPECT_EQ(control->deltaPointerMove, (engine::Vec2{600, 10}));
    // Fifty frames, of which the first ten reach 0.2 s and stay silent, leaving forty moves.
    Hold(1.0f, 0.02f);
    // Frames at 0.02 .. 0.2 s are short of a hold; 0.22 .. 1.0 s each raise the current drag.
    ASSERT_EQ(heard.size(), 40u);
    for (const std::string& h : heard) EXPECT_EQ(h, "move 600,10");
    // Fifty additions of 0.02 may not sum to exactly 1, hence the slightly lower bound.
    EXPECT_GT(control->deltaTimePointer, 0.99f);
    heard.clear();
    // The finger lifts 620 pixels from where it went down, yet no launch follows: once a press has
    // become a hold, its release is only a stop.
    control->OnTouchUp(7, {820, 310});
    EXPECT_EQ(heard, (Strings{"move 0,0"}));
    EXPECT_EQ(control->deltaPointerMove, (engine::Vec2{0, 0}));
    EXPECT_FALSE(control->isOnPointer);
}

TEST_F(Touch, NothingIsFollowedOutsidePlay) {
    SetStatus(GameStatus::Pause);
    control->OnTouchDown(1, {10, 10});
    EXPECT_FALSE(control->isOnPointer);
    // Well past 0.2 s, so a press that had been taken up would have started to raise moves by now.
    Hold(0.5f, 0.05f);
    control->OnTouchUp(1, {10, 10});
    EXPECT_TRUE(heard.empty());
}

TEST_F(Touch, AFollowedFingerKeepsReportingThroughAPause) {
    control->OnTouchDown(1, {10, 10});
    SetStatus(GameStatus::Pause);
    Hold(0.3f, 0.05f);
    EXPECT_FALSE(heard.empty());
    EXPECT_TRUE(control->isOnPointer);
}

TEST_F(Touch, SurfaceStartsHiddenAndShowsForPlay) {
    engine::UIGroup* group = control->canvasGroup.Get();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->alpha, 0);
    EXPECT_FALSE(group->interactable);
    EXPECT_FALSE(group->blocksTouches);
    control->OnDisplayControlPlayer();
    EXPECT_EQ(group->alpha, 1);
    EXPECT_TRUE(group->interactable);
    EXPECT_TRUE(group->blocksTouches);

    // Hiding the surface has to let go of the finger by itself, as no release is sent here. A
    // finger still followed would block the next press and keep its old drag.
    control->OnTouchDown(1, {10, 10});
    control->OnTouchDrag(1, {50, 10});
    control->OffDisplayControlPlayer();
    EXPECT_EQ(group->alpha, 0);
    EXPECT_FALSE(control->isOnPointer);
    EXPECT_EQ(control->deltaPointerMove, (engine::Vec2{0, 0}));
}

TEST_F(Touch, ResetControlDropsEverySubscriber) {
    control->ResetControl();
    EXPECT_EQ(ControlPlayer::eventButonEventTap.SubscriberCount(), 0u);
    EXPECT_EQ(ControlPlayer::eventButtonEventMove.SubscriberCount(), 0u);
    EXPECT_EQ(ControlPlayer::eventButtonEventLaunchSpiderSilk.SubscriberCount(), 0u);
    // Play is on and this is a plain tap, so the silence comes from the missing subscribers and
    // not from an ignored press.
    control->OnTouchDown(1, {10, 10});
    control->OnTouchUp(1, {10, 10});
    EXPECT_TRUE(heard.empty());
}

// Keys, buttons and sticks go in through the input queue, as the window's devices do, and are
// read at the next frame.
class Keys : public Touch {
protected:
    void Key(const char* name, bool down) { Device(engine::DeviceKind::Key, name, down); }
    void Pad(const char* name, bool down) { Device(engine::DeviceKind::Pad, name, down); }
    void Axis(const char* name, float value) {
        engine::DeviceEvent e;
        e.kind = engine::DeviceKind::Axis;
        e.name = name;
        e.value = value;
        // This only queues the event. Nothing is heard until a frame runs, and several events
        // queued before one frame are read together.
        engine::InjectDevice(*rt, e);
    }
    void Device(engine::DeviceKind kind, const char* name, bool down) {
        engine::DeviceEvent e;
        e.kind = kind;
        e.name = name;
        e.down = down;
        engine::InjectDevice(*rt, e);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt->Frame(0.02f);
    }
};

TEST_F(Keys, EachPressOfAJumpKeyOrButtonTapsOnce) {
    for (const char* key : {"Space", "W", "Up"}) {
        SCOPED_TRACE(key);
        heard.clear();
        Key(key, true);
        Frames(5);  // held: still the one tap
        Key(key, false);
        Frames(2);
        EXPECT_EQ(heard, (Strings{"tap"}));
    }
    heard.clear();
    // Down and up within one frame is still a press.
    Pad("a", true);
    // The button is already up when the frame reads the queue, so a control that looked only at
    // the current state would miss this press.
    Pad("a", false);
    Frames(1);
    Pad("a", true);
    Frames(1);
    Pad("a", false);
    Frames(1);
    // One tap for the press that began and ended between frames, one for the press held over a
    // frame.
    EXPECT_EQ(heard, (Strings{"tap", "tap"}));
}

TEST_F(Keys, AHeldRunKeyMovesEveryFrameAtFullSpeedAndStopsOnceOnRelease) {
    Key("Right", true);
    Frames(4);
    EXPECT_EQ(heard, (Strings(4, "move 500,0")));
    heard.clear();
    Key("Right", false);
    // Three frames without the key but a single stop: the stop belongs to the end of the run, not
    // to every idle frame.
    Frames(3);
    EXPECT_EQ(heard, (Strings{"move 0,0"}));
    heard.clear();
    Key("A", true);
    Frames(2);
    Key("A", false);
    Frames(2);
    EXPECT_EQ(heard, (Strings{"move -500,0", "move -500,0", "move 0,0"}));
    heard.clear();
    // The stick runs as far as it leans past the dead zone; back in the zone is a stop.
    Axis("leftx", 0.1f);
    Frames(1);
    // A lean of 0.1 lies inside the dead zone. No run was under way, so there is not even a stop
    // to raise.
    EXPECT_TRUE(heard.empty());
    Axis("leftx", 1.0f);
    Frames(1);
    Axis("leftx", 0.0f);
    Frames(2);
    EXPECT_EQ(heard, (Strings{"move 500,0", "move 0,0"}));
}

TEST_F(Keys, TheSilkKeyOrButtonLaunchesInTheHeldDirectionOrUpAndForward) {
    struct Case {
        const char* name;
        std::vector<const char*> keys;  // held with the launch key, all down in one frame
        Strings heard;                  // in that frame
    };
    // The order of the rows matters, as the fourth relies on the run to the left in the third.
    // Launches have a length of 100, so a diagonal gives about 70.7 on each axis, read as 70.
    // Within one frame the move comes first, then the tap, then the launch.
    const Case cases[] = {
        {"nothing held: up and to the right", {"J"}, {"launch 70,70"}},
        {"up held: straight up", {"Up", "Left Shift"}, {"tap", "launch 0,100"}},
        {"up and left held", {"Up", "Left", "J"}, {"move -500,0", "tap", "launch -70,70"}},
        // The last run went left: forward is now to the left.
        {"nothing held after running left", {"J"}, {"launch -70,70"}},
        {"down and right held", {"S", "D", "J"}, {"move 500,0", "launch 70,-70"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* k : c.keys) Key(k, true);
        Frames(1);
        EXPECT_EQ(heard, c.heard);
        for (const char* k : c.keys) Key(k, false);
        Frames(1);
        // Cleared after the release frame, because letting go of Left or D raises a stop that is
        // not part of the next row.
        heard.clear();
    }
    // Pad B aims with the left stick; the right stick launches once each time it is pushed out.
    Axis("leftx", -1.0f);
    Axis("lefty", 0.0f);
    Pad("b", true);
    Frames(1);
    // The stick does two jobs in the same frame: it runs the hero left and aims the silk straight
    // left.
    EXPECT_EQ(heard, (Strings{"move -500,0", "launch -100,0"}));
    Pad("b", false);
    Axis("leftx", 0.0f);
    Frames(1);
    heard.clear();
    Axis("rightx", 1.0f);
    // A negative stick y means up, so this push aims up and right. The last run went left, so a
    // launch to the right can only come from the stick and not from the default direction.
    Axis("righty", -1.0f);
    Frames(3);
    // The stick stays out for three frames and launches in the first alone.
    EXPECT_EQ(heard, (Strings{"launch 70,70"}));
}

TEST_F(Keys, RemappedKeysAndButtonsAreTheOnesThatAct) {
    ControlBindings::Current().SetKey(ControlAction::Jump, "K");
    ControlBindings::Current().SetKey(ControlAction::MoveRight, "L");
    ControlBindings::Current().SetPad(ControlAction::Silk, "x");
    // Space no longer jumps once K has taken its place, so the two presses together give one tap.
    for (const char* key : {"Space", "K"}) {
        Key(key, true);
        Frames(1);
        Key(key, false);
        Frames(1);
    }
    Key("L", true);
    Frames(1);
    Key("L", false);
    Frames(1);
    // Both buttons go down before the same frame, and the single launch expected belongs to x.
    // With nothing held it goes up and to the right, the way of the run just ended.
    Pad("b", true);
    Pad("x", true);
    Frames(1);
    EXPECT_EQ(heard, (Strings{"tap", "move 500,0", "move 0,0", "launch 70,70"}));
}

TEST_F(Keys, NothingFromTheKeysOutsidePlayAndARunHeldAcrossAPauseEnds) {
    Key("Right", true);
    Frames(2);
    heard.clear();
    SetStatus(GameStatus::Pause);
    // Pressed and let go entirely within the pause. Neither may turn up as a late tap or launch
    // when play returns.
    Key("Space", true);
    Key("J", true);
    Frames(3);
    Key("Right", false);
    Key("Space", false);
    Key("J", false);
    Frames(2);
    // The hero does not listen while paused; its stop waits for play to come back.
    EXPECT_TRUE(heard.empty());
    SetStatus(GameStatus::Playing);
    Frames(3);
    // Only the run started before the pause leaves something behind: one stop, raised once over
    // the three frames.
    EXPECT_EQ(heard, (Strings{"move 0,0"}));
    EXPECT_FALSE(control->keyRunning);
}
// The hero on a floor with the touch surface: what a player does with a finger or a key around a
// pause, as the hero feels it.
class HeldAcrossAPause : public testing::HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        Build({0, 0}, [&](engine::SceneBuilder& b) {
            Floor(b);
            engine::GameObject* canvas = b.Create("Canvas");
            canvas->AddComponent<engine::Canvas>();
            engine::GameObject* o = b.Create("Control", canvas);
            auto* rect = o->AddComponent<engine::UIRect>();
            // Anchored to opposite corners with no size of its own, the surface covers the whole
            // canvas, so a finger sent through the window lands on it.
            rect->anchorMin = {0, 0};
            rect->anchorMax = {1, 1};
            rect->size = {0, 0};
            o->AddComponent<engine::UIGroup>();
            control = o->AddComponent<ControlPlayer>();
        });
        // The surface starts hidden and does not block touches, so it has to be shown before a
        // finger can reach it through the window.
        control->OnDisplayControlPlayer();
        StartPlay();
        rt->Step(3);
    }
    float Running() const { return hero.action->velocityX; }
    ControlPlayer* control = nullptr;
};

TEST_F(HeldAcrossAPause, AFingerOrKeyLetGoDuringThePauseLeavesTheHeroStandingAfterIt) {
    enum How { Finger, Key, WindowLostTheFinger };
    struct Case {
        const char* name;
        How how;
    };
    // A real window on SDL's dummy video driver, so fingers have a window size to be read in.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    engine::Window window;
    std::string error;
    ASSERT_TRUE(window.Open("test", {1280, 720}, error)) << error;
    // The three ways run one after another in the same scene, so each starts from the standing
    // hero the one before left behind.
    for (const Case c : {Case{"finger", Finger}, Case{"key", Key},
                         Case{"a finger the window lost with its focus", WindowLostTheFinger}}) {
        SCOPED_TRACE(c.name);
        const bool finger = c.how != Key;
        // Kept outside the branches because the release during the pause sends the same event
        // again with down changed.
        engine::DeviceEvent key;
        key.kind = engine::DeviceKind::Key;
        key.name = "Right";
        if (c.how == WindowLostTheFinger) {
            // Through the window, as SDL reports a finger: pressed on the left, dragged right.
            SDL_Event e{};
            e.type = SDL_FINGERDOWN;
            // SDL gives finger positions as fractions of the window. Across 1280 pixels, 0.2 is
            // 256 and 0.8 is 1024, a drag of 768 to the right.
            e.tfinger.x = 0.2f;
            e.tfinger.y = 0.5f;
            window.Handle(*rt, e);
            e.type = SDL_FINGERMOTION;
            e.tfinger.x = 0.8f;
            window.Handle(*rt, e);
        } else if (finger) {
            control->OnTouchDown(1, {200, 300});
            control->OnTouchDrag(1, {800, 300});
        } else {
            key.down = true;
            engine::InjectDevice(*rt, key);
        }
        rt->Step(30);
        // Without a hero at a run before the pause, standing still after it would prove nothing.
        ASSERT_GT(Running(), 0.9f);
        if (c.how == WindowLostTheFinger) {
            // No finger-up event follows in this case; the loss of focus alone has to end the
            // touch.
            SDL_Event lost{};
            lost.type = SDL_WINDOWEVENT;
            lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
            window.Handle(*rt, lost);
        }
        SetStatus(GameStatus::Pause);
        rt->Step(5);
        if (c.how == Finger) {
            control->OnTouchUp(1, {800, 300});
        } else if (c.how == Key) {
            key.down = false;
            engine::InjectDevice(*rt, key);
        }
        rt->Step(5);
        SetStatus(GameStatus::Playing);
        rt->Step(30);
        // Exactly zero, since a stop sets the speed rather than letting it fade, and a leftover
        // drag would show here as a run.
        EXPECT_EQ(Running(), 0.0f);
        EXPECT_NE(State(), PlayerState::Run);
        EXPECT_FALSE(control->isOnPointer);
    }
}

}  // namespace
}  // namespace silkline
