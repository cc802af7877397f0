// The monkey, the flyer and the turret from the shipped templates on the real engine: the swing
// along its anchors and back, the flight along a path and its checkpoint restart, the turret's aim
// and the intervals of its shots.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "EnemyFixture.hpp"
#include "enemies/BulletEnemyDirection.hpp"
#include "enemies/CheckPointObjectActivitedEnemy.hpp"
#include "enemies/EnemyFly.hpp"
#include "enemies/EnemyMonkey.hpp"
#include "enemies/EnemyNoMoveAndAttackBullet.hpp"
#include "platform/physics/DistanceJoint.hpp"

namespace silkline {
namespace {

using EnemyState = EnemyManager::EnemyState;

// Plays three enemy kinds headless, with a fixture for each whose helper places a shipped template
// and wires it to objects made in the running scene. The tests build the arena, start play, place
// the enemy and then step frames. References and zones must be in place before the first step
// after placing, because that is when the enemy begins. Time is simulated, so waits can be worked
// out from speeds and distances.
class Swingers : public testing::EnemyFixture {
protected:
    // A row of three anchors 2.83 apart at y = 8 and a monkey on a vine of 2, 45 degrees left of
    // the first, so every swing reaches the next anchor.
    EnemyMonkey* Monkey() {
        engine::GameObject* row = rt->CreateObject("Row");
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* a = Place("templates/enemies/anchor.json", {10 + 2.83f * i, 8});
            a->name = "A" + std::to_string(i);
            a->SetParent(row);
        }
        // k is 2 times the sine of 45 degrees, about 1.41, which puts the monkey at (8.59, 6.59).
        // Swung to 45 degrees on the other side it is at x = 11.41, again 1.41 short of an anchor,
        // the one at 12.83. The spacing of 2.83 is 2k, so changing the vine or the angle means
        // changing the spacing too.
        const float k = 2 * std::sqrt(0.5f);
        engine::GameObject* m = Place("templates/enemies/swingtail.json", {10 - k, 8 - k});
        auto* monkey = m->GetComponent<EnemyMonkey>();
        // The parent row is assigned, not an anchor; the monkey finds the anchors among its
        // children.
        monkey->tfSetPoint = row;
        return monkey;
    }
    static std::string Current(const EnemyMonkey& m) {
        return m.tfSetPointCurrent.Get() != nullptr ? m.tfSetPointCurrent.Get()->name : "";
    }
};

TEST_F(Swingers, TheMonkeyGrabsEachAnchorInTurnAndReversesAtTheLast) {
    BuildArena({-40, 0});
    StartPlay();
    EnemyMonkey* m = Monkey();
    std::vector<std::string> held;
    std::string last;
    bool turned = false;
    // Ends at the fifth entry, or after 960 frames if the monkey gets stuck, so a failure shows
    // the partial list instead of hanging.
    for (int i = 0; i < 60 * 16 && held.size() < 5; ++i) {
        rt->Step();
        const std::string now = Current(*m);
        if (now != last) held.push_back(now);
        last = now;
        // Recorded after the anchor name, so a grab and a turn in the same step still read "A2",
        // "turn". The flag keeps the turn to one entry.
        if (!m->isMoveRight && !turned) {
            turned = true;
            held.push_back("turn");
            EXPECT_GT(m->GetTransform().LocalScale().x, 0);  // faces left now
        }
    }
    EXPECT_EQ(held, (std::vector<std::string>{"A0", "A1", "A2", "turn", "A1"}));
    // The vine points at the anchor held.
    const engine::Vec2 d =
        m->tfSetPointCurrent.Get()->transform.Position().XY() - m->GetTransform().Position().XY();
    const engine::Vec3 right = m->tfRope.Get()->transform.Right();
    // The cross product is zero when the two directions are parallel. It grows with the length of
    // d, so the tolerance is scaled by that length too, which allows a sine of 0.05, about 3
    // degrees.
    EXPECT_NEAR(right.x * d.y - right.y * d.x, 0, 0.05f * std::sqrt(d.x * d.x + d.y * d.y));
}

TEST_F(Swingers, AListedMonkeyHangsStillUntilItsZoneFires) {
    BuildArena({0, 0});
    StartPlay();
    EnemyMonkey* m = Monkey();
    engine::GameObject* zone = Solid("Zone", {0, 1}, {2, 4}, Layer("Default"), true);
    // Switched off while it is being set up, so the zone component does not start with an empty
    // list.
    zone->SetActive(false);
    zone->AddComponent<CheckPointObjectActivitedEnemy>()->listObjectActivited = {&m->Object()};
    zone->SetActive(true);  // created now: it tells the monkey before the monkey begins
    // The zone spans x from -1 to 1 and the hero was built at 0, inside it. He has to leave before
    // the first step or the zone would fire at once.
    hero.character->transform.SetPosition({-10, 1, 0});
    const engine::Vec3 at = m->GetTransform().Position();
    Seconds(2);
    EXPECT_EQ(m->enemyState, EnemyState::Idle);
    EXPECT_EQ(m->GetTransform().Position(), at);
    hero.character->transform.SetPosition({0, 1, 0});
    Seconds(1.5f);
    EXPECT_EQ(m->enemyState, EnemyState::Move);
    EXPECT_GT(m->GetTransform().Position().x, at.x + 0.5f);
}

TEST_F(Swingers, AKilledMonkeyLetsGoOfItsVineFallsAndIsGone) {
    BuildArena({-40, 0});
    StartPlay();
    EnemyMonkey* m = Monkey();
    Seconds(0.5f);
    // Called between steps, so the vine and joint checks that follow see what the hit itself does,
    // before a frame has run.
    m->ObjectDamage(nullptr, 100, {}, 0);
    EXPECT_FALSE(m->tfRope.Get()->ActiveSelf());
    EXPECT_FALSE(m->distanceJoint.Get()->Enabled());
    const float y = m->GetTransform().Position().y;
    Seconds(1);
    EXPECT_LT(m->GetTransform().Position().y, y - 2);
    // Together with the second above, 4.1 seconds have passed since the hit.
    Seconds(3.1f);
    EXPECT_FALSE(m->Object().ActiveSelf());
    EXPECT_EQ(Points(), 200);
}

class Flyers : public testing::EnemyFixture {
protected:
    // The points become children of the path in the order given, and that is the order of flight.
    // The flyer itself starts at its own place, not on the first point.
    EnemyFly* Flyer(engine::Vec2 at, std::vector<engine::Vec2> points) {
        engine::GameObject* path = rt->CreateObject("Path");
        for (std::size_t i = 0; i < points.size(); ++i) {
            rt->CreateObject("P" + std::to_string(i), path)
                ->transform.SetPosition({points[i].x, points[i].y, 0});
        }
        engine::GameObject* f = Place("templates/enemies/buzzwing.json", at);
        auto* fly = f->GetComponent<EnemyFly>();
        fly->objFilePathMove = path;
        return fly;
    }
};

TEST_F(Flyers, FlyThroughEveryPointAndLeaveAfterTheLast) {
    BuildArena({-40, 0});
    StartPlay();
    EnemyFly* f = Flyer({10, 5}, {{12, 5}, {12, 8}});
    Seconds(0.9f);
    // The first leg takes 0.8 seconds, so at 0.9 the flyer is already on the second.
    EXPECT_EQ(f->indexListPathMove, 1);  // 2 units at 2.5 a second
    // Exact because the second leg is vertical: an overshoot of the first point would show here.
    EXPECT_EQ(f->GetTransform().Position().x, 12);
    // The second leg is 3 units, 1.2 seconds, so the path ends at 2.0 seconds and the check comes
    // at 2.2.
    Seconds(1.3f);
    EXPECT_FALSE(f->Object().ActiveSelf());
}

TEST_F(Flyers, ARestartBringsBackOneThatFlewOffHealedButNotOneThatWasKilled) {
    BuildArena({-40, 0});
    StartPlay();
    EnemyFly* gone = Flyer({10, 5}, {{11, 5}});
    // The long second leg keeps this one in flight until 4 seconds, so at 1 second it is still
    // there to be killed and cannot have left by itself.
    EnemyFly* killed = Flyer({20, 5}, {{21, 5}, {30, 5}});
    Seconds(1);
    ASSERT_FALSE(gone->Object().ActiveSelf());
    killed->ObjectDamage(nullptr, 100, {}, 0);
    Seconds(5);
    ASSERT_FALSE(killed->Object().ActiveSelf());

    gone->ResetObject();
    killed->ResetObject();
    EXPECT_TRUE(gone->Object().ActiveSelf());
    // Back on the first point of the path, not at (10, 5) where it was placed.
    EXPECT_EQ(gone->GetTransform().Position(), (engine::Vec3{11, 5, 0}));
    EXPECT_EQ(gone->enemyState, EnemyState::Move);
    EXPECT_FALSE(killed->Object().ActiveSelf());

    // Wounded, then restarted: back at full health.
    gone->ObjectDamage(nullptr, 4, {}, 0);
    gone->ResetObject();
    EXPECT_EQ(gone->GetHp(), 10);
}

TEST_F(Flyers, OneListedByAZoneThatFiredStaysOnItsFirstPointAfterARestart) {
    BuildArena({0, 0});
    StartPlay();
    EnemyFly* f = Flyer({10, 5}, {{12, 5}, {14, 5}});
    // The zone spans x from 19 to 21, clear of the hero at 0.
    engine::GameObject* zone = Solid("Zone", {20, 1}, {2, 4}, Layer("Default"), true);
    zone->SetActive(false);
    zone->AddComponent<CheckPointObjectActivitedEnemy>()->listObjectActivited = {&f->Object()};
    zone->SetActive(true);
    Seconds(1);
    EXPECT_EQ(f->enemyState, EnemyState::Idle);
    EXPECT_EQ(f->GetTransform().Position().x, 10);
    hero.character->transform.SetPosition({20, 1, 0});
    // Half a second covers 1.25 units, to about x = 11.25. The flyer has not reached its first
    // point, so the 12 found at the end comes from the restart.
    Seconds(0.5f);
    EXPECT_EQ(f->enemyState, EnemyState::Move);
    f->ResetObject();
    EXPECT_EQ(f->enemyState, EnemyState::Idle);
    // The hero is still standing in the zone, yet the flyer must not set off again.
    Seconds(1);
    EXPECT_EQ(f->GetTransform().Position().x, 12);
}

class Turrets : public testing::EnemyFixture {
protected:
    EnemyNoMoveAndAttackBullet* Turret(float x, bool facingRight = false) {
        engine::GameObject* t = Place("templates/enemies/spitpod.json", {x, 0.75f});
        // The template faces left at a positive x scale; mirroring it makes it face right.
        if (facingRight) t->transform.SetLocalScale({-1, 1, 1});
        return t->GetComponent<EnemyNoMoveAndAttackBullet>();
    }
    // Every seed flying now.
    std::vector<BulletEnemyDirection*> Seeds() const { return rt->FindObjectsOfType<BulletEnemyDirection>(); }
};

TEST_F(Turrets, ANearHeroIsShotAtOnceThenAtIntervalsFromTheRange) {
    BuildArena({0, 0});
    StartPlay();
    hero.property->Hp = 100000;  // he takes every seed and stays on his feet
    hero.property->hpCurrent = 100000;
    EnemyNoMoveAndAttackBullet* t = Turret(5);
    t->forceCollisionBullet = 0;  // the seeds do not push him out of range
    rt->Step(2);
    EXPECT_EQ(t->enemyState, EnemyState::Attack);  // the first attempt comes in the first step
    std::vector<float> drawn;
    int attacks = 0;
    // The attack just checked is under way, so it is not counted in attacks, but its end does give
    // the first interval.
    bool wasAttacking = true;
    float firstSeedX = 0;
    for (int i = 0; i < 60 * 20; ++i) {
        rt->Step();
        const bool attacking = t->enemyState == EnemyState::Attack;
        if (attacking && !wasAttacking) ++attacks;
        // timeAttack is read in the frame an attack ends, when it holds the wait before the next
        // one.
        if (!attacking && wasAttacking) drawn.push_back(t->timeAttack);
        wasAttacking = attacking;
        for (BulletEnemyDirection* s : Seeds()) {
            if (firstSeedX == 0) firstSeedX = s->GetDirectionMove().x;
            EXPECT_LT(s->GetDirectionMove().x, 0);  // towards the hero, on its left
        }
    }
    // Fails if no seed was ever seen, since the value then stays 0; the check inside the loop
    // would pass without running.
    EXPECT_LT(firstSeedX, 0);
    EXPECT_GE(attacks, 4);
    for (float d : drawn) {
        EXPECT_GE(d, 1.5f);
        EXPECT_LE(d, 3.0f);
    }
}

TEST_F(Turrets, AFarHeroIsNeverShotAtButWatched) {
    BuildArena({0, 0});
    StartPlay();
    EnemyNoMoveAndAttackBullet* t = Turret(12, true);
    // This check and the next bracket the turn: it must come later than 1.5 seconds and no later
    // than 2.5.
    Seconds(1.5f);
    EXPECT_LT(t->GetTransform().LocalScale().x, 0);
    Seconds(1);
    EXPECT_GT(t->GetTransform().LocalScale().x, 0);  // turned to face him, on its left
    // By now 8.5 seconds have passed, well over the longest interval of 3, so a shot would have
    // come if the hero were in range.
    Seconds(6);
    EXPECT_EQ(t->enemyState, EnemyState::Idle);
    EXPECT_TRUE(Seeds().empty());
}

TEST_F(Turrets, AListedTurretWaitsForItsZone) {
    BuildArena({0, 0});
    StartPlay();
    // The same distance at which the near hero is shot at once, so it is the zone that holds the
    // turret back.
    EnemyNoMoveAndAttackBullet* t = Turret(5);
    engine::GameObject* zone = Solid("Zone", {-4, 1}, {2, 4}, Layer("Default"), true);
    zone->SetActive(false);
    zone->AddComponent<CheckPointObjectActivitedEnemy>()->listObjectActivited = {&t->Object()};
    zone->SetActive(true);
    Seconds(3);
    EXPECT_EQ(t->enemyState, EnemyState::Idle);
    EXPECT_TRUE(Seeds().empty());
    // Entering the zone takes the hero to 9 units from the turret, which is still within its
    // range.
    hero.character->transform.SetPosition({-4, 1, 0});
    Seconds(0.2f);
    EXPECT_EQ(t->enemyState, EnemyState::Attack);
}

}  // namespace
}  // namespace silkline
