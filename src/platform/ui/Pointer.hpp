#pragma once
// Game components that want raw touches on a screen area implement IPointerHandler on an object
// with a UIRect: the UI routes a press there when it is the topmost element under the finger, and
// the drag and release of that finger follow it wherever the finger goes.

#include "platform/host/Presentation.hpp"

namespace engine {

class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) { (void)event; }
    virtual void OnPointerDrag(const PointerEvent& event) { (void)event; }
    virtual void OnPointerUp(const PointerEvent& event) { (void)event; }
    // A press and a release of the same finger, both inside the area.
    virtual void OnPointerClick(const PointerEvent& event) { (void)event; }
};

}  // namespace engine
