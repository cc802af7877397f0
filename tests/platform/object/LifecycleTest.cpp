// The order in which the engine calls the hooks: creation batches, OnBegin before the first step,
// deactivation, destruction at the end of the frame and at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/object/Runtime.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "support/RuntimeFixture.hpp"

using namespace engine;

namespace {

// Lets components write their hook calls into one shared list and compares that list with the
// expected order. Tracer writes through gTrace, which the fixture points at its own list for the
// length of a test, and its callbacks let a test create, destroy or switch off objects in the
// middle of a hook. Tests that read creation entries build in a batch, from a template, in a scene
// or from a ready-made instance, so that the label is in place before the first hook. Frame and
// Step then move time on.
std::vector<std::string>* gTrace = nullptr;

class Tracer : public Component {
public:
    std::string label;
    // Empty unless a test sets them. Each is called after the hook's own entry is written, so
    // whatever it causes comes later in the list.
    std::function<void(Tracer&)> onCreate;
    std::function<void(Tracer&)> onFrame;
    std::function<void(Tracer&)> onStep;

protected:
    void Note(const std::string& hook) {
        if (gTrace != nullptr) gTrace->push_back(label + "." + hook);
    }
    void OnCreate() override {
        Note("Create");
        if (onCreate) onCreate(*this);
    }
    void OnActivate() override { Note("Activate"); }
    void OnDeactivate() override { Note("Deactivate"); }
    void OnBegin() override { Note("Begin"); }
    void OnPhysicsStep() override {
        Note("Step");
        if (onStep) onStep(*this);
    }
    void OnFrame() override {
        Note("Frame");
        if (onFrame) onFrame(*this);
    }
    void OnRemoved() override { Note("Removed"); }
};
// The spawn tests depend on this field: a copy made from a template writes its entries under the
// template's label.
SILKLINE_COMPONENT(Tracer) {
    SILKLINE_FIELD(label);
}

class Pointing final : public Component {
public:
    Handle<GameObject> target;
    Handle<Tracer> tracer;
    std::vector<Handle<GameObject>> list;
};
SILKLINE_COMPONENT(Pointing) {
    SILKLINE_FIELD(target);
    SILKLINE_FIELD(tracer);
    SILKLINE_FIELD(list);
}

// Takes every hook from Tracer without a body of its own.
class InheritingTracer final : public Tracer {};
SILKLINE_COMPONENT(InheritingTracer) {}

// Has a body for the late frame only, and hands on to the empty one it overrides, as many of the
// game's components do with their base class.
class LateOnly final : public Component {
public:
    int lateFrames = 0;

protected:
    void OnLateFrame() override {
        ++lateFrames;
        if (gTrace != nullptr) gTrace->push_back("late.LateFrame");
        Component::OnLateFrame();
    }
};
SILKLINE_COMPONENT(LateOnly) {}

// Has no hook bodies at all.
class Silent final : public Component {};
SILKLINE_COMPONENT(Silent) {}

struct Fixture : testsupport::RuntimeFixture {
    std::vector<std::string> trace;
    void SetUp() override {
        gTrace = &trace;
        RuntimeFixture::SetUp();
    }
    // The runtime goes first, because components removed with it may still write to the list. The
    // list dies with the fixture, so the pointer is cleared after that.
    void TearDown() override {
        RuntimeFixture::TearDown();
        gTrace = nullptr;
    }
    // The label is set after AddComponent returns, so a hook that runs inside that call would be
    // written with an empty one; in a batch the hooks wait until EndBatch.
    Tracer* Add(GameObject* o, const std::string& label) {
        auto* t = o->AddComponent<Tracer>();
        t->label = label;
        return t;
    }
    // Scene built as one batch, as a scene load does it.
    void BuildBatch(const std::function<void()>& build) {
        rt->BeginBatch();
        build();
        rt->EndBatch();
    }
};

using Lifecycle = Fixture;

TEST_F(Lifecycle, EverythingCreatedTogetherIsCreatedAndActivatedBeforeAnyBegin) {
    BuildBatch([&] {
        auto* a = rt->CreateObject("A");
        Add(a, "a");
        auto* b = rt->CreateObject("B", a);
        Add(b, "b");
        // Components can still be added while building: the label is set before creation.
        EXPECT_TRUE(trace.empty());
    });
    // Creation and activation go in pairs, component by component, not all creations first.
    EXPECT_EQ(trace, (std::vector<std::string>{"a.Create", "a.Activate", "b.Create", "b.Activate"}));
    trace.clear();
    // 0.02 s is one physics step, so the begins and the first steps fall into the same frame.
    rt->Frame(0.02f);
    ASSERT_GE(trace.size(), 4u);
    EXPECT_EQ(trace[0], "a.Begin");
    EXPECT_EQ(trace[1], "b.Begin");
    EXPECT_EQ(trace[2], "a.Step");
    EXPECT_EQ(trace[3], "b.Step");
}

TEST_F(Lifecycle, ObjectSpawnedMidFrameBeginsBeforeItsFirstStep) {
    GameObject* tmpl = rt->CreateTemplate("Bullet");
    Add(tmpl, "bullet");
    auto* spawner = rt->CreateObject("Spawner");
    auto* s = Add(spawner, "spawner");
    bool spawned = false;
    // The guard keeps it to one spawn, as OnFrame runs again in the second frame.
    s->onFrame = [&](Tracer&) {
        if (spawned) return;
        spawned = true;
        rt->Spawn(*tmpl);
    };
    rt->Frame(0.01f);  // no physics step this frame; the spawn happens in OnFrame
    std::vector<std::string> afterSpawn(trace.begin(), trace.end());
    // The copy is created and activated before Spawn returns, but begins only later.
    ASSERT_NE(std::find(afterSpawn.begin(), afterSpawn.end(), "bullet.Activate"), afterSpawn.end());
    EXPECT_EQ(std::find(afterSpawn.begin(), afterSpawn.end(), "bullet.Begin"), afterSpawn.end());
    trace.clear();
    // With the 0.01 s left from before this makes 0.03 s, enough for one step.
    rt->Frame(0.02f);
    auto begin = std::find(trace.begin(), trace.end(), "bullet.Begin");
    auto step = std::find(trace.begin(), trace.end(), "bullet.Step");
    ASSERT_NE(begin, trace.end());
    ASSERT_NE(step, trace.end());
    EXPECT_LT(begin, step);
}

TEST_F(Lifecycle, InactiveObjectIsCreatedAtItsFirstActivation) {
    GameObject* o = nullptr;
    BuildBatch([&] {
        o = rt->CreateObject("Sleeper");
        // Switched off before the batch ends, so creation passes the object by.
        o->SetActive(false);
        Add(o, "s");
    });
    EXPECT_TRUE(trace.empty());
    rt->Step(2);
    EXPECT_TRUE(trace.empty());
    o->SetActive(true);
    // SetActive runs both hooks before it returns; no frame is needed.
    EXPECT_EQ(trace, (std::vector<std::string>{"s.Create", "s.Activate"}));
}

TEST_F(Lifecycle, DeactivationStopsHooksAndRoutinesAndReactivationResumesHooks) {
    auto* o = rt->CreateObject("O");
    auto* t = Add(o, "t");
    int ticks = 0;
    // The lambda captures nothing and takes the counter as a parameter: a coroutine keeps its
    // parameters, but captures belong to the lambda object and could be gone when it resumes.
    auto routine = [](int& n) -> Routine {
        while (true) {
            ++n;
            co_await WaitFrame{};
        }
    };
    t->StartRoutine(routine(ticks));
    rt->Step(3);
    EXPECT_EQ(ticks, 4);  // first step at once, then one per frame
    trace.clear();
    o->SetActive(false);
    rt->Step(3);
    // The exact match also shows that no step or frame hook ran in the three frames spent switched
    // off.
    EXPECT_EQ(trace, (std::vector<std::string>{"t.Deactivate"}));
    EXPECT_TRUE(
        std::none_of(trace.begin(), trace.end(), [](const std::string& s) { return s == "t.Frame"; }));
    EXPECT_EQ(ticks, 4);
    // Deactivation removes the routine altogether instead of pausing it.
    EXPECT_EQ(rt->RoutineCount(), 0u);
    trace.clear();
    o->SetActive(true);
    rt->Step(1);
    EXPECT_EQ(trace.front(), "t.Activate");
    EXPECT_NE(std::find(trace.begin(), trace.end(), "t.Frame"), trace.end());
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "t.Begin"), 0);  // begins only once in its life
    EXPECT_EQ(ticks, 4);  // routines do not come back by themselves
}

