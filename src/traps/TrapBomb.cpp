/*
 * Hurts the hero on contact and then takes the bomb away, by way of its explosion animation when
 * one can play. OnContactEnter does the whole blast in one call, and EventAnimationHideBomb
 * finishes it, either from the animation or directly when there is no running animator.
 */
#include "traps/TrapBomb.hpp"

#include "core/IObjectDamage.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "traps/TrapRules.hpp"

namespace silkline {

void TrapBomb::OnCreate() {
    BehaviourSample::OnCreate();
    // An animator set in the level is kept; the object's own is only a fallback.
    if (!animator.Get()) animator = Object().GetComponent<engine::Animator>();
}

void TrapBomb::OnContactEnter(const engine::Contact& contact) {
    engine::GameObject* hero = contact.otherObject;
    // A body that cannot take damage is ignored, so touching it does not use up the bomb.
    if (!traps::IsHeroBody(hero) || hero->GetComponent<IObjectDamage>() == nullptr) return;
    traps::Hurt(*hero, Object(), damage, traps::AwayFromCentre(Object(), *hero), forcePushOut);
    if (contact.collider != nullptr) contact.collider->SetEnabled(false);
    sound::PlaySFX(aCExplossion);
    engine::Animator* a = animator.Get();
    if (a == nullptr || !a->IsActiveAndEnabled()) {
        // Nothing would play the explosion to its end.
        EventAnimationHideBomb();
        return;
    }
    a->SetBool("isExplossion", true);
}

void TrapBomb::EventAnimationHideBomb() {
    Object().SetActive(false);
}

SILKLINE_COMPONENT(TrapBomb) {
    SILKLINE_FIELD(damage);
    SILKLINE_FIELD(forcePushOut);
    SILKLINE_FIELD(animator);
    SILKLINE_FIELD(aCExplossion);
    SILKLINE_METHOD(EventAnimationHideBomb);
}

}  // namespace silkline
