#include "ui/DisplayPlayLevelGame.hpp"

#include <cctype>

#include "core/Panels.hpp"
#include "game/GameManager.hpp"
#include "level/GameLevelManager.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "ui/DisplayGameLevelManager.hpp"
#include "ui/DisplayLoadGame.hpp"
#include "ui/ScreenText.hpp"

namespace silkline {

void DisplayPlayLevelGame::OnCreate() {
    canvasGroup = Object().GetComponent<engine::UIGroup>();
    panels::LetTouchesThrough(canvasGroup.Get());
    animator = Object().GetComponent<engine::Animator>();
    panels::SetAlpha(canvasGroup.Get(), 0);
}

std::string DisplayPlayLevelGame::IntroTitle(std::int32_t buildIndex) {
    if (buildIndex >= 1) return "LEVEL " + ui::Decimal(buildIndex);
    // A scene played from its file outside the project's list (or without a game manager) has no
    // level number: its name, in the capitals of the intro, says what is being tried.
    std::string name = engine::Runtime::Get().scenes().ActiveSceneName();
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

void DisplayPlayLevelGame::ShowDisplayPlayLevel() {
    panels::SetAlpha(canvasGroup.Get(), 1);
    shown_ = true;
    const GameManager* gm = GameManager::instance.Get();
    if (auto* text = textLevel.Get()) text->text = IntroTitle(gm != nullptr ? gm->indexLevelLoadScene : 0);
    engine::Animator* anim = animator.Get();
    if (anim != nullptr && anim->Controller() != nullptr) {
        // A second intro in the same visit (the level started over) plays the animation afresh.
        if (anim->GetBool("isEffect")) anim->Reset();
        anim->SetBool("isEffect", true);
    } else {
        StartRoutine(WaitWithoutAnimation());
    }
}

engine::Routine DisplayPlayLevelGame::WaitWithoutAnimation() {
    co_await engine::WaitSeconds{kTimeWithoutAnimation};
    HideDisplayLevelGame();
}

void DisplayPlayLevelGame::HideDisplayLevelGame() {
    // The end event fires once per pass of the clip; only the pass that ends a shown intro
    // starts play.
    if (!shown_) return;
    shown_ = false;
    DisplayLoadGame::PlayGameAndHide(Object());
    panels::SetAlpha(canvasGroup.Get(), 0);
}

SILKLINE_COMPONENT(DisplayPlayLevelGame) {
    SILKLINE_RUNTIME(canvasGroup);
    SILKLINE_RUNTIME(animator);
    SILKLINE_FIELD(textLevel);
    SILKLINE_METHOD(ShowDisplayPlayLevel);
    SILKLINE_METHOD(HideDisplayLevelGame);
}

}  // namespace silkline
