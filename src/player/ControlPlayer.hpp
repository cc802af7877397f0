#pragma once
// The touch surface over the play area. It follows one finger at a time and sorts what it does
// into three gestures: a hold (longer than 0.2 s) runs, a short press that stays put taps (jump, or
// let go of the silk), and a short swipe launches the silk line. It only publishes; the hero's
// motion decides what a gesture means.
//
// The keyboard and a gamepad publish the same three gestures, so the hero cannot tell them from a
// finger: arrows or A/D (the left stick, the d-pad) run at full speed, Space/W/Up (pad A) tap, and
// J or Left Shift (pad B) launch the silk in the held direction, up and forward when none is held;
// the right stick pushed out launches too. The keys and buttons are those of ControlBindings, as
// the controls screen remaps them.

#include <cstdint>

#include "core/BehaviourSample.hpp"
#include "platform/base/Math.hpp"
#include "platform/object/Event.hpp"
#include "platform/object/Handle.hpp"
#include "platform/ui/Pointer.hpp"
#include "platform/ui/UIGroup.hpp"

namespace silkline {

class ControlPlayer final : public BehaviourSample, public engine::IPointerHandler {
public:
    using ButtonEventTap = engine::Event<>;
    // The drag from the press point, in canvas pixels.
    using ButtonEventMove = engine::Event<engine::Vec2>;
    using ButtonEventLaunchSpiderSilk = engine::Event<engine::Vec2>;

    // Shared by the whole class and outliving the level scene; ResetControl empties them.
    static inline ButtonEventTap eventButonEventTap;
    static inline ButtonEventMove eventButtonEventMove;
    static inline ButtonEventLaunchSpiderSilk eventButtonEventLaunchSpiderSilk;

    std::int32_t pointerID = 0;
    bool isOnPointer = false;
    float timePointerDown = 0;
    float deltaTimePointer = 0;
    engine::Vec2 localPointerDown{};
    engine::Vec2 deltaPointerMove{};
    engine::Handle<engine::UIGroup> canvasGroup;

    // Longest press that still counts as short, and the least swipe that is not a tap.
    static constexpr float kHoldTime = 0.2f;
    static constexpr float kTapDistance = 5.0f;

    void OnDisplayControlPlayer();
    void OffDisplayControlPlayer();
    void ResetControl();

    void OnTouchDown(std::int32_t pointerId, engine::Vec2 position);
    void OnTouchDrag(std::int32_t pointerId, engine::Vec2 position);
    void OnTouchUp(std::int32_t pointerId, engine::Vec2 position);

    void OnPointerDown(const engine::PointerEvent& event) override {
        OnTouchDown(event.pointerId, event.position);
    }
    void OnPointerDrag(const engine::PointerEvent& event) override {
        OnTouchDrag(event.pointerId, event.position);
    }
    void OnPointerUp(const engine::PointerEvent& event) override {
        OnTouchUp(event.pointerId, event.position);
    }

    // Which way "forward" is for a launch with no direction held: the last way the keys or the
    // pad ran, right at the start.
    float keyFacing = 1;
    // The keys or the pad are running the hero: it is owed a stop when they let go.
    bool keyRunning = false;

    // How far a stick must lean before it counts, and how far the right stick must reach to launch.
    static constexpr float kStickDeadZone = 0.25f;
    static constexpr float kStickLaunch = 0.6f;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void ReadKeysAndPad();
    bool rightStickOut_ = false;

    // Seconds since the press on the game clock, kept in full precision so that a release exactly
    // 0.2 s after the press reads as 0.2 and not a hair over.
    [[nodiscard]] double SincePress() const;
    double pressTime_ = 0;
};

}  // namespace silkline
