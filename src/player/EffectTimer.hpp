#pragma once
// The timer the three power-up effects share: it counts physics steps of play only, and when the
// run's time is up it asks the hero's attributes to switch the effect off.

#include "game/GameManager.hpp"
#include "platform/object/Runtime.hpp"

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

}  // namespace silkline::hero
