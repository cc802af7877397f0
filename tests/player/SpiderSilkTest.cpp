// The silk line: flying to the end of its reach, gripping a wall and pulling the hero, the time
// limit, what the tip strikes on its way, a grip in the ground under the hero's feet, and how the
// line looks while it flies, grips or misses.
#include <gtest/gtest.h>

#include "HeroFixture.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace silkline {
namespace {

using testing::DamageRecorder;
using testing::TouchRecorder;

class Silk : public testing::HeroFixture {
protected:
    void Stand(std::function<void(engine::SceneBuilder&)> extra = {}) {
        Build({0, 0}, [&](engine::SceneBuilder& b) {
            Floor(b);
            if (extra) extra(b);
        });
        StartPlay();
        ASSERT_TRUE(FramesUntil([&] { return State() == PlayerState::Idle; }, 1));
    }
    // Hanging in the air without gravity, so the state after the line is plain to see.
    void Float(std::function<void(engine::SceneBuilder&)> extra = {}) {
        Build({0, 4}, extra);
        StartPlay();
        hero.body->gravityScale = 0;
        OneStep();
        ASSERT_EQ(State(), PlayerState::Jump);
    }
    void Launch(engine::Vec2 swipe) {
        hero.action->ControlPlayer_eventButtonEventLaunchSpiderSilk(swipe);
        ASSERT_EQ(State(), PlayerState::HangSilk);
    }
    engine::Vec2 TipAt() const { return hero.silk->GetTransform().Position().XY(); }
    engine::Vec2 ShootPoint() const { return hero.pointShoot->transform.Position().XY(); }
};

TEST_F(Silk, OpenSkyFliesItsReachAndEnds) {
    Float();
    const engine::Vec2 from = ShootPoint();
    Launch({30, 40});
    EXPECT_FALSE(hero.silk->isSilkGrip);
    EXPECT_NEAR(hero.silk->localMoveTarget.x, from.x + 6, 1e-4f);
    EXPECT_NEAR(hero.silk->localMoveTarget.y, from.y + 8, 1e-4f);
    EXPECT_FLOAT_EQ(Anim().GetFloat("spiderSilk"), 1);
    EXPECT_EQ(TipAt(), from);

    // 10 units at 30 per second: 17 steps; still flying before.
    for (int i = 0; i < 16; ++i) OneStep();
    EXPECT_EQ(State(), PlayerState::HangSilk);
    EXPECT_TRUE(hero.silk->isSpiderSilkMove);
    const engine::Vec2 tip = TipAt();
    EXPECT_NEAR(engine::Vec2::Distance(tip, from), 16 * 0.6f, 1e-3f);
    OneStep();
    EXPECT_EQ(State(), PlayerState::Jump);
    EXPECT_FALSE(hero.silk->Object().ActiveSelf());
}

TEST_F(Silk, GripsAFloorWallAndPullsTheHeroThere) {
    Stand([&](engine::SceneBuilder& b) { Box(b, "Wall", {4.5f + 0.3f, 2}, {1, 4}, Layer("Floor")); });
    const engine::Vec2 from = ShootPoint();
    Launch({100, 0});
    ASSERT_TRUE(hero.silk->isSilkGrip);
    EXPECT_NEAR(hero.silk->localMoveTarget.x, 4.3f, 1e-3f);
    EXPECT_NEAR(hero.silk->localMoveTarget.y, from.y, 1e-3f);
    EXPECT_FLOAT_EQ(Anim().GetFloat("spiderSilk"), -1);  // shot level: not upward

    ASSERT_TRUE(FramesUntil([&] { return !hero.silk->isSpiderSilkMove; }, 1));
    EXPECT_EQ(TipAt(), hero.silk->localMoveTarget);
    ASSERT_EQ(State(), PlayerState::HangSilk);
    // The grip point is above the hero's centre (the shoot point sits at chest height).
    EXPECT_FLOAT_EQ(Anim().GetFloat("spiderSilk"), 2);
    EXPECT_TRUE(Anim().GetBool("isSpiderSilk"));
    EXPECT_FALSE(Anim().GetBool("isAction"));

    // The pull ends in the first step that brings the hero within 0.5 of the grip, not before
    // and not later: each step closes 12 x 0.02 = 0.24.
    float lastDistance = engine::Vec2::Distance(HeroAt().XY(), hero.silk->localMoveTarget);
    float distanceBefore = lastDistance;
    for (int i = 0; i < 125 && State() == PlayerState::HangSilk; ++i) {
        distanceBefore = lastDistance;
        OneStep();
        lastDistance = engine::Vec2::Distance(HeroAt().XY(), hero.silk->localMoveTarget);
    }
    EXPECT_EQ(State(), PlayerState::Jump);
    EXPECT_LT(lastDistance, 0.5f);
    EXPECT_GE(distanceBefore, 0.5f);
    EXPECT_FALSE(hero.silk->Object().ActiveSelf());
    EXPECT_LT(hero.silk->timeHangSilk, 2.5f);
}

TEST_F(Silk, GripBelowTheHeroHangsDownwards) {
    Float([&](engine::SceneBuilder& b) { Box(b, "Ledge", {6, -2}, {6, 1}, Layer("Floor")); });
    Launch({100, -100});
    EXPECT_FLOAT_EQ(Anim().GetFloat("spiderSilk"), -1);
    ASSERT_TRUE(hero.silk->isSilkGrip);
    ASSERT_TRUE(FramesUntil([&] { return !hero.silk->isSpiderSilkMove; }, 1));
    EXPECT_FLOAT_EQ(Anim().GetFloat("spiderSilk"), -2);
}

TEST_F(Silk, APullThatTakesTooLongEndsAtTwoAndAHalfSeconds) {
    Float([&](engine::SceneBuilder& b) { Box(b, "Wall", {9.5f, 6}, {1, 4}, Layer("Floor")); });
    hero.silk->speedMoveAstringent = 1;
    Launch({100, 0});
    ASSERT_TRUE(hero.silk->isSilkGrip);
    // 125 steps of 0.02 s make 2.5 s; the line goes in the step that passes it.
    for (int i = 0; i < 125; ++i) OneStep();
    EXPECT_EQ(State(), PlayerState::HangSilk);
    OneStep();
    EXPECT_EQ(State(), PlayerState::Jump);
    EXPECT_GT(hero.silk->timeHangSilk, 2.5f);
    EXPECT_GT(engine::Vec2::Distance(HeroAt().XY(), hero.silk->localMoveTarget), 0.5f);
}

TEST_F(Silk, ADownwardSwipeOnFlatGroundGripsAndLetsGoAtOnce) {
    Stand();
    SpawnSoundManager();
    const float y0 = HeroAt().y;
    const std::size_t sounds = engine::RecordedSounds(*rt).size();
    Launch({0, -100});
    ASSERT_TRUE(hero.silk->isSilkGrip);
    // The tip reaches the ground in three steps (1.25 units at 0.6 a step) and the line lets go
    // in the next: pulling further could only press the hero into the floor until the time ran
    // out.
    ASSERT_TRUE(FramesUntil([&] { return State() != PlayerState::HangSilk; }, 0.2f));
    EXPECT_LT(hero.silk->timeHangSilk, 0.1f);
    EXPECT_TRUE(Played("sounds/silk_grip.wav", sounds));
    EXPECT_FALSE(hero.silk->Object().ActiveSelf());
    ASSERT_TRUE(FramesUntil([&] { return State() == PlayerState::Idle; }, 0.5f));
    Frames(10);
    EXPECT_NEAR(HeroAt().y, y0, 0.01f);  // standing where it stood, not sunk into the ground

    // The hero answers the next gesture at once.
    hero.action->ControlPlayer_eventButonEventTap();
    Frames(10);
    EXPECT_GT(HeroAt().y, y0 + 0.5f);
}

TEST_F(Silk, APullTowardsALedgeBelowEndsWhenTheFeetLandOnIt) {
    Float([&](engine::SceneBuilder& b) { Box(b, "Ledge", {6, -2}, {6, 1}, Layer("Floor")); });
    hero.body->gravityScale = 2;
    Launch({100, -100});
    ASSERT_TRUE(FramesUntil([&] { return State() != PlayerState::HangSilk; }, 1.5f));
    EXPECT_LT(hero.silk->timeHangSilk, 1.0f);
    EXPECT_TRUE(hero.sensing->isCheckDirectionBelow);
}

TEST_F(Silk, TheLineRunsFromTheHandWithTheHookAlongItAndAMissFades) {
    Float();
    engine::LineRenderer* line = hero.silk->lineRenderer.Get();
    engine::GameObject* hook = hero.silk->tfHook.Get();
    ASSERT_NE(line, nullptr);
    ASSERT_NE(hook, nullptr);
    Launch({30, 40});
    const float firstAlpha = line->color.a;
    float lastAlpha = firstAlpha;
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        Frames(1);
        ASSERT_EQ(State(), PlayerState::HangSilk);
        // Drawn from the hand in the frame it is seen, not one physics step behind the tip.
        EXPECT_LT(engine::Vec2::Distance(line->WorldPoint(0), ShootPoint()), 1e-4f);
        EXPECT_LT(engine::Vec2::Distance(line->WorldPoint(1), TipAt()), 1e-4f);
        const engine::Vec3 right = hook->transform.Right();
        EXPECT_NEAR(right.x, 0.6f, 1e-3f);
        EXPECT_NEAR(right.y, 0.8f, 1e-3f);
        // A miss: thinner than a gripping line and fading as it flies out.
        EXPECT_FLOAT_EQ(line->width, hero.silk->widthSilkMiss);
        EXPECT_LE(line->color.a, lastAlpha);
        lastAlpha = line->color.a;
    }
    EXPECT_LT(lastAlpha, firstAlpha - 0.2f);
}

