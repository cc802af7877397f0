#pragma once
// The level's screens as the level controller opens and closes them: the intro, the checkpoint
// panel and the three ends of an attempt. The screen hub of the level answers it; without one
// every call does nothing.
//
//   screens::ShowDisplayGameLose(lifePlayerCurrent);

#include <cstdint>

#include "platform/object/Component.hpp"

namespace silkline {

class ILevelScreens {
public:
    virtual ~ILevelScreens() = default;

    virtual void ShowDisplayPlayLevelGame() = 0;
    virtual void ShowDisplayLoadingCheckPoint(std::int32_t lifeCurrent) = 0;
    virtual void ShowDisplayGameFinish(std::int32_t point, std::int32_t star) = 0;
    // The finish of a level that closes with a story: the story panel first, the finish panel
    // (and the interstitial ad) once it is closed. False when storyline is not a story panel of
    // this screen.
    virtual bool ShowDisplayGameFinishAfterStoryline(engine::Component& storyline, std::int32_t point,
                                                     std::int32_t star) = 0;
    virtual void ShowDisplayGameLose(std::int32_t life) = 0;
    virtual void ShowDisplayGameOver() = 0;
    virtual void HideDisplayGamLose() = 0;
};

namespace screens {

void ShowDisplayPlayLevelGame();
void ShowDisplayLoadingCheckPoint(std::int32_t lifeCurrent);
void ShowDisplayGameFinish(std::int32_t point, std::int32_t star);
// With a closing story (may be empty): the story first, then the finish panel. A reference to
// something that is not a story panel is logged with the level controller's path (who) and the
// finish panel shows at once.
// True when the story is up and the finish panel waits for it.
bool ShowDisplayGameFinish(std::int32_t point, std::int32_t star, engine::Component* storyline,
                           const engine::Component* who);
void ShowDisplayGameLose(std::int32_t life);
void ShowDisplayGameOver();
void HideDisplayGamLose();

}  // namespace screens
}  // namespace silkline
