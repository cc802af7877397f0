#pragma once
// The hero's feelers. Once per physics step short rays probe ahead (the way of the input), above
// the head and below the feet of the body box. The hits give three flags for the motion (blocked
// ahead by a "Floor" wall, something solid above, standing on something) and, for objects that
// take the hero's touches, directional enter / stay / exit calls: platforms learn the hero stands
// on them, springs that it landed, boxes that it ran into them or hit them from below.

#include <array>
#include <vector>

#include "core/BehaviourSample.hpp"
#include "platform/base/Math.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Handle.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/RigidBody.hpp"  // the colliders read their body
#include "player/HeroPhysics.hpp"

namespace silkline {

class PlayerCheckPointManager final : public BehaviourSample {
public:
    using ObjectList = std::vector<engine::Handle<engine::GameObject>>;

    float limitCheck = 0.05f;
    bool isCheckDirectionForward = false;
    bool isCheckDirectionBelow = false;
    bool isCheckDirectionUpper = false;
    ObjectList listCheckObjectUpperNew;
    ObjectList listCheckObjectUpperOld;
    ObjectList listCheckObjectForwardNew;
    ObjectList listCheckObjectForwardOld;
    ObjectList listCheckObjectBelowNew;
    ObjectList listCheckObjectBelowOld;
    engine::Vec2 sizeBox{};
    engine::Vec2 centerBox{};
    engine::Vec2 sizePlayer{};
    float delta_X = 0;
    float delta_Y = 0;
    float dir = 1;
    float localRayX = 0;
    float localRayY = 0;
    engine::Vec2 localPlayer{};
    engine::Handle<engine::BoxCollider> boxCollider;

    void UpdatePropertyBoxCollider();
    void UpdateSizePlayer();
    // One full sensing pass: move is (horizontal input, the body's vertical velocity).
    void PlayerCheck(engine::Vec2 move);

    // One ray of the last pass, as the debug overlay draws it.
    struct SensingRay {
        engine::Vec2 origin;
        engine::Vec2 direction;
    };
    // The rays of the last pass in the order they were cast: ahead, above, below.
    [[nodiscard]] const std::vector<SensingRay>& LastRays() const { return lastRays_; }

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnContactEnter(const engine::Contact& contact) override;
    void OnContactExit(const engine::Contact& contact) override;
    void OnDrawGuides() override;

private:
    std::vector<SensingRay> lastRays_;
    std::array<std::vector<hero::RayHit>, 3> sideHits_;  // of the side being read, kept from step to step
};

}  // namespace silkline
