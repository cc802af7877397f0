#pragma once
// The silk line. A swipe shoots the tip from the hero's shoot point; if the aim line meets a
// "Floor" surface within reach the tip grips it and the hero is pulled straight to the grip point,
// otherwise the tip flies to the end of its reach and the line ends. The tip strikes anything that
// can take damage on its way. The whole move lasts at most 2.5 s; whenever it ends the hero falls
// from where it is.

#include "core/BehaviourSample.hpp"
#include "platform/base/Math.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Handle.hpp"
#include "platform/render/LineRenderer.hpp"

namespace silkline {

class SpiderSilk final : public BehaviourSample {
public:
    float speedMoveShootSilk = 30;
    float speedMoveAstringent = 12;
    float lenghtMaxSilk = 10;
    bool isSpiderSilkMove = false;
    engine::Handle<engine::GameObject> tfPointShoot;
    bool isSilkGrip = false;
    engine::Vec2 localMoveTarget{};
    float timeHangSilk = 0;
    engine::Handle<engine::LineRenderer> lineRenderer;

    // The longest a launch may last, and how near the grip point the pull ends.
    static constexpr float kMaxHangTime = 2.5f;
    static constexpr float kArriveDistance = 0.5f;

    void ShootSpiderSilk(engine::Vec2 direction, engine::GameObject* pointShoot);
    void EndEventShootSpriderSilk();

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnPhysicsStep() override;
    void OnOverlapEnter(engine::Collider& other) override;

private:
    void UpdateLine();
    bool launched_ = false;
};

}  // namespace silkline
