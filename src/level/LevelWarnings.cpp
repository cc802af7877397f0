/*
 * Checks a level's star thresholds and its camera, and logs an error for what is unset or
 * inconsistent. The threshold tests form one else-if chain, so they give at most one line, while
 * the camera test stands apart and can add a second. Nothing is changed: the level manager is only
 * read.
 */
#include "level/LevelWarnings.hpp"

#include <string>

#include "level/CameraManager.hpp"
#include "level/GameLevelManager.hpp"
#include "platform/base/Log.hpp"
#include "platform/object/Runtime.hpp"

namespace silkline::level {

namespace {

std::string SceneLabel() {
    return "scene \"" + engine::Runtime::Get().scenes().ActiveSceneName() + "\"";
}

}  // namespace

void WarnAboutMissingLevelData(const GameLevelManager& levelManager) {
    const std::string where = SceneLabel() + ": " + levelManager.Object().Path() + ":GameLevelManager";
    // Zero and negative both count as unset. The case with both unset must be tested first, or the
    // next branch would catch it and report just pointOneStar.
    if (levelManager.pointOneStar <= 0 && levelManager.pointTwoStar <= 0) {
        engine::LogError(
            where + " has no star thresholds (pointOneStar, pointTwoStar); every finish earns three stars");
    } else if (levelManager.pointOneStar <= 0) {
        engine::LogError(where + " has no pointOneStar; a finish below pointTwoStar earns two stars");
    } else if (levelManager.pointTwoStar <= 0) {
        engine::LogError(where + " has no pointTwoStar; a finish from pointOneStar up earns three stars");
    } else if (levelManager.pointTwoStar < levelManager.pointOneStar) {
        // Reached only with both thresholds positive. With pointOneStar 500 and pointTwoStar 300
        // this logs; equal values, such as 300 and 300, pass without a line.
        engine::LogError(where + " has pointTwoStar below pointOneStar; no finish earns two stars");
    }
    // The camera's own markers are checked by the camera when it starts; here only its absence.
    if (engine::Runtime::Get().FindObjectOfType<CameraManager>() == nullptr) {
        engine::LogError(
            SceneLabel() +
            " has no CameraManager (with tfLimitOn and tfLimitBelow); the camera does not follow the hero");
    }
}

}  // namespace silkline::level
