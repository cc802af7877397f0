// Item boxes, rings of pickups, the magnet's pull on real pickups and the effect timers' look.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ItemsFixture.hpp"
#include "items/ItemsBoxContainItem.hpp"
#include "items/ItemsLife.hpp"
#include "items/ItemsRotation.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace silkline {
namespace {

class Boxes : public testing::ItemsFixture {};

TEST_F(Boxes, EnemiesCannotOpenABox) {
    StartLevel(testing::ItemsFixture::Place("Box", "item_box", 6, 1));
    auto* box = Obj("/Box").GetComponent<ItemsBoxContainItem>();
    engine::GameObject* enemy = rt->CreateObject("Walker");
    enemy->layer = Layer("Enemy");
    // The same damage of 10 from the silk tip opens a box in a test further down, so the source
    // must be what turns this blow away. The 40 frames are about 0.67 s, the wait after which a
    // broken box has gone, so a late break would show too.
    box->ObjectDamage(enemy, 10, {1, 0}, 100);
    Frames(40);
    EXPECT_FALSE(box->IsBroken());
    EXPECT_TRUE(Obj("/Box").ActiveSelf());
    EXPECT_TRUE(rt->FindObjectsOfType<ItemsLife>(true).empty());
}

TEST_F(Boxes, StruckByTheSilkTipAndTheAuraTheBoxBreaksOnceAndReleasesOnePickup) {
    // Level with the hand, near enough for the aura to reach it too.
    StartLevel(testing::ItemsFixture::Place("Box", "item_box", 1.5f, 1.25f));
    auto* box = Obj("/Box").GetComponent<ItemsBoxContainItem>();
    const std::size_t sounds = engine::RecordedSounds(*rt).size();
    // Aura and silk are both set going before the first step, so both can reach the box within the
    // same ten steps, 10 * 0.02 = 0.2 s. A second hit on the broken box must then release nothing,
    // which the count of one below checks.
    hero.property->StartEffectItemsEnergy(5);
    hero.action->ControlPlayer_eventButtonEventLaunchSpiderSilk({100, 0});
    for (int i = 0; i < 10; ++i) OneStep();
    EXPECT_TRUE(box->IsBroken());
    EXPECT_TRUE(Obj("/Box").GetComponent<engine::Animator>()->GetBool("isBroken"));
    EXPECT_TRUE(Played("sounds/box_break.wav", sounds));
    const auto released = rt->FindObjectsOfType<ItemsLife>(true);
    ASSERT_EQ(released.size(), 1u);
    EXPECT_NEAR(released.front()->Object().transform.Position().x, 1.5f, 1e-4f);
    // The break animation takes the box away at its end.
    Frames(40);
    EXPECT_FALSE(Obj("/Box").ActiveSelf());
    EXPECT_EQ(rt->FindObjectsOfType<ItemsLife>(true).size(), 1u);
}

TEST_F(Boxes, EitherTheSilkTipAloneOrTheAuraAloneOpensABox) {
    struct Case {
        const char* opener;
        float boxX;
        bool silk;
        bool aura;
    };
    for (const Case& c : {Case{"silk tip", 4, true, false}, Case{"aura", 1.5f, false, true}}) {
        SCOPED_TRACE(c.opener);
        StartLevel(testing::ItemsFixture::Place("Box", "item_box", c.boxX, 1.25f));
        auto* box = Obj("/Box").GetComponent<ItemsBoxContainItem>();
        // A step with neither opener shows that the hero's nearness alone leaves the box closed;
        // without it the aura case could pass for the wrong reason.
        OneStep();
        EXPECT_FALSE(box->IsBroken());
        if (c.aura) hero.property->StartEffectItemsEnergy(5);
        if (c.silk) hero.action->ControlPlayer_eventButtonEventLaunchSpiderSilk({100, 0});
        for (int i = 0; i < 15; ++i) OneStep();
        EXPECT_TRUE(box->IsBroken());
        EXPECT_EQ(rt->FindObjectsOfType<ItemsLife>(true).size(), 1u);
    }
}

TEST_F(Boxes, ABoxMadeAtRunTimeWithNothingInsideBreaksAndSaysSo) {
    StartLevel(testing::ItemsFixture::Place("Box", "item_box", 6, 1));
    auto* box = Obj("/Box").GetComponent<ItemsBoxContainItem>();
    // The pickup is taken out only after loading, because a scene file with a null objItems is
    // refused, as the bad data cases in ItemsPickupTest.cpp show. The box must still break and go
    // away, leaving a log line in place of a pickup.
    box->objItems = {};
    box->ObjectDamage(&hero.manager->spiderSilk.Get()->Object(), 10, {1, 0}, 0);
    Frames(40);
    EXPECT_TRUE(box->IsBroken());
    EXPECT_FALSE(Obj("/Box").ActiveSelf());
    EXPECT_TRUE(rt->log.Contains("/Box: ItemsBoxContainItem.objItems: the box holds no pickup"));
}

class Rings : public testing::ItemsFixture {};

TEST_F(Rings, CopiesSitOnTheCircleAtWholeDegreeStepsAndTurnOnlyDuringPlay) {
    StartLevel(testing::ItemsFixture::Place("Ring", "coin_ring", 20, 5,
                                            R"("components": [{"type": "ItemsRotation", "numberItems": 7,
                                                "radius": 2, "speedRotate": 90, "isRotateClockWise": false}])"));
    engine::GameObject& ring = Obj("/Ring");
    ASSERT_EQ(ring.Children().size(), 7u);
    // The ring can already have turned during StartLevel, so its angle is read after the pause and
    // compared with itself, not with zero.
    SetStatus(GameStatus::Pause);
    const float z = ring.transform.LocalEulerAngles().z;
    Frames(10);
    EXPECT_FLOAT_EQ(ring.transform.LocalEulerAngles().z, z);
    // Placed as they stand with the ring turned back to zero: 51 degrees apart.
    ring.transform.SetLocalEulerAngles({0, 0, 0});
    // Seven copies spread evenly would be 360 / 7 = 51.43 degrees apart, but the step is cut to
    // whole degrees, 51. The last copy sits at 6 * 51 = 306 degrees, which leaves a gap of 54 back
    // to the first.
    for (std::size_t i = 0; i < 7; ++i) {
        const float angle = 51.0f * static_cast<float>(i) * std::numbers::pi_v<float> / 180;
        const engine::Vec3 p = ring.Children()[i]->transform.Position();
        EXPECT_NEAR(p.x, 20 + 2 * std::cos(angle), 1e-4f) << i;
        EXPECT_NEAR(p.y, 5 + 2 * std::sin(angle), 1e-4f) << i;
    }
    SetStatus(GameStatus::Playing);
    OneStep();
    EXPECT_NEAR(ring.transform.LocalEulerAngles().z, 90 * 0.02f, 1e-4f);
    const engine::Vec3 first = ring.Children()[0]->transform.Position();
    // One step turns the ring 90 * 0.02 = 1.8 degrees and moves the first copy from x = 22 to
    // about 21.999. Either direction gives that x, so the y check, where about 5.063 is expected,
    // is what proves the turn is counterclockwise.
    EXPECT_NEAR(first.x, 20 + 2 * std::cos(1.8f * std::numbers::pi_v<float> / 180), 1e-4f);
    EXPECT_GT(first.y, 5);
}

