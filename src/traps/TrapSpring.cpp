/*
 * Launches the hero when he lands on the pad, raises the bounce flag and plays the sound;
 * EventAnimationEndSpring lowers the flag again.
 */
#include "traps/TrapSpring.hpp"

#include "platform/scene/TypeBuilder.hpp"
#include "player/PlayerAction.hpp"
#include "traps/TrapRules.hpp"

namespace silkline {

void TrapSpring::OnCreate() {
    TrapManager::OnCreate();
    if (!animator.Get()) animator = Object().GetComponent<engine::Animator>();
}

void TrapSpring::OnCollisionBelowEnter(engine::GameObject* objCollision, float /*damage*/) {
    if (!traps::IsPlayerLayer(objCollision)) return;
    // The layer test also lets the silk line through; an object without a PlayerAction gets no
    // launch, bounce or sound.
    auto* action = objCollision->GetComponent<PlayerAction>();
    if (action == nullptr) return;
    action->AddForce(forceSpring);
    if (engine::Animator* a = animator.Get()) a->SetBool("isSpring", true);
    sound::PlaySFX(aCSpring);
}

void TrapSpring::EventAnimationEndSpring() {
    if (engine::Animator* a = animator.Get()) a->SetBool("isSpring", false);
}

SILKLINE_COMPONENT(TrapSpring) {
    SILKLINE_FIELD(forceSpring);
    SILKLINE_FIELD(aCSpring);
    SILKLINE_FIELD(animator);
    SILKLINE_METHOD(EventAnimationEndSpring);
}

}  // namespace silkline
