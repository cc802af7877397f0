/*
 * Turns changes in the hero's health, ground contact and facing into a flash, a camera shake,
 * dust, a landing sound and a ground shadow. OnFrame advances the running effects, then compares
 * the hero with the values kept from the frame before and starts new ones. OnLateFrame places the
 * shadow from his position at that point. The remembered values must be kept current outside play
 * too, or old changes would show up as new events on resuming.
 */
#include "player/HeroFeedback.hpp"

#include <algorithm>
#include <cmath>

#include "core/LayerManager.hpp"
#include "core/PuffEffect.hpp"
#include "game/GameManager.hpp"
#include "game/GameSettings.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "player/PlayerCheckPointManager.hpp"
#include "player/PlayerManager.hpp"
#include "player/PlayerProperty.hpp"

namespace silkline {

void HeroFeedback::OnBegin() {
    BehaviourSample::OnBegin();
    sensing_ = Object().GetComponent<PlayerCheckPointManager>();
    property_ = Object().GetComponent<PlayerProperty>();
    facingY_ = GetTransform().EulerAngles().y;
}

void HeroFeedback::OnFrame() {
    const float dt = engine::Runtime::Get().time.deltaTime;
    // Running effects advance before new hits are looked for, so one started below keeps its full
    // length until the next frame.
    UpdateFlash(dt);
    UpdateShake(dt);
    const PlayerManager* hub = PlayerManager::instance.Get();
    const bool alive = hub == nullptr || hub->playerState != PlayerState::Died;
    const PlayerProperty* property = property_.Get();
    // lastHp_ starts at -1, so the first reading is only recorded. After that a drop from 100 to
    // 80 is 20, which reaches the default damageForShake of 15 and shakes as well; 100 to 90 only
    // flashes.
    if (property != nullptr) {
        // A drop in health seen during play is a hit; a refill (a health pack, a new life) is not.
        if (lastHp_ >= 0 && property->hpCurrent < lastHp_ && GameManager::gameStatus == GameStatus::Playing) {
            StartFlash();
            if (lastHp_ - property->hpCurrent >= damageForShake) StartShake();
        }
        // Recorded outside play as well, so health lost then is not taken for a hit on resuming.
        lastHp_ = property->hpCurrent;
    }
    if (GameManager::gameStatus != GameStatus::Playing || !alive) {
        // A restart or a pause is not a fall: the next landing starts counting afresh.
        timeInAir_ = 0;
        wasGrounded_ = true;
        facingY_ = GetTransform().EulerAngles().y;
        return;
    }
    const PlayerCheckPointManager* sensing = sensing_.Get();
    // Without a sensing component he counts as grounded, so no landing is ever reported.
    const bool grounded = sensing == nullptr || sensing->isCheckDirectionBelow;
    const engine::Vec3 at = GetTransform().Position();
    const engine::Vec2 feet{at.x, at.y + feetOffsetY};
    if (grounded) {
        if (!wasGrounded_ && timeInAir_ >= timeAirForLanding) Land(feet);
        timeInAir_ = 0;
    } else {
        timeInAir_ += dt;
    }
    wasGrounded_ = grounded;
    const float facing = GetTransform().EulerAngles().y;
    // The tolerance of one degree ignores rounding in the angles. At 180 degrees he faces left, so
    // behind him is 1, to the right.
    if (std::fabs(facing - facingY_) > 1.0f) {
        // The dust flies out behind him, against the new way he runs.
        const float behind = std::fabs(facing) > 90.0f ? 1.0f : -1.0f;
        if (grounded) {
            if (PuffEffect* puff = dustTurn.Get()) puff->Play(feet, behind);
        }
        // Updated in the air too, though no dust is shown there; otherwise a turn made in a jump
        // would puff on landing.
        facingY_ = facing;
    }
}

void HeroFeedback::OnLateFrame() {
    engine::GameObject* mark = shadow.Get();
    if (mark == nullptr || !engine::Physics2D::Installed()) return;
    const engine::Vec3 at = GetTransform().Position();
    const engine::Vec2 feet{at.x, at.y + feetOffsetY + 0.05f};
    const int floor = layers::Floor();
    auto* sprite = mark->GetComponent<engine::SpriteRenderer>();
    // A negative layer number must stop here, since shifting by it below would be undefined.
    if (sprite == nullptr || floor < 0) return;
    // The shadow falls on the nearest solid floor: triggers on the floor layer let it through.
    const engine::RaycastHit hit = engine::Physics2D::RaycastSolid(feet, {0, -1}, shadowReach, 1 << floor);
    if (hit.collider != nullptr) {
        // k runs from 1 at the feet to 0 at full reach. With a reach of 6 and a floor 3 units
        // down, k is 0.5, the size 0.675 and the alpha 0.5.
        const float k = 1.0f - std::clamp(hit.distance / shadowReach, 0.0f, 1.0f);
        mark->transform.SetPosition({hit.point.x, hit.point.y, 0});
        const float size = 0.35f + 0.65f * k;
        mark->transform.SetLocalScale({size, size, 1});
        sprite->enabled = true;
        sprite->color.a = k;
        return;
    }
    sprite->enabled = false;
}

void HeroFeedback::Land(engine::Vec2 at) {
    sound::PlaySFX(aCLand);
    if (PuffEffect* puff = dustLand.Get()) puff->Play(at);
}

void HeroFeedback::StartFlash() {
    auto* sprite = Object().GetComponent<engine::SpriteRenderer>();
    if (sprite == nullptr) return;
    if (!settings::Flashes()) return;  // turned off in the settings, for players who need it
    // Saved only when no flash is running: a second hit during the bright half would otherwise
    // store the tint as his own colour and leave him tinted.
    if (flashLeft_ <= 0) colorBeforeFlash_ = sprite->color;
    flashLeft_ = timeFlash;
}

void HeroFeedback::UpdateFlash(float dt) {
    if (flashLeft_ <= 0) return;
    auto* sprite = Object().GetComponent<engine::SpriteRenderer>();
    if (sprite == nullptr) return;
    flashLeft_ -= dt;
    if (flashLeft_ <= 0) {
        sprite->color = colorBeforeFlash_;
        return;
    }
    // The fallback keeps the division below from using zero or a negative length.
    const float half = timeFlashHalf > 0 ? timeFlashHalf : 0.06f;
    // Even halves are bright, so the flash starts with the tint. With halves of 0.06 s, 0.1 s into
    // the flash gives 1, the plain colour.
    const bool bright = static_cast<int>((timeFlash - flashLeft_) / half) % 2 == 0;
    sprite->color = bright ? colorFlash : colorBeforeFlash_;
}

void HeroFeedback::StartShake() {
    if (!settings::ScreenShake()) return;
    shakeLeft_ = timeShake;
}

void HeroFeedback::UpdateShake(float dt) {
    engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) return;
    if (shakeLeft_ <= 0) {
        // Written while idle as well, so the picture returns to its place once a shake has ended.
        camera->shake = {0, 0};
        return;
    }
    // The last step can take this below zero; k is then 0 and the offset vanishes. With 0.15 s
    // left of 0.3, k is 0.5 and each wave reaches at most 0.06 of the default 0.12.
    shakeLeft_ -= dt;
    // Two quick waves that fade out: no random numbers, so a shake leaves the run's draws alone.
    const float k = shakeLeft_ > 0 && timeShake > 0 ? shakeLeft_ / timeShake : 0.0f;
    const float t = timeShake - shakeLeft_;
    camera->shake = {shakeAmount * k * std::sin(t * 70.0f), shakeAmount * k * std::cos(t * 53.0f)};
}

// The private members are not listed: OnBegin finds the handles and the first facing, and the
// counters start from their defaults.
SILKLINE_COMPONENT(HeroFeedback) {
    SILKLINE_FIELD(aCLand);
    SILKLINE_FIELD(dustLand);
    SILKLINE_FIELD(dustTurn);
    SILKLINE_FIELD(timeAirForLanding);
    SILKLINE_FIELD(feetOffsetY);
    SILKLINE_FIELD(timeFlash);
    SILKLINE_FIELD(timeFlashHalf);
    SILKLINE_FIELD(colorFlash);
    SILKLINE_FIELD(damageForShake);
    SILKLINE_FIELD(timeShake);
    SILKLINE_FIELD(shakeAmount);
    SILKLINE_FIELD(shadow);
    SILKLINE_FIELD(shadowReach);
}

}  // namespace silkline
