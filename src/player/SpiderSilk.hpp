#pragma once
// The silk line. A swipe shoots the tip from the hero's shoot point; if the aim line meets a
// "Floor" surface within reach the tip grips it and the hero is pulled straight to the grip point,
// otherwise the tip flies to the end of its reach and the line ends. The tip strikes anything that
// can take damage on its way. The whole move lasts at most 2.5 s; whenever it ends the hero falls
// from where it is.
//
// The look: the line runs from the hand to the tip every frame with a dark rim so it reads on any
// sky, the hook on the tip turns along it, a grip flashes a small burst and plays its sound, and
// a line that will miss is drawn thinner and paler and fades as it flies out.

#include "core/BehaviourSample.hpp"
#include "game/Sound.hpp"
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
    SoundClipRef aCSilkGrip;
    // The hook's picture, turned along the line, and the burst shown where the tip grips.
    engine::Handle<engine::GameObject> tfHook;
    engine::Handle<engine::GameObject> objBurst;
    // The look of a line that will miss; a gripping line keeps the line renderer's own look.
    float widthSilkMiss = 0.035f;
    engine::Color colorSilkMiss{0.85f, 0.9f, 0.95f, 0.8f};

    // The longest a launch may last, and how near the grip point the pull ends.
    static constexpr float kMaxHangTime = 2.5f;
    static constexpr float kArriveDistance = 0.5f;
    // How long the grip's burst lasts, and what is left of a missing line at the end of its reach.
    static constexpr float kTimeBurst = 0.3f;
    static constexpr float kMissFadeTo = 0.25f;

    void ShootSpiderSilk(engine::Vec2 direction, engine::GameObject* pointShoot);
    void EndEventShootSpriderSilk();

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;
    void OnOverlapEnter(engine::Collider& other) override;

private:
    void UpdateLine();
    void Grip(engine::Vec2 heroAt);
    void ShowLook();
    bool launched_ = false;
    // A grip at or below the hero's centre: the pull can only press the hero into the ground.
    bool gripBelow_ = false;
    float timeBurst_ = kTimeBurst;
    engine::Vec2 launchFrom_{};
    // The gripping look as the line renderer was set up, put back at every launch.
    float widthGrip_ = 0;
    float outlineGrip_ = 0;
    engine::Color colorGrip_{};
    engine::Color outlineColorGrip_{};
};

}  // namespace silkline
