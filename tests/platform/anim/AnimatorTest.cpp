// Animators on the real runtime: transitions, clip events, value tracks, resets, and animator files.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "platform/anim/AnimationBinding.hpp"
#include "platform/anim/AnimationFile.hpp"
#include "platform/anim/AnimationSystem.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/host/Presentation.hpp"
#include "platform/host/PresentationParts.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "support/RuntimeFixture.hpp"

using namespace engine;

namespace {

// Receives animation events and is driven by value tracks.
class AnimatorProbe final : public Component {
public:
    // One field of each kind a value track can drive: float and double blend between keys, while
    // int and bool hold one key's value until the next. Tests read them straight after the
    // animator has advanced.
    float level = 0;
    int count = 0;
    double depth = 0;
    Color tint;
    bool lit = false;
    // Calls in the order they arrived, with the argument in the text, so one list shows how often
    // an event fired, with what value and in what order.
    std::vector<std::string> calls;

    void Step() { calls.push_back("Step"); }
    void Hit(int n) { calls.push_back("Hit " + std::to_string(n)); }
    // std::to_string prints a float with six decimals, so an argument of 1.5 is recorded as "Pitch
    // 1.500000". Tests must look for that exact text.
    void Pitch(float f) { calls.push_back("Pitch " + std::to_string(f)); }
    void Say(const std::string& s) { calls.push_back("Say " + s); }
    // Records the call before switching its own object off, from inside the event. The tests use
    // it to see what becomes of the rest of the pass once the animator's object has gone inactive
    // under it.
    void Hide() {
        calls.push_back("Hide");
        Object().SetActive(false);
    }
};
// Animator text refers to these by name: "method": "Hit" in an event, "AnimatorProbe.level" in a
// track. A member left out here can't be reached from a clip, however public it is in the class.
SILKLINE_COMPONENT(AnimatorProbe) {
    SILKLINE_FIELD(level);
    SILKLINE_FIELD(count);
    SILKLINE_FIELD(depth);
    SILKLINE_FIELD(tint);
    SILKLINE_FIELD(lit);
    SILKLINE_METHOD(Step);
    SILKLINE_METHOD(Hit);
    SILKLINE_METHOD(Pitch);
    SILKLINE_METHOD(Say);
    SILKLINE_METHOD(Hide);
}

// Switches other objects from an animation event.
class AnimatorSwitcher final : public Component {
public:
    // Filled in by the test once the three objects exist, and before the first frame, because Swap
    // uses all three without checking them.
    Handle<GameObject> off;
    Handle<GameObject> flicked;
    Handle<GameObject> on;

    // Runs in the middle of the first animator's turn. The middle object goes off and on within
    // this one call, so its animator restarts without a frame passing in between.
    void Swap() {
        off->SetActive(false);
        flicked->SetActive(false);
        flicked->SetActive(true);
        on->SetActive(true);
    }
};
SILKLINE_COMPONENT(AnimatorSwitcher) {
    SILKLINE_METHOD(Swap);
}

// Shared ground for the tests below. The three pointers do not own what they point to: the objects
// belong to the runtime. They stay null until Make or the test itself fills them, and Calls needs
// the probe to be set.
struct AnimatorFixture : testsupport::RuntimeFixture {
    GameObject* object = nullptr;
    Animator* animator = nullptr;
    AnimatorProbe* probe = nullptr;

    // Gives each test its own user and asset folders under the temporary directory. The "anim"
    // folder is created here because Write opens files but makes no folders.
    void Configure(RuntimeOptions& o) override {
        o.userFolder = dir.Path() / "user";
        o.assetRoot = dir.Path() / "assets";
        std::filesystem::create_directories(o.assetRoot / "anim");
    }
    void Install(Runtime& r) override {
        // Fixes a frame at 0.05 s, so the times in the tests can be worked out from step counts:
        // Step(4) is 0.2 s and Step(50) is 2.5 s.
        r.headlessFrameTime = 0.05f;
        InstallAnimationSystem(r);
    }

    // Builds a controller from text without a file. The name "anim/test.json" is only a label that
    // turns up in log messages. A rejected text fails the test with the parser's message but still
    // returns the null controller, so the test runs on.
    std::shared_ptr<AnimatorController> Parse(const std::string& text) {
        std::string error;
        auto c =
            ParseAnimatorController(Json::parse(text), "anim/test.json", nullptr, RuntimeAssets(*rt), error);
        EXPECT_TRUE(c) << error;
        return c;
    }
    // An object with a probe and then an animator playing the given controller.
    void Make(const std::string& text) {
        // The object is live from the start, so setting the controller puts the animator in its
        // default state at once. Tests can read the state name before any step.
        object = rt->CreateObject("Hero");
        probe = object->AddComponent<AnimatorProbe>();
        animator = object->AddComponent<Animator>();
        animator->SetController(Parse(text));
    }
    // Counts whole recorded texts, so an argument has to be part of what is asked for: "Hit 3"
    // matches, "Hit" alone does not.
    int Calls(const std::string& call) const {
        return static_cast<int>(std::count(probe->calls.begin(), probe->calls.end(), call));
    }
    // Counts log entries that contain the text anywhere. An entry holding it twice still counts
    // once, which suits the checks that a message was logged a single time.
    int Logged(const std::string& part) const {
        int n = 0;
        for (const auto& e : rt->log.Entries()) n += e.text.find(part) != std::string::npos ? 1 : 0;
        return n;
    }
    void Write(const std::string& path, const std::string& text) {
        // The stream is a temporary, so the file is flushed and closed when this statement ends
        // and can be loaded on the next line. The folder must already exist, since a failed open
        // is not reported.
        std::ofstream(dir.Path() / "assets" / path) << text;
    }
};

// The controller most tests share. "*" is a transition from any state. The two speed conditions
// cover every value between them, > 0.1 one way and <= 0.1 the other, so exactly 0.1 belongs to
// Idle. Hit returns by exit time alone, 1.0 being one whole length of its 0.5 s clip.
const char* kHero = R"({ "format": "silkline-animator/1",
  "parameters": { "isDie": false, "speed": 0.0, "hits": 0 },
  "defaultState": "Idle",
  "states": {
    "Idle": { "clip": { "length": 1, "loop": true } },
    "Run":  { "clip": { "length": 1, "loop": true } },
    "Hit":  { "clip": { "length": 0.5 } },
    "Die":  { "clip": { "length": 2 } } },
  "transitions": [
    { "from": "*", "to": "Die", "when": [["isDie", "==", true]] },
    { "from": "Idle", "to": "Run", "when": [["speed", ">", 0.1]] },
    { "from": "Run", "to": "Idle", "when": [["speed", "<=", 0.1]] },
    { "from": "Idle", "to": "Hit", "when": [["hits", ">=", 2]] },
    { "from": "Hit", "to": "Idle", "exitTime": 1.0 } ] })";

