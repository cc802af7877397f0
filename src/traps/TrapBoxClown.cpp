/*
 * Plays an attack when something touches the box from above or in front, and disappears when silk
 * hits it. Both touch reports lead to Attack. The animator's isAttack flag is the only record of a
 * running attack, so EventAnimationEndAttack has to clear it before another can start.
 */
#include "traps/TrapBoxClown.hpp"

#include "platform/scene/TypeBuilder.hpp"
#include "player/PlayerManager.hpp"

namespace silkline {

void TrapBoxClown::OnCreate() {
    TrapManager::OnCreate();
    if (!animator.Get()) animator = Object().GetComponent<engine::Animator>();
}

void TrapBoxClown::Attack() {
    engine::Animator* a = animator.Get();
    // Touches during an attack are dropped, so the sound does not restart; a box without an
    // animator stays silent.
    if (a == nullptr || a->GetBool("isAttack")) return;
    a->SetBool("isAttack", true);
    sound::PlaySFX(aCBoxClown);
}

void TrapBoxClown::EventAnimationEndAttack() {
    if (engine::Animator* a = animator.Get()) a->SetBool("isAttack", false);
}

void TrapBoxClown::OnCollisionUpperEnter(engine::GameObject* /*objCollision*/, float /*damage*/) {
    Attack();
}

void TrapBoxClown::OnCollisionForwardEnter(engine::GameObject* /*objCollision*/, float /*damage*/) {
    Attack();
}

void TrapBoxClown::ObjectDamage(engine::GameObject* objDamage, float /*damage*/,
                                engine::Vec2 /*directionAttack*/, float /*forceAction*/) {
    // The amount of damage plays no part: one silk hit is enough, and other hits do nothing.
    if (PlayerManager::CheckBodyPartPlayerCollision(objDamage) == BodyParts::SpriderSilk)
        Object().SetActive(false);
}

SILKLINE_COMPONENT(TrapBoxClown) {
    SILKLINE_FIELD(animator);
    SILKLINE_FIELD(aCBoxClown);
    SILKLINE_METHOD(EventAnimationEndAttack);
}

}  // namespace silkline
