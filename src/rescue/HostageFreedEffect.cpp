/*
 * Plays a short rise and fade on the effect's own object, which ShowAt switches on and OnFrame
 * switches off when the time is up. ShowAt sets time, place and opacity anew, so nothing carries
 * over from an earlier showing.
 */
#include "rescue/HostageFreedEffect.hpp"

#include <algorithm>

#include "platform/object/GameObject.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/TypeBuilder.hpp"

namespace silkline {

void HostageFreedEffect::ShowAt(engine::Vec3 position) {
    timeShowCurrent = 0;
    GetTransform().SetPosition(position + engine::Vec3{localOffset.x, localOffset.y, 0});
    if (auto* sprite = Object().GetComponent<engine::SpriteRenderer>()) sprite->color.a = 1;
    Object().SetActive(true);
}

void HostageFreedEffect::OnFrame() {
    // On the screen's clock: the joy plays out behind a thanks panel as well.
    const float dt = engine::Runtime::Get().time.deltaTime;
    timeShowCurrent += dt;
    engine::Transform& tf = GetTransform();
    tf.SetPosition(tf.Position() + engine::Vec3{0, speedRise * dt, 0});
    // With timeShow 1.6, k is 0.75 after 1.2 s and the opacity 0.5. A timeShow of 0 gives 1
    // without dividing and ends the showing on its first frame.
    const float k = timeShow > 0 ? std::clamp(timeShowCurrent / timeShow, 0.0f, 1.0f) : 1.0f;
    // Full for the first half, then fading out.
    if (auto* sprite = Object().GetComponent<engine::SpriteRenderer>())
        sprite->color.a = std::min(1.0f, 2 * (1 - k));
    if (k >= 1) Object().SetActive(false);
}

void HostageFreedEffect::ResetObject() {
    Object().SetActive(false);
}

SILKLINE_COMPONENT(HostageFreedEffect) {
    SILKLINE_FIELD(timeShow);
    SILKLINE_FIELD(speedRise);
    SILKLINE_FIELD(localOffset);
    SILKLINE_RUNTIME(timeShowCurrent);
    SILKLINE_METHOD(ResetObject);
}

}  // namespace silkline