// Reading an undeclared name gives false and logs nothing, while setting one is logged. The zero
// count is therefore checked after the read and before the first set.
TEST_F(AnimatorFixture, ParametersStartAtTheirDefaultsWithTheirTypes) {
    Make(kHero);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_FALSE(animator->GetBool("isDie"));
    animator->SetFloat("speed", 0.25f);
    animator->SetInteger("hits", 3);
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 0.25f);
    EXPECT_EQ(animator->GetInteger("hits"), 3);
    EXPECT_FALSE(animator->GetBool("never declared"));
    EXPECT_EQ(Logged("has no parameter"), 0);
    animator->SetBool("typo", true);
    animator->SetBool("typo", true);
    EXPECT_EQ(Logged("anim/test.json has no parameter \"typo\""), 1);  // logged once
}

// Setting a parameter does not switch state by itself; the switch is seen after the following
// step.
TEST_F(AnimatorFixture, ConditionsSwitchStatesOnTheNextAnimationPass) {
    Make(kHero);
    struct Case {
        const char* what;
        std::function<void(Animator&)> set;
        const char* expected;
    };
    // The cases run in order on one animator and build on each other. The second needs the Run
    // state left by the first, and the last two need speed still at 0.1, otherwise Idle would
    // leave for Run instead of Hit.
    const Case cases[] = {
        {"float above threshold", [](Animator& a) { a.SetFloat("speed", 2.0f); }, "Run"},
        {"float back at threshold", [](Animator& a) { a.SetFloat("speed", 0.1f); }, "Idle"},
        {"whole number not yet reached", [](Animator& a) { a.SetInteger("hits", 1); }, "Idle"},
        {"whole number reached", [](Animator& a) { a.SetInteger("hits", 2); }, "Hit"},
    };
    for (const auto& c : cases) {
        c.set(*animator);
        rt->Step();
        EXPECT_EQ(animator->CurrentStateName(), c.expected) << c.what;
    }
}

TEST_F(AnimatorFixture, ConditionsReadTheirOwnParameterAfterTheControllerChanges) {
    // Conditions find their parameter's place once per controller: with another controller the
    // places change ("speed" moves from the third to the second, a number 5 takes the third).
    Make(kHero);
    // Takes a transition first, so the condition on speed has already been evaluated with the old
    // controller's layout before the controller is replaced.
    animator->SetFloat("speed", 2.0f);
    rt->Step();
    EXPECT_EQ(animator->CurrentStateName(), "Run");
    animator->SetController(Parse(R"({ "format": "silkline-animator/1",
      "parameters": { "aaa": 5.0, "speed": 0.0, "zzz": 5.0 },
      "defaultState": "Idle",
      "states": { "Idle": { "clip": { "length": 1, "loop": true } },
                  "Run":  { "clip": { "length": 1, "loop": true } } },
      "transitions": [ { "from": "Idle", "to": "Run", "when": [["speed", ">", 0.1]] } ] })"));
    // The new controller starts speed at 0, so Idle must hold. A condition still reading the third
    // place would see zzz at 5.0, find it above 0.1 and move to Run.
    rt->Step();
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    // The opposite check: the condition must not merely stay false after the change, it has to
    // follow the parameter it names.
    animator->SetFloat("speed", 2.0f);
    rt->Step();
    EXPECT_EQ(animator->CurrentStateName(), "Run");
    // Speed falls back to 0 while aaa and zzz return to 5.0, so staying in Idle through the next
    // step again shows that neither neighbour is being read.
    animator->Reset();  // back to the defaults, in the same places
    rt->Step();
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(AnimatorFixture, AParameterFoundByPlaceWritesTheNamedOneThroughResetsControllersAndAnimators) {
    // A place learnt in one layout must never write another parameter: after a reset, with another
    // controller ("speed" moves from the second place to the third) or on a second animator.
    Make(kHero);
    // This one object is used for the whole test, across a reset, two controllers and two
    // animators. Making a new one for each set would leave nothing learnt earlier to go wrong.
    const AnimatorParam speed{"speed"};
    animator->SetFloat(speed, 2.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 2.0f);
    rt->Step();
    EXPECT_EQ(animator->CurrentStateName(), "Run");
    animator->Reset();
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 0.0f);
    // The first set after a reset. The named value must change, and hits, one of its neighbours,
    // must keep its default of 0.
    animator->SetFloat(speed, 0.5f);
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 0.5f);
    EXPECT_EQ(animator->GetInteger("hits"), 0);

    animator->SetController(Parse(R"({ "format": "silkline-animator/1",
      "parameters": { "aaa": 5.0, "bbb": 6.0, "speed": 0.0 },
      "defaultState": "Idle", "states": { "Idle": { "clip": { "length": 1, "loop": true } } } })"));
    // Here the old place would point at another parameter. If the write went there, bbb would read
    // 3 instead of its default 6, so both values are checked.
    animator->SetFloat(speed, 3.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 3.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("bbb"), 6.0f);

    // Two animators with different layouts now take turns with the same parameter object. The set
    // on one comes between sets on the other, so a place kept from the last animator would be
    // wrong each time.
    Animator* other = rt->CreateObject("Other")->AddComponent<Animator>();
    other->SetController(Parse(kHero));
    other->SetFloat(speed, 4.0f);
    animator->SetFloat(speed, 7.0f);
    EXPECT_FLOAT_EQ(other->GetFloat("speed"), 4.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 7.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("aaa"), 5.0f);

    // One the controller lacks is added and logged once, as a set by name is.
    const AnimatorParam typo{"typo"};
    // Set twice so that the single log entry means something. The value must also stick: an
    // undeclared parameter can be read back after it has been set.
    animator->SetBool(typo, true);
    animator->SetBool(typo, true);
    EXPECT_TRUE(animator->GetBool("typo"));
    EXPECT_EQ(Logged("has no parameter \"typo\""), 1);
}

