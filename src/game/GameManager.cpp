#include "game/GameManager.hpp"

#include "core/StateMachineFields.hpp"
#include "game/GameDataFields.hpp"
#include "game/LevelPropertyFields.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/scene/TypeBuilder.hpp"

namespace silkline {

namespace {

StateStuff::State<GameManager>* StateOf(GameStatus status) {
    switch (status) {
        case GameStatus::MenuGame:
            return GameStateMenuGame::instance();
        case GameStatus::Loading:
            return GameStateLoading::instance();
        case GameStatus::MenuLevel:
            return GameStateMenuLevel::instance();
        case GameStatus::Option:
            return GameStateOption::instance();
        case GameStatus::Tutorial:
            return GameStateTutorial::instance();
        case GameStatus::Storyline:
            return GameStateStoryline::instance();
        case GameStatus::Playing:
            return GameStatePlaying::instance();
        case GameStatus::Result:
            return GameStateResult::instance();
        case GameStatus::Pause:
            return GameStatePause::instance();
    }
    return nullptr;
}

}  // namespace

void GameManager::OnCreate() {
    SingletonNotDeleted<GameManager>::OnCreate();
    if (IsDuplicate()) return;

    // The first game manager of a run starts it: the status is MenuGame and no state has been
    // entered. (Within one application run this is already so; a fresh runtime in the same process,
    // as in tests, must not inherit the last run's status.)
    gameStatus = GameStatus::MenuGame;

    gameData = GameData{};
    fileDatapath = engine::Runtime::Get().storage().PersistentDataPath() + "DataGame.txt";
    if (!LoadData()) {
        gameData.data.emplace_back();
        gameData.gold = numberGoldNewData;
    } else if (gameData.data.empty()) {
        // A save without levels would lock every level for good (and never be written again):
        // the first level is always open.
        gameData.data.emplace_back();
        engine::LogInfo("the save file holds no level; the first level is open");
    }
    indexLevelLoadScene = 0;
    stateMachine = StateStuff::StateMachine<GameManager>(this);
}

void GameManager::ChangeGameStatus(GameStatus status) {
    gameStatus = status;
    StateStuff::State<GameManager>* next = StateOf(status);
    if (next == nullptr) return;
    stateMachine.ChangeState(next);
}

void GameManager::OnAppPause(bool /*paused*/) {
    engine::LogInfo("isPasue");
    if (GameManager* gm = instance.Get()) gm->SaveData();
}

void GameManager::OnAppQuit() {
    engine::LogInfo("save");
    if (GameManager* gm = instance.Get()) gm->SaveData();
}

SILKLINE_COMPONENT(GameManager) {
    SILKLINE_FIELD(numberGoldNewData);
    SILKLINE_RUNTIME(indexLevelLoadScene);
    SILKLINE_RUNTIME(fileDatapath);
    SILKLINE_RUNTIME(gameData);
    SILKLINE_RUNTIME(listLevelProperty);
    SILKLINE_RUNTIME(stateMachine);
    SILKLINE_METHOD(ChangeGameStatus);
    SILKLINE_METHOD(PlusGold);
    SILKLINE_METHOD(LossGold);
    SILKLINE_METHOD(UnlockNewLevelProperty);
    SILKLINE_METHOD(ResetData);
    SILKLINE_METHOD(SaveData);
    SILKLINE_METHOD(LoadingMainMenu);
    SILKLINE_METHOD(LoadingNewLevel, std::int32_t);
}

}  // namespace silkline
