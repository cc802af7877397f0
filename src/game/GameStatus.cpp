/*
 * Turns a game status into printable text, using the enum name table registered here.
 */
#include "game/GameStatus.hpp"

#include <string>

#include "platform/scene/EnumNames.hpp"

namespace silkline {

SILKLINE_ENUM(GameStatus, MenuGame, Loading, MenuLevel, Option, Tutorial, Storyline, Playing, Result, Pause)

const char* GameStatusName(GameStatus status) {
    for (const auto& [name, value] : engine::EnumNames<GameStatus>::members) {
        if (value == status) return name.c_str();
    }
    // Each out-of-range call on a thread overwrites this buffer, so copy the text to keep it.
    thread_local std::string number;
    number = std::to_string(static_cast<std::int32_t>(status));
    return number.c_str();
}

}  // namespace silkline
