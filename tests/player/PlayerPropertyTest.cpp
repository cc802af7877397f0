// The hero's attributes: hits, healing, death, reset, rate modifiers and the power-up switches.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "HeroFixture.hpp"
#include "platform/script/Report.hpp"

namespace silkline {
namespace {

using testing::DamageRecorder;
using testing::TouchRecorder;

// Every test begins with a living hero at 100 health, in play. Most call the property directly, so
// the results do not depend on gestures or on where the hero stands.
class Attributes : public testing::HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        Build({0, 0}, [&](engine::SceneBuilder& b) { Floor(b); });
        StartPlay();
    }
};

TEST_F(Attributes, HitsTakeHealthAndTheLastOneKills) {
    struct Case {
        float damage;
        float hpAfter;
        bool dies;
    };
    // Half a point left is still alive, and exactly 0 is dead. Health is not cut off at 0, so a
    // hit of 100000 leaves -99900.
    const Case cases[] = {{30, 70, false}, {99.5f, 0.5f, false}, {100, 0, true}, {100000, -99900, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        // Brings the hero back to full health before each case. A dead hero ignores LossHp, so
        // without this the cases after a death would fail.
        hero.manager->PlayReset();
        hero.property->LossHp(c.damage);
        EXPECT_FLOAT_EQ(hero.property->hpCurrent, c.hpAfter);
        EXPECT_EQ(State() == PlayerState::Died, c.dies);
        // The animator is read with no frame in between, so the death has to set the flag within
        // the call.
        EXPECT_EQ(Anim().GetBool("isDied"), c.dies);
    }
}

TEST_F(Attributes, DeathPutsTheHeroOutOfReachAndStopsEveryEffect) {
    hero.property->StartEffectShield(10);
    hero.property->StartEffectItemsEnergy(10);
    hero.property->StartEffectItemsMagnet(10, 3);
    hero.property->LossHp(150);
    EXPECT_EQ(State(), PlayerState::Died);
    EXPECT_EQ(hero.character->layer, Layer("PlayerUndying"));
    EXPECT_EQ(PlayerManager::CheckBodyPartPlayerCollision(hero.character), BodyParts::Null);
    EXPECT_FALSE(hero.shield->ActiveSelf());
    EXPECT_FALSE(hero.energy->ActiveSelf());
    EXPECT_FALSE(hero.magnet->ActiveSelf());
    // Checked apart from the hidden object, because the subscription and the visible effect are
    // two things that must end together.
    EXPECT_FALSE(hero.property->ShieldSubscribed());

    // Nothing reaches a dead hero, neither hits nor healing.
    hero.property->LossHp(10);
    hero.property->PlussHp(10);
    // 100 - 150 leaves -50, and neither of the two calls above may move it.
    EXPECT_FLOAT_EQ(hero.property->hpCurrent, -50);

    // The next life: full health, normal rates, back on the hero's layer.
    hero.property->StartChangeRateSpeedMove(hero.shield, -0.5f);
    hero.manager->PlayReset();
    EXPECT_FLOAT_EQ(hero.property->hpCurrent, 100);
    EXPECT_EQ(hero.character->layer, Layer("Player"));
    EXPECT_EQ(PlayerManager::CheckBodyPartPlayerCollision(hero.character), BodyParts::Character);
    EXPECT_FLOAT_EQ(hero.property->rateSpeedCurrent, 1);
    EXPECT_TRUE(hero.property->listChangeRateSpeed.empty());
    EXPECT_FALSE(Anim().GetBool("isDied"));
}

TEST_F(Attributes, HealingStopsAtFullHealth) {
    hero.property->PlussHp(50);
    EXPECT_FLOAT_EQ(hero.property->hpCurrent, 100);
    // 80 + 50 would be 130 and is held at 100. Further down, 70 + 10 stays below the limit and
    // counts in full.
    hero.property->LossHp(20);
    hero.property->PlussHp(50);
    EXPECT_FLOAT_EQ(hero.property->hpCurrent, 100);
    hero.property->LossHp(30);
    hero.property->PlussHp(10);
    EXPECT_FLOAT_EQ(hero.property->hpCurrent, 80);
}

// Runs one list of starts and stops through both the speed and the jump rate, checking the rate
// and the number of refusals after every step.
TEST_F(Attributes, RateModifierTable) {
    engine::GameObject* a = hero.shield;
    engine::GameObject* b = hero.energy;
    struct Step {
        enum Kind { Start, Stop } kind;
        engine::GameObject* source;
        float rate;
        float expected;
        bool refused = false;
    };
    // Every ordered comparison with NaN is false, so a limit check written only as "too large or
    // too small" would let it in.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The rate is 1 plus the average of the listed modifiers, one for each source. With a at -0.5
    // and b at 1.5 that is 1 + 1.0 / 2 = 1.5, and once a stops it is 1 + 1.5 = 2.5. A second start
    // from the same source replaces its first, stopping an unlisted source changes nothing, and
    // both -1 and 2 are accepted.
    const Step steps[] = {
        {Step::Start, a, 2.5f, 1, true}, {Step::Start, a, nan, 1, true}, {Step::Start, a, -1.5f, 1, true},
        {Step::Start, a, -1, 0},         {Step::Start, a, -0.5f, 0.5f},  {Step::Start, b, 0.5f, 1.0f},
        {Step::Start, b, 1.5f, 1.5f},    {Step::Stop, a, 0, 2.5f},       {Step::Stop, b, 0, 1},
        {Step::Start, a, 2, 3},          {Step::Stop, b, 0, 3},          {Step::Stop, a, 0, 1},
    };
    // The steps end with no modifier listed. The two rates are kept apart, so the second pass
    // starts from 1 without a reset.
    for (bool jump : {false, true}) {
        const char* refusal = jump ? "rate Jump phai nho hon 2" : "rate Speed phai nho hon 2";
        int refusals = 0;
        for (const Step& s : steps) {
            SCOPED_TRACE(std::string(jump ? "jump " : "speed ") + std::to_string(s.rate));
            if (s.kind == Step::Start && jump) hero.property->StartChangeRateSpeedJump(s.source, s.rate);
            if (s.kind == Step::Start && !jump) hero.property->StartChangeRateSpeedMove(s.source, s.rate);
            if (s.kind == Step::Stop && jump) hero.property->StopChangeRateJump(s.source);
            if (s.kind == Step::Stop && !jump) hero.property->StopChangeRateSpeedMove(s.source);
            if (s.refused) ++refusals;
            EXPECT_FLOAT_EQ(jump ? hero.property->rateJumpCurrent : hero.property->rateSpeedCurrent,
                            s.expected);
            // Checked after accepted steps too, so a valid start must not write the refusal line.
            EXPECT_EQ(rt->log.Count(refusal), refusals);
        }
    }
}

TEST_F(Attributes, RatesScaleSpeedAndJump) {
    // The base speed is 6, and a modifier of -0.5 makes the rate 0.5.
    hero.property->StartChangeRateSpeedMove(hero.shield, -0.5f);
    EXPECT_FLOAT_EQ(hero.property->SpeedMoveCurrent(), 3);
    hero.property->forceJump = {100, 500};
    // A modifier of 1 doubles the rate, and both parts of the jump force are scaled by it.
    hero.property->StartChangeRateSpeedJump(hero.shield, 1);
    EXPECT_EQ(hero.property->ForceJumpCurrent(), (engine::Vec2{200, 1000}));
    // Facing left the forward push turns round.
    hero.character->transform.SetEulerAngles({0, 180, 0});
    const engine::Vec2 f = hero.property->ForceJumpCurrent();
    EXPECT_NEAR(f.x, -200, 1e-3f);
    EXPECT_NEAR(f.y, 1000, 1e-3f);
}

// The shield has 10 s, or 600 frames of play. After 300 + 290 = 590 it is still on, and after 610
// it is off. Had the pause counted, it would have run out before play resumed.
TEST_F(Attributes, ShieldTimerCountsOnlyPlay) {
    hero.property->StartEffectShield(10);
    Frames(300);  // 5 s of play
    SetStatus(GameStatus::Pause);
    Frames(300);  // 5 s of pause
    SetStatus(GameStatus::Playing);
    EXPECT_TRUE(hero.shield->ActiveSelf());
    Frames(290);
    EXPECT_TRUE(hero.shield->ActiveSelf());
    Frames(20);
    EXPECT_FALSE(hero.shield->ActiveSelf());
    EXPECT_FALSE(hero.property->ShieldSubscribed());
    // With the shield gone, hits count again.
    hero.action->ObjectDamage(nullptr, 10, {0, 0}, 0);
    EXPECT_FLOAT_EQ(hero.property->hpCurrent, 90);
}

TEST_F(Attributes, MagnetStartsEmptyAndScaledToItsRadius) {
    hero.property->StartEffectItemsMagnet(5, 3);
    EXPECT_TRUE(hero.magnet->ActiveSelf());
    auto* magnet = hero.magnet->GetComponent<EffectItemsMagnet>();
    EXPECT_TRUE(magnet->listObjEffect.empty());
    // The radius becomes the scale in x and y, while z is set to 0.
    EXPECT_EQ(hero.magnet->transform.LocalScale(), (engine::Vec3{3, 3, 0}));
    EXPECT_FLOAT_EQ(magnet->timeEffect, 5);
    EXPECT_TRUE(magnet->isEffect);
    hero.property->StopEffectItemsMagnet();
    EXPECT_FALSE(magnet->isEffect);
}

TEST_F(Attributes, EnergyAuraHurtsOrdinaryEnemiesEveryStepButNotBosses) {
    // Both enemies stand on the same spot and differ only in name and tag, so the tag alone must
    // decide whom the aura hurts.
    auto enemy = [&](const char* tag) {
        engine::GameObject* o = rt->CreateObject(tag);
        o->layer = Layer("Enemy");
        o->tag = tag;
        o->transform.SetPosition({1.0f, 1.0f, 0});
        o->AddComponent<engine::BoxCollider>()->size = {0.2f, 0.2f};
        return o->AddComponent<DamageRecorder>();
    };
    DamageRecorder* walker = enemy("Untagged");
    DamageRecorder* boss = enemy("Boss");
    // With the aura still off nobody may be hit, which ties the later hits to the aura.
    Frames(5);
    EXPECT_EQ(walker->hits, 0);
    hero.property->StartEffectItemsEnergy(1);
    for (int i = 0; i < 10; ++i) OneStep();
    // Nearly one hit per step, not one per contact; a single step is allowed for the contact to
    // begin.
    EXPECT_GE(walker->hits, 9);
    EXPECT_FLOAT_EQ(walker->lastDamage, 5);
    EXPECT_FLOAT_EQ(walker->lastForce, 100);
    EXPECT_EQ(walker->lastDirection, (engine::Vec2{0, 0}));
    EXPECT_EQ(walker->lastDealer.Get(), hero.energy);
    EXPECT_EQ(boss->hits, 0);
    // One second of play later the aura is gone.
    Frames(60);
    EXPECT_FALSE(hero.energy->ActiveSelf());
    const int hits = walker->hits;
    Frames(10);
    EXPECT_EQ(walker->hits, hits);
}

// The list is filled by hand, because the gem at x 10 is far outside a radius of 2. The pull must
// work on what is listed, not on what is near.
TEST_F(Attributes, MagnetPullsWhatItListedAndDropsWhatIsGone) {
    Frames(5);
    hero.property->StartEffectItemsMagnet(5, 2);
    auto* magnet = hero.magnet->GetComponent<EffectItemsMagnet>();
    engine::GameObject* kept = rt->CreateObject("Gem");
    // Level with the hero, so the pull runs along x alone and one step is 5 * 0.02 = 0.1.
    kept->transform.SetPosition({10, HeroAt().y, 0});
    engine::GameObject* gone = rt->CreateObject("Coin");
    // The object to be destroyed comes first, so dropping it must not make the same step pass over
    // the gem behind it.
    magnet->listObjEffect = {gone, kept};
    rt->DestroyImmediate(gone);
    OneStep();
    ASSERT_EQ(magnet->listObjEffect.size(), 1u);
    EXPECT_EQ(magnet->listObjEffect[0].Get(), kept);
    EXPECT_NEAR(kept->transform.Position().x, 10 - 5 * 0.02f, 1e-4f);
    // Outside play it waits.
    SetStatus(GameStatus::Pause);
    Frames(10);
    EXPECT_NEAR(kept->transform.Position().x, 10 - 5 * 0.02f, 1e-4f);
}

TEST_F(Attributes, TheUnusedResizeOnlyWritesItsLine) {
    // Every field of every component of the rig, written as a report writes them.
    auto rigNow = [this] {
        return engine::WatchedObjects(*rt, {"/Player"}, engine::ReportWriteContext(*rt)).dump();
    };
    Frames(3);
    const std::string before = rigNow();
    const std::size_t lines = rt->log.Entries().size();
    hero.property->ChangSizePlayer();
    // The count must grow by exactly one before the last entry is read, so the checks below cannot
    // pass on an older line.
    ASSERT_EQ(rt->log.Entries().size(), lines + 1);
    EXPECT_EQ(rt->log.Entries().back().level, engine::LogLevel::Info);
    EXPECT_EQ(rt->log.Entries().back().text, "physical van con 1 cai");
    EXPECT_EQ(rigNow(), before);
}

}  // namespace
}  // namespace silkline
