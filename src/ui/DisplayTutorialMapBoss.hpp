#pragma once
// The tutorial panel before a boss fight, which a tap anywhere on it closes: the player is told
// how to beat the boss and goes straight at it.

#include "platform/ui/Pointer.hpp"
#include "ui/DisplayTutorial.hpp"

namespace silkline {

class DisplayTutorialMapBoss final : public DisplayTutorial, public engine::IPointerHandler {
public:
    void OnPointerClick(const engine::PointerEvent& event) override;
};

}  // namespace silkline
