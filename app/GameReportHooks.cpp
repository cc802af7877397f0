// The game's part of a report: the game status and where the save file is.
#include "Application.hpp"
#include "game/GameManager.hpp"
#include "game/GameStatus.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/script/Report.hpp"

namespace silkline::app {

void InstallGameReportHooks() {
    engine::AddReportValue("gameStatus", [](engine::Runtime&) -> engine::Json {
        return GameStatusName(GameManager::gameStatus.Get());
    });
    engine::SetReportSaveFile([](engine::Runtime& runtime) -> std::optional<std::filesystem::path> {
        if (GameManager* manager = GameManager::instance.Get();
            manager != nullptr && !manager->fileDatapath.empty()) {
            return std::filesystem::path(manager->fileDatapath);
        }
        // The game manager's own rule: the file name glued straight onto the persistent folder.
        return std::filesystem::path(runtime.storage().PersistentDataPath() + "DataGame.txt");
    });
}

}  // namespace silkline::app
