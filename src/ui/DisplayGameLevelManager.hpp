#pragma once
// The screen hub of a level: every in-level panel hangs under it. It answers the HUD and the
// level's screens for the hero and the level controller, which sit below the screens and reach
// them only through those contracts of core/.
//
//   DisplayGameLevelManager::instance->displayPropertyPlayer.Get()->ShowPoint(1200);
//   hud::ShowPoint(1200);   // the same, from below the screens

#include "core/Hud.hpp"
#include "core/LevelScreens.hpp"
#include "core/ReadOnly.hpp"
#include "core/Singleton.hpp"
#include "core/StoryPanels.hpp"
#include "platform/object/Handle.hpp"

namespace silkline {

class ControlPlayer;
class DisplayPropertyPlayer;
class DisplayGameResult;
class DisplayLoadGame;
class DisplayGamePause;
class DisplayTutorialManager;
class DisplayStorylineManager;
class DisplayShop;

class DisplayGameLevelManager final : public Singleton<DisplayGameLevelManager>,
                                      public IHud,
                                      public ILevelScreens,
                                      public IStoryPanels {
public:
    template <class T>
    using Panel = ReadOnly<engine::Handle<T>, DisplayGameLevelManager>;

    Panel<ControlPlayer> controlPlayer;
    Panel<DisplayPropertyPlayer> displayPropertyPlayer;
    Panel<DisplayGameResult> displayGameResult;
    Panel<DisplayTutorialManager> displayTutorialManager;
    Panel<DisplayStorylineManager> displayStorylineManager;
    Panel<DisplayLoadGame> displayLoadGame;
    Panel<DisplayGamePause> displayGamePause;
    Panel<DisplayShop> displayShop;

    // Each call does nothing when the hub lacks that panel.
    void ShowHP(float hpFist, float hpCurrent, float hpMax) override;
    void ShowGold(std::int32_t number) override;
    void ShowLife(std::int32_t life) override;
    void ShowPoint(std::int32_t point) override;
    void OnDisplayPropertyPlayer() override;
    void OffDisplayPropertyPlayer() override;
    void OnDisplayControlPlayer() override;
    void OffDisplayControlPlayer() override;
    void ResetControlPlayer() override;

    void ShowDisplayPlayLevelGame() override;
    void ShowDisplayLoadingCheckPoint(std::int32_t lifeCurrent) override;
    void ShowDisplayGameFinish(std::int32_t point, std::int32_t star) override;
    bool ShowDisplayGameFinishAfterStoryline(engine::Component& storyline, std::int32_t point,
                                             std::int32_t star) override;
    void ShowDisplayGameLose(std::int32_t life) override;
    void ShowDisplayGameOver() override;
    void HideDisplayGamLose() override;

    bool ShowDisplayStoryline(engine::Component& panel) override;

protected:
    void OnCreate() override;
    void OnRemoved() override;
};

}  // namespace silkline