// The "*" transition has to take Run out of a loop that would never end by itself, and then must
// not take Die out of Die while isDie stays true.
TEST_F(AnimatorFixture, AnyStateTransitionInterruptsAndDoesNotRestartItsTarget) {
    Make(kHero);
    animator->SetFloat("speed", 1.0f);
    rt->Step();
    ASSERT_EQ(animator->CurrentStateName(), "Run");
    animator->SetBool("isDie", true);
    rt->Step();
    EXPECT_EQ(animator->CurrentStateName(), "Die");
    // 50 steps are 2.5 s, more than the 2 s clip. If the transition were taken again every frame,
    // the state time would stay near 0.05 and never reach the end.
    rt->Step(50);  // the condition still holds, but the death plays on instead of restarting
    EXPECT_EQ(animator->CurrentStateName(), "Die");
    EXPECT_NEAR(animator->CurrentStateTime(), 2.0, 1e-6);  // clamped at its end, not looping
}

// Uses Advance, which moves this animator by an exact time, to place the end of the clip in the
// middle of a frame.
TEST_F(AnimatorFixture, ExitTimeWaitsForTheClipAndCarriesTheRestOfTheFrame) {
    Make(kHero);
    animator->SetInteger("hits", 2);
    rt->Step();  // Idle -> Hit, 0.05 s of Hit played
    ASSERT_EQ(animator->CurrentStateName(), "Hit");
    // Cleared so that Idle does not leave for Hit again as soon as the exit time brings it back,
    // which would hide the 0.03 s carried over.
    animator->SetInteger("hits", 0);
    // Hit had 0.05 s behind it, so this brings it to 0.45 of 0.5 s. The normalized time is 0.9,
    // still short of the exit time of 1.0.
    animator->Advance(0.40f);
    EXPECT_EQ(animator->CurrentStateName(), "Hit");
    EXPECT_NEAR(animator->NormalizedTime(), 0.9, 1e-5);
    animator->Advance(0.08f);  // 0.05 finishes Hit; 0.03 goes on in Idle
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_NEAR(animator->CurrentStateTime(), 0.03, 1e-5);
}

// Both kinds of set make "jump" true. They differ in what is left after the transition: a trigger
// reads false again, a plain bool keeps its value.
TEST_F(AnimatorFixture, TriggersAreUsedUpByTheTransitionThatTakesThem) {
    Make(R"({ "format": "silkline-animator/1", "parameters": { "jump": false }, "defaultState": "A",
      "states": { "A": { "clip": { "length": 1, "loop": true } }, "B": { "clip": { "length": 0.1 } } },
      "transitions": [ { "from": "A", "to": "B", "when": [["jump", "==", true]] },
                       { "from": "B", "to": "A", "exitTime": 1 } ] })");
    animator->SetTrigger("jump");
    rt->Step();
    EXPECT_EQ(animator->CurrentStateName(), "B");
    EXPECT_FALSE(animator->GetBool("jump"));
    // B lasts 0.1 s and has already played 0.05, so these three steps finish it, return to A and
    // give A time to leave again if the trigger were still set.
    rt->Step(3);
    EXPECT_EQ(animator->CurrentStateName(), "A");  // and stays there: the trigger is spent
    animator->SetBool("jump", true);               // a plain bool stays set
    rt->Step();
    EXPECT_TRUE(animator->GetBool("jump"));
}

const char* kEvents =
    R"({ "format": "silkline-animator/1", "parameters": { "go": false }, "defaultState": "Walk",
  "states": {
    "Walk": { "clip": { "length": 0.2, "loop": true,
                        "events": [ {"t": 0, "method": "Step"}, {"t": 0.1, "method": "Hit", "argument": 3} ] } },
    "Once": { "clip": { "length": 0.3, "events": [ {"t": 0.3, "method": "Say", "argument": "end"},
                                                    {"t": 0.1, "method": "Pitch", "argument": 1.5} ] } } },
  "transitions": [ { "from": "Walk", "to": "Once", "when": [["go", "==", true]] } ] })";

// How time is cut into frames must not change which events fire: none lost between frames, none
// fired twice when a frame ends right on one.
TEST_F(AnimatorFixture, EventsFireOncePerPassOfTheirClip) {
    Make(kEvents);
    struct Case {
        const char* what;
        float frame;
        int frames;
        int steps;  // "Step" at 0, 0.2, 0.4 ...: each start of a pass
        int hits;   // "Hit 3" at 0.1, 0.3, ...
    };
    // Worked through for 2.05 s of a 0.2 s loop: passes start at 0, 0.2 and so on to 2.0, which is
    // 11 steps, and the midpoints run from 0.1 to 1.9, which is 10 hits. The totals stop 0.05 s
    // away from any event, so rounding in the sum can't tip a count.
    const Case cases[] = {
        {"small frames", 0.01f, 55, 3, 3},  // [0, 0.55]: 0, 0.2, 0.4 | 0.1, 0.3, 0.5
        {"frames landing on events", 0.05f, 11, 3, 3},
        {"one frame longer than the clip", 0.55f, 1, 3, 3},  // passes the loop more than twice
        {"one frame of two seconds", 2.05f, 1, 11, 10},      // 0 .. 2.0 | 0.1 .. 1.9
    };
    for (const auto& c : cases) {
        // Puts the clip back to time 0 with its opening event still to come. Without it a case
        // would start where the last one stopped, and its counts would be out.
        animator->Reset();
        probe->calls.clear();
        for (int i = 0; i < c.frames; ++i) animator->Advance(c.frame);
        EXPECT_EQ(Calls("Step"), c.steps) << c.what;
        EXPECT_EQ(Calls("Hit 3"), c.hits) << c.what;
    }
}

TEST_F(AnimatorFixture, AFramePlayingHundredsOfPassesFiresOnlyTheLastHundred) {
    // 30 s of a 0.2 s loop is 150 passes; the calls a frame queues stay bounded however fast it plays.
    Make(kEvents);
    probe->calls.clear();
    // The tolerance of one allows for the passes at either edge of the last hundred, where the
    // start and the midpoint may fall on different sides of the cut.
    animator->Advance(30.0f);
    EXPECT_NEAR(Calls("Step"), 100, 1);
    EXPECT_NEAR(Calls("Hit 3"), 100, 1);
    // The animator's own speed multiplies the frame: 0.1 s at 10000 is 1000 s of clip, or 5000
    // passes. The limit therefore has to apply to clip time and not to the length of the frame.
    animator->speed = 1e4f;
    probe->calls.clear();
    animator->Advance(0.1f);
    EXPECT_NEAR(Calls("Step"), 100, 1);
}

