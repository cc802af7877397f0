#pragma once
// The in-level shop, opened from the HUD's shop button during play. While it is open the level
// stands still (the game is paused) and the banner shows. It lists its entries (ItemsPriceShop),
// keeps the player's gold on screen, shows the not-enough-money panel when an entry costs more
// than the player has, and offers gold for watching a rewarded video. Closing it always resumes
// play. Every purchase and every reward is saved at once; a save that cannot be written leaves
// the last good save file as it was and is tried again when the shop closes.

#include <cstdint>

#include "core/BehaviourSample.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Handle.hpp"
#include "platform/ui/UIGroup.hpp"
#include "platform/ui/UIText.hpp"

namespace silkline {

class DisplayShop final : public BehaviourSample {
public:
    engine::Handle<engine::GameObject> displayNotEnoughMoney;
    engine::Handle<engine::UIText> textCoint;
    engine::Handle<engine::UIGroup> canvasGroup;
    bool isShow = false;
    // Gold promised for the video being watched.
    std::int32_t cointReward = 0;

    void OnDisplayShopGame();
    void OffDisplayShopGame();
    // coin is the price the player could not pay; the panel does not show it.
    void ShowDisplayNotEnoughMoney(std::int32_t coin);
    void OffDisplayNotEnoughMoney();
    // The watch-video button: shows a rewarded video and promises coin gold for it. A later press
    // replaces the promise; only one reward is ever paid for it.
    void Xemvideo(std::int32_t coin);

    // Called by an entry after the gold is spent and the pickup is out: writes the save.
    void SavePurchase();

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    void OnDisplayShop();
    void OffDisplayShop();
    void OnDisplayNotEnoughMoney();
    void RewardShowVideo();
    void ShowGold();

    // Something was bought or paid since the shop opened, so closing it saves once more.
    bool isChangedSinceOpen_ = false;
};

}  // namespace silkline
