/*
 * Writes the entry's price on its label when play begins and sells its pickup at a button press. A
 * press goes through its checks first, the game manager and the entry, then the gold, then the
 * hero, and changes nothing until they pass. Only then is the gold taken, the pickup spawned at
 * the hero's position and the purchase saved.
 */
#include "ui/ItemsPriceShop.hpp"

#include <string>

#include "game/GameManager.hpp"
#include "items/ItemsPickup.hpp"
#include "platform/base/Log.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "player/PlayerManager.hpp"
#include "ui/DisplayGameLevelManager.hpp"
#include "ui/DisplayShop.hpp"

namespace silkline {

void ItemsPriceShop::OnBegin() {
    BehaviourSample::OnBegin();
    UpdateItems();
    if (IsForSale()) return;
    const std::string where = "scene \"" + engine::Runtime::Get().scenes().ActiveSceneName() +
                              "\": ItemsPriceShop on " + Object().Path() + ": ";
    if (numberCoin < 0)
        engine::LogError(where + "numberCoin is " + std::to_string(numberCoin) +
                         ", a price below 0; the entry sells nothing");
    if (!objPrice) engine::LogError(where + "objPrice names no pickup; the entry sells nothing");
}

void ItemsPriceShop::UpdateItems() {
    // Called from OnBegin alone, so a later change of numberCoin does not reach the label.
    if (engine::UIText* text = textCoint.Get()) text->text = std::to_string(numberCoin) + " Coin";
}

void ItemsPriceShop::EventButtonBuyItems() {
    GameManager* gm = GameManager::instance.Get();
    if (gm == nullptr || !IsForSale()) return;
    DisplayGameLevelManager* hub = DisplayGameLevelManager::instance.Get();
    // The shop screen is optional: without it a refusal shows no notice and the game manager saves
    // the sale.
    DisplayShop* shop = hub != nullptr ? hub->displayShop.Get().Get() : nullptr;
    // Gold equal to the price is enough: 50 buys at 50, 49 does not.
    if (gm->GetGold() < numberCoin) {
        if (shop != nullptr) shop->ShowDisplayNotEnoughMoney(numberCoin);
        return;
    }
    // Without a hero there is nobody to hand the pickup to, so the gold stays where it is.
    PlayerManager* pm = PlayerManager::instance.Get();
    engine::Transform* hero = pm != nullptr ? pm->PlayerTransform() : nullptr;
    if (hero == nullptr) return;
    gm->LossGold(numberCoin);
    ItemsPickup::SpawnPickup(*objPrice.Get(), hero->Position());
    if (shop != nullptr) {
        shop->SavePurchase();
    } else {
        gm->SaveData();
    }
}

SILKLINE_COMPONENT(ItemsPriceShop) {
    SILKLINE_FIELD(objPrice);
    SILKLINE_FIELD(numberCoin);
    SILKLINE_FIELD(textCoint);
    SILKLINE_METHOD(EventButtonBuyItems);
}

}  // namespace silkline
