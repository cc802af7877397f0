// The in-level shop on the shipped screens and pickups: buying with gold, the not-enough-money
// panel, the video's gold, pausing play while it is open and keeping the gold spent in the save.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../game/ShippedGameFixture.hpp"
#include "ads/AdmobManager.hpp"
#include "game/GameManager.hpp"
#include "items/ItemsLife.hpp"
#include "level/GameLevelManager.hpp"
#include "platform/ads/AdNetwork.hpp"
#include "platform/host/Presentation.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/render/QuadRenderer.hpp"
#include "platform/scene/SceneFile.hpp"
#include "platform/storage/Storage.hpp"
#include "platform/ui/UIGroup.hpp"
#include "platform/ui/UIText.hpp"
#include "player/PlayerManager.hpp"
#include "ui/DisplayGameLevelManager.hpp"
#include "ui/DisplayPropertyPlayer.hpp"
#include "ui/DisplayShop.hpp"
#include "ui/ItemsPriceShop.hpp"

namespace silkline {
namespace {

using testing::Joined;

// The life entry is the one the tests buy. Their sums put its price at 60: 75 gold leaves 15, and
// 130 gold less two buys leaves 10.
constexpr const char* kShop = "/Canvas/DisplayShop";
constexpr const char* kLife = "/Canvas/DisplayShop/Window/Items/Life";

// Runs the shop inside a level made of shipped templates. StartLevel fills gm, shop and network
// for the level it has just built, so they are to be used only after it. SavedGold ends that level
// by restarting the game, which is why the tests call it last or follow it with another
// StartLevel.
class Shop : public testing::ShippedGameFixture {
protected:
    // A short level of the shipped pieces and screens, played until the intro hands over to play.
    void StartLevel(const std::string& extraObjects = "") {
        // extraObjects is spliced in directly behind the Canvas entry, so text passed here has to
        // begin with a comma; the empty default leaves the list valid as it is. The ASSERT macros
        // return from the function they stand in, so StartLevel has to stay void and hands its
        // results over through the members.
        const std::string text = R"({ "format": "silkline-scene/1", "objects": [
            { "name": "GameManager", "template": "templates/game_manager.json" },
            { "name": "Main Camera", "position": [0, 2, -10], "components": [ { "type": "Camera" }, { "type": "CameraManager" } ] },
            { "name": "Background", "template": "templates/scenery/backdrop_meadow.json" },
            { "name": "Level", "components": [ { "type": "GameLevelManager", "pointOneStar": 100,
                  "pointTwoStar": 200, "coinRewardOneStar": 5, "coinRewardTwoStar": 10, "coinRewardThreeStar": 15 } ],
              "children": [
                { "name": "Start", "template": "templates/level/checkpoint_start.json", "position": [0, 1] },
                { "name": "Finish", "template": "templates/level/checkpoint_finish.json", "position": [40, 1] } ] },
            { "name": "Ground", "template": "templates/level/ground.json", "position": [4, -0.5],
              "components": [ { "type": "BoxCollider", "size": [60, 5] } ] },
            { "name": "Player", "template": "templates/hero.json" },
            { "name": "Canvas", "template": "templates/ui/level_canvas.json" })" +
                                 extraObjects + "] }";
        std::vector<std::string> errors;
        auto scene = engine::BuildSceneFromText(*rt, text, "shop level", "Level 1", 1, errors);
        ASSERT_NE(scene, nullptr) << Joined(errors);
        // The game manager is an object of this scene, so the scene has to be active before
        // GameManager::instance is read.
        rt->ReplaceActiveScene(std::move(scene));
        gm = GameManager::instance.Get();
        // The level list goes in before MenuLevel, the status that sets the intro going. Playing
        // is then reached by the game itself, within five seconds of game time.
        gm->AddLevelPropertyAtStartGame(1, LevelProperty("Level 1", "", {}));
        gm->AddLevelPropertyAtStartGame(2, LevelProperty("Level 2", "", {}));
        gm->ChangeGameStatus(GameStatus::MenuLevel);
        PlayUntil(GameStatus::Playing, 5);
        ASSERT_EQ(GameManager::gameStatus, GameStatus::Playing);
        shop = DisplayGameLevelManager::instance->displayShop.Get().Get();
        ASSERT_NE(shop, nullptr);
        network = rt->GetSystem<engine::AdNetwork>();
    }
    // Stops at the status or at the time limit, whichever comes first, and does not say which. A
    // caller that depends on the status has to check it afterwards. If the status already holds,
    // no frame runs.
    void PlayUntil(GameStatus status, double seconds) {
        const double until = rt->time.time + seconds;
        while (GameManager::gameStatus != status && rt->time.time < until) rt->Step();
    }
    // The frame before the press lets the screen take up what the test has just changed, and the
    // frame after it lets the effects arrive before the checks. A press that is refused fails the
    // test with the path and the reason, but the test goes on.
    void Press(const std::string& path) {
        std::string error;
        rt->Step();
        EXPECT_TRUE(engine::PressButton(*rt, path, true, error)) << path << ": " << error;
        rt->Step();
    }
    void OpenShop() {
        Press("/Canvas/DisplayPropertyPlayer/ButtonShop");
        ASSERT_TRUE(shop->isShow);
    }
    // Saves at once, so memory and file start from the same amount. A later SavedGold then tells
    // whether the shop's own change was written.
    void SetGold(int gold) {
        gm->gameData.gold = gold;
        gm->SaveData();
    }
    [[nodiscard]] std::vector<ItemsLife*> LifePickups() const { return rt->FindObjectsOfType<ItemsLife>(); }
    // Reads the panel's own active flag, in contrast to the shop around it, which is shown and
    // hidden through the alpha of its UIGroup.
    [[nodiscard]] bool PanelShown() const {
        return rt->FindObject(std::string(kShop) + "/NotEnoughMoney")->ActiveSelf();
    }
    [[nodiscard]] const std::string& GoldShown() const {
        return rt->FindObject(std::string(kShop) + "/Window/Gold/Amount")
            ->GetComponent<engine::UIText>()
            ->text;
    }
    // Matches a part anywhere inside an entry, so a message can be found by its fixed words
    // whatever surrounds them.
    [[nodiscard]] bool LogHas(const std::string& part) const {
        for (const auto& e : rt->log.Entries()) {
            if (e.text.find(part) != std::string::npos) return true;
        }
        return false;
    }
    // The gold a new run of the game reads from the save.
    int SavedGold() {
        // The restart drops the gold held in memory, and the scene loaded next holds just the game
        // manager, so the amount returned can come from nowhere but storage.
        Restart();
        StartSceneText(R"({"name": "GameManager", "template": "templates/game_manager.json"})");
        return GameManager::instance->GetGold();
    }

