/*
 * Combines the groups at and above an object into its opacity and whether it takes touches.
 */
#include "platform/ui/UIGroup.hpp"

#include "platform/object/GameObject.hpp"
#include "platform/scene/TypeBuilder.hpp"

namespace engine {

float GroupAlpha(const GameObject& object) {
    float alpha = 1.0f;
    for (const GameObject* o = &object; o != nullptr; o = o->Parent()) {
        for (const UIGroup* g : o->GetComponents<UIGroup>()) {
            // Nested groups multiply: 0.5 inside 0.5 gives 0.25, and an alpha of 2 counts as 1.
            if (g->Enabled()) alpha *= mathf::Clamp01(g->alpha);
        }
    }
    return alpha;
}

bool AcceptsTouches(const GameObject& object) {
    float alpha = 1.0f;
    for (const GameObject* o = &object; o != nullptr; o = o->Parent()) {
        for (const UIGroup* g : o->GetComponents<UIGroup>()) {
            if (!g->Enabled()) continue;
            // One refusing group anywhere up the chain decides, whatever the nearer groups say.
            if (!g->interactable || !g->blocksTouches) return false;
            alpha *= mathf::Clamp01(g->alpha);
        }
    }
    return alpha > 0.0f;
}

SILKLINE_COMPONENT(UIGroup) {
    SILKLINE_FIELD(alpha);
    SILKLINE_FIELD(interactable);
    SILKLINE_FIELD(blocksTouches);
}

}  // namespace engine
