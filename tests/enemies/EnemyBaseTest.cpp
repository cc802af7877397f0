// The enemy base on the real engine: health, wounds and the one reward of a death, the ordered-walk
// event, the edge and wall probes and the activation zone.
#include <gtest/gtest.h>

#include <vector>

#include "EnemyFixture.hpp"
#include "enemies/CheckPointObjectActivitedEnemy.hpp"
#include "enemies/EnemyCheckPointManager.hpp"
#include "platform/base/Log.hpp"
#include "platform/physics/RigidBody.hpp"

namespace silkline {
namespace {

using EnemyState = EnemyManager::EnemyState;

// The least an enemy can be: it keeps the activation contract, counts its wounds and dies the
// shared way.
class Dummy final : public EnemyManager {
public:
    bool isActiCheckPoint = false;
    bool begunAsleep = false;
    int wounds = 0;
    float timeDieCurrent = 0;

    void NotificationPointAcitivited() override { isActiCheckPoint = true; }
    void ObjectActivited() override { enemyState = EnemyState::Move; }
    void SetHp(float hp) { Hp = hp; }

protected:
    void OnBegin() override {
        EnemyManager::OnBegin();
        begunAsleep = isActiCheckPoint;
        if (!isActiCheckPoint) enemyState = EnemyState::Move;
    }
    void OnPhysicsStep() override {
        if (Playing() && enemyState == EnemyState::Died) StepDeathTimer(timeDieCurrent);
    }
    void Wounded() override { ++wounds; }
    void Died() override { BeginDeath(DeathFall::Gravity, {}); }
};

class EnemyBase : public testing::EnemyFixture {
protected:
    Dummy* MakeDummy(engine::SceneBuilder& b, const std::string& name, float x, float hp = 10) {
        engine::GameObject* o = b.Create(name);
        o->layer = Layer("Enemy");
        o->transform.SetPosition({x, 0.5f, 0});
        auto* body = o->AddComponent<engine::RigidBody>();
        body->bodyType = engine::BodyType::Kinematic;
        body->gravityScale = 0;
        o->AddComponent<engine::BoxCollider>();
        auto* d = o->AddComponent<Dummy>();
        d->SetHp(hp);
        return d;
    }
};

TEST_F(EnemyBase, WoundsUntilHealthRunsOutThenPaysOnceAndIgnoresMore) {
    struct Case {
        float hp;
        std::vector<float> hits;
        int wounds;     // wounds before the death
        int deadAtHit;  // the hit (from 1) that kills, 0 for none
    };
    const std::vector<Case> cases = {
        {10, {4, 4, 4, 4}, 2, 3},  // the fourth hit lands on a dead enemy
        {0, {0}, 0, 1},            // untuned: the first hit kills, even a hit of nothing
        {5, {0, 0}, 2, 0},         // hits of nothing still hurt a living enemy
        {6, {6}, 0, 1},            // exactly to zero is a death
    };
    for (const Case& c : cases) {
        Dummy* d = nullptr;
        BuildArena({-20, 0}, [&](engine::SceneBuilder& b) { d = MakeDummy(b, "Dummy", 5, c.hp); });
        StartPlay();
        rt->Step();
        int diedAt = 0;
        for (std::size_t i = 0; i < c.hits.size(); ++i) {
            d->ObjectDamage(hero.character, c.hits[i], {1, 0}, 100);
            if (diedAt == 0 && d->enemyState == EnemyState::Died) diedAt = static_cast<int>(i) + 1;
        }
        SCOPED_TRACE(c.hp);
        EXPECT_EQ(d->wounds, c.wounds);
        EXPECT_EQ(diedAt, c.deadAtHit);
        EXPECT_EQ(Points(), c.deadAtHit != 0 ? 100 : 0);
        if (c.deadAtHit != 0) {
            EXPECT_EQ(d->Object().layer, Layer("NoCollisionPlayer"));
        }
    }
}

TEST_F(EnemyBase, TheDeadLieFourSecondsOfPlayThenGo) {
    Dummy* d = nullptr;
    BuildArena({-20, 0}, [&](engine::SceneBuilder& b) { d = MakeDummy(b, "Dummy", 5, 1); });
    StartPlay();
    rt->Step();
    d->ObjectDamage(nullptr, 5, {}, 0);
    ASSERT_EQ(d->enemyState, EnemyState::Died);
    // The dying body drops.
    EXPECT_EQ(d->Object().GetComponent<engine::RigidBody>()->gravityScale, 1);
    Seconds(2);
    // A pause holds the timer.
    SetStatus(GameStatus::Pause);
    Seconds(5);
    EXPECT_TRUE(d->Object().ActiveSelf());
    SetStatus(GameStatus::Playing);
    Seconds(1.9f);
    EXPECT_TRUE(d->Object().ActiveSelf());
    Seconds(0.2f);
    EXPECT_FALSE(d->Object().ActiveSelf());
}

TEST_F(EnemyBase, OrderedWalksReachEveryReceiverAndNobodyWithout) {
    Dummy* d = nullptr;
    BuildArena({-20, 0}, [&](engine::SceneBuilder& b) { d = MakeDummy(b, "Dummy", 5); });
    d->ChangeLocalTarget({3, 4}, EnemyState::Move, EnemyState::Idle);  // no receiver: nothing
    std::vector<std::string> heard;
    auto id = d->SubscribeEnterChangeLocalTarget(nullptr, [&](engine::Vec2 t, EnemyState in, EnemyState out) {
        heard.push_back(std::to_string(t.x) + "," + std::to_string(static_cast<int>(in)) + "," +
                        std::to_string(static_cast<int>(out)));
    });
    d->ChangeLocalTarget({3, 4}, EnemyState::Move, EnemyState::Attack);
    d->UnsubscribeEnterChangeLocalTarget(id);
    d->ChangeLocalTarget({9, 4}, EnemyState::Move, EnemyState::Idle);
    EXPECT_EQ(heard, (std::vector<std::string>{std::to_string(3.0f) + ",1,2"}));
}

class Probes : public testing::EnemyFixture {
protected:
    // A sensor on an object standing at x with its probe points: below at the front foot, forward
    // just in front, upper on top.
    EnemyCheckPointManager* Sensor(float x, bool below = true, bool forward = true, bool upper = true) {
        engine::GameObject* o = rt->CreateObject("Sensor");
        o->transform.SetPosition({x, 0.5f, 0});
        auto point = [&](const char* name, engine::Vec2 local) {
            engine::GameObject* p = rt->CreateObject(name, o);
            p->transform.SetLocalPosition({local.x, local.y, 0});
            return p;
        };
        auto* s = o->AddComponent<EnemyCheckPointManager>();
        s->isCheckBelow = below;
        s->isCheckForward = forward;
        s->isCheckUpper = upper;
        s->layerRaycastCollision.value = 1 << Layer("Floor");
        s->tfCheckpointBelow = point("Below", {-0.5f, -0.48f});
        s->tfCheckpointForward = point("Forward", {-0.6f, -0.3f});
        s->tfCheckpointUpper = point("Upper", {0, 0.52f});
        return s;
    }
};

TEST_F(Probes, SolidGroundWallsAndCeilingsCountTriggersNever) {
    struct Case {
        const char* what;
        bool ground;  // the floor goes on under the front foot
        int wall;     // 0 none, 1 solid, 2 a trigger
        bool ceiling;
        bool below, forward, upper;
    };
    const std::vector<Case> cases = {
        {"open floor", true, 0, false, true, false, false},
        {"ledge", false, 0, false, false, false, false},
        {"wall ahead", true, 1, false, true, true, false},
        {"trigger ahead", true, 2, false, true, false, false},
        {"low ceiling", true, 0, true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BuildArena({-30, 0}, [](engine::SceneBuilder&) {});
        StartPlay();
        EnemyCheckPointManager* s = Sensor(c.ground ? 10 : 60.2f);
        if (c.wall != 0) Solid("Wall", {9.4f, 1}, {0.5f, 2}, Layer("Floor"), c.wall == 2);
        if (c.ceiling) Solid("Ceiling", {10, 1.05f + 0.5f}, {3, 1}, Layer("Floor"));
        rt->Step(2);
        EXPECT_EQ(static_cast<bool>(s->isCheckDirectionBelow), c.below);
        EXPECT_EQ(static_cast<bool>(s->isCheckDirectionForward), c.forward);
        EXPECT_EQ(static_cast<bool>(s->isCheckDirectionUpper), c.upper);
    }
}

TEST_F(Probes, TriggerGroundIsALedgeAndDisabledProbesStayFalse) {
    BuildArena({-30, 0}, [](engine::SceneBuilder&) {});
    StartPlay();
    // Over the end of the floor, with only a trigger to stand on.
    Solid("Mist", {61, -0.5f}, {4, 1}, Layer("Floor"), true);
    EnemyCheckPointManager* s = Sensor(60.2f);
    EnemyCheckPointManager* off = Sensor(10, false, false, false);
    Solid("Wall", {9.0f, 1}, {0.5f, 2}, Layer("Floor"));
    rt->Step(2);
    EXPECT_FALSE(s->isCheckDirectionBelow);
    EXPECT_FALSE(off->isCheckDirectionBelow);
    EXPECT_FALSE(off->isCheckDirectionForward);
}

TEST_F(Probes, ResultsHoldWhileTheGameIsNotPlayed) {
    BuildArena({-30, 0}, [](engine::SceneBuilder&) {});
    StartPlay();
    EnemyCheckPointManager* s = Sensor(10);
    rt->Step(2);
    ASSERT_TRUE(s->isCheckDirectionBelow);
    SetStatus(GameStatus::Storyline);
    s->Object().transform.SetPosition({60.2f, 0.5f, 0});  // now over the ledge
    rt->Step(3);
    EXPECT_TRUE(s->isCheckDirectionBelow);
    SetStatus(GameStatus::Playing);
    rt->Step(2);
    EXPECT_FALSE(s->isCheckDirectionBelow);
}

TEST_F(Probes, AnEnabledProbeWithoutItsPointIsNamedAndLeftOff) {
    BuildArena({-30, 0}, [](engine::SceneBuilder&) {});
    StartPlay();
    EnemyCheckPointManager* s = Sensor(10);
    s->tfCheckpointBelow.Reset();
    rt->Step(2);
    EXPECT_FALSE(s->isCheckDirectionBelow);
    EXPECT_TRUE(Logged("scene \"Test\": /Sensor:EnemyCheckPointManager.tfCheckpointBelow: "));
}

class Zones : public EnemyBase {
protected:
    // Three listed dummies, one empty entry and one entry without an enemy, a zone at x = 10 (put
    // after the dummies in the scene, so their begins would come first), and a dummy not listed.
    void BuildZone() {
        BuildArena({0, 0}, [&](engine::SceneBuilder& b) {
            for (int i = 0; i < 3; ++i)
                listed.push_back(MakeDummy(b, "Listed" + std::to_string(i), 20.0f + i));
            free = MakeDummy(b, "Free", 30);
            engine::GameObject* rock = b.Create("Rock");
            engine::GameObject* zone = b.Create("Zone");
            zone->transform.SetPosition({10, 1, 0});
            zone->AddComponent<engine::BoxCollider>()->trigger = true;
            zone->GetComponent<engine::BoxCollider>()->size = {2, 4};
            auto* z = zone->AddComponent<CheckPointObjectActivitedEnemy>();
            z->listObjectActivited = {
                &listed[0]->Object(), {}, &listed[1]->Object(), rock, &listed[2]->Object()};
        });
    }
    void HeroTo(float x) {
        hero.character->transform.SetPosition({x, 1, 0});
        hero.body->WakeUp();
    }
    std::vector<Dummy*> listed;
    Dummy* free = nullptr;
};

TEST_F(Zones, ListedEnemiesSleepUntilTheHeroEntersThenTheZoneIsGone) {
    BuildZone();
    StartPlay();
    rt->Step(3);
    for (Dummy* d : listed) {
        EXPECT_TRUE(d->begunAsleep);
        EXPECT_EQ(d->enemyState, EnemyState::Idle);
    }
    EXPECT_EQ(free->enemyState, EnemyState::Move);

    // Not while the game waits on a screen.
    SetStatus(GameStatus::Tutorial);
    HeroTo(10);
    rt->Step(3);
    EXPECT_EQ(listed[0]->enemyState, EnemyState::Idle);
    HeroTo(0);
    rt->Step(3);

    SetStatus(GameStatus::Playing);
    HeroTo(10);
    rt->Step(3);
    for (Dummy* d : listed) EXPECT_EQ(d->enemyState, EnemyState::Move);
    EXPECT_FALSE(rt->FindObject("/Zone")->ActiveSelf());
}

TEST_F(Zones, TheTipOfTheSilkLineWakesThemToo) {
    BuildZone();
    StartPlay();
    rt->Step(2);
    engine::GameObject* tip = rt->CreateObject("Tip");
    tip->layer = Layer("Player");
    tip->transform.SetPosition({10, 1, 0});
    tip->AddComponent<engine::RigidBody>()->bodyType = engine::BodyType::Kinematic;
    auto* c = tip->AddComponent<engine::CircleCollider>();
    c->radius = 0.2f;
    c->trigger = true;
    rt->Step(3);
    EXPECT_EQ(listed[2]->enemyState, EnemyState::Move);
}

}  // namespace
}  // namespace silkline
