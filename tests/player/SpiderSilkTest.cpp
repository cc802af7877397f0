// The silk line: flying to the end of its reach, gripping a wall and pulling the hero, the time
// limit, and what the tip strikes on its way.
#include <gtest/gtest.h>

#include "HeroFixture.hpp"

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
