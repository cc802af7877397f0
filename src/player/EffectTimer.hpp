#pragma once
// The timer the three power-up effects share: it counts physics steps of play only, and when the
// run's time is up it asks the hero's attributes to switch the effect off.

#include <cmath>

#include "game/GameManager.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace silkline::hero {

// Starting again while running restarts the count with the new duration.
inline void StartEffectTimer(float time, float& timeEffect, float& timeEffectCurrent) {
    timeEffect = time;
    timeEffectCurrent = 0;
}

// True in the step in which the run's time is used up.
inline bool StepEffectTimer(bool isEffect, float timeEffect, float& timeEffectCurrent) {
    if (GameManager::gameStatus != GameStatus::Playing || !isEffect) return false;
    timeEffectCurrent += engine::Runtime::Get().time.fixedDeltaTime;
    return timeEffectCurrent > timeEffect;
}

// The effect's look tells the player how long it has left: steady while there is time, blinking
// in the last two seconds, faster as the end comes.
inline constexpr float kTimeEffectBlink = 2.0f;

inline void ShowEffectTimeLeft(engine::GameObject& effect, float timeEffect, float timeEffectCurrent) {
    const float left = timeEffect - timeEffectCurrent;
    bool shown = true;
    if (left < kTimeEffectBlink) {
        const float rate = left < kTimeEffectBlink * 0.5f ? 10.0f : 5.0f;  // half-blinks per second
        shown = static_cast<long>(std::floor(left * rate)) % 2 == 0;
    }
    for (engine::SpriteRenderer* sprite : effect.GetComponentsInChildren<engine::SpriteRenderer>(true))
        sprite->enabled = shown;
}

}  // namespace silkline::hero
