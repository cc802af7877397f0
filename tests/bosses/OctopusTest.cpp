// The Laboratory's octopus on the real engine, from its shipped templates: its robot hands winding
// up before each stab and drawing back at the floor or their reach, its bolts, its throw on death,
// and the hands and bolts that never outlive the fight; and the pieces refused at load.
#include <gtest/gtest.h>

#include <algorithm>

#include "BossFixture.hpp"
#include "bosses/BossDe_Veveder.hpp"
#include "bosses/BossDe_VevederHandRobot.hpp"
#include "bosses/BossDe_VevederHandRobotManager.hpp"
#include "bosses/BulletBossDe_Veveder.hpp"

namespace silkline {
namespace {

using State = BossManager::BossState;

// Checks the octopus together with the hands and bolts it sends out. Enter() builds a fresh arena,
// finds the octopus and its hand holder, and brings the boss to Idle with its own attacks put off,
// so that a test decides when hands or bolts appear. Hands are a fixed set that is switched on and
// off, which is why they are counted by activity, while bolts are created and destroyed and are
// followed through handles. Attacks are started through the hand manager or the octopus's
// animation events, and frames are then stepped until they end.
class LabOctopus : public testing::BossFixture {
protected:
    // Safe to repeat within one test: the arena is rebuilt and both pointers are looked up again,
    // so nothing is kept from the earlier fight.
    void Enter() {
        BuildBossArena();
        StartPlay();
        Place("templates/bosses/octopus.json", {0, 0}, "Octopus");
        // The argument true includes inactive objects, and the octopus does switch itself off
        // until it is called.
        octopus = rt->FindObjectOfType<BossDe_Veveder>(true);
        hands = rt->FindObjectOfType<BossDe_VevederHandRobotManager>(true);
        ASSERT_NE(octopus, nullptr);
        ASSERT_NE(hands, nullptr);
        ASSERT_EQ(hands->listHandRobot.size(), 4u);
        Seconds(0.05f);
        ASSERT_FALSE(octopus->Object().ActiveSelf());
        // Set before the fight starts, so that no attack of its own choosing mixes with those a
        // test asks for.
        octopus->limitTimeAttack = {1000, 1000};
        octopus->StartFight({cameraPoint, {}});
        octopus->BossDe_VevederAppear({10, 3}, points);
        ASSERT_EQ(octopus->bossState, State::Appear);
        ASSERT_TRUE(FramesUntil([&] { return octopus->bossState == State::Idle; }, 2));
    }
    // The index is not checked here; Enter() has asserted four hands, so 0 to 3 are valid.
    BossDe_VevederHandRobot& Hand(std::size_t i) { return *hands->listHandRobot[i].Get(); }
    // A hand put away stays in the list as an inactive object, so each entry can still be
    // dereferenced.
    std::size_t HandsOut() const {
        return static_cast<std::size_t>(
            std::count_if(hands->listHandRobot.begin(), hands->listHandRobot.end(),
                          [](const auto& h) { return h->Object().ActiveSelf(); }));
    }
    // The last argument, 10, is the damage the bolt does to the hero. The returned pointer dies
    // with the bolt, so a test that waits for its end has to hold a handle.
    BulletBossDe_Veveder* Bolt(engine::Vec2 at, engine::Vec2 target) {
        engine::GameObject* o = Place("templates/bosses/octopus_bolt.json", at);
        auto* bolt = o->GetComponent<BulletBossDe_Veveder>();
        bolt->BulletPlayAttack(target, 6, 10);
        return bolt;
    }

