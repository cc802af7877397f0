/*
 * Makes a tap on the panel run the same close as its button.
 */
#include "ui/DisplayStorylineHelpHuman.hpp"

#include "platform/scene/TypeBuilder.hpp"

namespace silkline {

void DisplayStorylineHelpHuman::OnPointerClick(const engine::PointerEvent& event) {
    (void)event;
    HideDisplayStoryLine();
}

SILKLINE_COMPONENT(DisplayStorylineHelpHuman) {}

}  // namespace silkline
