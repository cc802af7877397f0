/*
 * Runs the screen that lists the key and pad bindings and lets the player change them. The
 * optional waiting_ drives it: empty means browsing, set means the next press is taken for that
 * action on that device. The remap buttons set it through StartWaiting, OnFrame turns a press into
 * a binding or cancels, and opening, closing or resetting the controls clears it. The bindings
 * themselves live in ControlBindings::Current(), so ShowBindings and ShowHint have to run after a
 * change to bring the texts up to date.
 */
#include "ui/DisplayControls.hpp"

#include <map>

#include "core/Panels.hpp"
#include "platform/base/Log.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "platform/ui/Input.hpp"
#include "platform/ui/UIGroup.hpp"
#include "platform/ui/UIText.hpp"

namespace silkline {

namespace {

constexpr const char* kHintChoose = "Press a button to change it";

// Keys the window keeps for itself: never an action's.
bool ReservedKey(const std::string& key) {
    return key == "F11" || key == "F3";
}

std::string ActionLabel(ControlAction a) {
    switch (a) {
        case ControlAction::MoveLeft:
            return "run left";
        case ControlAction::MoveRight:
            return "run right";
        case ControlAction::AimUp:
            return "aim up";
        case ControlAction::AimDown:
            return "aim down";
        case ControlAction::Jump:
            return "jump";
        case ControlAction::Silk:
            return "the silk line";
        case ControlAction::Pause:
            return "pause";
    }
    return "";
}

}  // namespace

std::string DisplayControls::PadLabel(const std::string& button) {
    static const std::map<std::string, std::string> kLabels{
        {"a", "A"},
        {"b", "B"},
        {"x", "X"},
        {"y", "Y"},
        {"back", "Back"},
        {"guide", "Guide"},
        {"start", "Start"},
        {"leftstick", "Left stick"},
        {"rightstick", "Right stick"},
        {"leftshoulder", "LB"},
        {"rightshoulder", "RB"},
        {"dpup", "D-pad up"},
        {"dpdown", "D-pad down"},
        {"dpleft", "D-pad left"},
        {"dpright", "D-pad right"},
    };
    auto it = kLabels.find(button);
    // A name without a label is shown as it is rather than left blank.
    return it != kLabels.end() ? it->second : button;
}

void DisplayControls::OnCreate() {
    BehaviourSample::OnCreate();
    canvasGroup = Object().GetComponent<engine::UIGroup>();
    for (ControlAction a : ControlBindings::kAllActions) {
        const std::string row = std::string("Panel/Rows/") + ControlBindings::Name(a);
        // The action's enum value is the index into both text arrays, here and in ShowBindings, so
        // each array needs a slot for every action.
        const auto i = static_cast<std::size_t>(a);
        engine::GameObject* key = Object().FindPath(row + "/Key/Label");
        engine::GameObject* pad = Object().FindPath(row + "/Pad/Label");
        if (key != nullptr) keyTexts_[i] = key->GetComponent<engine::UIText>();
        if (pad != nullptr) padTexts_[i] = pad->GetComponent<engine::UIText>();
        // A missing text is only logged; its handle stays empty and the later uses check for that,
        // so one broken row does not stop the others.
        if (keyTexts_[i].Get() == nullptr || padTexts_[i].Get() == nullptr)
            engine::LogError(Object().Path() + ": the controls screen has no texts at " + row +
                             "/Key/Label and /Pad/Label");
    }
    panels::Hide(canvasGroup);
}

bool DisplayControls::IsShown() const {
    const engine::UIGroup* g = canvasGroup.Get();
    // A group that is missing, faded out or not interactable counts as hidden, and OnFrame then
    // leaves all input alone.
    return g != nullptr && g->interactable && g->alpha > 0;
}

void DisplayControls::OnDisplayControls() {
    waiting_.reset();
    panels::Show(canvasGroup);
    ShowBindings();
    ShowHint();
    // With the keys in use the focus starts on the first row, never on the reset.
    auto* input = engine::Runtime::Get().GetSystem<engine::InputSystem>();
    // The label sits under the row's Key object, so its parent is what receives the focus, not the
    // text itself.
    engine::UIText* first = keyTexts_[0].Get();
    if (input != nullptr && first != nullptr && first->Object().Parent() != nullptr)
        input->Navigator().Focus(first->Object().Parent());
}

void DisplayControls::OffDisplayControls() {
    waiting_.reset();
    panels::Hide(canvasGroup);
}

void DisplayControls::ShowBindings() {
    const ControlBindings& b = ControlBindings::Current();
    for (ControlAction a : ControlBindings::kAllActions) {
        const auto i = static_cast<std::size_t>(a);
        if (engine::UIText* t = keyTexts_[i].Get()) t->text = ControlBindings::Describe(b.Keys(a));
        std::vector<std::string> pads;
        for (const std::string& p : b.Pads(a)) pads.push_back(PadLabel(p));
        if (engine::UIText* t = padTexts_[i].Get()) t->text = ControlBindings::Describe(pads);
    }
    // Comes after the loop, which would otherwise overwrite the dots. Only one cell changes:
    // waiting for a pad button for jump leaves the key text of jump as it was.
    if (waiting_) {
        const auto i = static_cast<std::size_t>(waiting_->action);
        auto& texts = waiting_->pad ? padTexts_ : keyTexts_;
        if (engine::UIText* t = texts[i].Get()) t->text = "...";
    }
}

void DisplayControls::ShowHint() {
    engine::UIText* hint = textHint.Get();
    if (hint == nullptr) return;
    if (!waiting_) {
        hint->text = kHintChoose;
        return;
    }
    hint->text = std::string(waiting_->pad ? "Press a pad button for " : "Press a key for ") +
                 ActionLabel(waiting_->action) + " (Esc to keep it)";
}

void DisplayControls::StartWaiting(const std::string& action, bool pad) {
    ControlAction a{};
    // An unknown name returns before waiting_ is touched, so a wait already under way goes on.
    if (!ControlBindings::FromName(action, a)) {
        engine::LogError(Object().Path() + ": no action is called \"" + action + "\"");
        return;
    }
    sound::PlaySFX(aCClick);
    waiting_ = Waiting{a, pad};
    ShowBindings();
    ShowHint();
}

void DisplayControls::EventButtonRemapKey(std::string action) {
    StartWaiting(action, false);
}

void DisplayControls::EventButtonRemapPad(std::string action) {
    StartWaiting(action, true);
}

void DisplayControls::EventButtonResetControls() {
    sound::PlaySFX(aCClick);
    // Cleared before the redraw, or ShowBindings would still put the dots in the awaited cell.
    waiting_.reset();
    ControlBindings::Current().ResetToDefaults();
    ShowBindings();
    ShowHint();
}

void DisplayControls::EventButtonBack() {
    sound::PlaySFX(aCClick);
    OffDisplayControls();
}

void DisplayControls::OnFrame() {
    if (!IsShown()) return;
    auto* input = engine::Runtime::Get().GetSystem<engine::InputSystem>();
    if (input == nullptr) return;
    const engine::InputDevices& d = input->Devices();
    if (!waiting_) {
        if (d.KeyPressed("Escape") || d.PadPressed("b")) {
            // Used up, so the settings screen beneath does not close on the same press.
            input->Consume(engine::DeviceKind::Key, "Escape");
            input->Consume(engine::DeviceKind::Pad, "b");
            EventButtonBack();
        }
        return;
    }
    // Waiting: every key is a candidate, the arrows and Enter too, so the menus get none.
    input->TakeKeys();
    // Escape cancels a pad wait too, and it is tested before a choice is made, so it cannot be
    // picked as a key here. Pad b does not cancel: during a pad wait it is a candidate like the
    // others.
    if (d.KeyPressed("Escape")) {
        input->Consume(engine::DeviceKind::Key, "Escape");
        waiting_.reset();
        ShowBindings();
        ShowHint();
        return;
    }
    std::string chosen;
    if (waiting_->pad) {
        // If several buttons went down in the same frame, the first in the collection is taken.
        if (!d.PadsPressedNow().empty()) chosen = *d.PadsPressedNow().begin();
    } else {
        // With F11 and K pressed in the same frame, F11 is passed over and K is chosen; F11 alone
        // leaves chosen empty and the wait goes on.
        for (const std::string& k : d.KeysPressedNow()) {
            if (!ReservedKey(k)) {
                chosen = k;
                break;
            }
        }
    }
    if (chosen.empty()) return;
    ControlBindings& b = ControlBindings::Current();
    // A choice that is turned down ends the wait as well, only without the click sound; the redraw
    // then shows whatever binding is in force.
    const bool taken =
        waiting_->pad ? b.SetPad(waiting_->action, chosen) : b.SetKey(waiting_->action, chosen);
    input->Consume(waiting_->pad ? engine::DeviceKind::Pad : engine::DeviceKind::Key, chosen);
    if (taken) sound::PlaySFX(aCClick);
    // Has to stay below the lines above that still read the action and the device from waiting_,
    // and above the redraw that tests it.
    waiting_.reset();
    ShowBindings();
    ShowHint();
}

SILKLINE_COMPONENT(DisplayControls) {
    SILKLINE_FIELD(textHint);
    SILKLINE_FIELD(aCClick);
    SILKLINE_RUNTIME(canvasGroup);
    SILKLINE_METHOD(OnDisplayControls);
    SILKLINE_METHOD(OffDisplayControls);
    SILKLINE_METHOD(EventButtonRemapKey);
    SILKLINE_METHOD(EventButtonRemapPad);
    SILKLINE_METHOD(EventButtonResetControls);
    SILKLINE_METHOD(EventButtonBack);
}

}  // namespace silkline