TEST_F(AnimatorFixture, EventsOfAClipThatDoesNotLoopFireOnceWithTheirArguments) {
    Make(kEvents);
    animator->SetBool("go", true);
    // 40 steps are 2 s, well past the 0.3 s clip, so an event firing again while the clip rests at
    // its end would be counted.
    for (int i = 0; i < 40; ++i) rt->Step();
    EXPECT_EQ(animator->CurrentStateName(), "Once");
    // These two stop the test when they fail, because the searches below rely on both calls being
    // in the list.
    ASSERT_EQ(Calls("Say end"), 1);
    ASSERT_EQ(Calls("Pitch 1.500000"), 1);
    // In time order: the one at 0.1 before the one at the end.
    auto pitch = std::find(probe->calls.begin(), probe->calls.end(), "Pitch 1.500000");
    auto say = std::find(probe->calls.begin(), probe->calls.end(), "Say end");
    // Iterators into the same vector compare by position, so the smaller one is the call that was
    // made earlier.
    EXPECT_LT(pitch, say);
}

TEST_F(AnimatorFixture, AnEventWithoutAReceiverIsLoggedOnce) {
    Make(R"({ "format": "silkline-animator/1", "defaultState": "A",
      "states": { "A": { "clip": { "length": 0.1, "loop": true, "events": [ {"t": 0.05, "method": "Nobody"} ] } } } })");
    // One second of a 0.1 s loop passes the event about ten times. The probe is on the object but
    // has no such method, and the complaint must still appear only once.
    rt->Step(20);
    EXPECT_EQ(Logged("event \"Nobody\" of state \"A\": no component on the object has that operation"), 1);
}

TEST_F(AnimatorFixture, AnEventThatSwitchesItsObjectOffEndsThePassAndTheAnimatorStartsAfresh) {
    Make(R"({ "format": "silkline-animator/1", "parameters": { "boom": false }, "defaultState": "Idle",
      "states": { "Idle": { "clip": { "length": 1, "loop": true } },
                  "Boom": { "clip": { "length": 0.2, "events": [ {"t": 0.1, "method": "Hide"},
                                                                  {"t": 0.15, "method": "Step"} ] } } },
      "transitions": [ { "from": "*", "to": "Boom", "when": [["boom", "==", true]] } ] })");
    animator->SetBool("boom", true);
    // Hide fires about two frames into Boom. The remaining steps would easily reach the event at
    // 0.15 if the animator went on playing.
    rt->Step(10);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(Calls("Hide"), 1);
    EXPECT_EQ(Calls("Step"), 0);  // later events of that pass do not run on a switched-off object
    // No step follows, so the default state and parameters are in place as soon as the object is
    // active again. With boom still true, the animator would go straight back to Boom and hide the
    // object once more.
    object->SetActive(true);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_FALSE(animator->GetBool("boom"));
}

// Covers both ways of stopping an animator, through its object and through the component itself.
// Either one must lose the current state, the time and the parameters.
TEST_F(AnimatorFixture, ReactivationRestartsFromTheDefaultStateAndParameters) {
    Make(kHero);
    animator->SetFloat("speed", 3.0f);
    animator->SetBool("isDie", true);
    rt->Step(3);
    ASSERT_EQ(animator->CurrentStateName(), "Die");
    object->SetActive(false);
    rt->Step();
    object->SetActive(true);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_FALSE(animator->GetBool("isDie"));
    // Compared exactly, like the time below, because these are values put back and not results of
    // a calculation.
    EXPECT_EQ(animator->GetFloat("speed"), 0.0f);
    EXPECT_EQ(animator->CurrentStateTime(), 0.0);
    // The same for the animator alone being switched off and on.
    animator->SetFloat("speed", 3.0f);
    // Moves to Run first, so that finding Idle afterwards shows a restart.
    rt->Step();
    // Off and on with no frame between, so the restart must come from the switch itself and can't
    // depend on an animation pass noticing it.
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_EQ(animator->GetFloat("speed"), 0.0f);
}

TEST_F(AnimatorFixture, ParametersSetBeforeTheAnimatorWakesAreKept) {
    // A component before the animator on its object sets a flag in its OnCreate.
    object = rt->CreateTemplate("Box");
    probe = object->AddComponent<AnimatorProbe>();
    animator = object->AddComponent<Animator>();
    animator->SetController(Parse(kHero));
    // The flag would send a live animator to Die on the next step. The template has to stay in
    // Idle with the condition met.
    animator->SetBool("isDie", true);
    rt->Step();
    EXPECT_EQ(animator->CurrentStateName(), "Idle");  // a template never plays
    GameObject* copy = rt->Spawn(*object);
    Animator* a = copy->GetComponent<Animator>();
    // Set after the copy is spawned but before its first frame. If starting up put the defaults
    // back at that point, the flag would be lost and the copy would stay in Idle.
    a->SetBool("isDie", true);
    rt->Step();
    EXPECT_EQ(a->CurrentStateName(), "Die");
}

TEST_F(AnimatorFixture, AnimatorsAdvanceOnlyWhileActiveAndEnabled) {
    Make(kHero);
    rt->Step(4);
    EXPECT_NEAR(animator->CurrentStateTime(), 0.2, 1e-6);
    // Half speed applies from here on and leaves the time already played alone: 0.2 s plus four
    // frames of 0.025 s makes 0.3 s.
    animator->speed = 0.5f;
    rt->Step(4);
    EXPECT_NEAR(animator->CurrentStateTime(), 0.3, 1e-6);
    animator->SetEnabled(false);
    rt->Step(4);
    // A disabled animator leaves the system's list altogether and is not just skipped, so the
    // count drops to zero.
    EXPECT_EQ(rt->GetSystem<AnimationSystem>()->Count(), 0u);
}

