#pragma once
// A slider for a value from 0 to 1 (a volume): a finger or the mouse sets it where it presses
// and drags along the slider's rectangle, the arrow keys move it a step while it has the focus.
// Each change calls a registered operation of a component with the new value as a float; the
// fill image and the knob follow the value every frame.

#include <string>

#include "platform/object/Component.hpp"
#include "platform/object/Handle.hpp"
#include "platform/ui/FocusNavigator.hpp"
#include "platform/ui/Pointer.hpp"

namespace engine {

class UIImage;
class UIRect;

class UISlider final : public Component, public IPointerHandler, public IFocusHandler {
public:
    float value = 1.0f;
    float step = 0.1f;     // what one arrow press moves
    Handle<UIImage> fill;  // drawn filled up to the value
    Handle<UIRect> knob;   // moved along to the value
    Handle<Component> target;
    std::string method;

    // Sets the value (held to 0..1) and calls the bound operation when it changed.
    void SetValue(float newValue);

    void OnPointerDown(const PointerEvent& event) override { FollowPointer(event); }
    void OnPointerDrag(const PointerEvent& event) override { FollowPointer(event); }
    bool OnFocusMove(Vec2 direction) override;

protected:
    void OnLateFrame() override;

private:
    void FollowPointer(const PointerEvent& event);
};

}  // namespace engine
