#pragma once
// The player's progress: gold owned and, for every level unlocked so far, its best stars and
// points (level N at position N-1; the number of entries is the number of unlocked levels).

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace silkline {

struct GameData {
    struct LevelGame {
        std::int32_t star = 0;
        std::int32_t point = 0;

        LevelGame() = default;
        LevelGame(std::int32_t pointValue, std::int32_t starValue) : star(starValue), point(pointValue) {}
        bool operator==(const LevelGame&) const = default;
    };

    std::int32_t gold = 0;
    std::vector<LevelGame> data;

    bool operator==(const GameData&) const = default;
};

// The save file's text: root GameData holding gold, then data with one LevelGame (star, point)
// per entry.
std::string WriteGameDataXml(const GameData& gameData);
// Reads any well-formed document of that shape; nullopt with error set when it is not one.
std::optional<GameData> ReadGameDataXml(const std::string& text, std::string& error);

}  // namespace silkline
