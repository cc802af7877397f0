/*
 * Makes a tap on the panel run the same close as its button.
 */
#include "ui/DisplayTutorialMapBoss.hpp"

#include "platform/scene/TypeBuilder.hpp"

namespace silkline {

void DisplayTutorialMapBoss::OnPointerClick(const engine::PointerEvent& event) {
    (void)event;
    HideDisplayTutorial();
}

SILKLINE_COMPONENT(DisplayTutorialMapBoss) {}

}  // namespace silkline