TEST_F(AnimatorFixture, AnEventSwitchingOtherAnimatorsTakesHoldInTheSameFrameAndTheNext) {
    // The first animator's event switches a later one off, another off and on again, and a third
    // on: the first sits the rest of the frame out, the second plays it from its start, the third
    // starts with the next frame.
    const char* kLoop = R"({ "format": "silkline-animator/1", "defaultState": "Loop",
      "states": { "Loop": { "clip": { "length": 1, "loop": true } } } })";
    // Created before the other three, so that its animator has its turn first and its event can
    // affect ones that have not played yet in this frame. Creating it later would test something
    // else.
    GameObject* first = rt->CreateObject("Switch");
    auto* switcher = first->AddComponent<AnimatorSwitcher>();
    // The event at 0.01 s lies inside the first 0.05 s frame, so Swap runs during the first step.
    first->AddComponent<Animator>()->SetController(Parse(R"({ "format": "silkline-animator/1",
      "defaultState": "Once", "states": { "Once": { "clip": { "length": 1,
      "events": [ {"t": 0.01, "method": "Swap"} ] } } } })"));
    auto make = [&](const char* name) {
        auto* a = rt->CreateObject(name)->AddComponent<Animator>();
        a->SetController(Parse(kLoop));
        return a;
    };
    Animator* off = make("Off");
    Animator* flicked = make("Flicked");
    Animator* on = make("On");
    // Starts switched off, so it has no part in the pass until the event turns it on.
    on->Object().SetActive(false);
    switcher->off = &off->Object();
    switcher->flicked = &flicked->Object();
    switcher->on = &on->Object();
    rt->Step();
    EXPECT_FALSE(off->Object().ActiveSelf());
    // Exactly 0: it was switched off before its turn came and got no time at all.
    EXPECT_EQ(off->CurrentStateTime(), 0.0);
    // One full frame and no more. Leaving and rejoining the list in the middle of a pass must
    // neither cost it this frame nor give it two.
    EXPECT_NEAR(flicked->CurrentStateTime(), 0.05, 1e-6);
    EXPECT_EQ(on->CurrentStateTime(), 0.0);
    rt->Step();
    EXPECT_NEAR(flicked->CurrentStateTime(), 0.1, 1e-6);
    // One frame behind the flicked animator, because its first turn was in the second frame.
    EXPECT_NEAR(on->CurrentStateTime(), 0.05, 1e-6);
    // The switcher's own animator, the flicked one and the one turned on; the one switched off is
    // no longer counted.
    EXPECT_EQ(rt->GetSystem<AnimationSystem>()->Count(), 3u);
}

// Stands apart from the fixture, which installs the animation system while the runtime is being
// set up. Here the animator must exist first.
TEST(AnimatorSystem, AnimatorsActiveBeforeTheSystemArrivesStillPlay) {
    // Declared before the runtime so that it is destroyed after it, and the user folder outlives
    // everything that may use it.
    testsupport::TempDir user;
    RuntimeOptions o;
    o.userFolder = user.Path();
    Runtime rt(o);
    auto* a = rt.CreateObject("Early")->AddComponent<Animator>();
    std::string error;
    a->SetController(ParseAnimatorController(
        Json::parse(
            R"({ "format": "silkline-animator/1", "defaultState": "A", "states": { "A": { "clip": { "length": 9 } } } })"),
        "anim/early.json", nullptr, nullptr, error));
    ASSERT_EQ(error, "");
    rt.Step(3);
    EXPECT_EQ(a->CurrentStateTime(), 0.0);  // nothing plays it yet
    // From here the system must pick up animators that are already active, not only those that
    // become active later.
    InstallAnimationSystem(rt);
    rt.Step(3);
    // Only the three steps after the install count. The frame time is read from the runtime
    // because this test does not set the fixture's 0.05 s.
    EXPECT_NEAR(a->CurrentStateTime(), 3 * rt.headlessFrameTime, 1e-6);
}

// Several tracks of one clip play together, each with its own keys, so a single advance checks
// blending, stepping, holding and looping at once.
TEST_F(AnimatorFixture, ValueTracksBlendNumbersAndDriveFieldsAndSwitches) {
    Make(R"({ "format": "silkline-animator/1", "defaultState": "Pulse",
      "states": { "Pulse": { "clip": { "length": 1, "loop": true, "tracks": [
          {"property": "transform.localScale", "keys": [[0, [1, 1]], [0.5, [2, 3]]]},
          {"property": "transform.localRotation", "keys": [[0, 0], [1, 90]]},
          {"property": "transform.localPosition", "keys": [[0, [0, 0, 0]], [1, [4, 0, 2]]]},
          {"property": "AnimatorProbe.level", "keys": [[0, 0], [1, 1]]},
          {"property": "AnimatorProbe.count", "keys": [[0, 0], [1, 10]]},
          {"property": "AnimatorProbe.enabled", "keys": [[0, true], [0.6, false]]} ] } } } })");
    // A quarter second is halfway between the scale keys at 0 and 0.5, giving 1.5 and 2. Rotation,
    // position and level have keys a full second apart and are a quarter of the way: 22.5 degrees,
    // 1 and 0.5, and 0.25.
    animator->Advance(0.25f);
    EXPECT_NEAR(object->transform.LocalScale().x, 1.5f, 1e-5f);
    EXPECT_NEAR(object->transform.LocalScale().y, 2.0f, 1e-5f);
    EXPECT_NEAR(object->transform.LocalEulerAngles().z, 22.5f, 1e-3f);
    EXPECT_NEAR(object->transform.LocalPosition().x, 1.0f, 1e-5f);
    EXPECT_NEAR(object->transform.LocalPosition().z, 0.5f, 1e-5f);
    EXPECT_NEAR(probe->level, 0.25f, 1e-5f);
    // Blending would have given 2.5 here; the field keeps the value of the key it has passed.
    EXPECT_EQ(probe->count, 0);  // a whole-number field steps from key to key
    EXPECT_TRUE(probe->Enabled());
    // Now at 0.75 s: past the last scale key at 0.5, which is held, and past the key at 0.6 that
    // disables the probe.
    animator->Advance(0.5f);
    EXPECT_NEAR(object->transform.LocalScale().y, 3.0f, 1e-5f);  // held after the last key
    EXPECT_NEAR(probe->level, 0.75f, 1e-5f);
    EXPECT_FALSE(probe->Enabled());
    animator->Advance(0.5f);  // looped round to 0.25
    EXPECT_NEAR(probe->level, 0.25f, 1e-5f);
    // The loop has returned to before 0.6, so the key at 0 applies again and the probe is switched
    // back on by the track.
    EXPECT_TRUE(probe->Enabled());
}