TEST_F(Lifecycle, ARoutineStartedInCreationTakesItsFirstStepAtTheActivationThatFollows) {
    auto routine = [](std::vector<std::string>& out) -> Routine {
        while (true) {
            out.emplace_back("routine");
            co_await WaitFrame{};
        }
    };
    struct Case {
        const char* name;
        bool switchesItselfOff;
        std::vector<std::string> atCreation;
        long routineSteps;  // after six frames
    };
    // The first case counts 1 step at activation plus 3 + 3 frames = 7. In the second, creation is
    // already over when the object is switched on, so onCreate does not run again and the count
    // stays 0.
    const Case cases[] = {
        {"a plain creation", false, {"t.Create", "routine", "t.Activate"}, 7},
        // What its creation switched off never became active, so nothing was started.
        {"a creation that switches its object off", true, {"t.Create"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        trace.clear();
        GameObject* o = nullptr;
        // The callback has to be set before creation runs, and the batch holds creation back until
        // the object is complete.
        BuildBatch([&] {
            o = rt->CreateObject(c.name);
            Tracer* t = Add(o, "t");
            t->onCreate = [&](Tracer& me) {
                me.StartRoutine(routine(trace));
                if (c.switchesItselfOff) me.Object().SetActive(false);
            };
        });
        EXPECT_EQ(trace, c.atCreation);
        rt->Step(3);
        if (c.switchesItselfOff) o->SetActive(true);
        rt->Step(3);
        EXPECT_EQ(std::count(trace.begin(), trace.end(), "routine"), c.routineSteps);
        // Ends the endless routine too, so the next case starts with none running.
        rt->DestroyImmediate(o);
        EXPECT_EQ(rt->RoutineCount(), 0u);
    }
}

TEST_F(Lifecycle, DestroyWaitsForTheEndOfTheFrameWhileDestroyImmediateActsAtOnce) {
    auto* a = rt->CreateObject("A");
    auto* ta = Add(a, "a");
    auto* b = rt->CreateObject("B");
    Add(b, "b");
    Handle<GameObject> ha(a);
    Handle<GameObject> hb(b);
    Handle<Tracer> hta(ta);
    bool inFrame = false;
    ta->onFrame = [&](Tracer&) {
        // Keeps the two destructions to a single run of this callback, as b must not be destroyed
        // twice.
        if (inFrame) return;
        inFrame = true;
        rt->Destroy(a);
        EXPECT_TRUE(ha);  // still there for the rest of the frame
        rt->DestroyImmediate(b);
        EXPECT_FALSE(hb);  // gone at once
    };
    rt->Step(1);
    EXPECT_FALSE(ha);
    EXPECT_FALSE(hta);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "a.Removed"), 1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "b.Removed"), 1);
    // b went at once, inside a's OnFrame: its removal comes before a's.
    auto ra = std::find(trace.begin(), trace.end(), "a.Removed");
    auto rb = std::find(trace.begin(), trace.end(), "b.Removed");
    EXPECT_LT(rb, ra);
    EXPECT_EQ(rt->FindObject("/A"), nullptr);
}

