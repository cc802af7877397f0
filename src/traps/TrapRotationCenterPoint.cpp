/*
 * Turns the object about z each physics step during play, and hands the hero's body a hit through
 * the shared trap rules for as long as the two overlap.
 */
#include "traps/TrapRotationCenterPoint.hpp"

#include "core/IObjectDamage.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "traps/TrapRules.hpp"

namespace silkline {

void TrapRotationCenterPoint::OnPhysicsStep() {
    if (!traps::Playing()) return;
    engine::Vec3 e = GetTransform().EulerAngles();
    // At the default 50 and a step of 0.02 s this adds 1 degree.
    e.z += speedRotation * traps::StepLength();
    GetTransform().SetEulerAngles(e);
}

void TrapRotationCenterPoint::OnOverlapStay(engine::Collider& other) {
    engine::GameObject& hero = other.Object();
    if (!traps::IsHeroBody(&hero)) return;
    traps::Hurt(hero, Object(), damageColision, traps::TowardsCentre(Object(), hero), forcePushOut);
}

SILKLINE_COMPONENT(TrapRotationCenterPoint) {
    SILKLINE_FIELD(speedRotation);
    SILKLINE_FIELD(damageColision);
    SILKLINE_FIELD(forcePushOut);
}

}  // namespace silkline