// Tracks write plain fields in place; what lands there must be what the field's own reader makes
// of the track's file value, colours rounded to bytes included, at every point of the clip.
TEST_F(AnimatorFixture, TracksLeaveInTheirFieldsWhatTheFieldReadersWouldAtEveryTime) {
    // The keys are uneven on purpose. Tint has none at 0 or at the end, level changes direction,
    // count steps, and the second scale key has a third number. Different tracks are therefore
    // before, between or after their keys at the same moment.
    Make(R"({ "format": "silkline-animator/1", "defaultState": "Glow",
      "states": { "Glow": { "clip": { "length": 1.2, "loop": true, "tracks": [
          {"property": "AnimatorProbe.tint", "keys": [[0.1, "#ff8000"], [0.5, "#2040c080"], [0.9, "#ffffff"]]},
          {"property": "AnimatorProbe.level", "keys": [[0, 3], [0.7, -1.25], [1.1, 7]]},
          {"property": "AnimatorProbe.depth", "keys": [[0, 0.1], [1, 2]]},
          {"property": "AnimatorProbe.count", "keys": [[0, 1], [0.6, 4]]},
          {"property": "AnimatorProbe.lit", "keys": [[0, false], [0.3, true], [0.8, false]]},
          {"property": "transform.localScale", "keys": [[0, [1, 2]], [0.6, [3, 0.5, 2]]]},
          {"property": "transform.localRotation", "keys": [[0, 10], [1.2, 370]]} ] } } } })");
    // The clip is the very one the animator plays, so sampling it by hand uses the same keys and
    // the same rounded numbers.
    const AnimationClip& clip = *animator->Controller()->FindState("Glow")->clip;
    // The reference copy. It has no animator, so its fields change only through the WriteField
    // calls below.
    auto spareObject = rt->CreateObject("Spare");
    auto* spare = spareObject->AddComponent<AnimatorProbe>();
    // Steps that land before, between, on and after keys, and loop round past the end.
    for (float dt : {0.0f, 0.05f, 0.1f, 0.13f, 0.2f, 0.17f, 0.35f, 0.3f, 0.41f, 0.25f, 0.33f, 0.6f}) {
        animator->Advance(dt);
        // The state time of a looping clip keeps growing past its length, so it is wrapped here to
        // get a place within the clip. The remainder is taken in double and narrowed afterwards,
        // to lose as little as possible.
        const auto at =
            static_cast<float>(std::fmod(animator->CurrentStateTime(), static_cast<double>(clip.length)));
        for (const AnimationTrack& track : clip.tracks) {
            // Transform tracks have no component field to write, so they are left out here and
            // compared from their samples further down.
            if (track.target == TrackTarget::ComponentField) {
                ASSERT_EQ(WriteField(*spare, track.field, track.Sample(at), nullptr, nullptr), "");
            }
        }
        SCOPED_TRACE("at " + std::to_string(at));
        // Exact comparison, floats included: both ways of writing must leave the same value, and a
        // tolerance would hide a difference in rounding.
        EXPECT_EQ(probe->tint, spare->tint);
        EXPECT_EQ(probe->level, spare->level);
        EXPECT_EQ(probe->depth, spare->depth);
        EXPECT_EQ(probe->count, spare->count);
        EXPECT_EQ(probe->lit, spare->lit);
        // Tracks are found by their position in the text above, 5 for the scale and 6 for the
        // rotation. Adding or moving a track means changing these numbers.
        const Json scale = clip.tracks[5].Sample(at);
        EXPECT_EQ(object->transform.LocalScale().x, scale[0].get<float>());
        EXPECT_EQ(object->transform.LocalScale().y, scale[1].get<float>());
        // The track runs from 10 to 370 degrees, but the angle read back stays within one turn, so
        // the sample is wrapped too. It has been through the transform's rotation, hence a
        // tolerance where the scale has none.
        EXPECT_NEAR(object->transform.LocalEulerAngles().z,
                    std::fmod(clip.tracks[6].Sample(at).get<float>(), 360.0f), 1e-3f);
    }
    // A blend between two colours is a colour of whole bytes, as a colour text holds.
    EXPECT_NEAR(probe->tint.r * 255.0f, std::round(probe->tint.r * 255.0f), 1e-3f);
}

TEST_F(AnimatorFixture, FramesShowTheirPicturesOnTheSpriteRenderer) {
    ASSERT_NE(TypeRegistry::Instance().Find("SpriteRenderer"), nullptr)
        << "the engine registers its sprite renderer";
    // Stands in for the real sprite loader: it makes an empty sprite that knows only its file. The
    // test needs to tell pictures apart by path, never to draw them, so the files' contents do not
    // matter.
    rt->assets().SetLoader(typeid(Sprite), [](const std::filesystem::path& file, std::string&) {
        auto s = std::make_shared<Sprite>();
        s->file = file;
        return std::static_pointer_cast<void>(s);
    });
    // The fixture creates only the "anim" folder, and Write can't make this one.
    std::filesystem::create_directories(dir.Path() / "assets" / "sprites");
    Write("sprites/a.svg", "<svg/>");
    Write("sprites/b.svg", "<svg/>");
    object = rt->CreateObject("Hero");
    Component* renderer = AddComponentByName(*object, "SpriteRenderer");
    ASSERT_NE(renderer, nullptr);
    animator = object->AddComponent<Animator>();
    animator->SetController(Parse(R"({ "format": "silkline-animator/1", "defaultState": "Blink",
      "states": { "Blink": { "clip": { "length": 0.4, "loop": true,
                  "frames": [ {"t": 0, "sprite": "sprites/a.svg"}, {"t": 0.2, "sprite": "sprites/b.svg"} ] } } } })"));
    // The first picture is shown as soon as the controller is set, before any time has passed.
    EXPECT_EQ(ReadField(*renderer, "sprite"), "sprites/a.svg");
    animator->Advance(0.25f);
    EXPECT_EQ(ReadField(*renderer, "sprite"), "sprites/b.svg");
    // 0.45 s wraps to 0.05 in the 0.4 s loop, which is back in the first frame.
    animator->Advance(0.2f);
    EXPECT_EQ(ReadField(*renderer, "sprite"), "sprites/a.svg");
    // A picture set by game code stays until the animator has another to show: the next frame,
    // or the state played again from its start.
    ASSERT_EQ(WriteField(*renderer, "sprite", "sprites/b.svg", object, RuntimeAssets(*rt)), "");
    // Moves from 0.05 to 0.10 within the loop, still in the first frame. The animator has no new
    // picture to show and leaves the one set by hand alone.
    animator->Advance(0.05f);
    EXPECT_EQ(ReadField(*renderer, "sprite"), "sprites/b.svg");
    // Playing the state that is already current restarts it and writes the first picture straight
    // away, over the one set by hand.
    ASSERT_TRUE(animator->Play("Blink"));
    EXPECT_EQ(ReadField(*renderer, "sprite"), "sprites/a.svg");

    // A renderer added later gets the next picture; one being removed gets none.
    Component* second = AddComponentByName(*object, "SpriteRenderer");
    ASSERT_NE(second, nullptr);
    // Play put the time back to 0, so this lands in the second frame. The change of picture must
    // reach the renderer added after the controller was set.
    animator->Advance(0.25f);
    EXPECT_EQ(ReadField(*second, "sprite"), "sprites/b.svg");
    rt->DestroyImmediate(second);  // its memory stays until the end of the frame
    ASSERT_TRUE(second->IsDestroyed());
    animator->Advance(0.2f);
    EXPECT_EQ(ReadField(*renderer, "sprite"), "sprites/a.svg");
    // The destroyed renderer still holds the picture from before it was destroyed, which shows
    // that the last change did not write to it.
    EXPECT_EQ(ReadField(*second, "sprite"), "sprites/b.svg");

    // Hours of a loop in uneven frames show, at every frame, the picture the remainder of the
    // summed time over the clip's length picks.
    ASSERT_TRUE(animator->Play("Blink"));
    // From a sixtieth of a second to 7.3 s, which is over eighteen loops in one frame, with one
    // frame close to exactly one loop. Together they put the frame ends all over the clip.
    const float frames[] = {1 / 60.0f, 0.0331f, 0.4f, 0.15f, 7.3f, 1 / 30.0f};
    double sum = 0;
    int wrong = 0;
    // Six frames add up to about 7.93 s, so 200000 of them make some 73 hours of play.
    for (int i = 0; i < 200000; ++i) {
        const float dt = frames[i % 6];
        animator->Advance(dt);
        // Adds the same floats in the same order into a double, starting from 0 as Play did. That
        // is why the total can be compared exactly with the animator's time at the end.
        sum += static_cast<double>(dt);
        // The length has to be the float 0.4f widened to double. It differs from 0.4 by about
        // 6e-9, which over some 660000 loops would shift the result by about 4 ms and pick the
        // wrong picture near a change.
        const float at = static_cast<float>(std::fmod(sum, static_cast<double>(0.4f)));
        const std::string expected = at < 0.2f ? "sprites/a.svg" : "sprites/b.svg";
        // Counts mismatches and checks the total once, so a fault does not print up to 200000
        // failures.
        wrong += ReadField(*renderer, "sprite") == expected ? 0 : 1;
    }
    EXPECT_EQ(animator->CurrentStateTime(), sum);
    EXPECT_EQ(wrong, 0);
}

