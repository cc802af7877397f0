#pragma once
// What the five rescue triggers share: when the hero walks in while the game is being played, the
// trigger starts its hostage's mission and switches itself off; a restart at its checkpoint arms
// it again. Each trigger kind names its own hostage.

#include <string>

#include "core/BehaviourSample.hpp"
#include "core/IObjectLoadPointSave.hpp"
#include "platform/object/Handle.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/RigidBody.hpp"  // the collider header needs the body complete

namespace silkline {

class RescueTrigger : public BehaviourSample, public IObjectLoadPointSave {
public:
    engine::Handle<engine::BoxCollider> boxCollider;

    void ResetObject() override;

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnOverlapEnter(engine::Collider& other) override;

    // The hostage's mission start; false when the trigger names no hostage.
    virtual bool StartHostage() = 0;
    // For the log: the trigger's type and the name of its hostage field.
    [[nodiscard]] virtual const char* TypeName() const = 0;
    [[nodiscard]] virtual const char* HostageField() const = 0;
    [[nodiscard]] virtual bool HasHostage() const = 0;
};

}  // namespace silkline
