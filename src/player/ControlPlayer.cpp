#include "player/ControlPlayer.hpp"

#include <cmath>

#include "core/Panels.hpp"
#include "game/GameManager.hpp"
#include "platform/object/ClassState.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "platform/ui/Input.hpp"
#include "player/ControlBindings.hpp"
#include "player/PlayerAction.hpp"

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

// A stick's lean past the dead zone, rescaled so the edge of the zone reads 0 and full lean 1.
float Lean(float value) {
    const float size = std::fabs(value);
    if (size <= ControlPlayer::kStickDeadZone) return 0;
    return std::copysign((size - ControlPlayer::kStickDeadZone) / (1 - ControlPlayer::kStickDeadZone), value);
}

// The direction the keys, the d-pad or the left stick hold, y up; zero when none.
engine::Vec2 HeldDirection(const ControlBindings& b, const engine::InputDevices& d) {
    engine::Vec2 dir{0, 0};
    if (b.Held(d, ControlAction::MoveRight)) dir.x += 1;
    if (b.Held(d, ControlAction::MoveLeft)) dir.x -= 1;
    if (b.Held(d, ControlAction::AimUp)) dir.y += 1;
    if (b.Held(d, ControlAction::AimDown)) dir.y -= 1;
    if (dir.SqrLength() > 0) return dir;
    // SDL's sticks read y down.
    return {Lean(d.Axis("leftx")), -Lean(d.Axis("lefty"))};
}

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
    ReadKeysAndPad();
    if (!isOnPointer) return;
    const double held = SincePress();
    deltaTimePointer = static_cast<float>(held);
    // The run speed follows the finger every frame of a hold.
    if (LongerThanHold(held) && eventButtonEventMove.SubscriberCount() > 0)
        eventButtonEventMove.Raise(deltaPointerMove);
}

void ControlPlayer::ReadKeysAndPad() {
    // Outside play the keys mean nothing here (Esc and Start belong to the pause screen). A run the
    // keys began is still owed its stop: it is raised on the first frame back in play with the
    // keys let go, since the hero does not listen while the game is paused.
    if (GameManager::gameStatus != GameStatus::Playing) return;
    auto* input = engine::Runtime::Get().GetSystem<engine::InputSystem>();
    if (input == nullptr) return;
    // In play the arrows and A are the hero's, not the menus' focus keys.
    input->TakeKeys();
    const engine::InputDevices& d = input->Devices();
    const ControlBindings& b = ControlBindings::Current();

    // Keys and the d-pad run at full speed; the stick as far as it leans.
    float run = 0;
    if (b.Held(d, ControlAction::MoveRight)) run += 1;
    if (b.Held(d, ControlAction::MoveLeft)) run -= 1;
    if (run == 0) run = Lean(d.Axis("leftx"));
    if (run != 0) {
        keyFacing = run > 0 ? 1.0f : -1.0f;
        keyRunning = true;
        if (eventButtonEventMove.SubscriberCount() > 0)
            eventButtonEventMove.Raise(engine::Vec2{run * PlayerAction::kFullSpeedDrag, 0});
    } else if (keyRunning) {
        keyRunning = false;
        if (eventButtonEventMove.SubscriberCount() > 0) eventButtonEventMove.Raise(engine::Vec2{0, 0});
    }

    if (b.Pressed(d, ControlAction::Jump)) {
        if (eventButonEventTap.SubscriberCount() > 0) eventButonEventTap.Raise();
    }

    // A launch is a drag of this many canvas pixels; the hero uses only its direction.
    constexpr float kLaunchDrag = 100.0f;
    const engine::Vec2 right{Lean(d.Axis("rightx")), -Lean(d.Axis("righty"))};
    const bool rightOut = right.Length() >= kStickLaunch;
    const bool rightLaunch = rightOut && !rightStickOut_;
    rightStickOut_ = rightOut;
    engine::Vec2 launch{0, 0};
    if (b.Pressed(d, ControlAction::Silk)) {
        launch = HeldDirection(b, d);
        if (launch.SqrLength() == 0) launch = {keyFacing, 1};
    } else if (rightLaunch) {
        launch = right;
    }
    if (launch.SqrLength() > 0 && eventButtonEventLaunchSpiderSilk.SubscriberCount() > 0)
        eventButtonEventLaunchSpiderSilk.Raise(launch.Normalized() * kLaunchDrag);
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
    SILKLINE_RUNTIME(keyFacing);
    SILKLINE_RUNTIME(keyRunning);
    SILKLINE_METHOD(OnDisplayControlPlayer);
    SILKLINE_METHOD(OffDisplayControlPlayer);
    SILKLINE_METHOD(ResetControl);
}

}  // namespace silkline