TEST_F(AnimatorFixture, AnimatorFilesLoadAsAssetsWithClipFiles) {
    // The clip file must be in place before the animator file is loaded, because the Die state
    // names it by path.
    Write("anim/die.clip.json", R"({ "format": "silkline-clip/1", "length": 0.5,
        "events": [ {"t": 0.5, "method": "Say", "argument": "gone"} ] })");
    Write("anim/hero.json", R"({ "format": "silkline-animator/1", "parameters": { "isDie": false },
        "defaultState": "Idle",
        "states": { "Idle": { "clip": { "length": 0.6, "loop": true } },
                    "Die": { "clip": "anim/die.clip.json", "speed": 2 } },
        "transitions": [ { "from": "*", "to": "Die", "when": [["isDie", "==", true]] } ] })");
    object = rt->CreateObject("Hero");
    probe = object->AddComponent<AnimatorProbe>();
    animator = object->AddComponent<Animator>();
    // Sets the controller through its field with a path, the way data does, so the loading of both
    // files is part of the test. The last check reads the same path back.
    ASSERT_EQ(WriteField(*animator, "controller", "anim/hero.json", object, RuntimeAssets(*rt)), "");
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    animator->SetBool("isDie", true);
    // Five frames of 0.05 s at the state's speed of 2 make exactly the 0.5 s of the clip, where
    // its event sits.
    rt->Step(5);  // 0.25 s at double speed plays the half-second clip to its end
    EXPECT_EQ(Calls("Say gone"), 1);
    EXPECT_EQ(ReadField(*animator, "controller"), "anim/hero.json");
}

