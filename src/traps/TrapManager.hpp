#pragma once
// The base of the level's traps. The hero's sensing tells a trap when he stands on it, walks into
// it or jumps against it; an activation point can keep a trap asleep until the hero reaches it;
// a checkpoint restart puts it back. A trap is immune to hits and ignores every touch unless it
// says otherwise, and its end (Died) simply switches it off.

#include "core/CollisionObject.hpp"
#include "core/IObjectActivited.hpp"
#include "core/IObjectLoadPointSave.hpp"

namespace silkline {

class TrapManager : public CollisionObject, public IObjectActivited, public IObjectLoadPointSave {
public:
    void ObjectDamage(engine::GameObject* objDamage, float damage, engine::Vec2 directionAttack,
                      float forceAction) override;

    void NotificationPointAcitivited() override {}
    void ObjectActivited() override {}
    void ResetObject() override {}
    virtual void Died();

protected:
    void OnCreate() override;
    void OnBegin() override;
};

}  // namespace silkline