TEST_F(Lifecycle, HookPassesReachInheritedAndHandedOnBodiesInCreationOrderAroundChangesMidPass) {
    auto* a = rt->CreateObject("A");
    auto* ta = Add(a, "a");
    a->AddComponent<Silent>();
    auto* b = rt->CreateObject("B");
    // Its hook bodies are in Tracer only; a pass that looked at the last class alone would miss
    // b.Frame.
    b->AddComponent<InheritingTracer>()->label = "b";
    auto* late = rt->CreateObject("Late")->AddComponent<LateOnly>();
    auto* gone = rt->CreateObject("Gone");
    Add(gone, "gone");
    rt->CreateObject("Quiet")->AddComponent<Silent>();
    bool changed = false;
    ta->onFrame = [&](Tracer&) {
        if (changed) return;
        changed = true;
        rt->DestroyImmediate(gone);  // later in this pass: never reached
        Add(rt->CreateObject("New"), "new");
    };
    rt->Frame(0.01f);  // no physics step: the frame and late-frame passes only
    auto frames = [&] {
        std::vector<std::string> out;
        for (const auto& t : trace) {
            // Matches both .Frame and .LateFrame and leaves out the creation, begin and removal
            // entries.
            if (t.ends_with("Frame")) out.push_back(t);
        }
        return out;
    };
    // The component made in the pass waits for the next pass, as it comes last in creation order.
    EXPECT_EQ(frames(), (std::vector<std::string>{"a.Frame", "b.Frame", "late.LateFrame"}));
    trace.clear();
    rt->Frame(0.01f);
    // new.Frame comes ahead of late.LateFrame although its component is newer: the frame pass
    // finishes before the late pass starts.
    EXPECT_EQ(frames(), (std::vector<std::string>{"a.Frame", "b.Frame", "new.Frame", "late.LateFrame"}));
    // Handing on to the empty base body must not drop the component from later passes.
    EXPECT_EQ(late->lateFrames, 2);
}

