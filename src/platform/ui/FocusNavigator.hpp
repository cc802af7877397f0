#pragma once
// Menus and panels without a finger: the arrow keys, a pad's d-pad or its left stick move the
// focus between the buttons that are shown, and Enter or the pad's A presses the focused one. The
// focus goes only to what a finger could press at that spot, so a panel over the menu keeps the
// focus among its own buttons, and every screen built from UIButtons gets it without any work.
// A ring is drawn around the focused element while the keys are in use; a touch hides it again.
//
// An element that wants more than a press (a slider) implements IFocusHandler; a component that
// reads the keys itself for a while (the hero's controls in play, a screen waiting for a key to
// remap) calls InputSystem::TakeKeys every frame it needs them.

#include <vector>

#include "platform/base/Math.hpp"
#include "platform/object/Handle.hpp"

namespace engine {

class Runtime;
class GameObject;
class InputDevices;
class DrawList;

class IFocusHandler {
public:
    virtual ~IFocusHandler() = default;
    // An arrow while focused; true when the element used it (a slider moving), false to let the
    // focus move on. direction is one of (±1, 0), (0, ±1), y up.
    virtual bool OnFocusMove(Vec2 direction) {
        (void)direction;
        return false;
    }
    // Enter or A while focused.
    virtual void OnFocusSubmit() {}
};

class FocusNavigator final {
public:
    // Reads the frame's navigation keys and moves or presses. pointerPressed: a finger or the
    // mouse went down this frame. keysTaken: something else reads the keys now.
    void Update(Runtime& runtime, InputDevices& devices, bool pointerPressed, bool keysTaken);

    // The element with the focus while the ring is shown, else null.
    [[nodiscard]] GameObject* Focused() const;
    // Puts the focus on an element (a screen opening with a sensible first choice); it shows only
    // once the keys are used.
    void Focus(GameObject* element);

    // Every element the focus may go to now, in draw order.
    [[nodiscard]] static std::vector<GameObject*> Focusable(const Runtime& runtime);
    // The ring around the focused element, in canvas pixels.
    void Draw(const Runtime& runtime, DrawList& list) const;

    // Arrow, d-pad and stick directions, and the presses that choose.
    static constexpr float kStickPush = 0.5f;

private:
    [[nodiscard]] static bool CanFocus(const Runtime& runtime, GameObject& element);
    [[nodiscard]] GameObject* Default(const Runtime& runtime) const;
    [[nodiscard]] static GameObject* Next(const Runtime& runtime, GameObject& from, Vec2 direction);
    static void Submit(GameObject& element);

    Handle<GameObject> focused_;
    bool shown_ = false;
    Vec2 stick_{};
    // What had the focus lately, the latest last: closing a panel gives it back.
    static constexpr std::size_t kHistory = 8;
    std::vector<Handle<GameObject>> history_;
};

}  // namespace engine
