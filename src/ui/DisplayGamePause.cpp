#include "ui/DisplayGamePause.hpp"

#include "game/GameManager.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "ui/ScreenServices.hpp"
#include "ui/UiPanels.hpp"

namespace silkline {

namespace {

void SetStatus(GameStatus status) {
    if (GameManager* gm = GameManager::instance.Get()) gm->ChangeGameStatus(status);
}

void ShowSwitch(engine::UIImage* image, bool on, const engine::AssetRef<engine::Sprite>& onPicture,
                const engine::AssetRef<engine::Sprite>& offPicture) {
    if (image != nullptr) image->sprite = on ? onPicture : offPicture;
}

}  // namespace

void DisplayGamePause::OnCreate() {
    canvasGroup = Object().GetComponent<engine::UIGroup>();
    Hide();
}

void DisplayGamePause::Hide() {
    ui::HidePanel(canvasGroup);
    screens::HideBanner();
}

void DisplayGamePause::GamePause() {
    SetStatus(GameStatus::Pause);
    ui::ShowPanel(canvasGroup);
    ShowSoundPictures();
    screens::ShowBanner();
}

void DisplayGamePause::ShowSoundPictures() {
    ShowSwitch(imageButtonSoundBG.Get(), screens::GetSoundBG(), spriteOnSoundBG, spriteOffSoundBG);
    ShowSwitch(imageButtonSoundFX.Get(), screens::GetSoundFX(), spriteOnSoundFX, spriteOffSoundFX);
}

void DisplayGamePause::EventButtonPlay() {
    Hide();
    SetStatus(GameStatus::Playing);
}

void DisplayGamePause::EventButtonHome() {
    Hide();
    screens::LoadingMainMenu();
}

void DisplayGamePause::EventButtonResetLevel() {
    Hide();
    if (GameManager* gm = GameManager::instance.Get()) screens::LoadingNewLevel(gm->indexLevelLoadScene);
}

void DisplayGamePause::OnAppPause(bool paused) {
    if (paused && GameManager::gameStatus == GameStatus::Playing) GamePause();
}

void DisplayGamePause::EventButtonSoundBG() {
    screens::SetSoundBG(!screens::GetSoundBG());
    ShowSwitch(imageButtonSoundBG.Get(), screens::GetSoundBG(), spriteOnSoundBG, spriteOffSoundBG);
}

void DisplayGamePause::EventButtonSoundFX() {
    screens::SetSoundFX(!screens::GetSoundFX());
    ShowSwitch(imageButtonSoundFX.Get(), screens::GetSoundFX(), spriteOnSoundFX, spriteOffSoundFX);
}

SILKLINE_COMPONENT(DisplayGamePause) {
    SILKLINE_FIELD(imageButtonSoundBG);
    SILKLINE_FIELD(spriteOnSoundBG);
    SILKLINE_FIELD(spriteOffSoundBG);
    SILKLINE_FIELD(imageButtonSoundFX);
    SILKLINE_FIELD(spriteOnSoundFX);
    SILKLINE_FIELD(spriteOffSoundFX);
    SILKLINE_RUNTIME(canvasGroup);
    SILKLINE_METHOD(GamePause);
    SILKLINE_METHOD(EventButtonPlay);
    SILKLINE_METHOD(EventButtonHome);
    SILKLINE_METHOD(EventButtonResetLevel);
    SILKLINE_METHOD(EventButtonSoundBG);
    SILKLINE_METHOD(EventButtonSoundFX);
}

}  // namespace silkline
