#pragma once
// The game-over panel: no continue; the level again, the next level when it is open, or the menu.

#include "core/BehaviourSample.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Handle.hpp"
#include "platform/ui/UIGroup.hpp"
#include "platform/ui/UIText.hpp"

namespace silkline {

class GameResultGameOver final : public BehaviourSample {
public:
    engine::Handle<engine::UIText> textPoint;
    engine::Handle<engine::GameObject> objButtonNextLevel;
    engine::Handle<engine::UIGroup> canvasGroup;

    void ShowDisplayGameOver();
    void Hide();
    void EventButtonNextLevel();
    void EventButtonHome();
    void EventButtonResetLevel();

protected:
    void OnCreate() override;
};

}  // namespace silkline