    GameManager* gm = nullptr;
    DisplayShop* shop = nullptr;
    engine::AdNetwork* network = nullptr;
};

// The cases sit on both sides of the price of 60: 60 buys and leaves 0, 59 is refused and stays
// 59, 75 buys and leaves 15.
TEST_F(Shop, ThePriceDecidesBetweenABuyAndTheNotEnoughMoneyPanel) {
    struct Case {
        const char* name;
        int gold;
        bool bought;
        int goldAfter;
    };
    // SavedGold at the end of a round has restarted the game, so the next round has to build its
    // level again.
    for (const Case c :
         {Case{"exactly enough leaves nothing", 60, true, 0}, Case{"one short buys nothing", 59, false, 59},
          Case{"more than enough keeps the change", 75, true, 15}}) {
        SCOPED_TRACE(c.name);
        StartLevel();
        SetGold(c.gold);
        OpenShop();
        // Pickups are counted against this number, so the check holds whether or not the level
        // brings some of its own.
        const std::size_t pickupsBefore = LifePickups().size();
        Press(std::string(kLife) + "/Buy");
        EXPECT_EQ(gm->GetGold(), c.goldAfter);
        EXPECT_EQ(GoldShown(), std::to_string(c.goldAfter));
        EXPECT_EQ(PanelShown(), !c.bought);
        // Checked in both directions. The third case expects no such line right after the second
        // has caused one, so it relies on the log starting over with the restart.
        EXPECT_EQ(rt->log.Contains("thieu tien"), !c.bought);
        ASSERT_EQ(LifePickups().size(), pickupsBefore + (c.bought ? 1 : 0));
        if (c.bought) {
            // The bought pickup is put on the hero, not in the shop, so it can be taken as soon as
            // play goes on. Depth is left out of the comparison.
            const engine::Vec3 at = LifePickups().back()->GetTransform().Position();
            const engine::Vec3 hero = PlayerManager::instance->PlayerTransform()->Position();
            EXPECT_FLOAT_EQ(at.x, hero.x);
            EXPECT_FLOAT_EQ(at.y, hero.y);
        }
        // The panel's button takes it away; the shop stays open.
        if (!c.bought) Press(std::string(kShop) + "/NotEnoughMoney/Panel/ButtonOK");
        EXPECT_FALSE(PanelShown());
        EXPECT_TRUE(shop->isShow);
        EXPECT_EQ(SavedGold(), c.goldAfter);
    }
}

TEST_F(Shop, OpenItPausesWithTheBannerAndTwoBuysAreBothTakenWhenPlayResumes) {
    StartLevel();
    SetGold(130);
    // Lives are compared with this count, so the test does not depend on how many a level starts
    // with.
    const int lives = GameLevelManager::instance->lifePlayerCurrent;
    rt->Step(90);  // the banner's ad is in by now
    OpenShop();
    EXPECT_EQ(GameManager::gameStatus, GameStatus::Pause);
    // The reference is held across the close and read again after it. That works because closing
    // fades the group out and leaves the object in place.
    const auto& group = *rt->FindObject(kShop)->GetComponent<engine::UIGroup>();
    EXPECT_EQ(group.alpha, 1);
    EXPECT_TRUE(group.interactable && group.blocksTouches);
    EXPECT_TRUE(network->Banner().IsShowing());
    // Two buys at 60 out of 130 leave 10. The hero does not move in between, so both pickups end
    // up on the same spot.
    Press(std::string(kLife) + "/Buy");
    Press(std::string(kLife) + "/Buy");
    EXPECT_EQ(gm->GetGold(), 10);
    // Paused, the hero standing on them takes nothing.
    rt->Step(30);
    EXPECT_EQ(GameLevelManager::instance->lifePlayerCurrent, lives);
    Press(std::string(kShop) + "/Window/ButtonClose");
    EXPECT_EQ(GameManager::gameStatus, GameStatus::Playing);
    EXPECT_EQ(group.alpha, 0);
    EXPECT_FALSE(group.interactable || group.blocksTouches);
    EXPECT_FALSE(network->Banner().IsShowing());
    // A few frames let the triggers see the overlap. Two lives more means that both pickups
    // counted; if the first had hidden the second, it would be one.
    rt->Step(3);
    EXPECT_EQ(GameLevelManager::instance->lifePlayerCurrent, lives + 2);
}

TEST_F(Shop, ClosingAlwaysResumesPlayAndTheButtonOpensItOnlyDuringPlay) {
    StartLevel();
    OpenShop();
    // The status is changed behind the shop's back to show that closing goes to Playing and does
    // not bring back the status found at that moment.
    gm->ChangeGameStatus(GameStatus::Tutorial);
    shop->OffDisplayShopGame();
    EXPECT_EQ(GameManager::gameStatus, GameStatus::Playing);
    // The HUD's button pressed as play ends leaves the result alone.
    gm->ChangeGameStatus(GameStatus::Result);
    // The handler is called directly, so the test covers its own check of the status and not
    // whether the button can be reached.
    DisplayGameLevelManager::instance->displayPropertyPlayer.Get()->ShopGame();
    EXPECT_FALSE(shop->isShow);
    EXPECT_EQ(GameManager::gameStatus, GameStatus::Result);
}

TEST_F(Shop, EveryEntryShowsItsPriceInCoins) {
    // An entry outside the shop window whose text component sits on the same object. Its price of
    // 150 has to come out as "150 Coin".
    StartLevel(R"(, { "name": "Extra", "components": [ { "type": "UIText" },
          { "type": "ItemsPriceShop", "numberCoin": 150, "objPrice": "templates/items/life.json", "textCoint": "/Extra:UIText" } ] })");
    EXPECT_EQ(rt->FindObject("/Extra")->GetComponent<engine::UIText>()->text, "150 Coin");
    const auto entries = rt->FindObjectsOfType<ItemsPriceShop>(true);
    // The extra entry alone would give a count of 1. Asking for more proves that entries of the
    // shipped canvas were found too, without which the loop would say nothing about them.
    ASSERT_GT(entries.size(), 1u);
    for (const ItemsPriceShop* entry : entries) {
        SCOPED_TRACE(entry->Object().Path());
        EXPECT_GT(entry->numberCoin, 0);
        EXPECT_TRUE(entry->objPrice);
        // Has to end the test when the text is missing, because the next line dereferences it.
        ASSERT_NE(entry->textCoint.Get(), nullptr);
        EXPECT_EQ(entry->textCoint->text, std::to_string(entry->numberCoin) + " Coin");
    }
}

