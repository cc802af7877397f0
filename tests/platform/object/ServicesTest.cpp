// Events, routines, time, chance and storage.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "platform/object/Event.hpp"
#include "platform/object/Runtime.hpp"
#include "support/TempDir.hpp"

using namespace engine;

namespace {

// Tests the runtime's services against a temporary user folder: events, routines and frame time
// first, then random numbers, saved preferences and file writing. Make builds a runtime on that
// folder with a fixed seed, and calling it again acts as a restart, because what the last runtime
// saved is still there. The folder is declared before the runtime, so it is destroyed after it.
struct Services : ::testing::Test {
    testsupport::TempDir dir;
    std::unique_ptr<Runtime> rt;
    void SetUp() override { Make(); }
    void Make() {
        // The old runtime has to be gone before the new one is built on the same folder; the
        // assignment alone would build the new one first.
        rt.reset();
        RuntimeOptions o;
        o.userFolder = dir.Path();
        o.seed = 7;
        rt = std::make_unique<Runtime>(o);
    }
};

class Plain final : public Component {};

TEST_F(Services, UnsubscribingDuringARaiseIsSafeAndTakesEffect) {
    Event<int> ev;
    std::vector<std::string> calls;
    SubscriptionId second = 0;
    // The ids are read only when the event is raised, after both have been filled in.
    SubscriptionId first = ev.Subscribe([&](int v) {
        calls.push_back("first" + std::to_string(v));
        ev.Unsubscribe(first);   // itself
        ev.Unsubscribe(second);  // and one not yet called
    });
    second = ev.Subscribe([&](int) { calls.push_back("second"); });
    ev.Subscribe([&](int v) { calls.push_back("third" + std::to_string(v)); });
    ev.Raise(1);
    ev.Raise(2);
    // The second raise adds only third2, since the first subscriber has removed both itself and
    // the second.
    EXPECT_EQ(calls, (std::vector<std::string>{"first1", "third1", "third2"}));
    EXPECT_EQ(ev.SubscriberCount(), 1u);
}

TEST_F(Services, SubscriptionsOfADestroyedComponentAreDropped) {
    Event<> ev;
    auto* o = rt->CreateObject("O");
    auto* c = o->AddComponent<Plain>();
    int n = 0;
    ev.Subscribe(c, [&] { ++n; });
    ev.Raise();
    // No unsubscribe is called: the owner given to Subscribe is enough to end the subscription.
    rt->DestroyImmediate(o);
    ev.Raise();
    EXPECT_EQ(n, 1);
    EXPECT_EQ(ev.SubscriberCount(), 0u);
}

TEST_F(Services, RoutinesWaitInGameTimeAndStopWithTheirObject) {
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
    // Game time is 0.4 s after four frames, so the 0.5 s wait ends in the fifth.
    rt->Step(4);
    ASSERT_EQ(stamps.size(), 1u);
    rt->Step(1);
    ASSERT_EQ(stamps.size(), 2u);
    EXPECT_NEAR(stamps[1], 0.5, 1e-6);
    // The third stamp would be due at 1.0 s, well inside the ten frames that follow.
    rt->DestroyImmediate(o);
    rt->Step(10);
    EXPECT_EQ(stamps.size(), 2u);
    EXPECT_EQ(rt->RoutineCount(), 0u);
}

TEST_F(Services, FrameClampAllowsAtMostFiveStepsAndKeepsGameTime) {
    struct Counter final : Component {
        int steps = 0;
        void OnPhysicsStep() override { ++steps; }
    };
    auto* c = rt->CreateObject("O")->AddComponent<Counter>();
    rt->Frame(1.0f);
    EXPECT_EQ(c->steps, 5);
    // Game time moves by the clamped 0.1 s, not by the 1 s asked for.
    EXPECT_NEAR(rt->time.time, 0.1, 1e-6);
    c->steps = 0;
    // A second in 60 parts gives 1 / 0.02 = 50 steps, so time short of a step is carried over from
    // frame to frame.
    for (int i = 0; i < 60; ++i) rt->Frame(1.0f / 60.0f);
    EXPECT_EQ(c->steps, 50);
}

TEST_F(Services, RandomRangesAreClosedAndSeeded) {
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = rt->random.Range(1, 3);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 3);
        seen.insert(v);
        float f = rt->random.Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    // All of 1, 2 and 3 came up, so both ends belong to the range.
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(rt->random.Range(4, 4), 4);
    Random a(99);
    Random b(99);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.Range(0, 1000000), b.Range(0, 1000000));
}

TEST_F(Services, PreferencesSurviveARestartAndABadFileIsKept) {
    rt->prefs().SetInt("SoundBG", 0);
    rt->prefs().SetString("DataGame", "-8585");
    Make();
    // The fallback of 1 differs from the stored 0, so a lost value would show.
    EXPECT_EQ(rt->prefs().GetInt("SoundBG", 1), 0);
    EXPECT_EQ(rt->prefs().GetString("DataGame"), "-8585");
    EXPECT_EQ(rt->prefs().GetInt("Missing", 5), 5);
    // Ended before the file is spoiled, so that the running one cannot write over it.
    rt.reset();
    { std::ofstream(dir.Path() / "prefs.json") << "{ not json"; }
    Make();
    EXPECT_FALSE(rt->prefs().HasKey("SoundBG"));
    EXPECT_TRUE(Storage::FileExists(dir.Path() / "prefs.json.bad"));
}

TEST_F(Services, AtomicWriteReplacesWholeOrLeavesTheOldFile) {
    auto file = dir.Path() / "save.txt";
    ASSERT_TRUE(Storage::WriteFileAtomic(file, "first"));
    EXPECT_EQ(*Storage::ReadFile(file), "first");
    ASSERT_TRUE(Storage::WriteFileAtomic(file, "second"));
    EXPECT_EQ(*Storage::ReadFile(file), "second");
    // A target that cannot be replaced (a folder stands there) fails and reports why.
    auto blocked = dir.Path() / "blocked";
    std::filesystem::create_directories(blocked / "inside");
    std::string error;
    EXPECT_FALSE(Storage::WriteFileAtomic(blocked, "x", &error));
    EXPECT_FALSE(error.empty());
    // A failed write must leave what stood at the target untouched.
    EXPECT_TRUE(std::filesystem::is_directory(blocked / "inside"));
    // No temporary files are left behind.
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.Path())) names.insert(e.path().filename().string());
    // The data folder is the runtime's own; a leftover temporary file would be a fourth name.
    EXPECT_EQ(names, (std::set<std::string>{"blocked", "data", "save.txt"}));
}

TEST_F(Services, LastWriteTimeIsInTicksSinceYearOne) {
    auto file = dir.Path() / "f.txt";
    ASSERT_TRUE(Storage::WriteFileAtomic(file, "x"));
    auto ticks = Storage::LastWriteTicks(file);
    ASSERT_TRUE(ticks.has_value());
    // 2020-01-01 is 637134336000000000 ticks; the file is newer than that.
    EXPECT_GT(*ticks, 637134336000000000LL);
    // A missing file gives no value at all rather than 0 ticks.
    EXPECT_FALSE(Storage::LastWriteTicks(dir.Path() / "none").has_value());
    EXPECT_EQ(rt->storage().PersistentDataPath(), (dir.Path() / "data").string());
}

}  // namespace
