/*
 * Places the level camera around the hero inside a limited area. ReadLimits runs once, from
 * OnBegin or from an earlier FrameHero, and turns the two markers into four limits. After that
 * OnLateFrame calls FrameHero during play, which clamps the wanted centre and hands it to Place.
 * UpdateMainCamera and UpdateLimitHorizontal move the camera directly, without that clamping.
 */
#include "level/CameraManager.hpp"

#include <limits>

#include "game/GameManager.hpp"
#include "platform/base/Log.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Guides.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "player/PlayerManager.hpp"

namespace silkline {

float CameraManager::OrthographicSize() const {
    // The camera on this object wins over the main one; with neither, the size is 0 and the
    // look-ahead and vertical margin vanish.
    if (auto* own = Object().GetComponent<engine::Camera>()) return own->orthographicSize;
    if (auto* main = engine::Camera::Main()) return main->orthographicSize;
    return 0;
}

void CameraManager::Place(float x, float y) {
    localCameraX = x;
    localCameraY = y;
    GetTransform().SetPosition({x, y, localCameraZ});
}

void CameraManager::OnBegin() {
    BehaviourSample::OnBegin();
    if (!limitsRead) ReadLimits();
}

void CameraManager::ReadLimits() {
    limitsRead = true;
    widthCamera = OrthographicSize();
    engine::GameObject* on = tfLimitOn.Get();
    engine::GameObject* below = tfLimitBelow.Get();
    if (on == nullptr || below == nullptr) {
        // Without both markers the camera follows the hero with no limits rather than pinning it
        // to a corner at the origin.
        engine::LogError("scene \"" + engine::Runtime::Get().scenes().ActiveSceneName() +
                         "\": CameraManager on " + Object().Path() + ": " +
                         (on == nullptr ? "tfLimitOn" : "tfLimitBelow") +
                         " is not set; the camera is not limited");
        // A quarter of the largest float lies beyond any level, yet adding a margin or taking the
        // difference of two such limits still stays finite.
        constexpr float kFar = std::numeric_limits<float>::max() / 4;
        if (on == nullptr) {
            localLimitRight = kFar;
            localLimitOn = kFar;
        }
        if (below == nullptr) {
            localLimitLeft = -kFar;
            localLimitBelow = -kFar;
        }
    }
    if (on != nullptr) {
        const engine::Vec3 p = on->transform.Position();
        localLimitRight = p.x;
        localLimitOn = p.y;
    }
    if (below != nullptr) {
        const engine::Vec3 p = below->transform.Position();
        localLimitLeft = p.x;
        localLimitBelow = p.y;
    }
    // Swapped markers are reported once per wrong axis and then used as they are.
    if (localLimitBelow > localLimitOn) engine::LogError("Can chinh lai Limit Camera");
    if (localLimitRight < localLimitLeft) engine::LogError("Can chinh lai Limit Camera");
    // Place uses this depth, so the limits must be read before the first FrameHero; until then the
    // field is 0.
    localCameraZ = -10;
}

void CameraManager::OnLateFrame() {
    if (GameManager::gameStatus != GameStatus::Playing) return;
    FrameHero();
}

void CameraManager::FrameHero() {
    // The level may set the hero at the start before the camera has begun in the same frame.
    if (!limitsRead) ReadLimits();
    PlayerManager* pm = PlayerManager::instance.Get();
    engine::Transform* player = pm != nullptr ? pm->PlayerTransform() : nullptr;
    if (player == nullptr) return;
    const engine::Vec3 at = player->Position();
    // widthCamera is half the view height, so the lead is a quarter of it: at size 5 a hero at x
    // 10 puts the centre at 12.5.
    float x = at.x + widthCamera * 0.5f;
    float y = at.y;
    // With limits 0 and 40 the centre stays between 3 and 37. The margin is fixed and does not
    // depend on how wide the view is.
    if (x < localLimitLeft + kSideMargin) {
        x = localLimitLeft + kSideMargin;
    } else if (x > localLimitRight - kSideMargin) {
        x = localLimitRight - kSideMargin;
    }
    // The margin here is the half height itself: with limits -5 and 15 and size 5 the centre stays
    // between 0 and 10, so the view's edges just meet the limits.
    if (y < localLimitBelow + widthCamera) {
        y = localLimitBelow + widthCamera;
    } else if (y > localLimitOn - widthCamera) {
        y = localLimitOn - widthCamera;
    }
    Place(x, y);
}

CameraManager* CameraManager::OfMainCamera() {
    engine::Camera* main = engine::Camera::Main();
    return main != nullptr ? main->Object().GetComponent<CameraManager>() : nullptr;
}

// Not clamped to the limits, and during play the next late frame replaces it with the hero's
// framing.
void CameraManager::UpdateMainCamera(engine::Vec2 local) {
    Place(local.x, local.y);
}

void CameraManager::UpdateLimitHorizontal(float localRight, float localLeft) {
    const float size = OrthographicSize();
    // The right limit gets the view size added and the left does not: for localLeft 20, localRight
    // 60 and size 5 the limits are 20 and 65, and the camera starts at 25. Call this after the
    // limits have been read, because ReadLimits writes both of them again.
    localLimitRight = size + localRight;
    localLimitLeft = localLeft;
    float midY = localCameraY;
    if (tfLimitOn && tfLimitBelow) {
        midY = (tfLimitOn->transform.Position().y + tfLimitBelow->transform.Position().y) * 0.5f;
    }
    localCameraX = localLeft + size;
    localCameraY = midY;
    // The depth is written out because localCameraZ is still 0 if ReadLimits has not run.
    GetTransform().SetPosition({localCameraX, midY, -10});
}

void CameraManager::OnDrawGuides() {
    if (!tfLimitOn || !tfLimitBelow) return;
    const engine::Vec2 a = tfLimitOn->transform.Position().XY();
    const engine::Vec2 b = tfLimitBelow->transform.Position().XY();
    engine::guides::Box((a + b) * 0.5f, {a.x - b.x, a.y - b.y}, {1, 0, 0, 1});
}

SILKLINE_COMPONENT(CameraManager) {
    SILKLINE_RUNTIME(localLimitRight);
    SILKLINE_RUNTIME(localLimitLeft);
    SILKLINE_RUNTIME(localLimitOn);
    SILKLINE_RUNTIME(localLimitBelow);
    SILKLINE_FIELD(tfLimitOn);
    SILKLINE_FIELD(tfLimitBelow);
    SILKLINE_RUNTIME(localCameraX);
    SILKLINE_RUNTIME(localCameraY);
    SILKLINE_RUNTIME(localCameraZ);
    SILKLINE_RUNTIME(widthCamera);
}

}  // namespace silkline
