// Taking pickups: who takes them and when, what each grants, the restart from a checkpoint and a
// pickup handed out at run time.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "ItemsFixture.hpp"
#include "items/ItemsCoin.hpp"
#include "items/ItemsPickup.hpp"
#include "items/ItemsSparkle.hpp"
#include "platform/scene/SceneFile.hpp"

namespace silkline {
namespace {

class Pickups : public testing::ItemsFixture {};

TEST_F(Pickups, ACoinTouchedByTwoCollidersOfTheHeroPaysOnce) {
    StartLevel(Place("Coin", "coin", 3, 1));
    // A second box on the hero's body overlapping the same coin in the same step.
    auto* second = hero.character->AddComponent<engine::BoxCollider>();
    second->size = {0.5f, 0.5f};
    const std::int32_t gold = gameManager->GetGold();
    const std::size_t sounds = engine::RecordedSounds(*rt).size();
    MoveHero(3);
    // Both colliders can report the coin in the same step, yet only the first touch may pay.
    // Running five steps leaves room for a second payment to show up in the gold.
    for (int i = 0; i < 5; ++i) OneStep();
    EXPECT_EQ(gameManager->GetGold(), gold + 1);
    EXPECT_FALSE(Obj("/Coin").ActiveSelf());
    EXPECT_TRUE(Played("sounds/coin.wav", sounds));
    // One burst of sparkles where it was, gone once it has played.
    const auto sparkles = rt->FindObjectsOfType<ItemsSparkle>();
    ASSERT_EQ(sparkles.size(), 1u);
    EXPECT_NEAR(sparkles.front()->Object().transform.Position().x, 3, 1e-4f);
    Frames(40);
    EXPECT_TRUE(rt->FindObjectsOfType<ItemsSparkle>(true).empty());
}

TEST_F(Pickups, NothingIsTakenOutsidePlayAndTheWaitingPickupGoesWhenPlayResumes) {
    StartLevel(Place("Coin", "coin", 3, 1));
    const std::int32_t gold = gameManager->GetGold();
    SetStatus(GameStatus::Tutorial);
    MoveHero(3);
    // The hero rests on the coin for ten frames of the tutorial, so the touch begins while taking
    // is forbidden. Once play resumes, taking must not depend on the hero leaving and coming back,
    // or the coin would lie under him for good.
    Frames(10);
    EXPECT_TRUE(Obj("/Coin").ActiveSelf());
    EXPECT_EQ(gameManager->GetGold(), gold);
    SetStatus(GameStatus::Playing);
    // The body wakes from its pause pose and the touch is seen again within a step or two.
    for (int i = 0; i < 3 && Obj("/Coin").ActiveSelf(); ++i) OneStep();
    EXPECT_FALSE(Obj("/Coin").ActiveSelf());
    EXPECT_EQ(gameManager->GetGold(), gold + 1);
}

TEST_F(Pickups, TheSilkTipAndADeadHeroTakeNothing) {
    StartLevel(Place("Coin", "coin", 3, 1) + "," + Place("Heart", "life", -3, 1));
    // The silk tip lying on the coin.
    engine::GameObject* tip = &hero.manager->spiderSilk.Get()->Object();
    tip->SetActive(true);
    tip->transform.SetPosition({3, 1, 0});
    for (int i = 0; i < 3; ++i) OneStep();
    // These two assertions hold up the check after them: if the tip had switched itself off or
    // been drawn back, an untouched coin would prove nothing.
    ASSERT_TRUE(tip->ActiveSelf());
    ASSERT_NEAR(tip->transform.Position().x, 3, 0.3f) << "the tip stayed on the coin";
    EXPECT_TRUE(Obj("/Coin").ActiveSelf());
    // A dead hero lying on the heart.
    hero.property->LossHp(1000);
    // Read after the killing blow, so that a life lost through the death itself stays out of the
    // comparison.
    const std::int32_t lives = Level().lifePlayerCurrent;
    MoveHero(-3);
    for (int i = 0; i < 5; ++i) OneStep();
    ASSERT_NEAR(HeroAt().x, -3, 0.3f) << "the hero lies on the heart";
    EXPECT_TRUE(Obj("/Heart").ActiveSelf());
    EXPECT_EQ(static_cast<std::int32_t>(Level().lifePlayerCurrent), lives);
}

TEST_F(Pickups, EachPickupGrantsItsOwnEffectAndSound) {
    struct Case {
        const char* templ;
        const char* sound;
        // Called after the level has loaded and before the hero is moved, to set up what check
        // compares against; check runs once the hero has stood on the pickup for three steps.
        std::function<void()> before;
        std::function<void()> check;
    };
    std::int32_t lives = 0;
    // A health pack gives 40: after losing 60 the hero goes from 40 to 80, while at full health
    // the result stays at 100 and does not become 140.
    const Case cases[] = {
        {"life", "sounds/life.wav", [&] { lives = Level().lifePlayerCurrent; },
         [&] { EXPECT_EQ(static_cast<std::int32_t>(Level().lifePlayerCurrent), lives + 1); }},
        {"health_pack", "sounds/heal.wav", [&] { hero.property->LossHp(60); },
         [&] { EXPECT_FLOAT_EQ(hero.property->hpCurrent, 80); }},
        // At full health the pack is used up for nothing.
        {"health_pack", "sounds/heal.wav", [] {}, [&] { EXPECT_FLOAT_EQ(hero.property->hpCurrent, 100); }},
        {"shield", "sounds/shield.wav", [] {},
         [&] {
             EXPECT_TRUE(hero.shield->ActiveSelf());
             EXPECT_FLOAT_EQ(hero.shield->GetComponent<EffectItemsShield>()->timeEffect, 10);
             EXPECT_TRUE(hero.property->ShieldSubscribed());
         }},
        {"energy", "sounds/energy.wav", [] {},
         [&] {
             EXPECT_TRUE(hero.energy->ActiveSelf());
             EXPECT_FLOAT_EQ(hero.energy->GetComponent<EffectItemsEnergy>()->timeEffect, 8);
         }},
        {"magnet", "sounds/magnet.wav", [] {},
         [&] {
             EXPECT_TRUE(hero.magnet->ActiveSelf());
             EXPECT_FLOAT_EQ(hero.magnet->GetComponent<EffectItemsMagnet>()->timeEffect, 10);
             EXPECT_EQ(hero.magnet->transform.LocalScale(), (engine::Vec3{4, 4, 0}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templ);
        // The level must start before the case's functions run. StartLevel replaces the scene and
        // points hero at the new objects, and the functions go through hero at the moment they are
        // called.
        StartLevel(Place("Pickup", c.templ, 3, 1));
        c.before();
        // Counted after before() has run, so that a sound made by losing health is not taken for
        // the pickup's.
        const std::size_t sounds = engine::RecordedSounds(*rt).size();
        MoveHero(3);
        for (int i = 0; i < 3; ++i) OneStep();
        EXPECT_FALSE(Obj("/Pickup").ActiveSelf());
        EXPECT_TRUE(Played(c.sound, sounds));
        c.check();
    }
}

TEST_F(Pickups, ARestartPutsBackThePickupsOfItsSegmentOnly) {
    // One coin before the save point, one after it; the magnet drags the second off its place.
    StartLevel(Place("Early", "coin", 4, 1) + "," + Place("Late", "coin", kSaveX + 4, 1));
    MoveHero(4);
    for (int i = 0; i < 3; ++i) OneStep();
    MoveHero(kSaveX + 1);
    Frames(3);
    EXPECT_EQ(Level().localCheckPoint, 1) << "the save point was reached";
    hero.property->StartEffectItemsMagnet(5, 4);
    for (int i = 0; i < 5; ++i) OneStep();
    // If the magnet had not moved the coin, the exact position check at the end would pass even
    // for a restart that merely switches the coin on again.
    ASSERT_LT(Obj("/Late").transform.Position().x, kSaveX + 4);
    MoveHero(Obj("/Late").transform.Position().x);
    for (int i = 0; i < 3; ++i) OneStep();
    ASSERT_FALSE(Obj("/Early").ActiveSelf());
    ASSERT_FALSE(Obj("/Late").ActiveSelf());

    // The early coin at 4 lies left of the save at 10 and belongs to the start, so a restart from
    // index 1 leaves it taken. The late one at 14 must come back at the place it had when the
    // level loaded, not where it was picked up.
    Level().LoadCheckPoint();
    EXPECT_FALSE(Obj("/Early").ActiveSelf());
    EXPECT_TRUE(Obj("/Late").ActiveSelf());
    EXPECT_EQ(Obj("/Late").transform.Position(), (engine::Vec3{kSaveX + 4, 1, 0}));
}

TEST_F(Pickups, APickupSpawnedNextToTheHeroDuringPlayIsTaken) {
    StartLevel();
    std::vector<std::string> errors;
    engine::GameObject* coin = engine::LoadTemplateFile(*rt, "templates/items/coin.json", errors);
    ASSERT_NE(coin, nullptr) << ::testing::PrintToString(errors);
    const std::int32_t gold = gameManager->GetGold();
    // The offset of 5 in z must be dropped, since a spawned pickup is put at z = 0, while 0.3 in x
    // is near enough for the hero to touch it without moving.
    engine::GameObject* copy = ItemsPickup::SpawnPickup(*coin, HeroAt() + engine::Vec3{0.3f, 0, 5});
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform.Position().z, 0);
    for (int i = 0; i < 3; ++i) OneStep();
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_EQ(gameManager->GetGold(), gold + copy->GetComponent<ItemsCoin>()->coin);
}

TEST_F(Pickups, BadPickupDataIsReportedWithItsFileAndPlace) {
    struct Case {
        std::string objects;
        // Looked for as a part of a message, so a case can stop after the file, object path,
        // component and field when the rest of the wording does not matter.
        std::string expected;
    };
    // The coin written without a template has no sound to inherit, which is how the missing
    // aCEatCoin is reached. The count 2000000000 still fits a 32-bit integer, whose largest value
    // is 2147483647, so it is the ring's own limit that refuses it.
    const Case cases[] = {
        {R"({"name": "Gem", "template": "templates/items/gem.json"})",
         "items_test.json: /Gem.template: the template \"templates/items/gem.json\" does not load"},
        {R"({"name": "Coin", "template": "templates/items/coin.json",
             "components": [{"type": "ItemsCoin", "aCEatCoin": "sounds/nowhere.wav"}]})",
         "items_test.json: /Coin/ItemsCoin.aCEatCoin"},
        {R"({"name": "Coin", "template": "templates/items/coin.json",
             "components": [{"type": "ItemsCoin", "coin": 2.5}]})",
         "items_test.json: /Coin/ItemsCoin.coin"},
        {R"({"name": "Coin", "components": [{"type": "CircleCollider", "trigger": true}, {"type": "ItemsCoin", "coin": 1}]})",
         "items_test.json: /Coin/ItemsCoin.aCEatCoin: a pickup needs the sound it plays"},
        {R"({"name": "Box", "template": "templates/items/item_box.json",
             "components": [{"type": "ItemsBoxContainItem", "objItems": null}]})",
         "items_test.json: /Box/ItemsBoxContainItem.objItems: an item box needs the pickup it releases"},
        {R"({"name": "Ring", "template": "templates/items/coin_ring.json",
             "components": [{"type": "ItemsRotation", "numberItems": -3}]})",
         "items_test.json: /Ring/ItemsRotation.numberItems: a ring cannot hold -3 pickups"},
        {R"({"name": "Ring", "template": "templates/items/coin_ring.json",
             "components": [{"type": "ItemsRotation", "numberItems": 2000000000}]})",
         "items_test.json: /Ring/ItemsRotation.numberItems: a ring cannot hold 2000000000 pickups"},
        {R"({"name": "Ring", "template": "templates/items/coin_ring.json",
             "components": [{"type": "ItemsRotation", "objItems": null}]})",
         "items_test.json: /Ring/ItemsRotation.objItems: a ring needs the pickup it places"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.objects);
        std::vector<std::string> errors;
        // BuildScene is called directly because StartLevel asserts that there are no errors. One
        // bad field must make the whole scene come back null, and the expected message may stand
        // anywhere among those reported.
        EXPECT_EQ(BuildScene(c.objects, errors), nullptr);
        EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
            return e.find(c.expected) != std::string::npos;
        })) << ::testing::PrintToString(errors);
    }
}

}  // namespace
}  // namespace silkline