TEST_F(Silk, AGripLooksAndSoundsLikeOne) {
    Stand([&](engine::SceneBuilder& b) { Box(b, "Wall", {4.8f, 2}, {1, 4}, Layer("Floor")); });
    engine::LineRenderer* line = hero.silk->lineRenderer.Get();
    engine::GameObject* burst = hero.silk->objBurst.Get();
    ASSERT_NE(burst, nullptr);
    SpawnSoundManager();
    const float gripWidth = line->width;
    ASSERT_GT(gripWidth, hero.silk->widthSilkMiss);
    ASSERT_GT(line->outlineWidth, 0);
    const std::size_t sounds = engine::RecordedSounds(*rt).size();

    // A miss first, so the grip after it must bring its own look back.
    hero.action->ControlPlayer_eventButtonEventLaunchSpiderSilk({0, 100});
    ASSERT_TRUE(FramesUntil([&] { return State() != PlayerState::HangSilk; }, 1));
    ASSERT_TRUE(FramesUntil([&] { return State() == PlayerState::Idle; }, 2));
    EXPECT_FALSE(Played("sounds/silk_grip.wav", sounds));

    Launch({100, 0});
    EXPECT_FALSE(burst->ActiveSelf());
    ASSERT_TRUE(FramesUntil([&] { return !hero.silk->isSpiderSilkMove; }, 1));
    EXPECT_TRUE(Played("sounds/silk_grip.wav", sounds));
    EXPECT_TRUE(burst->ActiveSelf());
    EXPECT_LT(engine::Vec2::Distance(burst->transform.Position().XY(), hero.silk->localMoveTarget), 1e-4f);
    Frames(1);
    EXPECT_FLOAT_EQ(line->width, gripWidth);
    EXPECT_FLOAT_EQ(line->color.a, 1);
    // The burst is brief: gone well before the pull is over.
    Frames(static_cast<int>(SpiderSilk::kTimeBurst / rt->headlessFrameTime) + 2);
    EXPECT_FALSE(burst->ActiveSelf());
}

