#include "ui/DisplayGameLevelManager.hpp"

#include "core/ReadOnlyFields.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "player/ControlPlayer.hpp"
#include "ui/DisplayGamePause.hpp"
#include "ui/DisplayGameResult.hpp"
#include "ui/DisplayLoadGame.hpp"
#include "ui/DisplayPropertyPlayer.hpp"

namespace silkline {

void DisplayGameLevelManager::OnCreate() {
    Singleton<DisplayGameLevelManager>::OnCreate();
    // Panels start hidden, so the search includes inactive objects as well.
    const engine::GameObject& hub = Object();
    controlPlayer = engine::Handle<ControlPlayer>(hub.GetComponentInChildren<ControlPlayer>(true));
    displayPropertyPlayer =
        engine::Handle<DisplayPropertyPlayer>(hub.GetComponentInChildren<DisplayPropertyPlayer>(true));
    displayGameResult =
        engine::Handle<DisplayGameResult>(hub.GetComponentInChildren<DisplayGameResult>(true));
    displayLoadGame = engine::Handle<DisplayLoadGame>(hub.GetComponentInChildren<DisplayLoadGame>(true));
    displayGamePause = engine::Handle<DisplayGamePause>(hub.GetComponentInChildren<DisplayGamePause>(true));
}

SILKLINE_COMPONENT(DisplayGameLevelManager) {
    SILKLINE_RUNTIME(controlPlayer);
    SILKLINE_RUNTIME(displayPropertyPlayer);
    SILKLINE_RUNTIME(displayGameResult);
    SILKLINE_RUNTIME(displayLoadGame);
    SILKLINE_RUNTIME(displayGamePause);
}

}  // namespace silkline
