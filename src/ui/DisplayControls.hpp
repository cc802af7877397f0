#pragma once
// The controls screen, under the settings: one row per action with its keys and its pad buttons.
// Pressing a key button (with a finger, the mouse or Enter) waits for the next key, a pad button
// for the next pad button, and that becomes the action's; Esc stops waiting. Reset gives every
// action its defaults back. What is chosen is kept in the preferences (ControlBindings).
//
// The rows are found by name: Panel/Rows/<action>/Key/Label and .../Pad/Label hold the texts,
// where <action> is ControlBindings' name ("Jump").

#include <array>
#include <optional>

#include "core/BehaviourSample.hpp"
#include "game/Sound.hpp"
#include "platform/object/Handle.hpp"
#include "player/ControlBindings.hpp"

namespace engine {
class UIGroup;
class UIText;
}  // namespace engine

namespace silkline {

class DisplayControls final : public BehaviourSample {
public:
    // Says what the screen waits for, or how to change a binding.
    engine::Handle<engine::UIText> textHint;
    SoundClipRef aCClick;
    engine::Handle<engine::UIGroup> canvasGroup;

    void OnDisplayControls();
    void OffDisplayControls();
    [[nodiscard]] bool IsShown() const;
    // The action whose key or pad button the screen waits for, if any.
    [[nodiscard]] bool IsWaiting() const { return waiting_.has_value(); }

    // Buttons; the argument is the action's name.
    void EventButtonRemapKey(std::string action);
    void EventButtonRemapPad(std::string action);
    void EventButtonResetControls();
    void EventButtonBack();

    // "D-pad left" for "dpleft": the pad's names as a player reads them.
    static std::string PadLabel(const std::string& button);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    struct Waiting {
        ControlAction action;
        bool pad;
    };
    void StartWaiting(const std::string& action, bool pad);
    void ShowBindings();
    void ShowHint();

    std::array<engine::Handle<engine::UIText>, ControlBindings::kActions> keyTexts_;
    std::array<engine::Handle<engine::UIText>, ControlBindings::kActions> padTexts_;
    std::optional<Waiting> waiting_;
};

}  // namespace silkline