TEST_F(Silk, FrozenOutsidePlay) {
    Stand();
    Launch({0, 100});
    OneStep();
    const engine::Vec2 tip = TipAt();
    const float t = hero.silk->timeHangSilk;
    SetStatus(GameStatus::Pause);
    Frames(60);
    EXPECT_EQ(TipAt(), tip);
    EXPECT_FLOAT_EQ(hero.silk->timeHangSilk, t);
    EXPECT_EQ(State(), PlayerState::HangSilk);
}

TEST_F(Silk, WhatTheTipMeetsOnItsWay) {
    struct Case {
        const char* name;
        const char* layer;
        bool trigger;
        bool damageable;
        bool endsLine;
    };
    const Case cases[] = {
        {"an enemy is struck and the line ends", "Enemy", false, true, true},
        {"a trap that cannot be hurt ends the line", "Trap", false, false, true},
        {"a trap that can be hurt is struck", "Trap", true, true, true},
        {"a coin lets the tip pass", "Items", true, false, false},
        {"the hero's own things are ignored", "Player", true, true, false},
    };
    Stand();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* thing = rt->CreateObject("Thing");
        thing->layer = Layer(c.layer);
        thing->transform.SetPosition({3, 1.2f, 0});
        auto* box = thing->AddComponent<engine::BoxCollider>();
        box->size = {0.6f, 0.6f};
        box->trigger = c.trigger;
        if (c.damageable) thing->AddComponent<testing::DamageRecorder>();
        OneStep();
        SetState(PlayerState::Idle);
        const float x0 = ShootPoint().x;
        Launch({100, 0});
        // Surfaces other than "Floor" are never gripped.
        EXPECT_FALSE(hero.silk->isSilkGrip);
        // The tip reaches the thing (2.7 units ahead) within 6 steps at 30 per second.
        for (int i = 0; i < 7; ++i) OneStep();
        EXPECT_EQ(State() == PlayerState::HangSilk, !c.endsLine);
        if (auto* r = thing->GetComponent<testing::DamageRecorder>()) {
            const bool struck = std::string(c.layer) != "Player";
            EXPECT_EQ(r->hits, struck ? 1 : 0);
            if (struck) {
                EXPECT_FLOAT_EQ(r->lastDamage, 10);
                EXPECT_FLOAT_EQ(r->lastForce, 0);
                EXPECT_EQ(r->lastDealer.Get(), &hero.silk->Object());
                EXPECT_LT(r->lastDirection.x, 0);  // from the thing back towards the tip
                EXPECT_NEAR(r->lastDirection.Length(), 1, 1e-4f);
            }
        }
        if (!c.endsLine) {
            EXPECT_GT(TipAt().x, x0 + 3.5f);
        }
        hero.silk->EndEventShootSpriderSilk();
        rt->DestroyImmediate(thing);
    }
}

}  // namespace
}  // namespace silkline
