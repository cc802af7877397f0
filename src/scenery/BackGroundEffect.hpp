#pragma once
// Parallax for a level's backdrop: two picture layers (far mountains, near trees) slide their
// pictures as the camera travels, each at its own speed, so the far one seems to lag behind the
// near one. The offset is counted in whole pictures and only its fraction matters, so a layer
// repeats without end however far the hero runs. The backdrop itself rides with the camera (see
// isFollowCamera), and the offset depends on nothing but the camera's travel since the level
// began, so a restart at a checkpoint shows the layers exactly where that camera place puts them.

#include "core/BehaviourSample.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Handle.hpp"
#include "platform/render/QuadRenderer.hpp"

namespace silkline {

class BackGroundEffect final : public BehaviourSample {
public:
    engine::Handle<engine::QuadRenderer> backGroundMountain;
    float speedMountain = 0;
    engine::Handle<engine::QuadRenderer> backGroundTree;
    float speedTree = 0;
    engine::Handle<engine::GameObject> tfTarget;
    float startFosX = 0;
    float distanceCamera = 0;
    float distanceGroundMove = 0;
    // Keeps this object on the camera's x and y, so the layers fill the view wherever it goes
    // without being children of the camera. Off for a backdrop placed under the camera itself.
    bool isFollowCamera = true;

    // The x offset a layer of this speed has after the camera travelled distance units: the
    // fraction of a picture, with the sign of the travel.
    [[nodiscard]] static float LayerOffset(float distance, float speed);

protected:
    void OnBegin() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;

private:
    void Scroll();
    void Follow();
};

}  // namespace silkline
