#pragma once
// What a level scene left out that still lets it play, but not as its designer meant: the star
// thresholds (without them every finish earns three stars) and a camera that follows the hero
// inside limits. Each gap is one log line naming the scene and what to set, written when the
// level starts, so that a new level shows its gaps the first time it is played.

namespace silkline {

class GameLevelManager;

namespace level {

void WarnAboutMissingLevelData(const GameLevelManager& levelManager);

}  // namespace level
}  // namespace silkline
