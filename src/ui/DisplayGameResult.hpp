#pragma once
// The result display: the finish, lose and game-over panels of an attempt. Showing it also asks
// for the banner ad; hiding it takes the banner away.

#include <cstdint>

#include "core/BehaviourSample.hpp"
#include "platform/object/Handle.hpp"
#include "platform/ui/UIGroup.hpp"

namespace silkline {

class GameResultGameLose;
class GameResultGameFinish;
class GameResultGameOver;

class DisplayGameResult final : public BehaviourSample {
public:
    engine::Handle<GameResultGameLose> gameLose;
    engine::Handle<GameResultGameFinish> gameFinish;
    engine::Handle<GameResultGameOver> gameOver;
    engine::Handle<engine::UIGroup> canvasGroup;

    void ShowDisplayGameFinish(std::int32_t point, std::int32_t star);
    void ShowDisplayGameLose(std::int32_t life);
    void ShowDisplayGameOver();
    void HideDisplayGameFinish();
    void HideDisplayGamLose();
    void HideDisplayGamOver();

protected:
    void OnCreate() override;

private:
    void Show();
    void Hide();
};

}  // namespace silkline
