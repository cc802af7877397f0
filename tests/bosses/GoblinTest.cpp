// The Rooftops' chimney imp on the real engine, from its shipped templates: popping up once at each
// trigger and ignoring one reached while it is out, throwing only after idle time, vanishing when
// its time on stage runs out whatever it was doing, the push of touching it, its tiles that never
// outlive it; and the pieces refused at load.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "BossFixture.hpp"
#include "bosses/BossGoblin.hpp"
#include "bosses/BulletBossGoblin.hpp"
#include "core/LayerManager.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/physics/CircleCollider.hpp"
#include "platform/physics/RigidBody.hpp"

namespace silkline {
namespace {

using BossState = BossManager::BossState;

// Stands in for the hero's body where the push itself is what a test looks at.
class DamageProbe final : public BehaviourSample, public IObjectDamage {
public:
    // Keeps the arguments of the latest call and counts the calls. It applies neither damage nor
    // push, so the body stays where the contact left it and the direction can be compared with its
    // position.
    void ObjectDamage(engine::GameObject* objDamage, float damageTaken, engine::Vec2 directionAttack,
                      float forceAction) override {
        ++hits;
        from = objDamage;
        damage = damageTaken;
        direction = directionAttack;
        force = forceAction;
    }
    int hits = 0;
    engine::GameObject* from = nullptr;
    float damage = 0;
    engine::Vec2 direction{};
    float force = 0;
};

// Enter() comes first in each test of the goblin itself. The tests of triggers pass false, so that
// the goblin stays hidden until the hero reaches one; the others call it out directly and need no
// trigger.
class RooftopGoblin : public testing::BossFixture {
protected:
    void Enter(bool onStage = true) {
        BuildBossArena();
        StartPlay();
        engine::GameObject* o = Place("templates/bosses/goblin.json", {0, 0}, "Goblin");
        ASSERT_NE(o, nullptr);
        goblin = o->GetComponent<BossGoblin>();
        ASSERT_NE(goblin, nullptr);
        Seconds(0.05f);
        // Placed in the scene, the goblin must hide by itself; BossAppear() is what brings it out.
        ASSERT_FALSE(goblin->Object().ActiveSelf());
        ASSERT_EQ(goblin->bossState, BossState::Hide);
        if (!onStage) return;
        goblin->BossAppear({10, 3});
        ASSERT_EQ(goblin->bossState, BossState::Appear);
    }
    // A trigger at x whose appear point is at `at`.
    CheckPointMapBoss* Trigger(float x, engine::Vec2 at) {
        CheckPointMapBoss* t = BossTrigger(goblin, x);
        // The point's name carries the trigger's x, so the trigger at 4 gets PointAppear4. The
        // fraction is dropped, so triggers at 4.2 and 4.7 would share a name.
        t->tfPointAppear = Point("PointAppear" + std::to_string(static_cast<int>(x)), at);
        // With the camera point and the exits emptied, the trigger is left with the work these
        // tests look at: calling the goblin to its point.
        t->tfPointCamera = {};
        t->listObjExit = {};
        return t;
    }
    std::size_t TilesInScene() const { return rt->FindObjectsOfType<BulletBossGoblin>().size(); }
    engine::Vec2 At() const { return goblin->GetTransform().Position().XY(); }

