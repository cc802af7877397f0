#pragma once
// The flyer: it flies once along a path of points, from where it was placed to the first point and
// on to the last, and then it is gone (switched off). Touching it hurts the hero; killed, it drops.
// A restart from a checkpoint brings back a flyer that flew off (on its first point, flying the
// path again), never one that was killed.
//
// The path points are the direct children of objFilePathMove, in child order; keep the path
// object outside the flyer so the points stay where they were put. Its body is dynamic with
// gravity 0 while it flies.
//
// Its animator: "isHurt" (a trigger) at a wound and "isDie" at its death.

#include <vector>

#include "core/IObjectLoadPointSave.hpp"
#include "enemies/EnemyManager.hpp"
#include "game/Sound.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/base/Math.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Handle.hpp"

namespace silkline {

class EnemyFly final : public EnemyManager, public IObjectLoadPointSave {
public:
    float damageCollision = 0;
    float forceCollision = 0;
    float speedMove = 0;
    engine::Handle<engine::GameObject> objFilePathMove;
    SoundClipRef soundDamage;
    SoundClipRef soundDie;
    bool isActiCheckPoint = false;
    std::vector<engine::Handle<engine::GameObject>> listLocalPathMove;
    engine::Vec2 localTarget{};
    std::int32_t indexListPathMove = 0;
    float timeDieCurrent = 0;
    engine::Handle<engine::Animator> animator;

    void NotificationPointAcitivited() override;
    void ObjectActivited() override;
    void ResetObject() override;

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnPhysicsStep() override;
    void OnContactEnter(const engine::Contact& contact) override;
    void OnDrawGuides() override;
    void Wounded() override;
    void Died() override;

private:
    float hpStart = 0;
    [[nodiscard]] bool PointAt(std::int32_t index, engine::Vec2& out) const;
    void Fly();
};

}  // namespace silkline
