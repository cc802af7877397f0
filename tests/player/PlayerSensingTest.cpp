// The hero's feelers on the real physics: where the rays go, which hits raise which flag, and the
// enter / stay / exit calls the touched objects receive.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HeroFixture.hpp"
#include "platform/physics/Physics.hpp"

namespace silkline {
namespace {

using testing::DamageRecorder;
using testing::TouchRecorder;

using Strings = std::vector<std::string>;

class Sensing : public testing::HeroFixture {
protected:
    // A body box with feelers and nothing else: it stays where it is put.
    PlayerCheckPointManager* Feeler(engine::Vec2 at, engine::Vec2 size, engine::Vec2 offset = {}) {
        engine::GameObject* o = rt->CreateObject("Feeler");
        o->layer = Layer("Player");
        o->tag = "Character";
        o->transform.SetPosition({at.x, at.y, 0});
        auto* box = o->AddComponent<engine::BoxCollider>();
        box->size = size;
        box->offset = offset;
        auto* f = o->AddComponent<PlayerCheckPointManager>();
        rt->Step();  // begins it and puts everything into the world
        return f;
    }

    engine::GameObject* Solid(const std::string& name, engine::Vec2 centre, engine::Vec2 size, int layer,
                              bool trigger = false) {
        engine::GameObject* o = rt->CreateObject(name);
        o->layer = layer;
        o->transform.SetPosition({centre.x, centre.y, 0});
        auto* box = o->AddComponent<engine::BoxCollider>();
        box->size = size;
        box->trigger = trigger;
        engine::Physics2D::SyncTransforms();
        return o;
    }

    TouchRecorder* Recorder(engine::GameObject* o, const std::string& name) {
        auto* r = o->AddComponent<TouchRecorder>();
        r->name = name;
        r->shared = &order;
        return r;
    }

    Strings order;
};

void ExpectNear(engine::Vec2 a, engine::Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
}

TEST_F(Sensing, WorkedGeometryRaysInPassOrder) {
    Build({0, 0}, {}, false);
    PlayerCheckPointManager* f = Feeler({10, 5}, {1, 2}, {0.2f, 0.1f});
    EXPECT_EQ(f->sizeBox, (engine::Vec2{1, 2}));
    EXPECT_EQ(f->centerBox, (engine::Vec2{0.2f, 0.1f}));
    EXPECT_EQ(f->sizePlayer, (engine::Vec2{1, 1}));

    struct Expected {
        engine::Vec2 origin;
        engine::Vec2 direction;
    };
    auto check = [&](const std::vector<Expected>& want) {
        const auto& rays = f->LastRays();
        ASSERT_EQ(rays.size(), want.size());
        for (std::size_t i = 0; i < want.size(); ++i) {
            SCOPED_TRACE(i);
            ExpectNear(rays[i].origin, want[i].origin);
            ExpectNear(rays[i].direction, want[i].direction);
        }
    };
    const std::vector<Expected> upperAndBelow = {{{9.7f, 6.1f}, {0, 1}},   {{10.2f, 6.1f}, {0, 1}},
                                                 {{10.7f, 6.1f}, {0, 1}},  {{9.7f, 4.1f}, {0, -1}},
                                                 {{10.2f, 4.1f}, {0, -1}}, {{10.7f, 4.1f}, {0, -1}}};

    f->PlayerCheck({1, 0});
    std::vector<Expected> right = {{{10.7f, 4.3f}, {1, 0}}, {{10.7f, 5.1f}, {1, 0}}, {{10.7f, 5.9f}, {1, 0}}};
    right.insert(right.end(), upperAndBelow.begin(), upperAndBelow.end());
    check(right);
    EXPECT_FLOAT_EQ(f->dir, 1);

    // Moving left the front edge is the left one, and the offset is not mirrored.
    f->PlayerCheck({-0.3f, 0});
    std::vector<Expected> left = {{{9.7f, 4.3f}, {-1, 0}}, {{9.7f, 5.1f}, {-1, 0}}, {{9.7f, 5.9f}, {-1, 0}}};
    left.insert(left.end(), upperAndBelow.begin(), upperAndBelow.end());
    check(left);
    EXPECT_FLOAT_EQ(f->dir, -1);

    // No input, no ray ahead.
    f->PlayerCheck({0, -2});
    check(upperAndBelow);
    EXPECT_FLOAT_EQ(f->dir, 1);
    EXPECT_FLOAT_EQ(f->delta_Y, -2);
}

TEST_F(Sensing, OnlyASolidFloorAheadBlocks) {
    struct Case {
        const char* layer;
        bool trigger;
        bool blocks;
        bool listed;  // the wall takes touches and the ray sees it
    };
    const Case cases[] = {
        {"Floor", false, true, true},  {"Floor", true, false, true},
        {"Enemy", false, false, true}, {"Trap", false, false, true},
        {"Items", true, false, true},  {"NoCollisionPlayer", false, false, false},
    };
    Build({0, 0}, {}, false);
    PlayerCheckPointManager* f = Feeler({0, 1}, kBox);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layer) + (c.trigger ? " trigger" : " solid"));
        // Front edge at x = 0.4; the wall starts 0.02 further on.
        engine::GameObject* wall = Solid("Wall", {0.92f, 1}, {1, 3}, Layer(c.layer), c.trigger);
        TouchRecorder* r = Recorder(wall, "Wall");
        f->PlayerCheck({1, 0});
        EXPECT_EQ(f->isCheckDirectionForward, c.blocks);
        EXPECT_EQ(r->Take(), c.listed ? (Strings{"ForwardEnter", "ForwardStay"}) : Strings{});
        rt->DestroyImmediate(wall);
        f->PlayerCheck({0, 0});  // forgets the destroyed wall without calling it
    }
}