TEST_F(Lifecycle, SpawnedTemplateRemapsItsInternalReferences) {
    GameObject* tmpl = rt->CreateTemplate("Turret");
    GameObject* muzzle = rt->CreateObject("Muzzle", tmpl);
    auto* inner = Add(muzzle, "muzzle");
    GameObject* outside = rt->CreateObject("Outside");
    auto* p = tmpl->AddComponent<Pointing>();
    p->target = muzzle;
    p->tracer = inner;
    // One reference points into the template and one out of it; just the first may change in a
    // copy.
    p->list = {Handle<GameObject>(muzzle), Handle<GameObject>(outside)};
    EXPECT_TRUE(trace.empty());  // a template never comes to life

    GameObject* c1 = rt->Spawn(*tmpl, {1, 2, 0}, Quat{});
    GameObject* c2 = rt->Spawn(*tmpl, {5, 0, 0}, Quat{});
    for (GameObject* c : {c1, c2}) {
        auto* cp = c->GetComponent<Pointing>();
        ASSERT_NE(cp, nullptr);
        // Compared with the child of this very copy, so a reference left on the template's muzzle
        // or set to the other copy's would fail.
        EXPECT_EQ(cp->target.Get(), c->FindChild("Muzzle"));
        EXPECT_EQ(cp->tracer.Get(), c->FindChild("Muzzle")->GetComponent<Tracer>());
        EXPECT_EQ(cp->list[0].Get(), c->FindChild("Muzzle"));
        EXPECT_EQ(cp->list[1].Get(), outside);  // references out of the template stay
        EXPECT_EQ(cp->tracer->label, "muzzle");
    }
    EXPECT_NE(c1->FindChild("Muzzle"), c2->FindChild("Muzzle"));
    EXPECT_EQ(c1->transform.Position(), (Vec3{1, 2, 0}));
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "muzzle.Create"), 2);
}

