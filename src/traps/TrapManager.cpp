/*
 * Gives traps a common base whose creation, start and damage hooks pass straight on to
 * CollisionObject. Died deactivates the object without destroying it, which leaves a derived
 * ResetObject free to switch it on again.
 */
#include "traps/TrapManager.hpp"

#include "platform/object/GameObject.hpp"
#include "platform/scene/TypeBuilder.hpp"

namespace silkline {

void TrapManager::OnCreate() {
    CollisionObject::OnCreate();
}

void TrapManager::OnBegin() {
    CollisionObject::OnBegin();
}

void TrapManager::ObjectDamage(engine::GameObject* objDamage, float damage, engine::Vec2 directionAttack,
                               float forceAction) {
    CollisionObject::ObjectDamage(objDamage, damage, directionAttack, forceAction);
}

void TrapManager::Died() {
    Object().SetActive(false);
}

SILKLINE_COMPONENT(TrapManager) {
    SILKLINE_METHOD(NotificationPointAcitivited);
    SILKLINE_METHOD(ObjectActivited);
    SILKLINE_METHOD(ResetObject);
    SILKLINE_METHOD(Died);
}

}  // namespace silkline