TEST_F(AnimatorFixture, BadAnimatorFilesNameTheFileThePlaceAndTheFault) {
    // Stays on disk through all the cases. Only the last one refers to it, and its message must
    // name this file and not the animator file that uses it.
    Write("anim/bad.clip.json", R"({ "format": "silkline-clip/2" })");
    struct Bad {
        const char* what;
        std::string text;
        std::string message;
    };
    // The shared opening, with a true/false parameter and a whole number. It leaves the object
    // open on purpose: each case that uses it adds the rest and the closing brace.
    const std::string head = R"({ "format": "silkline-animator/1", "parameters": { "on": false, "n": 0 }, )";
    // Each message is the file, then the path to the faulty value inside it, then the fault. For
    // example, states.Idle.clip.frames[0].t is the time of the first frame of Idle's clip. Except
    // where noted, a case has one fault, so the message can't come from another.
    const Bad cases[] = {
        {"not JSON", "{ nope", "anim/x.json: line 1, column 4: not valid JSON"},
        {"unknown format", R"({ "format": "silkline-animator/9", "states": {} })",
         "anim/x.json: format: unknown format"},
        {"default state missing", head + R"("defaultState": "Run", "states": { "Idle": { "clip": {} } } })",
         "anim/x.json: defaultState: no state \"Run\""},
        {"frame time not a number",
         head +
             R"("defaultState": "Idle", "states": { "Idle": { "clip": { "frames": [ {"t": "x", "sprite": "a.svg"} ] } } } })",
         "anim/x.json: states.Idle.clip.frames[0].t: expected a number, got \"x\""},
        {"missing picture",
         head +
             R"("defaultState": "Idle", "states": { "Idle": { "clip": { "frames": [ {"t": 0, "sprite": "none.svg"} ] } } } })",
         "anim/x.json: states.Idle.clip.frames[0].sprite: missing asset \"none.svg\""},
        {"unknown condition parameter",
         head + R"("defaultState": "Idle", "states": { "Idle": { "clip": {} } },
                   "transitions": [ { "from": "Idle", "to": "Idle", "when": [["off", "==", true]] } ] })",
         "anim/x.json: transitions[0].when[0]: no parameter \"off\""},
        {"bool compared by size", head + R"("defaultState": "Idle", "states": { "Idle": { "clip": {} } },
                   "transitions": [ { "from": "Idle", "to": "Idle", "when": [["on", ">", true]] } ] })",
         "anim/x.json: transitions[0].when[0]: a true/false parameter is compared with == or != only"},
        {"unknown operator", head + R"("defaultState": "Idle", "states": { "Idle": { "clip": {} } },
                   "transitions": [ { "from": "Idle", "to": "Idle", "when": [["n", "=>", 1]] } ] })",
         "anim/x.json: transitions[0].when[0]: unknown operator \"=>\""},
        {"any state without a condition",
         head + R"("defaultState": "Idle", "states": { "Idle": { "clip": {} } },
                   "transitions": [ { "from": "*", "to": "Idle" } ] })",
         "anim/x.json: transitions[0]: a transition from any state needs a condition"},
        {"unknown track property",
         head + R"("defaultState": "Idle", "states": { "Idle": { "clip": { "tracks": [
                   {"property": "transform.size", "keys": [[0, 1]]} ] } } } })",
         "anim/x.json: states.Idle.clip.tracks[0].property: the transform has localPosition"},
        {"track value of the wrong kind",
         head + R"("defaultState": "Idle", "states": { "Idle": { "clip": { "tracks": [
                   {"property": "AnimatorProbe.level", "keys": [[0, "high"]]} ] } } } })",
         "anim/x.json: states.Idle.clip.tracks[0].keys[0]: expected a number, got \"high\""},
        {"event after the end",
         head + R"("defaultState": "Idle", "states": { "Idle": { "clip": { "length": 1, "events": [
                   {"t": 2, "method": "Step"} ] } } } })",
         "anim/x.json: states.Idle.clip.length: the clip has keys, frames or events at 2.0 s, after its end"},
        {"unknown key", head + R"("defaultState": "Idle", "states": { "Idle": { "clip": {}, "sped": 2 } } })",
         "anim/x.json: states.Idle.sped: unknown key"},
        // What the animator could not play: numbers past its limits, and loops that never end.
        {"animated scale past the limit",
         head + R"("defaultState": "Idle", "states": { "Idle": { "clip": { "tracks": [
                   {"property": "transform.localScale", "keys": [[0, [3e38, 1]]]} ] } } } })",
         "anim/x.json: states.Idle.clip.tracks[0].keys[0]: 3e+38 is out of range: these numbers are from "
         "-1000.0 "
         "to 1000.0"},
        {"field track value past the limit",
         head + R"("defaultState": "Idle", "states": { "Idle": { "clip": { "tracks": [
                   {"property": "AnimatorProbe.level", "keys": [[0, 1e5]]} ] } } } })",
         "anim/x.json: states.Idle.clip.tracks[0].keys[0]: 100000.0 is out of range"},
        {"state speed past the limit",
         head + R"("defaultState": "Idle", "states": { "Idle": { "clip": {}, "speed": 1e5 } } })",
         "anim/x.json: states.Idle.speed: 100000.0 is out of range: speeds are from -100.0 to 100.0"},
        {"clip length past the limit",
         head + R"("defaultState": "Idle", "states": { "Idle": { "clip": { "length": 1e9 } } } })",
         "anim/x.json: states.Idle.clip.length: 1000000000.0 is out of range: lengths are from 0.0 to "
         "3600.0"},
        {"event time beyond a float",
         head + R"("defaultState": "Idle", "states": { "Idle": { "clip": { "events": [
                   {"t": 1e300, "method": "Step"} ] } } } })",
         "anim/x.json: states.Idle.clip.events[0].t: 1e+300 is out of range: times are from 0.0 to 3600.0"},
        {"tiny looping clip with an event",
         head + R"("defaultState": "Idle", "states": { "Idle": { "clip": { "length": 1e-6, "loop": true,
                   "events": [ {"t": 0, "method": "Step"} ] } } } })",
         "anim/x.json: states.Idle.clip.length: a looping clip with events lasts at least 0.01 s"},
        {"tiny clip looped by its state",
         head + R"("defaultState": "Idle", "states": { "Idle": { "loop": true, "clip": { "length": 1e-6,
                   "events": [ {"t": 0, "method": "Step"} ] } } } })",
         "anim/x.json: states.Idle.loop: a looping clip with events lasts at least 0.01 s"},
        {"threshold beyond a float", head + R"("defaultState": "Idle", "states": { "Idle": { "clip": {} } },
                   "transitions": [ { "from": "Idle", "to": "Idle", "when": [["n", ">", 1e300]] } ] })",
         "anim/x.json: transitions[0].when[0][2]: 1e+300 is out of range"},
        {"whole-number default beyond an int",
         R"({ "format": "silkline-animator/1", "parameters": { "n": 1e12 },
                   "defaultState": "Idle", "states": { "Idle": { "clip": {} } } })",
         "anim/x.json: parameters.n: 1000000000000.0 is out of range"},
        {"event argument past the limit",
         head + R"("defaultState": "Idle", "states": { "Idle": { "clip": { "events": [
                   {"t": 0, "method": "Pitch", "argument": 3e38} ] } } } })",
         "anim/x.json: states.Idle.clip.events[0].argument: 3e+38 is out of range"},
        {"misspelt key",
         head + R"("defaultState": "Idle", "states": { "Idle": { "clip": {}, "looop": true } } })",
         "anim/x.json: states.Idle.looop: unknown key (did you mean \"loop\"?)"},
        {"clip file of an unknown format",
         head + R"("defaultState": "Idle", "states": { "Idle": { "clip": "anim/bad.clip.json" } } })",
         "anim/bad.clip.json: format: unknown format \"silkline-clip/2\""},
    };
    for (const auto& b : cases) {
        Write("anim/x.json", b.text);
        // All cases use the same path, so the assets are cleared to have the file just written
        // read afresh instead of an earlier result being reused.
        rt->assets().Clear();
        std::string error;
        auto c = rt->assets().Load<AnimatorController>("anim/x.json", error);
        EXPECT_EQ(c, nullptr) << b.what;
        // Looks for the expected text inside the error, so several cases can give just the start
        // of a longer message.
        EXPECT_NE(error.find(b.message), std::string::npos) << b.what << "\n  got: " << error;
    }
}

// Checks the real data, so it leaves the asset root at its default instead of using the fixture's
// temporary folder. One bad file fails the test with its own message, and the rest are still
// tried.
TEST(ShippedAnimators, EveryAnimatorAndClipFileOfTheGameLoads) {
    RuntimeOptions o;
    testsupport::TempDir user;
    o.userFolder = user.Path();
    Runtime rt(o);
    InstallPresentation(rt, PresentationMode::Headless);
    const auto folder = rt.assets().Root() / "anim";
    // Stops here if the folder is missing, since the directory iterator below would throw on it.
    ASSERT_TRUE(std::filesystem::is_directory(folder))
        << "the game's animator files are missing from " << folder;
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        // Assets are named relative to the root with forward slashes, so the path is put in that
        // form on every platform.
        const std::string path = entry.path().lexically_relative(rt.assets().Root()).generic_string();
        std::string error;
        // A clip file also has the extension ".json", so only the longer ending tells the two
        // kinds apart and decides which type to load.
        const bool clip = path.ends_with(".clip.json");
        const bool loaded = clip ? rt.assets().Load<AnimationClip>(path, error) != nullptr
                                 : rt.assets().Load<AnimatorController>(path, error) != nullptr;
        EXPECT_TRUE(loaded) << error;
        ++files;
    }
    // An empty folder would otherwise pass without a single file having been checked.
    EXPECT_GT(files, 0);
}

}  // namespace
