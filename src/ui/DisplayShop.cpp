/*
 * Runs the shop opened during a level: opening pauses the game and closing sets it playing again,
 * with the ad banner up in between. While isShow is set, each physics step refreshes the gold
 * text. A rewarded video pays in two stages: Xemvideo notes the amount and leaves a callback with
 * the ad manager, then RewardShowVideo pays through the level manager and SavePurchase shows and
 * saves the new gold.
 */
#include "ui/DisplayShop.hpp"

#include <string>

#include "ads/AdmobManager.hpp"
#include "core/Hud.hpp"
#include "core/Panels.hpp"
#include "game/GameManager.hpp"
#include "level/GameLevelManager.hpp"
#include "platform/base/Log.hpp"
#include "platform/scene/TypeBuilder.hpp"

namespace silkline {

// Uses OffDisplayShop, not OffDisplayShopGame, which would also set the game status to Playing
// while the scene is still being created.
void DisplayShop::OnCreate() {
    canvasGroup = Object().GetComponent<engine::UIGroup>();
    OffDisplayShop();
    OffDisplayNotEnoughMoney();
}

void DisplayShop::OnPhysicsStep() {
    if (isShow) ShowGold();
}

void DisplayShop::ShowGold() {
    engine::UIText* text = textCoint.Get();
    const GameManager* gm = GameManager::instance.Get();
    if (text != nullptr && gm != nullptr) text->text = std::to_string(gm->GetGold());
}

void DisplayShop::OnDisplayShop() {
    isShow = true;
    panels::Show(canvasGroup);
}

void DisplayShop::OffDisplayShop() {
    isShow = false;
    panels::Hide(canvasGroup);
}

void DisplayShop::OnDisplayShopGame() {
    if (GameManager* gm = GameManager::instance.Get()) gm->ChangeGameStatus(GameStatus::Pause);
    isChangedSinceOpen_ = false;
    OnDisplayShop();
    // The gold shows from the first frame, before the next physics step refreshes it.
    ShowGold();
    ads::ShowBanner();
}

// Sets Playing whatever the status was before, so the shop must be opened only during play, as
// DisplayPropertyPlayer::ShopGame checks.
void DisplayShop::OffDisplayShopGame() {
    GameManager* gm = GameManager::instance.Get();
    if (gm != nullptr) gm->ChangeGameStatus(GameStatus::Playing);
    OffDisplayShop();
    OffDisplayNotEnoughMoney();
    ads::HideBanner();
    if (isChangedSinceOpen_ && gm != nullptr) gm->SaveData();
    isChangedSinceOpen_ = false;
}

void DisplayShop::ShowDisplayNotEnoughMoney(std::int32_t /*coin*/) {
    OnDisplayNotEnoughMoney();
    engine::LogInfo("thieu tien");
}

void DisplayShop::OnDisplayNotEnoughMoney() {
    if (engine::GameObject* panel = displayNotEnoughMoney.Get()) panel->SetActive(true);
}

void DisplayShop::OffDisplayNotEnoughMoney() {
    if (engine::GameObject* panel = displayNotEnoughMoney.Get()) panel->SetActive(false);
}

void DisplayShop::Xemvideo(std::int32_t coin) {
    AdmobManager* ads = AdmobManager::instance.Get();
    if (ads == nullptr) return;
    ads->ShowAdRewared();
    // The callback carries no amount, so it waits here: a button worth 50 sets 50, and
    // RewardShowVideo later passes that 50 to PlusCoin.
    cointReward = coin;
    // The ad manager may outlive this shop (it stays for the whole run); a reward that arrives
    // after the level is gone pays nothing here.
    ads->rewardBasedVideoRewarded = [shop = engine::Handle<DisplayShop>(this)] {
        if (DisplayShop* s = shop.Get()) s->RewardShowVideo();
    };
}

void DisplayShop::RewardShowVideo() {
    // A reward below zero on the button would take gold for watching.
    if (cointReward <= 0) return;
    GameLevelManager* level = GameLevelManager::instance.Get();
    if (level == nullptr) return;
    level->PlusCoin(cointReward);
    SavePurchase();
}

// Call it after the gold has changed: it reads the new total for the shop text and the HUD, and
// saves at once rather than waiting for the shop to close.
void DisplayShop::SavePurchase() {
    isChangedSinceOpen_ = true;
    ShowGold();
    if (GameManager* gm = GameManager::instance.Get()) {
        hud::ShowGold(gm->GetGold());
        gm->SaveData();
    }
}

SILKLINE_COMPONENT(DisplayShop) {
    SILKLINE_FIELD(displayNotEnoughMoney);
    SILKLINE_FIELD(textCoint);
    SILKLINE_RUNTIME(canvasGroup);
    SILKLINE_RUNTIME(isShow);
    SILKLINE_RUNTIME(cointReward);
    SILKLINE_METHOD(OnDisplayShopGame);
    SILKLINE_METHOD(OffDisplayShopGame);
    SILKLINE_METHOD(ShowDisplayNotEnoughMoney, std::int32_t);
    SILKLINE_METHOD(OffDisplayNotEnoughMoney);
    SILKLINE_METHOD(Xemvideo, std::int32_t);
}

}  // namespace silkline
