#include "rescue/HumanAreTiedUp.hpp"

#include "platform/scene/TypeBuilder.hpp"

namespace silkline {

void HumanAreTiedUp::OnBegin() {
    hpCurrent = hP;
    HostageMission::OnBegin();
}

void HumanAreTiedUp::ObjectDamage(engine::GameObject* objDamage, float damage, engine::Vec2 directionAttack,
                                  float forceAction) {
    // Every cut of the ropes counts as one, however hard the line strikes.
    (void)damage;
    (void)directionAttack;
    (void)forceAction;
    CountSilkHit(objDamage, hpCurrent);
}

void HumanAreTiedUp::ResetObject() {
    ResetMission();
    hpCurrent = hP;
}

SILKLINE_COMPONENT(HumanAreTiedUp) {
    SILKLINE_FIELD(hP);
    SILKLINE_RUNTIME(hpCurrent);
    SILKLINE_RUNTIME(humanState);
    SILKLINE_METHOD(PlayerStartHelpHuman);
    SILKLINE_METHOD(ResetObject);
}

}  // namespace silkline
