#pragma once
// One entry of the shop: what it sells (a pickup template), its price in gold and the label that
// shows the price. Buying takes the gold and puts the pickup on the hero, who takes it in the
// first moment of play after the shop closes; the shop stays open for more. An entry whose price
// is below zero or that names no pickup says so when the level starts and sells nothing.

#include <cstdint>

#include "core/BehaviourSample.hpp"
#include "platform/object/Handle.hpp"
#include "platform/scene/TemplateRef.hpp"
#include "platform/ui/UIText.hpp"

namespace silkline {

class ItemsPriceShop final : public BehaviourSample {
public:
    engine::TemplateRef objPrice;
    std::int32_t numberCoin = 0;
    engine::Handle<engine::UIText> textCoint;

    void EventButtonBuyItems();

protected:
    void OnBegin() override;

private:
    void UpdateItems();
    [[nodiscard]] bool IsForSale() const { return numberCoin >= 0 && objPrice; }
};

}  // namespace silkline
