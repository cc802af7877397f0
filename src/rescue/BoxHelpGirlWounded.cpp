/*
 * A box tied to a hostage that breaks when struck by the silk. A valid hit tells the hostage where
 * the box stood, then turns off the colliders and changes the picture, while the object itself
 * stays active so that ResetObject can restore it.
 */
#include "rescue/BoxHelpGirlWounded.hpp"

#include "platform/object/GameObject.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "player/PlayerManager.hpp"
#include "rescue/GirlWoundedHelpMe.hpp"

namespace silkline {

// Remembered here because breaking may overwrite the renderer's sprite.
void BoxHelpGirlWounded::OnCreate() {
    if (auto* sprite = Object().GetComponent<engine::SpriteRenderer>()) spriteWhole_ = sprite->sprite;
}

void BoxHelpGirlWounded::ObjectDamage(engine::GameObject* objDamage, float damage,
                                      engine::Vec2 directionAttack, float forceAction) {
    (void)damage;
    (void)directionAttack;
    (void)forceAction;
    GirlWoundedHelpMe* girl = girlWoundedHelpMe.Get();
    if (girl == nullptr || girl->girlState != HostageState::Life) return;
    // Only what strikes matters; the damage amount, direction and force play no part.
    if (PlayerManager::CheckBodyPartPlayerCollision(objDamage) != BodyParts::SpriderSilk) return;
    girl->BoxBreak(GetTransform().Position().XY());
    sound::PlaySFX(aCBreak);
    for (engine::Collider* c : Object().GetComponents<engine::Collider>()) c->SetEnabled(false);
    auto* sprite = Object().GetComponent<engine::SpriteRenderer>();
    // Without a broken picture the renderer is hidden instead.
    if (sprite != nullptr && spriteBroken)
        sprite->sprite = spriteBroken;
    else if (sprite != nullptr)
        sprite->enabled = false;
}

// Undoes both outcomes of a break, the swapped sprite and the hidden renderer.
void BoxHelpGirlWounded::ResetObject() {
    for (engine::Collider* c : Object().GetComponents<engine::Collider>()) c->SetEnabled(true);
    if (auto* sprite = Object().GetComponent<engine::SpriteRenderer>()) {
        sprite->sprite = spriteWhole_;
        sprite->enabled = true;
    }
}

SILKLINE_COMPONENT(BoxHelpGirlWounded) {
    SILKLINE_FIELD(girlWoundedHelpMe);
    SILKLINE_FIELD(spriteBroken);
    SILKLINE_FIELD(aCBreak);
    SILKLINE_METHOD(ResetObject);
}

}  // namespace silkline
