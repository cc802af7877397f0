#pragma once
// One of the octopus's robot hands: an arm that grows out of its base at an attack point and stabs
// towards the hero. Before every stab it winds up for timeWindUp, shown aimed and glowing, so a
// player can read where it will strike; then it extends (speedMove arm lengths per second) until
// its tip meets the hero (one hit per stab), a floor more than 2 from its base, or distanceMax,
// and draws back. After numberAttack stabs it vanishes. The arm's picture (sR, a tiled sprite on a
// child) is as long as the arm; tfPointAttack marks the tip.

#include "core/BehaviourSample.hpp"
#include "platform/base/Math.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Handle.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/LoadCheck.hpp"

namespace silkline {

class BossDe_Veveder;

class BossDe_VevederHandRobot final : public BehaviourSample, public engine::ILoadCheck {
public:
    float distanceMax = 10;
    engine::Handle<engine::GameObject> tfPointAttack;
    float limitDamage = 0.5f;
    engine::Handle<BossDe_Veveder> bossDe_Veveder;
    // How long a hand shows its aim before each stab.
    float timeWindUp = 0.5f;
    float damage = 10;
    std::int32_t numberAttack = 0;
    std::int32_t numberAttackCurrent = 0;
    bool isAttack = false;
    bool isDirectionMove = false;
    float speedMove = 1;
    engine::Vec2 localStart{};
    engine::Vec2 localTarget{};
    engine::Handle<engine::Collider> colliderCollision;
    engine::Handle<engine::SpriteRenderer> sR;
    float timeWindUpCurrent = 0;

    void StartHandAttack(engine::Vec2 start, engine::Vec2 target, float speed, float damageHand,
                         std::int32_t number);
    void StopHandAttack();
    void ResetHandRobot();
    [[nodiscard]] float ArmLength() const { return armLength_; }
    [[nodiscard]] bool WindingUp() const { return isAttack && timeWindUpCurrent > 0; }

    void CheckLoaded(std::vector<engine::LoadProblem>& problems) const override;

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    void HandAttack(engine::Vec2 start, engine::Vec2 target);
    void SetArmLength(float length);
    float armLength_ = 0;
    float sRWidth_ = 0.5f;
};

}  // namespace silkline
