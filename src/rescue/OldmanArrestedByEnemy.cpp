/*
 * Moves two objects through one mission: the captor, which carries this component, and the old
 * man, who is placed at pointOldman on every counted step. The base step calls BeforeCountdown,
 * counts, then calls AfterCountdown, so the captor walks first and the old man follows to the new
 * spot. Silk hits on the captor lower hpCurrent until the base frees the old man. ResetObject uses
 * the entry spots saved in OnCreate to undo the walk.
 */
#include "rescue/OldmanArrestedByEnemy.hpp"

#include "platform/scene/TypeBuilder.hpp"

namespace silkline {

namespace {

// Sets x and y only; the object keeps its own z, and with it its depth in the scene.
void MoveTo(engine::GameObject& object, engine::Vec2 at) {
    const engine::Vec3 p = object.transform.Position();
    object.transform.SetPosition({at.x, at.y, p.z});
}

}  // namespace

OldmanArrestedByEnemy::OldmanArrestedByEnemy() {
    cointSucceed = 10;
    pointSucceed = 10;
}

void OldmanArrestedByEnemy::OnCreate() {
    if (animatorEnemy.IsEmpty()) animatorEnemy = Object().GetComponent<engine::Animator>();
    engine::GameObject* oldman = objOldman.Get();
    if (animatorOldman.IsEmpty() && oldman != nullptr)
        animatorOldman = oldman->GetComponent<engine::Animator>();
    // The old man's face tells the mission's state; the captor only walks.
    if (animator.IsEmpty()) animator = animatorOldman;
    localEnemyEntry = GetTransform().Position().XY();
    if (oldman != nullptr) localOldmanEntry = oldman->transform.Position().XY();
}

void OldmanArrestedByEnemy::OnBegin() {
    hpCurrent = hP;
    HostageMission::OnBegin();
}

void OldmanArrestedByEnemy::PlayerStartHelpOldman() {
    StartMission();
    // StartMission sets isHelp on the animator that shows the mission's state; the captor's has a
    // flag of the same name for its walk.
    SetWalking(true);
}

void OldmanArrestedByEnemy::BeforeCountdown(float step) {
    engine::Transform& tf = GetTransform();
    // At the default speedMove of 0.5 and timeExits of 10, the captor covers about 5 units before
    // the time runs out.
    const engine::Vec3 along = tf.Right() * (speedMove * step);
    tf.SetPosition(tf.Position() + along);
}

void OldmanArrestedByEnemy::AfterCountdown() {
    engine::GameObject* oldman = objOldman.Get();
    engine::GameObject* point = pointOldman.Get();
    if (oldman != nullptr && point != nullptr) MoveTo(*oldman, point->transform.Position().XY());
}

void OldmanArrestedByEnemy::ObjectDamage(engine::GameObject* objDamage, float damage,
                                         engine::Vec2 directionAttack, float forceAction) {
    (void)damage;
    (void)directionAttack;
    (void)forceAction;
    CountSilkHit(objDamage, hpCurrent);
}

void OldmanArrestedByEnemy::RemoveFreed() {
    // The old man is an object of his own, so he is switched off by name along with the captor.
    if (engine::GameObject* oldman = objOldman.Get()) oldman->SetActive(false);
    Object().SetActive(false);
}

void OldmanArrestedByEnemy::TimeOut() {
    HostageMission::TimeOut();
    SetWalking(false);
    Object().SetActive(false);
}

void OldmanArrestedByEnemy::ResetObject() {
    // ResetMission switches on only the captor's object, so the old man is brought back here.
    if (engine::GameObject* oldman = objOldman.Get()) {
        oldman->SetActive(true);
        MoveTo(*oldman, localOldmanEntry);
    }
    ResetMission();
    MoveTo(Object(), localEnemyEntry);
    hpCurrent = hP;
    SetWalking(false);
}

void OldmanArrestedByEnemy::SetWalking(bool walking) const {
    if (engine::Animator* a = animatorEnemy.Get()) a->SetBool("isHelp", walking);
}

SILKLINE_COMPONENT(OldmanArrestedByEnemy) {
    SILKLINE_FIELD(hP);
    SILKLINE_FIELD(speedMove);
    SILKLINE_RUNTIME(hpCurrent);
    SILKLINE_RUNTIME(oldmanState);
    SILKLINE_FIELD(objOldman);
    SILKLINE_FIELD(pointOldman);
    SILKLINE_FIELD(animatorEnemy);
    SILKLINE_FIELD(animatorOldman);
    SILKLINE_RUNTIME(localOldmanEntry);
    SILKLINE_RUNTIME(localEnemyEntry);
    SILKLINE_METHOD(PlayerStartHelpOldman);
    SILKLINE_METHOD(ResetObject);
}

}  // namespace silkline