TEST_F(Sensing, BelowAndAboveFlagsByGapLayerAndTrigger) {
    struct Case {
        const char* layer;
        bool trigger;
        float gap;
        bool touches;
    };
    const Case cases[] = {
        {"Floor", false, 0.04f, true},
        {"Floor", false, 0.06f, false},
        {"Enemy", false, 0.02f, true},
        {"Trap", false, 0.02f, true},
        {"Floor", true, 0.02f, false},
        {"Player", false, 0.02f, false},
        {"NoCollisionPlayer", false, 0.02f, false},
    };
    Build({0, 0}, {}, false);
    // Box from y = 0.2 to 1.8.
    PlayerCheckPointManager* f = Feeler({0, 1}, kBox);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layer) + (c.trigger ? " trigger " : " solid ") + std::to_string(c.gap));
        engine::GameObject* below =
            Solid("Below", {0, 0.2f - c.gap - 0.5f}, {4, 1}, Layer(c.layer), c.trigger);
        f->PlayerCheck({0, 0});
        EXPECT_EQ(f->isCheckDirectionBelow, c.touches);
        EXPECT_FALSE(f->isCheckDirectionUpper);
        rt->DestroyImmediate(below);

        engine::GameObject* above =
            Solid("Above", {0, 1.8f + c.gap + 0.5f}, {4, 1}, Layer(c.layer), c.trigger);
        f->PlayerCheck({0, 0});
        EXPECT_EQ(f->isCheckDirectionUpper, c.touches);
        EXPECT_FALSE(f->isCheckDirectionBelow);
        rt->DestroyImmediate(above);
    }
}

TEST_F(Sensing, ListDifferencesGiveEnterStayExitInPassOrder) {
    Build({0, 0}, {}, false);
    PlayerCheckPointManager* f = Feeler({0, 1}, kBox);
    Recorder(Solid("Wall", {0.92f, 1}, {1, 3}, Layer("Floor")), "W");
    Recorder(Solid("Ceiling", {0, 2.3f}, {4, 1}, Layer("Floor")), "C");
    TouchRecorder* floor = Recorder(Solid("Ground", {0, -0.3f}, {4, 1}, Layer("Floor")), "F");

    // Rising: the ceiling is touched, what is below is not listed.
    f->PlayerCheck({1, 0.5f});
    EXPECT_EQ(order, (Strings{"W:ForwardEnter", "W:ForwardStay", "C:UpperEnter", "C:UpperStay"}));
    order.clear();
    EXPECT_TRUE(f->isCheckDirectionForward);
    EXPECT_TRUE(f->isCheckDirectionUpper);
    EXPECT_TRUE(f->isCheckDirectionBelow);

    // Not rising any more: the ceiling gets its last stay and exit, the ground is entered. Three
    // rays see the ground and the wall; each is called once.
    f->PlayerCheck({1, 0});
    EXPECT_EQ(order, (Strings{"W:ForwardStay", "C:UpperStay", "C:UpperExit", "F:BelowEnter", "F:BelowStay"}));
    order.clear();

    // Input stops: the wall is left behind; the ground stays.
    f->PlayerCheck({0, 0});
    EXPECT_EQ(order, (Strings{"W:ForwardStay", "W:ForwardExit", "F:BelowStay"}));
    order.clear();

    // A deactivated object is no longer hit but is still told it was left.
    floor->Object().SetActive(false);
    f->PlayerCheck({0, 0});
    EXPECT_EQ(order, (Strings{"F:BelowStay", "F:BelowExit"}));
    order.clear();
    f->PlayerCheck({0, 0});
    EXPECT_TRUE(order.empty());
}