    BossGoblin* goblin = nullptr;
};

TEST_F(RooftopGoblin, PopsUpOnceAtEachTriggerAndIgnoresOneReachedWhileItIsOut) {
    Enter(false);
    // The long wait rules out throws, so that the goblin goes through Appear, Idle and vanishing
    // alone. The short stay lets it be gone before the third trigger.
    goblin->timeAttack = 1000;
    goblin->timeAppear = 1.5f;
    Trigger(4, {6, 3});
    Trigger(8, {12, 3});
    Trigger(14, {18, 3});

    HeroTo(4);
    EXPECT_EQ(goblin->bossState, BossState::Appear);
    // It pops up at the trigger's appear point, x = 6, not where the hero touched the trigger at
    // 4.
    EXPECT_EQ(At(), (engine::Vec2{6, 3}));
    EXPECT_TRUE(goblin->InFight());
    ASSERT_TRUE(FramesUntil([&] { return goblin->bossState == BossState::Idle; }, 1))
        << "the appear animation ends it";

    // Out on the first roof: the second trigger neither moves it nor starts its appearance again.
    HeroTo(8);
    EXPECT_EQ(goblin->bossState, BossState::Idle);
    // Had the second trigger been obeyed, the goblin would now be at x = 12.
    EXPECT_EQ(At(), (engine::Vec2{6, 3}));

    ASSERT_TRUE(FramesUntil([&] { return goblin->bossState == BossState::Hide; }, 3));
    EXPECT_FALSE(goblin->Object().ActiveSelf());
    EXPECT_FALSE(goblin->InFight());
    // Its spent triggers stay spent, back and forth.
    HeroTo(3);
    // The trigger at 4 called the goblin and the one at 8 was reached while it was out. Both count
    // as used, so a trigger that was ignored does not call it later either.
    HeroTo(4);
    HeroTo(8);
    EXPECT_EQ(goblin->bossState, BossState::Hide);

    // The third trigger has not been touched yet, so it works, which shows that hiding has not
    // ended the goblin for good.
    HeroTo(14);
    EXPECT_EQ(goblin->bossState, BossState::Appear);
    EXPECT_EQ(At(), (engine::Vec2{18, 3}));
}

TEST_F(RooftopGoblin, OnlyIdleTimeBringsTheNextThrowNearer) {
    Enter();
    // A short wait and an endless stay, so that two throws fit into the 4 seconds allowed and no
    // vanishing interrupts them.
    goblin->timeAttack = 0.5f;
    goblin->timeAppear = 1000;
    engine::Animator& anim = *goblin->animator.Get();
    float idle = 0;
    int throws = 0;
    BossState last = goblin->bossState;
    // Left to its animations: appear, idle, throw, idle, throw.
    ASSERT_TRUE(FramesUntil(
        [&] {
            const BossState now = goblin->bossState;
            if (now != BossState::Idle) {
                // The wait is held at zero outside Idle, so time spent appearing or throwing earns
                // nothing towards the next throw.
                EXPECT_FLOAT_EQ(goblin->timeAttackCurrent, 0) << "in " << static_cast<int>(now);
            }
            // Counted on the change from Idle to Attack, so a throw that lasts many frames still
            // counts as one.
            if (now == BossState::Attack && last == BossState::Idle) {
                ++throws;
                // Time is sampled once a frame, so the measured wait may be off by a little: for
                // 0.5 anything from 0.47 to 0.53 passes.
                EXPECT_GE(idle, goblin->timeAttack - 0.03f) << "a throw after a full idle wait";
                EXPECT_LE(idle, goblin->timeAttack + 0.03f);
                idle = 0;
            }
            // Time is added when the previous frame was Idle too. The frame that enters Idle
            // belongs partly to the animation before it and is left out.
            if (now == BossState::Idle && last == BossState::Idle) idle += rt->headlessFrameTime;
            last = now;
            return throws == 2 && now == BossState::Idle;
        },
        4));
    EXPECT_EQ(TilesInScene(), 2u) << "one tile a throw, from the throw frame";
    // The request must be cleared by the end of the throw. Left set, it would send the animator
    // into another throw without the idle wait.
    EXPECT_FALSE(anim.GetBool("isAttack")) << "the throw animation spent its request";
    EXPECT_TRUE(FramesUntil([&] { return anim.IsInState("Idle"); }, 0.1f))
        << "and does not throw again at once";
    EXPECT_EQ(goblin->bossState, BossState::Idle);
}

TEST_F(RooftopGoblin, TimeOnStageRunningOutCutsAnAppearOrAThrowShortAndALateThrowThrowsNothing) {
    for (BossState cut : {BossState::Appear, BossState::Attack}) {
        SCOPED_TRACE(static_cast<int>(cut));
        // Each pass builds a new arena and a new goblin, so the first cut leaves no count or state
        // to the second.
        Enter();
        // With no wait the throw follows as soon as it is idle, so the Attack pass gets there
        // quickly. In the Appear pass the condition below already holds at the start.
        goblin->timeAttack = 0;
        goblin->timeAppear = 1000;
        ASSERT_TRUE(FramesUntil([&] { return goblin->bossState == cut; }, 2));
        // The count is put right at its limit instead of waiting it out, so the next single step
        // goes over and must end the stay in whatever state the goblin is.
        goblin->timeAppearCurrent = goblin->timeAppear;
        OneStep();
        EXPECT_EQ(goblin->bossState, BossState::Disappear);
        EXPECT_FLOAT_EQ(goblin->timeAppearCurrent, 0);
        // Its collider goes off as soon as it starts to vanish, so the hero is not hurt by
        // touching the puff.
        EXPECT_FALSE(goblin->collision->Enabled());
        // Plays the part of an animation frame that arrives late: the goblin is in Disappear and
        // no longer in Attack, so the call must throw nothing.
        goblin->BossAttack();
        EXPECT_EQ(TilesInScene(), 0u) << "a throw frame after it started to vanish";
        ASSERT_TRUE(FramesUntil([&] { return goblin->bossState == BossState::Hide; }, 1));
        EXPECT_EQ(TilesInScene(), 0u);
        EXPECT_FALSE(goblin->Object().ActiveSelf());
        // The count ran on through the puff: the next stay is that much shorter.
        EXPECT_GT(goblin->timeAppearCurrent, 0.3f);
        // BossAppear() leaves the count alone. With a stay of 2 seconds and 0.4 carried over, 1.6
        // would remain.
        const float carried = goblin->timeAppearCurrent;
        goblin->BossAppear({10, 3});
        EXPECT_FLOAT_EQ(goblin->timeAppearCurrent, carried);
    }
}

TEST_F(RooftopGoblin, TouchingItHurtsAndPushesStraightAwayFromItsMiddle) {
    Enter();
    goblin->timeAttack = 1000;
    goblin->timeAppear = 1000;
    ASSERT_TRUE(FramesUntil([&] { return goblin->bossState == BossState::Idle; }, 1));
    const engine::Vec2 middle = At();
    // The offset is where the body starts, measured from the goblin's middle; it is then sent
    // straight towards that middle.
    struct Case {
        const char* what;
        engine::Vec2 offset;
    };
    // Dropped onto it from up and to the right, walked into from the left, and from below.
    const Case cases[] = {{"above right", {0.9f, 1.4f}}, {"left", {-1.6f, 0}}, {"below", {0.2f, -1.8f}}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::GameObject* body = rt->CreateObject("Body" + std::to_string(n++));
        // The layer and the tag are the hero's, so the contact is treated as his, while the probe
        // in place of his scripts records what he would have been dealt.
        body->layer = layers::Player();
        body->tag = "Character";
        body->transform.SetPosition({middle.x + c.offset.x, middle.y + c.offset.y, 0});
        auto* rb = body->AddComponent<engine::RigidBody>();
        // Without gravity the body keeps to a straight line, so the side it arrives from is the
        // one the case names.
        rb->gravityScale = 0;
        body->AddComponent<engine::CircleCollider>()->radius = 0.4f;
        auto* probe = body->AddComponent<DamageProbe>();
        // From the left, offset (-1.6, 0), this is (1, 0) and the speed (4, 0). The push expected
        // back is then (-1, 0).
        const engine::Vec2 towards = (middle - body->transform.Position().XY()).Normalized();
        rb->velocity = towards * 4.0f;
        ASSERT_TRUE(FramesUntil([&] { return probe->hits > 0; }, 1));
        // One contact must hurt once, at the moment of touching and not again in the same step.
        EXPECT_EQ(probe->hits, 1);
        EXPECT_EQ(probe->from, &goblin->Object());
        // Touching the goblin costs as much as being hit by a tile: both use damageBullet, so
        // changing that value changes both.
        EXPECT_FLOAT_EQ(probe->damage, goblin->damageBullet);
        EXPECT_FLOAT_EQ(probe->force, 200);
        // Measured from where the body is at the contact, not from its start. The 0.05 below
        // leaves room for the little it moves within that step.
        const engine::Vec2 away = (body->transform.Position().XY() - middle).Normalized();
        EXPECT_NEAR(probe->direction.x, away.x, 0.05f);
        EXPECT_NEAR(probe->direction.y, away.y, 0.05f);
        // The direction must have length 1, so that the strength of the push comes from the force
        // alone and does not grow with distance.
        EXPECT_NEAR(probe->direction.Length(), 1, 1e-4f);
        // The body is removed and a step is run, so that it is out of the way before the next one
        // comes in.
        rt->Destroy(body);
        OneStep();
    }
}

TEST_F(RooftopGoblin, ATileFliesAtWhereTheHeroStoodAndHurtsHimOnce) {
    Enter();
    goblin->timeAttack = 1000;
    goblin->timeAppear = 1000;
    ASSERT_TRUE(FramesUntil([&] { return goblin->bossState == BossState::Idle; }, 1));
    const float hp = hero.property->hpCurrent;
    // The hero's place is noted before the throw, since the tile takes its aim once, from where he
    // stands at that moment.
    const engine::Vec2 heroAt = HeroAt().XY();
    // BossAttack() is the throw frame of the animation and throws nothing in a state such as
    // Disappear, so the goblin is put into Attack first.
    goblin->ChangeBossState(BossState::Attack);
    goblin->BossAttack();
    std::vector<BulletBossGoblin*> tiles = rt->FindObjectsOfType<BulletBossGoblin>();
    ASSERT_EQ(tiles.size(), 1u);
    const engine::Vec2 from = goblin->tfPointAtack->transform.Position().XY();
    EXPECT_EQ(tiles[0]->GetTransform().Position().XY(), from);
    const engine::Vec2 aim = (heroAt - from).Normalized();
    EXPECT_NEAR(tiles[0]->GetDirectionMove().x, aim.x, 1e-4f);
    EXPECT_NEAR(tiles[0]->GetDirectionMove().y, aim.y, 1e-4f);
    EXPECT_FLOAT_EQ(tiles[0]->GetDamage(), goblin->damageBullet);
    // The tile has to be gone after its hit. One that stayed could hurt him again, which the exact
    // loss below would show.
    ASSERT_TRUE(FramesUntil([&] { return TilesInScene() == 0; }, 3));
    EXPECT_FLOAT_EQ(hero.property->hpCurrent, hp - goblin->damageBullet);
}

TEST_F(RooftopGoblin, ItsTilesNeverOutliveItOrTheHero) {
    for (const char* end : {"its death", "the hero's death"}) {
        SCOPED_TRACE(end);
        Enter();
        goblin->timeAttack = 1000;
        goblin->timeAppear = 1000;
        goblin->speedBullet = 0.01f;  // still in the air when the fight ends
        ASSERT_TRUE(FramesUntil([&] { return goblin->bossState == BossState::Idle; }, 1));
        goblin->ChangeBossState(BossState::Attack);
        // Three throw frames within one attack give three tiles, so the clearing is tested on a
        // whole group and not just on the latest tile.
        for (int i = 0; i < 3; ++i) goblin->BossAttack();
        ASSERT_EQ(goblin->BulletsInAir(), 3u);
        // The comparison goes through std::string because comparing two char pointers would
        // compare addresses and not the text.
        if (std::string(end) == "its death") {
            // Damage equal to the hit points left is enough: it dies at exactly zero.
            Silk(*goblin, goblin->Hp);
            EXPECT_EQ(goblin->bossState, BossState::Die);
            EXPECT_EQ(Points(), goblin->pointReward);
            // Dead, it moves to a layer of its own and its body turns dynamic, so it falls under
            // physics instead of standing where it was.
            EXPECT_EQ(goblin->Object().layer, layers::NoCollisionPlayer());
            EXPECT_EQ(goblin->Object().GetComponent<engine::RigidBody>()->bodyType,
                      engine::BodyType::Dynamic);
        } else {
            hero.property->LossHp(100000);
        }
        // The tiles are looked for after one step, which gives their removal time to take effect.
        OneStep();
        EXPECT_EQ(TilesInScene(), 0u);
        // The goblin's own count must be empty as well as the scene, or it would go on holding
        // tiles that no longer exist.
        EXPECT_EQ(goblin->BulletsInAir(), 0u);
    }
    // Dead, it sits out the next trigger and is gone five seconds later.
    goblin->BossAppear({0, 3});
    EXPECT_NE(goblin->bossState, BossState::Appear);
}

TEST_F(RooftopGoblin, AKillingHitEndsItAndLaterTriggersFindNothingToCall) {
    Enter(false);
    goblin->timeAttack = 1000;
    goblin->timeAppear = 1000;
    Trigger(4, {6, 3});
    Trigger(8, {12, 3});
    HeroTo(4);
    ASSERT_TRUE(FramesUntil([&] { return goblin->bossState == BossState::Idle; }, 1));
    // Leaves exactly 1 hit point: the strongest hit that still must not kill or pay the reward.
    Silk(*goblin, goblin->Hp - 1);
    EXPECT_TRUE(goblin->objHurt->ActiveSelf()) << "the wince";
    EXPECT_EQ(Points(), 0);
    Silk(*goblin, 1);
    EXPECT_EQ(goblin->bossState, BossState::Die);
    EXPECT_EQ(Points(), goblin->pointReward);
    EXPECT_TRUE(goblin->animator->GetBool("isDie"));
    // Hitting the body again must change nothing. The reward belongs to the change into Die and
    // not to each hit at zero.
    Silk(*goblin, 10);
    EXPECT_EQ(Points(), goblin->pointReward) << "paid once";
    Seconds(5.2f);
    EXPECT_FALSE(goblin->Object().ActiveSelf());
    // It stays in Die when it is switched off and does not fall back to Hide, from which the next
    // trigger could call it again.
    EXPECT_EQ(goblin->bossState, BossState::Die);
    HeroTo(8);
    EXPECT_EQ(goblin->bossState, BossState::Die);
    EXPECT_FALSE(goblin->Object().ActiveSelf());
}

TEST_F(RooftopGoblin, AHeroWhoFallsWhileItIsAwayFindsTheTriggerHePassedSpent) {
    Enter(false);
    goblin->timeAttack = 1000;
    // The stay is short so that the goblin is gone before the hero dies; the second half of the
    // test makes it long for the opposite case.
    goblin->timeAppear = 1;
    CheckPointMapBoss* passed = Trigger(4, {6, 3});
    CheckPointMapBoss* ahead = Trigger(14, {18, 3});
    HeroTo(4);
    ASSERT_EQ(goblin->bossState, BossState::Appear);
    // From 100 hit points this leaves 70, the number checked after the hero's next life has begun.
    Silk(*goblin, 30);
    ASSERT_TRUE(FramesUntil([&] { return goblin->bossState == BossState::Hide; }, 3));
    hero.property->LossHp(100000);
    Seconds(0.2f);
    StartPlay();
    Seconds(0.2f);
    // The new life arms the trigger ahead and not the one already used, or the hero could call the
    // same visit over and over by dying.
    EXPECT_FALSE(passed->boxCollider->Enabled());
    EXPECT_TRUE(ahead->boxCollider->Enabled());
    HeroTo(3);
    HeroTo(4);
    EXPECT_EQ(goblin->bossState, BossState::Hide);
    EXPECT_FLOAT_EQ(goblin->Hp, 70) << "it keeps the hit points it lost";
    // Fallen while it is out: that trigger arms again, to give the arena back, not a new visit.
    goblin->timeAppear = 1000;
    HeroTo(14);
    ASSERT_EQ(goblin->bossState, BossState::Appear);
    hero.property->LossHp(100000);
    Seconds(0.2f);
    StartPlay();
    // He returns to x = 10, short of the trigger at 14, so the state after a new life can be read
    // before he steps back into the fight.
    HeroTo(10);
    EXPECT_FALSE(goblin->InFight());
    EXPECT_TRUE(ahead->boxCollider->Enabled());
    // The time on stage is noted before he returns. A larger value afterwards means that the count
    // went on and did not start over.
    const float onStage = goblin->timeAppearCurrent;
    HeroTo(14);
    EXPECT_GT(goblin->timeAppearCurrent, onStage) << "the same visit goes on";
    EXPECT_TRUE(goblin->InFight());
}

TEST_F(RooftopGoblin, AGoblinThatCannotWorkIsRefusedAtLoadNamingWhatIsMissing) {
    BuildBossArena();
    // Appended to the goblin's text, hence the comma in front. It names the goblin as its boss and
    // itself as the appear point, which is the least a goblin needs to be allowed to load.
    const std::string trigger =
        R"(, {"name": "Trigger", "components": [{"type": "BoxCollider", "trigger": true},
        {"type": "CheckPointMapBoss", "bossManager": "/Goblin:BossGoblin", "tfPointAppear": "/Trigger"}]})";
    struct Case {
        std::string objects;
        const char* expected;
    };
    // The first entry has no trigger, since that is the error it looks for. The others add it, so
    // that their one spoilt field is what is left to refuse.
    const Case cases[] = {
        {R"({"name": "Goblin", "template": "templates/bosses/goblin.json"})",
         "scenes/test.json: /Goblin/BossGoblin: no CheckPointMapBoss names this goblin as its bossManager: "
         "it "
         "would never appear"},
        {R"({"name": "Goblin", "template": "templates/bosses/goblin.json",
             "components": [{"type": "BossGoblin", "objBullet": null}]})" +
             trigger,
         "scenes/test.json: /Goblin/BossGoblin.objBullet: the goblin needs its bullet template"},
        {R"({"name": "Goblin", "template": "templates/bosses/goblin.json",
             "components": [{"type": "BossGoblin", "objBullet": "templates/bosses/lizardman_spit.json"}]})" +
             trigger,
         "scenes/test.json: /Goblin/BossGoblin.objBullet: the template carries no BulletBossGoblin"},
        {R"({"name": "Goblin", "template": "templates/bosses/goblin.json",
             "components": [{"type": "BossGoblin", "tfPointAtack": null}]})" +
             trigger,
         "scenes/test.json: /Goblin/BossGoblin.tfPointAtack: the goblin needs the point its throws leave "
         "from"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.objects);
        EXPECT_EQ(BuildSceneText(c.objects), nullptr);
        EXPECT_NE(std::find(loadErrors.begin(), loadErrors.end(), c.expected), loadErrors.end())
            << ::testing::PrintToString(loadErrors);
    }
    // The same goblin and trigger with nothing spoilt must load, which shows that the trigger text
    // itself is not the cause of the refusals.
    EXPECT_NE(BuildSceneText(R"({"name": "Goblin", "template": "templates/bosses/goblin.json"})" + trigger),
              nullptr)
        << ::testing::PrintToString(loadErrors);
}

}  // namespace
}  // namespace silkline
