#pragma once
// Asks before something that cannot be undone (erasing the progress). A button that opens it calls
// Show; its own "yes" button is bound to the action itself, and the panel closes as that button is
// pressed, just before the action runs; "no" is bound to Hide.

#include "core/BehaviourSample.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Handle.hpp"
#include "platform/ui/UIGroup.hpp"

namespace silkline {

class ConfirmPanel final : public BehaviourSample {
public:
    engine::Handle<engine::GameObject> objButtonYes;
    engine::Handle<engine::UIGroup> canvasGroup;

    void Show();
    void Hide();

protected:
    void OnCreate() override;
};

}  // namespace silkline