TEST_F(Sensing, DestroyedListedObjectIsSkipped) {
    Build({0, 0}, {}, false);
    PlayerCheckPointManager* f = Feeler({0, 1}, kBox);
    engine::GameObject* a = Solid("A", {-1, -0.3f}, {1.5f, 1}, Layer("Floor"));
    Recorder(a, "A");
    Recorder(Solid("B", {1, -0.3f}, {1.5f, 1}, Layer("Floor")), "B");
    f->PlayerCheck({0, 0});
    EXPECT_EQ(order, (Strings{"A:BelowEnter", "A:BelowStay", "B:BelowEnter", "B:BelowStay"}));
    order.clear();
    rt->DestroyImmediate(a);
    f->PlayerCheck({0, 0});
    EXPECT_EQ(order, (Strings{"B:BelowStay"}));
}

TEST_F(Sensing, RunningIntoAWallHandsItTheForwardDamage) {
    TouchRecorder* wall = nullptr;
    Build({0, 0}, [&](engine::SceneBuilder& b) {
        Floor(b);
        // Its face 0.02 ahead of the hero's box, within the feelers' reach.
        wall = Box(b, "Wall", {0.92f, 1.5f}, {1, 3}, Layer("Floor"))->AddComponent<TouchRecorder>();
    });
    StartPlay();
    ASSERT_TRUE(FramesUntil([&] { return State() == PlayerState::Idle; }, 1));
    wall->Take();
    wall->damages.clear();
    hero.action->ControlPlayer_eventButtonEventMove({500, 0});
    OneStep();
    OneStep();
    EXPECT_EQ(wall->Take(), (Strings{"ForwardEnter", "ForwardStay", "ForwardStay"}));
    // damageCollisionForward; the other sides hand over 1, 3 and 4.
    EXPECT_EQ(wall->damages, (std::vector<float>{2, 2, 2}));
}

TEST_F(Sensing, StandingJumpingAndLandingOnAPlatform) {
    TouchRecorder* platform = nullptr;
    Build({0, 0}, [&](engine::SceneBuilder& b) {
        engine::GameObject* p = Box(b, "Platform", {0, -0.5f}, {6, 1}, Layer("Floor"));
        platform = p->AddComponent<TouchRecorder>();
    });
    StartPlay();
    Frames(30);
    ASSERT_TRUE(hero.sensing->isCheckDirectionBelow);
    EXPECT_EQ(State(), PlayerState::Idle);
    Strings calls = platform->Take();
    // The feet find the platform in the step's sensing, the body's contact follows from the world
    // step; afterwards a stay in every step, and each enter only once.
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[0], "BelowEnter");
    EXPECT_EQ(calls[1], "BelowStay");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "BelowEnter"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "ColliderEnter"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "BelowStay"), static_cast<long>(calls.size()) - 2);
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(platform->damages[i], calls[i] == "ColliderEnter" ? 1 : 4)
            << calls[i];  // damageCollision, -Below
    }

    // The step of the jump already rises: one last stay, then exit, though the feet still touch.
    // The body's contact ends in a later world step.
    hero.action->ControlPlayer_eventButonEventTap();
    ASSERT_EQ(State(), PlayerState::Jump);
    OneStep();
    EXPECT_EQ(platform->Take(), (Strings{"BelowStay", "BelowExit"}));
    OneStep();
    EXPECT_EQ(platform->Take(), (Strings{"ColliderExit"}));

    // Landing again enters again, and the state comes back to Idle.
    ASSERT_TRUE(FramesUntil([&] { return State() == PlayerState::Idle; }, 3));
    calls = platform->Take();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "BelowEnter"), calls.end());
}

}  // namespace
}  // namespace silkline
