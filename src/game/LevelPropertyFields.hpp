#pragma once
// How a level of the list appears in reports: its name, lock and best result.
// Included by the registration of a component that holds one.

#include "game/LevelProperty.hpp"
#include "platform/scene/FieldTraits.hpp"

namespace engine {

SILKLINE_RECORD(silkline::LevelProperty, nameLevel, notification, bGLoadingLevel, isLock, point, star);

}  // namespace engine