TEST_F(Rings, ARingOfNoneIsEmpty) {
    StartLevel(testing::ItemsFixture::Place(
        "Empty", "coin_ring", 20, 5, R"("components": [{"type": "ItemsRotation", "numberItems": 0}])"));
    EXPECT_TRUE(Obj("/Empty").Children().empty());
    Frames(5);
    EXPECT_TRUE(Obj("/Empty").Children().empty());
}

TEST_F(Rings, ARestartPutsBackTheTakenCoinsOfARingInItsSegment) {
    StartLevel(testing::ItemsFixture::Place("Ring", "coin_ring", 13, 1.5f));
    engine::GameObject& ring = Obj("/Ring");
    MoveHero(kSaveX);
    Frames(3);
    ASSERT_EQ(Level().localCheckPoint, 1);
    MoveHero(ring.Children()[4]->transform.Position().x);
    Frames(30);
    int taken = 0;
    // Taken coins are switched off but stay children of the ring, so they can be counted here and
    // switched on again by the restart.
    for (const auto& coin : ring.Children()) taken += coin->ActiveSelf() ? 0 : 1;
    ASSERT_GT(taken, 0) << "the hero, standing in the ring, took some";
    MoveHero(-10);
    Frames(3);
    Level().LoadCheckPoint();
    for (const auto& coin : ring.Children()) EXPECT_TRUE(coin->ActiveSelf());
}

