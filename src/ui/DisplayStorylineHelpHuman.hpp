#pragma once
// A hostage's story panel that a tap anywhere on it closes, as well as its button.

#include "platform/ui/Pointer.hpp"
#include "ui/DisplayStoryline.hpp"

namespace silkline {

class DisplayStorylineHelpHuman final : public DisplayStoryline, public engine::IPointerHandler {
public:
    void OnPointerClick(const engine::PointerEvent& event) override;
};

}  // namespace silkline
