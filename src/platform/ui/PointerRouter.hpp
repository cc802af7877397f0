#pragma once
// The screens' side of a frame: which UI objects are shown and in what order, which one a finger
// lands on, where the finger's drag and release go, and the draw list of every canvas.

#include <map>
#include <vector>

#include "platform/host/Presentation.hpp"
#include "platform/object/Handle.hpp"

namespace engine {

class Runtime;
class GameObject;
class Component;
class DrawList;

// Every active object under an active canvas, canvases by sortingOrder (then scene order), each
// canvas depth-first: later entries are drawn over earlier ones.
std::vector<GameObject*> UIObjectsInDrawOrder(const Runtime& runtime);

class PointerRouter final {
public:
    // A press goes to the topmost element under the finger whose groups are shown, interactable
    // and block touches; the drag and release go to whatever got the press.
    void Route(Runtime& runtime, const PointerEvent& event);

    // The topmost element under a canvas point that would take a press (null over nothing).
    [[nodiscard]] static GameObject* ElementAt(const Runtime& runtime, Vec2 canvasPoint);
    // The object that receives the element's touches: the nearest one at or above it holding a
    // button or a pointer handler; null when the element just swallows the touch.
    [[nodiscard]] static GameObject* HandlerFor(GameObject& element);
    // What a finger that is down now pressed, or null.
    [[nodiscard]] GameObject* Pressed(int pointerId) const;
    void Clear();

private:
    struct Press {
        Handle<GameObject> handler;
        Vec2 at{};  // where the finger was last seen
    };
    std::map<int, Press> presses_;
};

// Adds every canvas's images and texts to the list (canvas pixels); pressed buttons are drawn
// darker and smaller.
void BuildUIDrawList(const Runtime& runtime, DrawList& list);

}  // namespace engine
