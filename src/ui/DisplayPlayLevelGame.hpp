#pragma once
// The level intro: "LEVEL " and the level's number, brought in by its animation, whose end event
// (HideDisplayLevelGame) starts play.

#include "core/BehaviourSample.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/object/Handle.hpp"
#include "platform/object/Routine.hpp"
#include "platform/ui/UIGroup.hpp"
#include "platform/ui/UIText.hpp"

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
