#pragma once
// A crumbling block: the first touch of the hero (or his silk tip), or its activation point,
// breaks it. Its collider goes at once, so whoever stood on it falls through, the crumble plays
// and its end takes the block away. A checkpoint restart builds it whole again.

#include "game/Sound.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/object/Handle.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "traps/TrapManager.hpp"

namespace silkline {

class TrapBrocken final : public TrapManager {
public:
    SoundClipRef aCTrapDie;
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::BoxCollider> boxCollider;

    void OnCollisionColliderEnter(engine::GameObject* objCollision, float damage) override;
    void ObjectDamage(engine::GameObject* objDamage, float damage, engine::Vec2 directionAttack,
                      float forceAction) override;
    void ObjectActivited() override;
    void ResetObject() override;
    void Died() override;
    // The end of the crumble animation.
    void HideTrap();

protected:
    void OnCreate() override;

private:
    bool broken_ = false;
};

}  // namespace silkline