class Magnet : public testing::ItemsFixture {};

TEST_F(Magnet, AHealthPackKeepsComingAfterLeavingTheAreaWhileACoinIsLetGo) {
    StartLevel(testing::ItemsFixture::Place("Pack", "health_pack", 1.5f, 1) + "," +
               testing::ItemsFixture::Place("Coin", "coin", -1.5f, 1) + "," +
               testing::ItemsFixture::Place("Heart", "life", 0, 2.5f));
    hero.property->StartEffectItemsMagnet(10, 2);
    auto* magnet = hero.magnet->GetComponent<EffectItemsMagnet>();
    OneStep();
    OneStep();
    ASSERT_EQ(magnet->listObjEffect.size(), 2u) << "the heart is not drawn in";
    // Both thrown out of the area.
    Obj("/Pack").transform.SetPosition({6, 1, 0});
    Obj("/Coin").transform.SetPosition({-6, 1, 0});
    OneStep();
    OneStep();
    ASSERT_EQ(magnet->listObjEffect.size(), 1u);
    EXPECT_EQ(magnet->listObjEffect[0].Get(), &Obj("/Pack"));
    const float coinX = Obj("/Coin").transform.Position().x;
    const float packX = Obj("/Pack").transform.Position().x;
    // The two steps before this let the magnet notice both exits. A single further step then tells
    // the pair apart: the pack moves 5 * 0.02 = 0.1 towards the hero, the coin not at all.
    OneStep();
    EXPECT_FLOAT_EQ(Obj("/Coin").transform.Position().x, coinX);
    EXPECT_NEAR(Obj("/Pack").transform.Position().x, packX - 5 * 0.02f, 1e-3f);
    // It arrives and is taken.
    hero.property->LossHp(50);
    // The hero first drops from 100 to 50, because a pack taken at full health would not show in
    // hpCurrent. The 120 frames are 2 s, enough for 10 units at speed 5 from a start within 6, and
    // the pack's 40 then gives 90.
    Frames(120);
    EXPECT_FALSE(Obj("/Pack").ActiveSelf());
    EXPECT_FLOAT_EQ(hero.property->hpCurrent, 90);
    EXPECT_TRUE(Obj("/Heart").ActiveSelf());
}

class EffectTimers : public testing::ItemsFixture {};

TEST_F(EffectTimers, StartingAgainRestartsTheTimeAndTheLastTwoSecondsBlink) {
    StartLevel();
    hero.property->StartEffectShield(3);
    auto* look = hero.shield->GetComponent<engine::SpriteRenderer>();
    Frames(60);  // one second gone
    EXPECT_TRUE(look->enabled);
    hero.property->StartEffectShield(3);
    // Had the second start not reset the time, only 3 - 1 - 1 = 1 s would be left after these
    // frames and the shield would be in its blinking phase.
    Frames(60);  // two seconds left of the new run: still steady
    EXPECT_TRUE(hero.shield->ActiveSelf());
    EXPECT_TRUE(look->enabled);
    bool blinked = false;
    for (int i = 0; i < 100 && hero.shield->ActiveSelf(); ++i) {
        OneStep();
        // An off phase may last just a few steps, so the loop remembers having seen one. It runs
        // for at most 100 * 0.02 = 2 s.
        blinked = blinked || !look->enabled;
    }
    EXPECT_TRUE(blinked);
    Frames(60);
    EXPECT_FALSE(hero.shield->ActiveSelf());
    // The next run starts steady again.
    hero.property->StartEffectShield(3);
    // A run can end while the sprite is off, so starting must turn it on again at once, without
    // waiting for a step.
    EXPECT_TRUE(look->enabled);
}

}  // namespace
}  // namespace silkline
