/*
 * Slides the two layers' texture offsets by the camera's x travel since OnBegin, and can keep the
 * backdrop on the camera. OnBegin takes the main camera and records the starting x that Scroll
 * subtracts; without a target, Scroll and Follow do nothing. Scroll may run several times a frame
 * because it works the offset out from positions and never adds to the previous one.
 */
#include "scenery/BackGroundEffect.hpp"

#include <cmath>

#include "platform/render/Camera.hpp"
#include "platform/scene/TypeBuilder.hpp"

namespace silkline {

float BackGroundEffect::LayerOffset(float distance, float speed) {
    // fmod keeps the sign of the travel: 30 units at speed 0.05 make 1.5 pictures and give 0.5,
    // while -30 units give -0.5.
    return std::fmod(distance * speed, 1.0f);
}

void BackGroundEffect::OnBegin() {
    BehaviourSample::OnBegin();
    if (engine::Camera* main = engine::Camera::Main()) tfTarget = &main->Object();
    if (tfTarget) startFosX = tfTarget->transform.Position().x;
    Follow();
}

void BackGroundEffect::OnPhysicsStep() {
    Scroll();
}

// The camera moves after the frame's physics; following it here keeps the backdrop from
// trailing a frame behind, and the offset is worked out again for the same reason.
void BackGroundEffect::OnLateFrame() {
    Follow();
    Scroll();
}

void BackGroundEffect::Scroll() {
    if (!tfTarget) return;
    distanceCamera = tfTarget->transform.Position().x - startFosX;
    if (engine::QuadRenderer* mountain = backGroundMountain.Get()) {
        distanceGroundMove = LayerOffset(distanceCamera, speedMountain);
        mountain->textureOffset = {distanceGroundMove, mountain->textureOffset.y};
    }
    if (engine::QuadRenderer* tree = backGroundTree.Get()) {
        // Both layers write distanceGroundMove, so after a scroll it holds the tree's value when a
        // tree is set.
        distanceGroundMove = LayerOffset(distanceCamera, speedTree);
        tree->textureOffset = {distanceGroundMove, tree->textureOffset.y};
    }
}

void BackGroundEffect::Follow() {
    if (!isFollowCamera || !tfTarget) return;
    const engine::Vec3 camera = tfTarget->transform.Position();
    engine::Transform& own = GetTransform();
    // The object keeps its own z, so following does not change the backdrop's depth.
    own.SetPosition({camera.x, camera.y, own.Position().z});
}

SILKLINE_COMPONENT(BackGroundEffect) {
    SILKLINE_FIELD(backGroundMountain);
    SILKLINE_FIELD(speedMountain);
    SILKLINE_FIELD(backGroundTree);
    SILKLINE_FIELD(speedTree);
    SILKLINE_RUNTIME(tfTarget);
    SILKLINE_RUNTIME(startFosX);
    SILKLINE_RUNTIME(distanceCamera);
    SILKLINE_RUNTIME(distanceGroundMove);
    SILKLINE_FIELD(isFollowCamera);
}

}  // namespace silkline