TEST_F(Shop, AnEntryWithANegativePriceOrNoPickupSellsNothingAndSaysSo) {
    // Each object has one fault only. Cheap has a good pickup and a bad price, Empty a good price
    // and no pickup, so each message below can be traced to its own cause.
    StartLevel(R"(, { "name": "Cheap", "components": [ { "type": "ItemsPriceShop", "numberCoin": -20,
                      "objPrice": "templates/items/life.json" } ] },
                    { "name": "Empty", "components": [ { "type": "ItemsPriceShop", "numberCoin": 5 } ] })");
    // Both messages are expected before anything is bought: a bad entry is reported when the level
    // loads.
    EXPECT_TRUE(
        rt->log.Contains("scene \"Level 1\": ItemsPriceShop on /Cheap: numberCoin is -20, a price below 0; "
                         "the entry sells nothing"));
    EXPECT_TRUE(
        rt->log.Contains("scene \"Level 1\": ItemsPriceShop on /Empty: objPrice names no pickup; the entry "
                         "sells nothing"));
    // 40 covers the price of 5, so Empty cannot be refused for lack of gold. For Cheap,
    // subtracting -20 would raise the gold to 60, which the unchanged 40 rules out.
    SetGold(40);
    OpenShop();
    const std::size_t pickups = LifePickups().size();
    // These entries have no button in the scene, so their handlers are called directly.
    rt->FindObject("/Cheap")->GetComponent<ItemsPriceShop>()->EventButtonBuyItems();
    rt->FindObject("/Empty")->GetComponent<ItemsPriceShop>()->EventButtonBuyItems();
    EXPECT_EQ(gm->GetGold(), 40);
    EXPECT_EQ(LifePickups().size(), pickups);
}

