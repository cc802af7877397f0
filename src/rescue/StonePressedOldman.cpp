/*
 * Turns a silk hit into an upward flight that ends with the stone's object inactive. ObjectDamage
 * decides whether a hit counts, sets isFly and tells the old man; after that each physics step
 * moves the stone towards the target worked out at creation. ResetObject restores the entry place,
 * the collider and the resting state, so the same stone can be knocked off again.
 */
#include "rescue/StonePressedOldman.hpp"

#include "platform/object/GameObject.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "player/PlayerManager.hpp"
#include "rescue/OldmanPressedStone.hpp"

namespace silkline {

namespace {
constexpr engine::Vec2 kFlyUp{0, 4};
}  // namespace

void StonePressedOldman::OnCreate() {
    collider = Object().GetComponent<engine::Collider>();
    localEntry = GetTransform().Position().XY();
    // A stone created at (2, 1) gets the target (2, 5). Both places are taken once, so a restart
    // does not shift them.
    localTarget = localEntry + kFlyUp;
}

void StonePressedOldman::OnBegin() {
    isFly = false;
}

void StonePressedOldman::ObjectDamage(engine::GameObject* objDamage, float damage,
                                      engine::Vec2 directionAttack, float forceAction) {
    (void)damage;
    (void)directionAttack;
    (void)forceAction;
    OldmanPressedStone* oldman = oldmanPressedStone.Get();
    // Testing isFly keeps a second hit in flight from counting the same stone twice.
    if (isFly || oldman == nullptr || oldman->oldmanState != HostageState::Life) return;
    if (PlayerManager::CheckBodyPartPlayerCollision(objDamage) != BodyParts::SpriderSilk) return;
    isFly = true;
    if (engine::Collider* c = collider.Get()) c->SetEnabled(false);
    oldman->StoneBreak();
}

void StonePressedOldman::OnPhysicsStep() {
    // The stone keeps flying behind a story panel: it is already knocked off.
    if (!isFly) return;
    engine::Transform& tf = GetTransform();
    const engine::Vec3 p = tf.Position();
    const float step = engine::Runtime::Get().time.fixedDeltaTime;
    // The last step returns the target itself instead of passing it, which is why the exact
    // comparison below can end the flight. At speedFly 3 the 4 units take about 1.33 seconds.
    const engine::Vec2 next = engine::Vec2::MoveTowards(p.XY(), localTarget, speedFly * step);
    tf.SetPosition({next.x, next.y, p.z});
    if (next == localTarget) Object().SetActive(false);
}

void StonePressedOldman::ResetObject() {
    Object().SetActive(true);
    isFly = false;
    if (engine::Collider* c = collider.Get()) c->SetEnabled(true);
    const engine::Vec3 p = GetTransform().Position();
    GetTransform().SetPosition({localEntry.x, localEntry.y, p.z});
}

SILKLINE_COMPONENT(StonePressedOldman) {
    SILKLINE_FIELD(speedFly);
    SILKLINE_FIELD(oldmanPressedStone);
    SILKLINE_RUNTIME(isFly);
    SILKLINE_RUNTIME(localEntry);
    SILKLINE_RUNTIME(localTarget);
    SILKLINE_RUNTIME(collider);
}

}  // namespace silkline
