// Events, routines and the frame's clamp on physics steps.
#include <gtest/gtest.h>

#include "platform/object/Event.hpp"
#include "platform/object/Runtime.hpp"
#include "support/RuntimeFixture.hpp"

using namespace engine;

namespace {

using EventsAndRoutines = testsupport::RuntimeFixture;

// Checks that an event can lose subscribers while it is being raised, that a routine waits in game
// time and ends with the object that runs it, and that one long frame cannot cause an unbounded
// number of physics steps. Plain is an empty component that gives subscriptions and routines an
// owner.
class Plain final : public Component {};

TEST_F(EventsAndRoutines, UnsubscribingDuringARaiseIsSafeAndTakesEffect) {
    Event<int> ev;
    std::vector<std::string> calls;
    SubscriptionId second = 0;
    // Both ids are captured by reference, since they get their values only after the lambda is
    // made.
    SubscriptionId first = ev.Subscribe([&](int v) {
        calls.push_back("first" + std::to_string(v));
        ev.Unsubscribe(first);   // itself
        ev.Unsubscribe(second);  // and one not yet called
    });
    second = ev.Subscribe([&](int) { calls.push_back("second"); });
    ev.Subscribe([&](int v) { calls.push_back("third" + std::to_string(v)); });
    ev.Raise(1);
    ev.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first1", "third1", "third2"}));
    EXPECT_EQ(ev.SubscriberCount(), 1u);
}

TEST_F(EventsAndRoutines, SubscriptionsOfADestroyedComponentAreDropped) {
    Event<> ev;
    auto* o = rt->CreateObject("O");
    auto* c = o->AddComponent<Plain>();
    int n = 0;
    ev.Subscribe(c, [&] { ++n; });
    ev.Raise();
    rt->DestroyImmediate(o);
    ev.Raise();
    EXPECT_EQ(n, 1);
    EXPECT_EQ(ev.SubscriberCount(), 0u);
}

TEST_F(EventsAndRoutines, RoutinesWaitInGameTimeAndStopWithTheirObject) {
    auto* o = rt->CreateObject("O");
    auto* c = o->AddComponent<Plain>();
    std::vector<double> stamps;
    auto routine = [](Runtime& r, std::vector<double>& out) -> Routine {
        out.push_back(r.time.time);
        co_await WaitSeconds{0.5f};
        out.push_back(r.time.time);
        co_await WaitSeconds{0.5f};
        out.push_back(r.time.time);
    };
    c->StartRoutine(routine(*rt, stamps));
    rt->headlessFrameTime = 0.1f;
    // Four frames of 0.1 s reach 0.4 s, short of the wait; the fifth reaches 0.5 s.
    rt->Step(4);
    ASSERT_EQ(stamps.size(), 1u);
    rt->Step(1);
    ASSERT_EQ(stamps.size(), 2u);
    EXPECT_NEAR(stamps[1], 0.5, 1e-6);
    rt->DestroyImmediate(o);
    rt->Step(10);
    EXPECT_EQ(stamps.size(), 2u);
    EXPECT_EQ(rt->RoutineCount(), 0u);
}

TEST_F(EventsAndRoutines, FrameClampAllowsAtMostFiveStepsAndKeepsGameTime) {
    struct Counter final : Component {
        int steps = 0;
        void OnPhysicsStep() override { ++steps; }
    };
    auto* c = rt->CreateObject("O")->AddComponent<Counter>();
    // The 1 s frame is cut to 0.1 s, which at 0.02 s a step gives 5 steps.
    rt->Frame(1.0f);
    EXPECT_EQ(c->steps, 5);
    EXPECT_NEAR(rt->time.time, 0.1, 1e-6);
    c->steps = 0;
    // 60 frames of 1/60 s make 1 s, hence 50 steps of 0.02 s.
    for (int i = 0; i < 60; ++i) rt->Frame(1.0f / 60.0f);
    EXPECT_EQ(c->steps, 50);
}

}  // namespace