TEST_F(Shop, TheVideoPaysTheLastPromiseOnceAndAFailedOneNothing) {
    StartLevel();
    SetGold(5);
    rt->Step(90);
    OpenShop();
    // Readiness is set by hand, so the test does not depend on how long a video takes to load.
    network->MakeReady(engine::AdFormat::RewardedVideo);
    shop->Xemvideo(10);
    ASSERT_TRUE(network->RewardedVideo().IsShowing());
    // Pressed again while the first is playing: the second amount replaces the first.
    shop->Xemvideo(25);
    network->Finish(engine::AdFormat::RewardedVideo);
    rt->Step();
    // 5 plus the last promise of 25 gives 30. Paying the first promise would give 15, and paying
    // both would give 40.
    EXPECT_EQ(gm->GetGold(), 30);
    EXPECT_EQ(GoldShown(), "30");
    // A video that is not ready shows nothing and pays nothing, now or at its close.
    shop->Xemvideo(25);
    EXPECT_FALSE(network->RewardedVideo().IsShowing());
    // Ten more frames give a late payment the chance to show up.
    rt->Step(10);
    EXPECT_EQ(gm->GetGold(), 30);
    Press(std::string(kShop) + "/Window/ButtonClose");
    EXPECT_EQ(SavedGold(), 30);
}

TEST_F(Shop, ABuyWhileTheSaveCannotBeWrittenLosesNeitherGoldNorTheItem) {
    // Disarms in the destructor, so a failed ASSERT that leaves the test early does not carry the
    // fault into the tests that follow.
    struct FaultsOff {
        ~FaultsOff() { engine::StorageFaults::Disarm(); }
    } off;
    StartLevel();
    SetGold(70);
    const int lives = GameLevelManager::instance->lifePlayerCurrent;
    OpenShop();
    rt->Step();
    // Armed just before the press and disarmed just after it, so that the writes of SetGold and of
    // the later close go through and the buy alone meets the full disk.
    engine::StorageFaults::Arm(0, engine::StorageFaults::Kind::DiskFull);
    Press(std::string(kLife) + "/Buy");
    engine::StorageFaults::Disarm();
    ASSERT_TRUE(LogHas("cannot write the save file"));
    // The purchase stands in play: the gold is spent and the pickup is on the hero.
    EXPECT_EQ(gm->GetGold(), 10);
    Press(std::string(kShop) + "/Window/ButtonClose");
    rt->Step(3);
    EXPECT_EQ(GameLevelManager::instance->lifePlayerCurrent, lives + 1);
    // Closing the shop wrote what the full disk refused.
    EXPECT_EQ(SavedGold(), 10);
}

