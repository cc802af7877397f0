// The bog lizard on the real engine, from its shipped templates: its range, the vanishing step,
// the claw and the spit with their animation events, the head and foot checks and its refusals.
#include <gtest/gtest.h>

#include "BossFixture.hpp"
#include "bosses/BullletBossLizardman.hpp"

namespace silkline {
namespace {

using State = BossManager::BossState;

// Drives the lizard by calling its attack methods and then their animation events by hand, so that
// each stage can be checked without waiting for a clip; walking, hit checks and flying spit run
// through stepped frames instead. Enter() comes first in each test, as it places the boss and
// brings it out of Appear. Results are compared with the lizard's own fields, such as damageBullet
// or limitBossAction, so retuning those in its template does not by itself break a test.
class BogLizard : public testing::BossFixture {
protected:
    // The lizard called out at x = 10 and settled on the floor.
    void Enter() {
        // The lizard has to be placed before the trigger is tied to it, and the hero's move onto
        // kTriggerX then calls it out. An ASSERT in here leaves only Enter(), not the calling
        // test, so one failure here can bring more further down.
        BuildBossArena();
        StartPlay();
        PlaceLizardman();
        BossTrigger(lizardman);
        HeroTo(kTriggerX);
        ASSERT_EQ(lizardman->bossState, State::Appear);
        ASSERT_TRUE(FramesUntil([&] { return lizardman->bossState != State::Appear; }, 2));
        ASSERT_TRUE(lizardman->rig->IsDynamic());
    }
    float X() const { return lizardman->GetTransform().Position().x; }
};

TEST_F(BogLizard, AVanishingStepNeverLeavesItsRangeAndComesUpHalfAUnitHigher) {
    Enter();
    const float middle = lizardman->localEntry.x;
    const float limit = lizardman->limitBossAction;
    struct Case {
        float target;
        float expected;
    };
    // With a middle of 10 and a limit of 5, a target of 110 would end at 15 and one of -90 at 5,
    // while 12.5 lies inside the range and is kept.
    for (const Case c : {Case{middle + 100, middle + limit}, Case{middle - 100, middle - limit},
                         Case{middle + 2.5f, middle + 2.5f}}) {
        SCOPED_TRACE(c.target);
        lizardman->BossTeleport({c.target, 0});
        ASSERT_EQ(lizardman->bossState, State::Attack);
        EXPECT_TRUE(lizardman->animator->GetBool("isHide"));
        // Read anew in each pass, because each step leaves the lizard 0.5 higher than before,
        // whatever y the target had. No frame is stepped in this loop, so gravity cannot undo the
        // rise before it is compared.
        const float y = lizardman->GetTransform().Position().y;
        // The move itself happens in this event, while the lizard is hidden, and not in
        // BossTeleport; the show event then ends the attack.
        lizardman->EventAnimationEndBossHide();
        EXPECT_FLOAT_EQ(X(), c.expected);
        EXPECT_FLOAT_EQ(lizardman->GetTransform().Position().y, y + 0.5f);
        EXPECT_FALSE(lizardman->animator->GetBool("isHide"));
        lizardman->EventAnimationEndBossShow();
        EXPECT_EQ(lizardman->bossState, State::Idle);
        EXPECT_FLOAT_EQ(lizardman->timeIdleCurrent, lizardman->timeIdle - 1);
    }
    // The events do nothing outside the step.
    lizardman->EventAnimationEndBossHide();
    // The last case left it at this x, so a move made by the stray event would show.
    EXPECT_FLOAT_EQ(X(), middle + 2.5f);
}

TEST_F(BogLizard, WalksAndStepsOnlyInsideItsRangeWhateverTheHeroDoes) {
    Enter();
    const float middle = lizardman->localEntry.x;
    float lowest = 1e9f;
    float highest = -1e9f;
    for (float heroX : {-12.0f, 7.0f, 30.0f, 12.5f}) {
        HeroTo(heroX);
        // The condition returns false on purpose: the full 3 seconds run for each hero position,
        // and the lambda only records how far the lizard got.
        FramesUntil(
            [&] {
                lowest = std::min(lowest, X());
                highest = std::max(highest, X());
                return false;
            },
            3);
    }
    EXPECT_GE(lowest, middle - lizardman->limitBossAction - 0.01f);
    EXPECT_LE(highest, middle + lizardman->limitBossAction + 0.01f);
}

TEST_F(BogLizard, TheClawHurtsTheHeroRightInFrontAndTheSoundPlaysEvenOnAMiss) {
    Enter();
    HeroTo(X() - 1.0f);
    lizardman->GetTransform().SetLocalEulerAngles({0, 0, 0});  // looking left, at the hero
    const float hp = hero.property->hpCurrent;
    std::size_t mark = SoundMark();
    lizardman->BossAttackNear();
    EXPECT_EQ(lizardman->animator->GetFloat("Attack"), 1.0f);
    lizardman->EventAnimationAttackNearDamage();
    EXPECT_FLOAT_EQ(hero.property->hpCurrent, hp - lizardman->damageAttackHand);
    EXPECT_TRUE(Played("sounds/lizard_claw.wav", mark));
    lizardman->EventAnimationEndAttackNear();
    EXPECT_EQ(lizardman->bossState, State::Idle);
    EXPECT_EQ(lizardman->animator->GetFloat("Attack"), 0.0f);

    // Behind it, nothing is hit, but the swipe is heard.
    HeroTo(X() + 3.0f);
    // Hit points and sound mark are both taken again, since the first swipe already cost the hero
    // some and played the same sound.
    const float after = hero.property->hpCurrent;
    mark = SoundMark();
    lizardman->BossAttackNear();
    lizardman->EventAnimationAttackNearDamage();
    EXPECT_FLOAT_EQ(hero.property->hpCurrent, after);
    EXPECT_TRUE(Played("sounds/lizard_claw.wav", mark));
}

TEST_F(BogLizard, AWalkStopsForASwipeAtWhateverOfTheHerosIsInFrontEvenTheSilkTip) {
    Enter();
    // With the hero himself far away, the silk tip is what the check in front can meet.
    HeroTo(-14);
    lizardman->BossMove({X() - 4, 0});
    ASSERT_EQ(lizardman->bossState, State::Move);
    const engine::Vec3 front = lizardman->tfPointCheckForward->transform.Position();
    engine::GameObject& tip = hero.silk->Object();
    tip.SetActive(true);
    tip.transform.SetPosition({front.x - 0.3f, front.y, 0});
    // Some frames have to run, because the check in front is made during the walk and not by
    // BossMove.
    Seconds(0.05f);
    EXPECT_EQ(lizardman->bossState, State::Attack);
    EXPECT_EQ(lizardman->animator->GetFloat("Attack"), 1.0f);
    EXPECT_FALSE(lizardman->animator->GetBool("isMove"));
}

TEST_F(BogLizard, ItsSpitFliesAtTheHeroHitsOnceAndEndsAtItsReach) {
    Enter();
    HeroTo(X() - 4.0f);
    lizardman->BossAttackRange(HeroAt().XY());
    ASSERT_EQ(lizardman->bossState, State::Attack);
    const float hp = hero.property->hpCurrent;
    const std::size_t mark = SoundMark();
    lizardman->EventAnimationAttackRange();
    EXPECT_TRUE(Played("sounds/lizard_spit.wav", mark));
    auto spits = rt->FindObjectsOfType<BullletBossLizardman>();
    ASSERT_EQ(spits.size(), 1u);
    // The handle turns empty when the spit is destroyed, where a plain pointer would be left
    // dangling.
    engine::Handle<engine::GameObject> spit = &spits[0]->Object();
    ASSERT_TRUE(FramesUntil([&] { return spit.IsEmpty(); }, 3));
    EXPECT_FLOAT_EQ(hero.property->hpCurrent, hp - lizardman->damageBullet);

    // One that meets nobody is gone once it has flown its reach.
    HeroTo(X() - 12.0f);
    lizardman->EventAnimationEndAttackRange();
    EXPECT_EQ(lizardman->bossState, State::Idle);
    // A spit left over from the first half would spoil the count of one below; the short wait lets
    // the removal take effect.
    for (BullletBossLizardman* other : rt->FindObjectsOfType<BullletBossLizardman>())
        rt->Destroy(&other->Object());
    Seconds(0.02f);
    lizardman->BossAttackRange({X() + 50, 30});
    lizardman->EventAnimationAttackRange();
    spits = rt->FindObjectsOfType<BullletBossLizardman>();
    ASSERT_EQ(spits.size(), 1u);
    BullletBossLizardman* far = spits[0];
    spit = &far->Object();
    const engine::Vec2 from = far->localEntry;
    const float reach = far->lengthMax;
    float flown = 0;
    ASSERT_TRUE(FramesUntil(
        [&] {
            // Keeps the last distance seen while the spit existed, as its position is gone with
            // it. The final bit of flight can fall between two samples, hence the tolerance of
            // 0.2.
            if (!spit.IsEmpty()) flown = engine::Vec2::Distance(spit->transform.Position().XY(), from);
            return spit.IsEmpty();
        },
        5));
    EXPECT_NEAR(flown, reach, 0.2f);
}

TEST_F(BogLizard, AHeroOnItsHeadIsHurtAndThrownUpAndOneUnderItsFeetIsCrushed) {
    Enter();
    // Held still in the air, so the checks meet the hero where the test puts him.
    lizardman->rig->SetBodyType(engine::BodyType::Kinematic);
    lizardman->GetTransform().SetPosition({X(), 5, 0});
    Seconds(0.05f);
    const engine::Vec3 head = lizardman->tfPointCheckHead->transform.Position();
    const float hp = hero.property->hpCurrent;
    hero.character->transform.SetPosition({head.x, head.y + 1.1f, 0});
    // Zeroed so that the upward speed checked below comes from the lizard's throw and not from an
    // earlier movement.
    hero.body->velocity = {};
    ASSERT_TRUE(FramesUntil([&] { return hero.property->hpCurrent < hp; }, 0.2f));
    EXPECT_FLOAT_EQ(hero.property->hpCurrent, hp - lizardman->damageCollision);
    EXPECT_GT(hero.body->velocity.y, 0);

    StartPlay();
    const engine::Vec3 leg = lizardman->tfPointCheckLeg->transform.Position();
    hero.character->transform.SetPosition({leg.x, leg.y - 0.7f, 0});
    hero.body->velocity = {};
    // Being under the feet takes all his hit points, unlike the head, which costs one
    // damageCollision.
    ASSERT_TRUE(FramesUntil([&] { return hero.property->hpCurrent <= 0; }, 0.2f));
}

TEST_F(BogLizard, ADeadLizardRefusesTheNextTriggerAndEveryStateChange) {
    Enter();
    // Exactly the hit points it has left: reaching zero is enough to kill it.
    Silk(*lizardman, lizardman->hP);
    ASSERT_EQ(lizardman->bossState, State::Die);
    EXPECT_EQ(Points(), lizardman->pointReward);
    lizardman->ChangeBossState(State::Idle);
    lizardman->BossAppear({0, 2});
    EXPECT_EQ(lizardman->bossState, State::Die);
    EXPECT_TRUE(lizardman->animator->GetBool("isDie"));
}

TEST_F(BogLizard, LeavesAfterItsTimeOnStageAndComesBackAtTheNextTriggerWithTheHitPointsItKept) {
    Enter();
    Silk(*lizardman, 30);
    const float kept = lizardman->hP;
    HeroTo(-14);  // far off: it only steps back to its entry point
    ASSERT_TRUE(
        FramesUntil([&] { return lizardman->bossState == State::Hide; }, lizardman->timeBossAppear + 6));
    EXPECT_FALSE(lizardman->Object().ActiveSelf());
    EXPECT_FALSE(bar->isShown);
    // The hero already stands at -14, so he is moved 0.2 aside and back to arrive at the new
    // trigger afresh.
    BossTrigger(lizardman, -14);
    HeroTo(-14.2f);
    HeroTo(-14);
    EXPECT_EQ(lizardman->bossState, State::Appear);
    EXPECT_FLOAT_EQ(lizardman->hP, kept);
    EXPECT_TRUE(bar->isShown);
    // A lizard restored to full hit points would fill the bar to 1.
    EXPECT_LT(bar->fillTarget, 1.0f);
}

}  // namespace
}  // namespace silkline
