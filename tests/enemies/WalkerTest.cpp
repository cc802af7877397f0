// The walkers from the shipped templates on the real engine: the patrol turning at ledges, walls and
// limits, the one-way walk, the ordered walk, the bite, the stomp and the spines.
#include <gtest/gtest.h>

#include <algorithm>

#include "EnemyFixture.hpp"
#include "enemies/AIEnemyMoveLand.hpp"
#include "enemies/EnemyMoveLandNoAttack.hpp"
#include "enemies/EnemyMoveLandNoDamageHeader.hpp"

namespace silkline {
namespace {

using EnemyState = EnemyManager::EnemyState;

constexpr const char* kSnapper = "templates/enemies/snapper.json";
constexpr const char* kThornback = "templates/enemies/thornback.json";
// A walker's origin stands this high over the ground it walks on.
constexpr float kWalkerHeight = 0.47f;

class Walkers : public testing::EnemyFixture {
protected:
    // A walker from a template on the floor at x, walking between the limits.
    engine::GameObject* Walker(const char* templateFile, float x, float left, float right, bool movingRight,
                               bool loop = true) {
        engine::GameObject* w = Place(templateFile, {x, kWalkerHeight});
        auto* brain = w->GetComponent<AIEnemyMoveLand>();
        brain->tfLimitLeft = Marker("Left", left);
        brain->tfLimitRight = Marker("Right", right);
        brain->isMoveRight = movingRight;
        brain->isLoop = loop;
        return w;
    }
    engine::GameObject* Marker(const std::string& name, float x) {
        engine::GameObject* m = rt->CreateObject(name);
        m->transform.SetPosition({x, 0, 0});
        return m;
    }
    static float X(const engine::GameObject* o) { return o->transform.Position().x; }
    static AIEnemyMoveLand& Brain(engine::GameObject* w) { return *w->GetComponent<AIEnemyMoveLand>(); }
    static EnemyManager& Enemy(engine::GameObject* w) { return *w->GetComponent<EnemyManager>(); }
    // Plays seconds of frames, keeping the smallest and largest x the walker reached.
    void Track(engine::GameObject* w, float seconds, float& lo, float& hi) {
        const int frames = static_cast<int>(seconds / rt->headlessFrameTime);
        for (int i = 0; i < frames; ++i) {
            rt->Step();
            lo = std::min(lo, X(w));
            hi = std::max(hi, X(w));
        }
    }
};

TEST_F(Walkers, APatrolTurnsAtTheLedgeWithoutSteppingOverAndExactlyAtItsLimit) {
    BuildArena({-40, 0});
    StartPlay();
    // The floor ends at x = 50; the right limit lies beyond it.
    engine::GameObject* w = Walker(kSnapper, 47, 40, 60, true);
    float lo = 47;
    float hi = 47;
    Track(w, 10, lo, hi);
    EXPECT_LT(hi, 50);
    EXPECT_GT(hi, 49);
    EXPECT_EQ(lo, 40);  // turned on the limit itself
    EXPECT_TRUE(Brain(w).isMoveRight);
    EXPECT_LT(w->transform.LocalScale().x, 0);  // faces right again
    EXPECT_EQ(Enemy(w).enemyState, EnemyState::Move);
}

TEST_F(Walkers, APatrolTurnsAtAWall) {
    BuildArena({-40, 0});
    StartPlay();
    Solid("Wall", {43, 1}, {0.5f, 2}, Layer("Floor"));
    engine::GameObject* w = Walker(kThornback, 46, 30, 48, false);
    float lo = 46;
    float hi = 46;
    Track(w, 8, lo, hi);
    EXPECT_GT(lo, 43.25f + 0.45f);
    EXPECT_EQ(hi, 48);
}

TEST_F(Walkers, AOneWayWalkWaitsAtAWallThenWalksOnToItsLimitAndStays) {
    BuildArena({-40, 0});
    StartPlay();
    engine::GameObject* wall = Solid("Wall", {46.5f, 1}, {0.5f, 2}, Layer("Floor"));
    engine::GameObject* w = Walker(kSnapper, 44, 40, 48, true, false);
    Seconds(3);
    const float waiting = X(w);
    EXPECT_LT(waiting, 46.5f);
    Seconds(1);
    EXPECT_EQ(X(w), waiting);
    EXPECT_TRUE(Brain(w).isMoveRight);  // no turning on a one-way walk
    wall->SetActive(false);
    Seconds(4);
    EXPECT_EQ(X(w), 48);
    EXPECT_EQ(Enemy(w).enemyState, EnemyState::Idle);
    Seconds(1);
    EXPECT_EQ(X(w), 48);
}

TEST_F(Walkers, AnOrderedWalkGoesOverTheLedgeToItsTargetThenTakesItsExitState) {
    BuildArena({-40, 0});
    StartPlay();
    engine::GameObject* w = Walker(kSnapper, 47, 40, 48, true);
    Seconds(0.2f);
    Enemy(w).ChangeLocalTarget({40, 5}, EnemyState::Idle, EnemyState::Attack);  // not a walk: ignored
    EXPECT_FALSE(Brain(w).isMoveFollow);
    Enemy(w).ChangeLocalTarget({52, 5}, EnemyState::Move, EnemyState::Idle);
    EXPECT_TRUE(Brain(w).isMoveRight);
    float lo = X(w);
    float hi = X(w);
    Track(w, 4, lo, hi);
    EXPECT_EQ(hi, 52);
    EXPECT_EQ(Enemy(w).enemyState, EnemyState::Idle);
}

TEST_F(Walkers, ABiteFromTheFrontHurtsAndPushesTheHeroAndTheWalkerTurnsInTheSameStep) {
    BuildArena({0, 0});
    StartPlay();
    engine::GameObject* w = Walker(kSnapper, 3, -10, 10, false);
    const float hp = hero.property->hpCurrent;
    ASSERT_TRUE(FramesUntil([&] { return hero.property->hpCurrent < hp; }, 4));
    EXPECT_FLOAT_EQ(hero.property->hpCurrent, hp - 15);
    EXPECT_TRUE(Brain(w).isMoveRight);
    // Pushed along the walker's facing then (left) with its force.
    EXPECT_NEAR(hero.body->velocity.x, -350 * 0.02f, 0.5f);
    const float bitten = X(w);
    Seconds(1);
    EXPECT_GT(X(w), bitten);
}

TEST_F(Walkers, AStompKillsTheSnapperAndBouncesTheHeroButNotTheThornback) {
    struct Case {
        const char* templateFile;
        bool dies;
        bool hurtsHero;
    };
    for (const Case& c : {Case{kSnapper, true, false}, Case{kThornback, false, true}}) {
        SCOPED_TRACE(c.templateFile);
        BuildArena({5, 2.5f});
        hero.property->damageCollisionBelow = 10;  // a stomp as the shipped hero deals it
        StartPlay();
        engine::GameObject* w = Walker(c.templateFile, 5, 5, 5, false);
        Brain(w).speedMove = 0;
        const float hp = hero.property->hpCurrent;
        const float enemyHp = Enemy(w).GetHp();
        ASSERT_TRUE(FramesUntil(
            [&] { return Enemy(w).enemyState == EnemyState::Died || hero.property->hpCurrent < hp; }, 2));
        if (c.dies) {
            EXPECT_EQ(Enemy(w).enemyState, EnemyState::Died);
            EXPECT_EQ(Points(), 100);
            EXPECT_GT(hero.body->velocity.y, 0);
            EXPECT_FLOAT_EQ(hero.property->hpCurrent, hp);
        } else {
            EXPECT_EQ(Enemy(w).GetHp(), enemyHp);
            EXPECT_EQ(Points(), 0);
            EXPECT_FLOAT_EQ(hero.property->hpCurrent, hp - 20);
        }
    }
}

TEST_F(Walkers, TheThornbackHurtsOnATouchFromBehindAndWalksOn) {
    BuildArena({0, 0});
    StartPlay();
    // It walks right, away from the hero... who runs into its back.
    engine::GameObject* w = Walker(kThornback, 2, -10, 10, true);
    Brain(w).speedMove = 0.1f;
    const float hp = hero.property->hpCurrent;
    rt->Step(5);  // the hero stands before he runs
    hero.action->ControlPlayer_eventButtonEventMove({400, 0});
    bool hurt = FramesUntil([&] { return hero.property->hpCurrent < hp; }, 3);
    ASSERT_TRUE(hurt);
    EXPECT_FLOAT_EQ(hero.property->hpCurrent, hp - 20);
    EXPECT_TRUE(Brain(w).isMoveRight);
}

TEST_F(Walkers, TheDeadFallThroughTheHeroAndAreGoneFourSecondsLater) {
    BuildArena({-40, 0});
    StartPlay();
    engine::GameObject* w = Walker(kSnapper, 10, 5, 15, true);
    const std::size_t mark = SoundMark();
    Enemy(w).ObjectDamage(hero.character, 4, {}, 0);
    rt->Step();
    EXPECT_TRUE(Played("sounds/enemy_hit.wav", mark));
    EXPECT_EQ(Enemy(w).enemyState, EnemyState::Move);
    Enemy(w).ObjectDamage(hero.character, 10, {}, 0);
    EXPECT_TRUE(Played("sounds/enemy_die.wav", mark));
    EXPECT_EQ(w->layer, Layer("NoCollisionPlayer"));
    EXPECT_TRUE(w->GetComponent<engine::RigidBody>()->IsDynamic());
    const float x = X(w);
    Seconds(3.9f);
    EXPECT_TRUE(w->ActiveSelf());
    EXPECT_EQ(X(w), x);  // the brain no longer walks it
    Seconds(0.2f);
    EXPECT_FALSE(w->ActiveSelf());
}

}  // namespace
}  // namespace silkline
