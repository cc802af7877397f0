#include "ui/DisplayTutorialGesture.hpp"

#include <algorithm>
#include <cmath>

#include "platform/object/Runtime.hpp"
#include "platform/scene/TypeBuilder.hpp"

namespace silkline {

namespace {

// A pressed finger sits a little smaller, as a thumb pressed flat on the glass looks.
constexpr float kScalePressed = 0.86f;

float Smooth(float k) {
    k = std::clamp(k, 0.0f, 1.0f);
    return k * k * (3 - 2 * k);
}

}  // namespace

void DisplayTutorialGesture::OnCreate() {
    if (engine::UIRect* finger = rectFinger.Get()) rest_ = finger->position;
}

DisplayTutorialGesture::Pose DisplayTutorialGesture::PoseAt(float phase) const {
    Pose pose;
    switch (gesture) {
        case Gesture::Tap:
            // Two quick taps, so the lift is seen as part of the move.
            pose.touching = (phase >= 0.30f && phase < 0.38f) || (phase >= 0.55f && phase < 0.63f);
            break;
        case Gesture::Hold:
            // Down, a held drag along the way, up, and back home.
            if (phase >= 0.15f && phase < 0.8f) {
                pose.touching = true;
                pose.offset = distanceMove * Smooth((phase - 0.25f) / 0.45f);
            } else if (phase >= 0.8f) {
                pose.offset = distanceMove * (1 - Smooth((phase - 0.85f) / 0.15f));
            }
            break;
        case Gesture::Swipe:
            // A short flick: the finger is already lifting when it arrives.
            if (phase >= 0.35f && phase < 0.5f) {
                pose.touching = true;
                pose.offset = distanceMove * Smooth((phase - 0.35f) / 0.15f);
            } else if (phase >= 0.5f) {
                pose.offset = distanceMove * (1 - Smooth((phase - 0.8f) / 0.2f));
            }
            break;
    }
    return pose;
}

void DisplayTutorialGesture::OnFrame() {
    engine::UIRect* finger = rectFinger.Get();
    if (finger == nullptr || timeLoop <= 0) return;
    clock_ = std::fmod(clock_ + engine::Runtime::Get().time.deltaTime, timeLoop);
    const Pose pose = PoseAt(clock_ / timeLoop);
    finger->position = rest_ + pose.offset;
    const float scale = pose.touching ? kScalePressed : 1.0f;
    finger->Object().transform.SetLocalScale({scale, scale, 1});
    if (engine::UIImage* touch = imageTouch.Get()) touch->color.a = pose.touching ? 0.85f : 0.0f;
}

using Gesture = DisplayTutorialGesture::Gesture;
SILKLINE_ENUM(Gesture, Hold, Tap, Swipe)

SILKLINE_COMPONENT(DisplayTutorialGesture) {
    SILKLINE_FIELD(gesture);
    SILKLINE_FIELD(rectFinger);
    SILKLINE_FIELD(imageTouch);
    SILKLINE_FIELD(timeLoop);
    SILKLINE_FIELD(distanceMove);
}

}  // namespace silkline
