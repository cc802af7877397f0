#include "player/ControlPlayer.hpp"

#include "core/Panels.hpp"
#include "game/GameManager.hpp"
#include "platform/object/ClassState.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/scene/TypeBuilder.hpp"

namespace silkline {

namespace {

double Now() {
    return engine::Runtime::Get().time.time;
}

// Game time adds frame lengths in single precision; a press and release 0.2 s apart must not
// turn into a hold through rounding.
bool LongerThanHold(double seconds) {
    return seconds > static_cast<double>(ControlPlayer::kHoldTime) + 1e-6;
}

// The gesture events outlive the level scene, but not the run: a new run starts with nobody
// listening to the touch surface.
[[maybe_unused]] const bool kGesturesClearedWithRuntime = engine::ClassState::OnRuntimeCreated([] {
    ControlPlayer::eventButonEventTap.Clear();
    ControlPlayer::eventButtonEventMove.Clear();
    ControlPlayer::eventButtonEventLaunchSpiderSilk.Clear();
});

}  // namespace

void ControlPlayer::OnCreate() {
    BehaviourSample::OnCreate();
    canvasGroup = Object().GetComponent<engine::UIGroup>();
    OffDisplayControlPlayer();
}

void ControlPlayer::OnDisplayControlPlayer() {
    panels::Show(canvasGroup);
}

void ControlPlayer::OffDisplayControlPlayer() {
    panels::Hide(canvasGroup);
    isOnPointer = false;
    deltaPointerMove = {0, 0};
}

void ControlPlayer::ResetControl() {
    isOnPointer = false;
    eventButonEventTap.Clear();
    eventButtonEventMove.Clear();
    eventButtonEventLaunchSpiderSilk.Clear();
}

double ControlPlayer::SincePress() const {
    return Now() - pressTime_;
}

void ControlPlayer::OnTouchDown(std::int32_t pointerId, engine::Vec2 position) {
    if (GameManager::gameStatus != GameStatus::Playing) {
        isOnPointer = false;
        return;
    }
    // A second finger does nothing while the first is followed.
    if (isOnPointer) return;
    isOnPointer = true;
    pointerID = pointerId;
    pressTime_ = Now();
    timePointerDown = static_cast<float>(pressTime_);
    localPointerDown = position;
    deltaPointerMove = {0, 0};
}

void ControlPlayer::OnTouchDrag(std::int32_t pointerId, engine::Vec2 position) {
    if (isOnPointer && pointerId == pointerID) deltaPointerMove = position - localPointerDown;
}

void ControlPlayer::OnFrame() {
    if (!isOnPointer) return;
    const double held = SincePress();
    deltaTimePointer = static_cast<float>(held);
    // The run speed follows the finger every frame of a hold.
    if (LongerThanHold(held) && eventButtonEventMove.SubscriberCount() > 0)
        eventButtonEventMove.Raise(deltaPointerMove);
}

void ControlPlayer::OnTouchUp(std::int32_t pointerId, engine::Vec2 position) {
    if (!isOnPointer) {
        deltaTimePointer = 0;
        deltaPointerMove = {0, 0};
        return;
    }
    if (pointerId != pointerID) return;
    const double held = SincePress();
    deltaTimePointer = static_cast<float>(held);
    deltaPointerMove = position - localPointerDown;
    isOnPointer = false;
    if (LongerThanHold(held)) {
        // The end of a hold: the hero stops running.
        deltaPointerMove = {0, 0};
        if (eventButtonEventMove.SubscriberCount() > 0) eventButtonEventMove.Raise(engine::Vec2{0, 0});
    } else if (deltaPointerMove.Length() < kTapDistance) {
        if (eventButonEventTap.SubscriberCount() > 0) eventButonEventTap.Raise();
    } else {
        if (eventButtonEventLaunchSpiderSilk.SubscriberCount() > 0)
            eventButtonEventLaunchSpiderSilk.Raise(deltaPointerMove);
    }
}

SILKLINE_COMPONENT(ControlPlayer) {
    SILKLINE_RUNTIME(pointerID);
    SILKLINE_RUNTIME(isOnPointer);
    SILKLINE_RUNTIME(timePointerDown);
    SILKLINE_RUNTIME(deltaTimePointer);
    SILKLINE_RUNTIME(localPointerDown);
    SILKLINE_RUNTIME(deltaPointerMove);
    SILKLINE_RUNTIME(canvasGroup);
    SILKLINE_METHOD(OnDisplayControlPlayer);
    SILKLINE_METHOD(OffDisplayControlPlayer);
    SILKLINE_METHOD(ResetControl);
}

}  // namespace silkline
