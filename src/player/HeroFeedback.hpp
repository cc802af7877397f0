#pragma once
// What the player feels of the hero's body without it changing any rule: a thud and a puff of dust
// when he lands after a real fall, a smaller puff when he turns on the ground, and a blink when a
// hit takes health. It only watches the hero (his sensing, facing and health) and never moves him,
// so the rules of motion and damage read the same with or without it.

#include <vector>

#include "core/BehaviourSample.hpp"
#include "game/Sound.hpp"
#include "platform/base/Math.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Handle.hpp"
#include "platform/physics/Physics.hpp"

namespace silkline {

class PuffEffect;
class PlayerCheckPointManager;
class PlayerProperty;

class HeroFeedback final : public BehaviourSample {
public:
    SoundClipRef aCLand;
    engine::Handle<PuffEffect> dustLand;
    engine::Handle<PuffEffect> dustTurn;
    // A landing counts after this long in the air, so running over a bump makes no thud.
    float timeAirForLanding = 0.3f;
    // How far below the hero's origin his feet are, where the dust starts.
    float feetOffsetY = -1.0f;
    // The blink after a hit: its length, how fast it alternates, and the tint of its bright half.
    float timeFlash = 0.4f;
    float timeFlashHalf = 0.06f;
    engine::Color colorFlash{1.0f, 0.45f, 0.45f, 1.0f};
    // The shadow laid on the ground under the hero (not part of his pictures, so it stays on the
    // ground as he jumps): it shrinks and fades with height and is gone past `shadowReach` units.
    engine::Handle<engine::GameObject> shadow;
    float shadowReach = 6.0f;

    // A heavy hit (this much health or more at once) shakes the picture briefly.
    float damageForShake = 15.0f;
    float timeShake = 0.3f;
    float shakeAmount = 0.12f;

protected:
    void OnBegin() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    void Land(engine::Vec2 at);
    void StartFlash();
    void UpdateFlash(float dt);
    void StartShake();
    void UpdateShake(float dt);
    float shakeLeft_ = 0;
    engine::Handle<PlayerCheckPointManager> sensing_;
    engine::Handle<PlayerProperty> property_;
    float timeInAir_ = 0;
    bool wasGrounded_ = true;
    float facingY_ = 0;
    float lastHp_ = -1;
    float flashLeft_ = 0;
    engine::Color colorBeforeFlash_ = engine::Color::White();
};

}  // namespace silkline
