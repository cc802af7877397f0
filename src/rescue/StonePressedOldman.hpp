#pragma once
// One stone on the pinned old man. A silk hit while his rescue runs knocks it off: it flies 4 units
// up at speedFly and is gone, and the old man counts one stone fewer.

#include "core/BehaviourSample.hpp"
#include "core/IObjectDamage.hpp"
#include "core/IObjectLoadPointSave.hpp"
#include "platform/base/Math.hpp"
#include "platform/object/Handle.hpp"
#include "platform/physics/Collider.hpp"

namespace silkline {

class OldmanPressedStone;

class StonePressedOldman final : public BehaviourSample, public IObjectLoadPointSave, public IObjectDamage {
public:
    float speedFly = 3;
    engine::Handle<OldmanPressedStone> oldmanPressedStone;
    bool isFly = false;
    engine::Vec2 localEntry;
    engine::Vec2 localTarget;
    engine::Handle<engine::Collider> collider;

    void ObjectDamage(engine::GameObject* objDamage, float damage, engine::Vec2 directionAttack,
                      float forceAction) override;
    void ResetObject() override;

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnPhysicsStep() override;
};

}  // namespace silkline
