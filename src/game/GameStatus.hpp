#pragma once
// The game status: the gate that nearly every rule reads. Movement, timers, attacks, triggers,
// pickups and the camera act only while it is Playing.

#include <cstdint>

namespace silkline {

enum class GameStatus : std::int32_t {
    MenuGame = 0,
    Loading = 1,
    MenuLevel = 2,
    Option = 3,
    Tutorial = 4,
    Storyline = 5,
    Playing = 6,
    Result = 7,
    Pause = 8,
};

// The member name ("Playing"), or the number for a value outside the members.
const char* GameStatusName(GameStatus status);

}  // namespace silkline
