#pragma once
// The level intro: "LEVEL " and the level's number, brought in by its animation, whose end event
// (HideDisplayLevelGame) starts play. A scene outside the project's level list shows its name.

#include <cstdint>
#include <string>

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
    // "LEVEL 2" for scene 2 of the build; the active scene's name in capitals for a scene that is
    // no level of the list (build index below 1).
    [[nodiscard]] static std::string IntroTitle(std::int32_t buildIndex);

protected:
    void OnCreate() override;

private:
    engine::Routine WaitWithoutAnimation();
    bool shown_ = false;
};

}  // namespace silkline
