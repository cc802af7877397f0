/*
 * Shows and hides a confirmation panel through its UIGroup, and closes it when the yes button is
 * clicked.
 */
#include "ui/ConfirmPanel.hpp"

#include "core/Panels.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "platform/ui/UIButton.hpp"

namespace silkline {

void ConfirmPanel::OnCreate() {
    canvasGroup = Object().GetComponent<engine::UIGroup>();
    Hide();
    engine::UIButton::eventClick.Subscribe(this, [this](const engine::UIButton& button) {
        // The click event is shared by the buttons, so the sender is compared with objButtonYes
        // and other clicks are ignored.
        if (button.HasObject() && &button.Object() == objButtonYes.Get()) Hide();
    });
}

void ConfirmPanel::Show() {
    panels::Show(canvasGroup);
}

void ConfirmPanel::Hide() {
    panels::Hide(canvasGroup);
}

SILKLINE_COMPONENT(ConfirmPanel) {
    SILKLINE_FIELD(objButtonYes);
    SILKLINE_RUNTIME(canvasGroup);
    SILKLINE_METHOD(Show);
    SILKLINE_METHOD(Hide);
}

}  // namespace silkline