TEST_F(Shop, AFullDiskAtTheBuyLeavesTheLastSaveWhole) {
    struct FaultsOff {
        ~FaultsOff() { engine::StorageFaults::Disarm(); }
    } off;
    StartLevel();
    SetGold(70);
    OpenShop();
    rt->Step();
    // Lets the write fail at step 0, 1 and 2 in turn, so the old save has to survive a failure at
    // different points of the writing.
    for (int step = 0; step < 3; ++step) {
        engine::StorageFaults::Arm(step, engine::StorageFaults::Kind::DiskFull);
        // Called directly and not through Press, so no frame runs between the rounds and nothing
        // else gets a turn to save.
        rt->FindObject(kLife)->GetComponent<ItemsPriceShop>()->EventButtonBuyItems();
        engine::StorageFaults::Disarm();
        // Restores the gold in memory only, so that the next round can afford the 60 again.
        // SetGold would write a good file here and hide a damaged one. The shop also stays open to
        // the end, because closing it saves.
        gm->gameData.gold = 70;
    }
    // Killed here: the next run reads the gold of the last good save.
    EXPECT_EQ(SavedGold(), 70);
}

TEST_F(Shop, TheBannerShowsOnThePanelsThatAskForItAndNowhereElse) {
    StartLevel();
    rt->Step(90);  // every ad is in
    // The hub gives access to the HUD, whose pause handler is called without going through its
    // button.
    auto& hub = *DisplayGameLevelManager::instance.Get();
    EXPECT_FALSE(network->Banner().IsShowing());  // play
    hub.displayPropertyPlayer.Get()->GamePause();
    EXPECT_TRUE(network->Banner().IsShowing());
    Press("/Canvas/DisplayGamePause/Panel/ButtonPlay");
    EXPECT_FALSE(network->Banner().IsShowing());
    // A lost life: the lose screen has the banner and an interstitial comes with it.
    GameLevelManager::instance->PlayerDie();
    rt->Step();
    EXPECT_TRUE(network->Banner().IsShowing());
    EXPECT_TRUE(network->Interstitial().IsShowing());
    // The interstitial stays up until it is closed, so the test closes it before it asks for the
    // checkpoint.
    network->CloseShown(engine::AdFormat::Interstitial);
    GameLevelManager::instance->LoadCheckPoint();
    // Play does not resume within the call to LoadCheckPoint, so frames have to run until the
    // status is Playing again.
    PlayUntil(GameStatus::Playing, 3);
    EXPECT_FALSE(network->Banner().IsShowing());
}

TEST_F(Shop, TheBackdropStandsAsTheCameraPutsItAfterARestartAtTheCheckpoint) {
    StartLevel();
    // One frame lets camera and backdrop settle before their starting values are noted.
    rt->Step();
    auto* mountains = rt->FindObject("/Background/Mountains")->GetComponent<engine::QuadRenderer>();
    engine::GameObject* camera = rt->FindObject("/Main Camera");
    const float atStart = mountains->textureOffset.x;
    const float cameraAtStart = camera->transform.Position().x;
    // Far along, then a lost life and the restart from the start checkpoint.
    PlayerManager::instance->PlayerTransform()->SetPosition({30, 1.2f, 0});
    rt->Step(10);
    // Makes sure that the camera really went far along. Without that, finding the old offset after
    // the restart would prove nothing.
    ASSERT_GT(camera->transform.Position().x, cameraAtStart + 20);
    EXPECT_NE(mountains->textureOffset.x, atStart);
    GameLevelManager::instance->PlayerDie();
    rt->Step();
    network->CloseShown(engine::AdFormat::Interstitial);
    GameLevelManager::instance->LoadCheckPoint();
    PlayUntil(GameStatus::Playing, 3);
    // Two frames of play let the backdrop follow the camera back before it is compared.
    rt->Step(2);
    // The camera has to be back first, since the mountains' offset can be held against the old
    // value only for the same camera position.
    ASSERT_NEAR(camera->transform.Position().x, cameraAtStart, 1e-3f);
    EXPECT_NEAR(mountains->textureOffset.x, atStart, 1e-5f);
    const engine::Vec3 backdrop = rt->FindObject("/Background")->transform.Position();
    // The backdrop travels with the camera in x and y, while the offset of the mountains' texture
    // changes with the distance covered.
    EXPECT_FLOAT_EQ(backdrop.x, camera->transform.Position().x);
    EXPECT_FLOAT_EQ(backdrop.y, camera->transform.Position().y);
}

}  // namespace
}  // namespace silkline
