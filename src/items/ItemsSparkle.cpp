/*
 * Plays the puff on its own object once, then destroys that object.
 */
#include "items/ItemsSparkle.hpp"

#include "core/PuffEffect.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/scene/TypeBuilder.hpp"

namespace silkline {

void ItemsSparkle::OnBegin() {
    BehaviourSample::OnBegin();
    if (auto* puff = Object().GetComponent<PuffEffect>()) puff->PlayHere();
}

void ItemsSparkle::OnFrame() {
    BehaviourSample::OnFrame();
    const auto* puff = Object().GetComponent<PuffEffect>();
    // OnBegin has to start the puff first, since one not playing ends the object here; so does a
    // missing puff.
    if (puff == nullptr || !puff->IsPlaying()) engine::Runtime::Get().Destroy(&Object());
}

SILKLINE_COMPONENT(ItemsSparkle) {}

}  // namespace silkline
