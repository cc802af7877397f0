// Enemy bullets on the real engine, from the shipped seed template: the straight flight, the
// lifetimes (its own and the base's), the one hit on the hero and the terrain that stops them.
#include <gtest/gtest.h>

#include "EnemyFixture.hpp"
#include "enemies/BulletEnemyDirection.hpp"

namespace silkline {
namespace {

constexpr const char* kSeed = "templates/enemies/bullet_seed.json";

class Bullets : public testing::EnemyFixture {
protected:
    // Fires one seed from the point, as a turret does.
    BulletEnemyDirection* Fire(engine::Vec2 at, engine::Vec2 direction, float speed = 5, float damage = 15,
                               float force = 200) {
        std::vector<std::string> errors;
        engine::GameObject* t = engine::LoadTemplateFile(*rt, kSeed, errors);
        EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
        BulletTemplate seed{t};
        auto* b = BulletEnemyManager::Shoot(seed, at, direction, HeroAt().XY(), speed, damage, force);
        auto* straight = dynamic_cast<BulletEnemyDirection*>(b);
        EXPECT_NE(straight, nullptr);
        handle = straight != nullptr ? &straight->Object() : nullptr;
        return straight;
    }
    bool Gone() const { return handle.IsEmpty(); }
    engine::Handle<engine::GameObject> handle;
};

TEST_F(Bullets, FlyStraightFacingTheFlightAndBurstAfterTheirLifeOfPlay) {
    BuildArena({-20, 0});
    StartPlay();
    BulletEnemyDirection* b = Fire({0, 3}, {1, 0}, 5);
    EXPECT_LT(b->Object().transform.LocalScale().x, 0);  // the art faces left; this one flies right
    Seconds(1);
    const float x = b->Object().transform.Position().x;
    EXPECT_NEAR(x, 5, 0.15f);
    EXPECT_FLOAT_EQ(b->Object().transform.Position().y, 3);
    // A pause neither moves nor ages it.
    SetStatus(GameStatus::Pause);
    Seconds(5);
    ASSERT_FALSE(Gone());
    EXPECT_FLOAT_EQ(b->Object().transform.Position().x, x);
    SetStatus(GameStatus::Playing);
    Seconds(0.9f);
    EXPECT_FALSE(Gone());
    Seconds(0.2f);
    EXPECT_TRUE(Gone());
}

TEST_F(Bullets, TheBaseRemovesAnyBulletAfterTenSecondsOfPlay) {
    BuildArena({-20, 0});
    StartPlay();
    BulletEnemyDirection* b = Fire({0, 30}, {0, 0});
    b->timeLife = 100;
    Seconds(9.8f);
    EXPECT_FALSE(Gone());
    Seconds(0.4f);
    EXPECT_TRUE(Gone());
}

TEST_F(Bullets, HitTheHerosBodyOncePushingHimAwayFromTheirSide) {
    struct Case {
        float fromX;
        float push;  // the sign of the hero's push
    };
    for (const Case& c : {Case{3, -1}, Case{-3, 1}}) {
        SCOPED_TRACE(c.fromX);
        BuildArena({0, 0});
        StartPlay();
        rt->Step(3);
        const float hp = hero.property->hpCurrent;
        Fire({c.fromX, 1}, {-c.fromX / 3, 0}, 8, 15, 200);
        ASSERT_TRUE(FramesUntil([&] { return Gone(); }, 1.0f));
        EXPECT_FLOAT_EQ(hero.property->hpCurrent, hp - 15);
        EXPECT_GT(hero.body->velocity.x * c.push, 0);
        rt->Step(10);
        EXPECT_FLOAT_EQ(hero.property->hpCurrent, hp - 15);
    }
}

TEST_F(Bullets, StopAtTriggerTerrainAndPassSolidTerrain) {
    struct Case {
        const char* layer;
        bool trigger;
        bool stops;
    };
    const std::vector<Case> cases = {
        {"Floor", true, true}, {"Trap", true, true}, {"Floor", false, false}, {"Items", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layer) + (c.trigger ? " trigger" : " solid"));
        BuildArena({-20, 0});
        StartPlay();
        Solid("Block", {4, 3}, {1, 1}, Layer(c.layer), c.trigger);
        Fire({0, 3}, {1, 0}, 8);
        Seconds(1.2f);  // well past the block, inside the bullet's life
        EXPECT_EQ(Gone(), c.stops);
    }
}

}  // namespace
}  // namespace silkline