TEST_F(Lifecycle, DestroyingTheOwnObjectDuringCreationStopsItsActivation) {
    auto* o3 = rt->CreateObject("Dup3");
    // Built by hand so that the label and the callback are in place before the component is added,
    // which runs creation at once.
    auto comp = std::make_shared<Tracer>();
    comp->label = "self";
    comp->onCreate = [&](Tracer& me) { rt->DestroyImmediate(&me.Object()); };
    o3->AddComponentInstance(comp);
    // Removed follows Create with no Activate between them, so after the create hook the engine
    // has to notice that the object is gone.
    EXPECT_EQ(trace, (std::vector<std::string>{"self.Create", "self.Removed"}));
    rt->Step(1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "self.Begin"), 0);
}

TEST_F(Lifecycle, PersistentObjectSurvivesASceneChangeAndTheRestGoes) {
    rt->scenes().Register("One",
                          [](SceneBuilder& b) { b.Create("Level")->AddComponent<Tracer>()->label = "one"; });
    rt->scenes().Register("Two",
                          [](SceneBuilder& b) { b.Create("Level2")->AddComponent<Tracer>()->label = "two"; });
    ASSERT_TRUE(rt->scenes().LoadScene("One"));
    auto* keep = rt->CreateObject("Manager");
    auto* child = rt->CreateObject("Screen", keep);
    Add(child, "keep");
    rt->MarkPersistent(child);  // the whole root is kept
    Handle<GameObject> level(rt->FindObject("/Level"));
    ASSERT_TRUE(level);
    auto load = rt->scenes().LoadSceneAsync("Two");
    EXPECT_FALSE(load->isDone);
    int frames = 0;
    // The limit of 10 frames keeps a load that never finishes from hanging the test.
    while (!load->isDone && frames < 10) {
        EXPECT_GE(load->progress, 0.0f);
        EXPECT_LT(load->progress, 1.0f);
        rt->Step(1);
        ++frames;
    }
    EXPECT_TRUE(load->isDone);
    EXPECT_GT(frames, 1);  // the work is spread over frames
    EXPECT_FALSE(level);
    EXPECT_NE(rt->FindObject("/Manager/Screen"), nullptr);
    EXPECT_NE(rt->FindObject("/Level2"), nullptr);
    EXPECT_EQ(rt->scenes().ActiveSceneName(), "Two");
    // The kept object is carried over as it is, not removed and built again.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "keep.Removed"), 0);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "one.Removed"), 1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "two.Create"), 1);
}

TEST_F(Lifecycle, UnknownSceneFinishesAtOnceAsAFailure) {
    auto load = rt->scenes().LoadSceneAsync("Nowhere");
    // A caller that waits for isDone must not wait for ever on a wrong name; the failed flag tells
    // this end from a success.
    EXPECT_TRUE(load->isDone);
    EXPECT_TRUE(load->failed);
    EXPECT_TRUE(rt->log.Contains("no scene named \"Nowhere\""));
}

TEST_F(Lifecycle, LookUpsFindInterfacesAndSkipInactiveUnlessAsked) {
    // Not a component itself: look-ups have to reach it through the real type of the component
    // that also derives from it.
    struct Marker {
        virtual ~Marker() = default;
    };
    struct Marked final : Component, Marker {};
    auto* root = rt->CreateObject("Root");
    auto* a = rt->CreateObject("A", root);
    auto* b = rt->CreateObject("B", root);
    a->SetActive(false);
    auto* ma = a->AddComponent<Marked>();
    auto* mb = b->AddComponent<Marked>();
    // A comes first but is inactive, so the plain look-up gives B's component and the one with
    // true gives A's.
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), static_cast<Marker*>(mb));
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true), static_cast<Marker*>(ma));
    EXPECT_EQ(root->GetComponentsInChildren<Marked>(true).size(), 2u);
    EXPECT_EQ(rt->FindObjectsOfType<Marked>().size(), 1u);
    // Two dots go up one level, so this path runs through A, Root and B. A leading slash starts at
    // the top instead, whichever object is asked.
    EXPECT_EQ(root->FindPath("A/../B"), b);
    EXPECT_EQ(a->FindPath("/Root/B"), b);
}

}  // namespace