    const std::vector<engine::Vec2> points{{7, 6}, {13, 6}};
    BossDe_Veveder* octopus = nullptr;
    BossDe_VevederHandRobotManager* hands = nullptr;
};

TEST_F(LabOctopus, AHandWindsUpBeforeEachStabAndDrawsBackAtTheFloorOrItsReach) {
    Enter();
    struct Case {
        const char* what;
        engine::Vec2 start;
        engine::Vec2 target;
        float lowest;
        float highest;
    };
    // Into open sky it reaches distanceMax; down at the floor 5 below it draws back at the floor;
    // a floor within 2 of its base it pushes through, then draws back.
    const Case cases[] = {
        {"open sky", {30, 3}, {30, 40}, 7.9f, 8.2f},
        {"floor far below", {30, 5}, {30, -20}, 4.2f, 5.2f},
        {"floor close below", {30, 1}, {30, -20}, 2.0f, 2.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same hand serves all three cases: it has vanished after its single stab, and
        // StartHandAttack switches it on again.
        BossDe_VevederHandRobot& hand = Hand(0);
        hand.StartHandAttack(c.start, c.target, 7, 10, 1);
        ASSERT_TRUE(hand.Object().ActiveSelf());
        EXPECT_TRUE(hand.WindingUp());
        // Stops at 80% of the wind-up, so that the arm is measured before it may start to move.
        Seconds(hand.timeWindUp * 0.8f);
        EXPECT_FLOAT_EQ(hand.ArmLength(), 0) << "it holds still while it winds up";
        float longest = 0;
        ASSERT_TRUE(FramesUntil(
            [&] {
                // The greatest length has to be caught on the way, since the arm has drawn back by
                // the time isAttack drops.
                longest = std::max(longest, hand.ArmLength());
                return !hand.isAttack;
            },
            4));
        EXPECT_GE(longest, c.lowest);
        EXPECT_LE(longest, c.highest);
        EXPECT_FALSE(hand.Object().ActiveSelf()) << "its one stab made, it vanishes";
    }
}

TEST_F(LabOctopus, HandsFromEveryAttackPointStabTheirCountAndTheOctopusIsIdleAfter) {
    Enter();
    // Put into Attack by hand, because the Idle expected at the end would otherwise hold without
    // the hands having done anything.
    octopus->ChangeBossState(State::Attack);
    hands->StartHandRobotAttack(7, 10, 2, HeroAt().XY(), points);
    EXPECT_EQ(HandsOut(), points.size()) << "one hand per point, the others stay put away";
    // Checked before a frame is stepped: hand 0 takes the first point and hand 1 the second.
    EXPECT_EQ(Hand(0).GetTransform().Position().XY(), points[0]);
    EXPECT_EQ(Hand(1).GetTransform().Position().XY(), points[1]);
    const float hp = hero.property->hpCurrent;
    ASSERT_TRUE(FramesUntil([&] { return HandsOut() == 0; }, 8));
    EXPECT_EQ(Hand(0).numberAttackCurrent, 2);
    EXPECT_EQ(octopus->bossState, State::Idle);
    // Two hands with two stabs each can land at most 4 hits. It is a lower bound only, as stabs
    // may also miss.
    EXPECT_GE(hero.property->hpCurrent, hp - 2 * 2 * octopus->damageHandRobot) << "at most one hit per stab";
    // No stab to make: aimed, then gone at the first step.
    hands->StartHandRobotAttack(7, 10, 0, HeroAt().XY(), points);
    OneStep();
    EXPECT_EQ(HandsOut(), 0u);
}

TEST_F(LabOctopus, ABoltHurtsTheHeroOnceAndBreaksOnAnythingElse) {
    Enter();
    const float hp = hero.property->hpCurrent;
    // Starts 4 units to the hero's right and flies at him; the exact loss of 10 afterwards rules
    // out a second hit.
    engine::Handle<engine::GameObject> hit =
        &Bolt(HeroAt().XY() + engine::Vec2{4, 0}, HeroAt().XY())->Object();
    ASSERT_TRUE(FramesUntil([&] { return hit.IsEmpty(); }, 2));
    EXPECT_FLOAT_EQ(hero.property->hpCurrent, hp - 10);
    // Into the floor: it stops and breaks there.
    BulletBossDe_Veveder* floor = Bolt({30, 3}, {30, -5});
    engine::Handle<engine::GameObject> down = &floor->Object();
    // Breaking takes two stages: the bolt first stops and plays its animation, then the object
    // goes. The plain pointer is therefore still good for the checks right after this wait, but
    // not after the next one.
    ASSERT_TRUE(FramesUntil([&] { return !floor->isMove; }, 2));
    EXPECT_TRUE(floor->animator->GetBool("isDestroy"));
    EXPECT_NEAR(floor->GetTransform().Position().y, 0.2f, 0.4f);
    ASSERT_TRUE(FramesUntil([&] { return down.IsEmpty(); }, 1));
    EXPECT_FLOAT_EQ(hero.property->hpCurrent, hp - 10);
}

TEST_F(LabOctopus, AKillingHitThrowsItTowardsTheHitAndTakesItsHandsAndBoltsAway) {
    struct Case {
        float hitX;
        float thrownX;
    };
    // Only the sign of the hit's x counts, and the speed is a fixed 3; a hit with x = 0 throws to
    // the right.
    for (const Case c : {Case{1, 3}, Case{-1, -3}, Case{0, 3}}) {
        SCOPED_TRACE(c.hitX);
        // The octopus is dead after each pass, so the next one needs a new fight.
        Enter();
        octopus->ChangeBossState(State::Attack);
        hands->StartHandRobotAttack(7, 10, 3, HeroAt().XY(), points);
        octopus->EventAniamtionAttackHandRightBoss();
        ASSERT_EQ(rt->FindObjectsOfType<BulletBossDe_Veveder>().size(), 1u);
        octopus->ObjectDamage(&hero.silk->Object(), 10000, {c.hitX, 0.5f}, 0);
        EXPECT_EQ(octopus->bossState, State::Die);
        EXPECT_TRUE(octopus->rig->IsDynamic());
        // Read before the next step, while gravity and contacts have not yet changed the speed.
        EXPECT_FLOAT_EQ(octopus->rig->velocity.x, c.thrownX);
        // The removed bolts and hands are looked for after one step, which lets their removal take
        // effect.
        OneStep();
        EXPECT_EQ(HandsOut(), 0u);
        EXPECT_TRUE(rt->FindObjectsOfType<BulletBossDe_Veveder>().empty());
    }
}

TEST_F(LabOctopus, TheHerosDeathPutsTheHandsAndBoltsAwayAndASecondCallIsIgnored) {
    Enter();
    // A call during the fight must change nothing: the octopus stays at x = 10 and does not go to
    // 20.
    octopus->BossDe_VevederAppear({20, 3}, points);
    EXPECT_EQ(octopus->bossState, State::Idle);
    EXPECT_FLOAT_EQ(octopus->GetTransform().Position().x, 10);
    octopus->ChangeBossState(State::Attack);
    hands->StartHandRobotAttack(7, 10, 3, HeroAt().XY(), points);
    octopus->EventAniamtionAttackHandLefttBoss();
    hero.property->LossHp(100000);
    OneStep();
    EXPECT_EQ(HandsOut(), 0u);
    EXPECT_TRUE(rt->FindObjectsOfType<BulletBossDe_Veveder>().empty());
}

TEST_F(LabOctopus, OctopusPiecesThatCannotWorkAreRefusedAtLoadNamingTheField) {
    BuildBossArena();
    struct Case {
        const char* objects;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"name": "Hands", "components": [{"type": "BossDe_VevederHandRobotManager"}]})",
         "scenes/test.json: /Hands/BossDe_VevederHandRobotManager: the robot hands' holder needs at least "
         "one "
         "BossDe_VevederHandRobot child"},
        {R"({"name": "Octopus", "template": "templates/bosses/octopus.json",
             "children": [{"name": "Body", "components": [{"type": "BossDe_Veveder", "handRobotManager": null}]}]})",
         "scenes/test.json: /Octopus/Body/BossDe_Veveder.handRobotManager: the octopus needs the holder of "
         "its robot "
         "hands"},
        {R"({"name": "Octopus", "template": "templates/bosses/octopus.json",
             "children": [{"name": "Hands", "children": [{"name": "Hand1",
               "components": [{"type": "BossDe_VevederHandRobot", "tfPointAttack": null}]}]}]})",
         "scenes/test.json: /Octopus/Hands/Hand1/BossDe_VevederHandRobot.tfPointAttack: a robot hand needs "
         "its tip (a "
         "child at the arm's end)"},
        {R"({"name": "Trigger", "components": [{"type": "BoxCollider", "trigger": true},
             {"type": "CheckPointMapBossOctorpus", "bossManager": "/Octopus/Body:BossDe_Veveder",
              "pointLocalAppear": "Trigger"}]},
            {"name": "Octopus", "template": "templates/bosses/octopus.json"})",
         "scenes/test.json: /Trigger/CheckPointMapBossOctorpus.tfListTFAttackHandRobot: needs the object "
         "whose "
         "children mark the hands' points"},
    };
    // A refused scene gives a null result, and the message must match word for word, including the
    // path to the object; other errors in the list do not matter.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.objects);
        EXPECT_EQ(BuildSceneText(c.objects), nullptr);
        EXPECT_NE(std::find(loadErrors.begin(), loadErrors.end(), c.expected), loadErrors.end())
            << ::testing::PrintToString(loadErrors);
    }
    // The unchanged template has to load, which shows that the refusals above come from the
    // altered piece and not from the template.
    EXPECT_NE(BuildSceneText(R"({"name": "Octopus", "template": "templates/bosses/octopus.json"})"), nullptr)
        << ::testing::PrintToString(loadErrors);
}

}  // namespace
}  // namespace silkline
