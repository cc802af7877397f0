#pragma once
// The one object that lives for the whole run: the game status with its state machine, the save
// data, the level list, and the entry points for loading scenes.
//
//   if (GameManager::gameStatus != GameStatus::Playing) return;       // the status gate
//   GameManager::instance->ChangeGameStatus(GameStatus::Pause);

#include <cstdint>
#include <string>
#include <vector>

#include "core/ReadOnly.hpp"
#include "core/SingletonNotDeleted.hpp"
#include "core/StateMachine.hpp"
#include "game/GameData.hpp"
#include "game/GameStates.hpp"
#include "game/GameStatus.hpp"
#include "game/LevelProperty.hpp"
#include "platform/object/ClassState.hpp"
#include "platform/object/Component.hpp"

namespace silkline {

class GameManager final : public SingletonNotDeleted<GameManager>, public engine::IAppListener {
public:
    // Gold given to fresh save data.
    std::int32_t numberGoldNewData = 10;
    // The level being played (level N is scene N of the build); set by the level controller.
    std::int32_t indexLevelLoadScene = 0;
    // The save file: the persistent data folder's path with "DataGame.txt" glued straight on.
    std::string fileDatapath;
    GameData gameData;
    // Level N at position N-1; built once per run by the level selection.
    std::vector<LevelProperty> listLevelProperty;
    // Written only by ChangeGameStatus.
    static inline ReadOnly<GameStatus, GameManager> gameStatus;
    StateStuff::StateMachine<GameManager> stateMachine;

    // ---- game status ----
    // Stores the status, then (for MenuGame..Pause) leaves the current state and enters the one of
    // the same name, even when it is already current. Other values are stored and change nothing.
    void ChangeGameStatus(GameStatus status);

    // ---- level list and gold ----
    [[nodiscard]] std::int32_t GetNumberLevelProperty() const;
    // The entry of level (from 1), or nullptr when there is none.
    [[nodiscard]] LevelProperty* GetLevelProperty(std::int32_t level);
    [[nodiscard]] std::int32_t GetStarLevelProperty(std::int32_t level) const;
    [[nodiscard]] bool CheckLockLevelProperty(std::int32_t level) const;
    void AddLevelPropertyAtStartGame(std::int32_t level, const LevelProperty& levelProperty);
    void UnlockNewLevelProperty(std::int32_t levelUnlock);
    void UpdateRewardLevelProperty(std::int32_t level, std::int32_t point, std::int32_t star);
    [[nodiscard]] std::int32_t GetGold() const;
    void PlusGold(std::int32_t gold);
    void LossGold(std::int32_t gold);

    // ---- the save file ----
    [[nodiscard]] bool CheckGameContainData() const;
    void ResetData();
    bool LoadData();
    void SaveData();

    // ---- scene loading, through the loading screen ----
    void LoadingMainMenu();
    void LoadingNewLevel(std::int32_t level);
    void LoadingNewLevel(const LevelProperty& levelProperty);

    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

    // The save file's last-write time in the packed form kept under "DataGame": bit 63 set (a
    // local-time stamp), bit 62 clear, bits 0-61 the UTC instant in 100-ns ticks since year 1.
    static std::int64_t PackStamp(std::int64_t ticks);
    // The instant a stored stamp denotes, in ticks; false when the text is not such a stamp.
    static bool UnpackStamp(const std::string& text, std::int64_t& ticks);

protected:
    void OnCreate() override;

private:
    // A run starts in the first status, whatever an earlier run in this process ended in.
    static inline const bool statusClearedWithRuntime_ =
        engine::ClassState::OnRuntimeCreated([] { gameStatus = GameStatus{}; });

    void AddLevelInGameData(std::int32_t levelUnlock);
    void UpdateStarInGameData(std::int32_t level, std::int32_t star);
    void UpdatePointInGameData(std::int32_t level, std::int32_t point);
    GameData FreshData() const;
    // Readies the file now at the save path to be replaced: the game's own file (one its stamps
    // name) gets the settled stamp, anything else (unreadable, or written outside the game) is
    // first kept beside it as ".bad". False when that could not be done; the save must then leave
    // the file alone.
    bool ReadyForReplace();
    // Keeps the save file beside itself as ".bad", logging why; false when the copy failed.
    bool KeepDiscardedSave(const std::string& why);
};

}  // namespace silkline
