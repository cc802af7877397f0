#pragma once
// How the saved data appears in reports: the gold and each level's stars and points.
// Included by the registration of a component that holds one.

#include "game/GameData.hpp"
#include "platform/scene/FieldTraits.hpp"

namespace engine {

SILKLINE_RECORD(silkline::GameData::LevelGame, star, point);

SILKLINE_RECORD(silkline::GameData, gold, data);

}  // namespace engine
