#pragma once
// The finger on a tutorial panel that makes the gesture the panel teaches, over and over: a hold
// (pressed, then dragged along the way to run), a tap (a quick press and lift, to jump or let go
// of the line) or a swipe (a quick flick up and ahead, to launch the silk line). The ring under
// the finger shows when it touches the glass. It plays on the screen's clock, so it moves while
// the level it teaches is held still.

#include <cstdint>

#include "core/BehaviourSample.hpp"
#include "platform/base/Math.hpp"
#include "platform/object/Handle.hpp"
#include "platform/ui/UIImage.hpp"
#include "platform/ui/UIRect.hpp"

namespace silkline {

class DisplayTutorialGesture final : public BehaviourSample {
public:
    enum class Gesture : std::int32_t { Hold = 0, Tap = 1, Swipe = 2 };

    Gesture gesture = Gesture::Tap;
    engine::Handle<engine::UIRect> rectFinger;
    engine::Handle<engine::UIImage> imageTouch;
    // One showing of the gesture, in seconds, and how far a drag or a flick travels (canvas pixels).
    float timeLoop = 1.6f;
    engine::Vec2 distanceMove{140, 0};

    // Where the finger is and whether it touches, a fraction phase (0..1) into the loop.
    struct Pose {
        engine::Vec2 offset;
        bool touching = false;
    };
    [[nodiscard]] Pose PoseAt(float phase) const;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    engine::Vec2 rest_{};
    float clock_ = 0;
};

}  // namespace silkline
