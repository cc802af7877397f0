/*
 * Adds a hit counter to the shared mission: each silk hit on the cage lowers hpCurrent through
 * CountSilkHit, which frees the children when none are left. The counter is filled from hP at the
 * start and again on a reset.
 */
#include "rescue/ChildrenLockedUp.hpp"

#include "platform/scene/TypeBuilder.hpp"

namespace silkline {

ChildrenLockedUp::ChildrenLockedUp() {
    cointSucceed = 10;
    pointSucceed = 10;
}

void ChildrenLockedUp::OnCreate() {
    // Must come before the base OnCreate, which would fill an empty animator from the cage's own
    // object.
    if (animator.IsEmpty()) {
        if (engine::GameObject* children = objCharacter.Get())
            animator = children->GetComponentInChildren<engine::Animator>(true);
    }
    HostageMission::OnCreate();
}

void ChildrenLockedUp::OnBegin() {
    hpCurrent = hP;
    HostageMission::OnBegin();
}

void ChildrenLockedUp::ObjectDamage(engine::GameObject* objDamage, float damage, engine::Vec2 directionAttack,
                                    float forceAction) {
    (void)damage;
    (void)directionAttack;
    (void)forceAction;
    CountSilkHit(objDamage, hpCurrent);
}

void ChildrenLockedUp::ResetObject() {
    ResetMission();
    hpCurrent = hP;
}

SILKLINE_COMPONENT(ChildrenLockedUp) {
    SILKLINE_FIELD(hP);
    SILKLINE_RUNTIME(hpCurrent);
    SILKLINE_RUNTIME(childrentState);
    SILKLINE_FIELD(objCharacter);
    SILKLINE_METHOD(PlayerStartHelpChildren);
    SILKLINE_METHOD(ResetObject);
}

}  // namespace silkline
