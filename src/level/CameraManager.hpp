#pragma once
// Sits on the level's main camera and, after every frame of play, puts it where the hero is seen a
// little ahead to the right, kept 3 units inside the left and right limits and with the whole view
// height between the bottom and top limits. Two markers of the level span the allowed area:
// tfLimitOn at its top-right corner, tfLimitBelow at its bottom-left. Outside play it stays put.

#include "core/BehaviourSample.hpp"
#include "platform/base/Math.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Handle.hpp"

namespace silkline {

class CameraManager final : public BehaviourSample {
public:
    float localLimitRight = 0;
    float localLimitLeft = 0;
    float localLimitOn = 0;
    float localLimitBelow = 0;
    engine::Handle<engine::GameObject> tfLimitOn;
    engine::Handle<engine::GameObject> tfLimitBelow;
    float localCameraX = 0;
    float localCameraY = 0;
    float localCameraZ = 0;
    // Half the view height in world units, read from the camera once at the start.
    float widthCamera = 0;

    // Distance kept between the camera's centre and the left and right limits.
    static constexpr float kSideMargin = 3.0f;

    void UpdateMainCamera(engine::Vec2 local);
    // Puts the camera where play would put it for the hero as he stands now, whatever the status.
    // The level calls it when it sets the hero at a checkpoint, so the intro and the screen after a
    // continue show him there instead of the world's origin or the place where he died.
    void FrameHero();
    [[nodiscard]] static CameraManager* OfMainCamera();
    // Narrows the area to start at localLeft and puts the camera at its left end, half-way up.
    void UpdateLimitHorizontal(float localRight, float localLeft);

protected:
    void OnBegin() override;
    void OnLateFrame() override;
    void OnDrawGuides() override;

private:
    [[nodiscard]] float OrthographicSize() const;
    void ReadLimits();
    bool limitsRead = false;
    void Place(float x, float y);
};

}  // namespace silkline
