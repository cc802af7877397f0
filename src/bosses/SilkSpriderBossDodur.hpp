#pragma once
// The Dodur's thread: a scene object of its own, the tip, with a two-point line drawn from the
// weaver's hand (point 0, kept relative to the tip) to the tip itself. A shot flies out in a
// straight line; a tip that meets the hero's body takes his control away and reels him in along
// the ground to the hand, where the weaver's blow throws him off. A tip that meets nothing comes
// back to the hand. Reeling in or coming back lasts at most timeExisSilk.
//
// Whatever ends the thread while it holds the hero gives his control back: the blow, the time,
// the weaver's death, the hero's death and the thread's removal. Nothing leaves him stuck.

#include "core/BehaviourSample.hpp"
#include "platform/base/Math.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Handle.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/render/LineRenderer.hpp"
#include "platform/scene/LoadCheck.hpp"

namespace engine {
class Collider;
}

namespace silkline {

class BossDodur;

class SilkSpriderBossDodur final : public BehaviourSample, public engine::ILoadCheck {
public:
    float timeExisSilk = 5;
    float limitCheckPlayer = 0.15f;
    engine::Handle<BossDodur> bossDodur;
    float speedMoveSilk = 2;
    float lenghtMaxSilk = 10;
    float damageSilkNear = 10;
    float forceDamage = 400;
    engine::Vec2 localTarget{};
    engine::Vec2 directionAttack{1, 0};
    engine::Handle<engine::GameObject> tfPointShoot;
    bool isAction = false;
    bool isDirection = false;
    bool isLockPlayer = false;
    float timeExisSilkCurrent = 0;
    engine::Handle<engine::Collider> objCheckPlayer;
    engine::Handle<engine::LineRenderer> lineRenderer;
    engine::RaycastHit hit{};

    void ShootSpiderSilk(float lenghMaxSilk, float speedMoveSilk, float damage, float forceDamage,
                         engine::Vec2 localMoveTarget, engine::GameObject* tfPointShoot);
    void EndSpiderSilk();
    void BossDodurAttackNear();

    void CheckLoaded(std::vector<engine::LoadProblem>& problems) const override;

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;
    void OnRemoved() override;

private:
    [[nodiscard]] engine::Vec2 Hand() const;
    void UpdateLine();
    void GiveControlBack();
    // Whether the hero's body has reached the hand: the short ray along the drag meets it, or the
    // hand already lies inside it (a fast reel can carry the body over the ray's reach in a step).
    [[nodiscard]] bool HeroAtHand() const;
    bool launched_ = false;
};

}  // namespace silkline
