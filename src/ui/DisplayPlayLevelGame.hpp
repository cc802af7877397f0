#pragma once
// The level intro: "LEVEL " and the level's number, brought in by its animation, whose end event
// (HideDisplayLevelGame) starts play.

#include "core/BehaviourSample.hpp"
#include "platform/Animator.hpp"
#include "platform/Handle.hpp"
#include "platform/Routine.hpp"
#include "platform/UIGroup.hpp"
#include "platform/UIText.hpp"

namespace silkline {

class DisplayPlayLevelGame final : public BehaviourSample {
public:
    engine::Handle<engine::UIGroup> canvasGroup;
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::UIText> textLevel;
    // Without an intro animation, play starts after this long instead.
    static constexpr float kTimeWithoutAnimation = 1.5f;

    void ShowDisplayPlayLevel();
    void HideDisplayLevelGame();

protected:
    void OnCreate() override;

private:
    engine::Routine WaitWithoutAnimation();
    bool shown_ = false;
};

}  // namespace silkline
