#pragma once
// The root of a screen layout. Its rectangle is the whole reference canvas (1280 x 720 canvas
// pixels by default, origin bottom-left, y up); the window scales it to fit, letterboxed.
// Canvases draw over the world, lower sortingOrder first; within one, later siblings on top.

#include "platform/object/Component.hpp"

namespace engine {

class Canvas final : public Component {
public:
    int sortingOrder = 0;
};

}  // namespace engine
