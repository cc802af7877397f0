/*
 * Runs the pause screen: it moves the game between Playing and Pause and keeps the panel, the
 * banner ad and the sound pictures in step with that. The pause action read in OnFrame and the app
 * going to the background both end in GamePause, the same call the pause button makes. Play, home
 * and restart leave through Hide, so panel and banner go together. The status itself belongs to
 * GameManager; this code reads it and asks for changes.
 */
#include "ui/DisplayGamePause.hpp"

#include "core/Ads.hpp"
#include "core/Panels.hpp"
#include "game/GameManager.hpp"
#include "game/Sound.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "platform/ui/Input.hpp"
#include "player/ControlBindings.hpp"
#include "ui/DisplaySettings.hpp"

namespace silkline {

namespace {

// Without a GameManager the request is dropped and the status stays as it was, though the screen
// still opens or closes.
void SetStatus(GameStatus status) {
    if (GameManager* gm = GameManager::instance.Get()) gm->ChangeGameStatus(status);
}

void ShowSwitch(engine::UIImage* image, bool on, const engine::AssetRef<engine::Sprite>& onPicture,
                const engine::AssetRef<engine::Sprite>& offPicture) {
    if (image != nullptr) image->sprite = on ? onPicture : offPicture;
}

}  // namespace

void DisplayGamePause::OnCreate() {
    // Looked up before Hide, which needs the group.
    canvasGroup = Object().GetComponent<engine::UIGroup>();
    Hide();
}

void DisplayGamePause::OnFrame() {
    auto* input = engine::Runtime::Get().GetSystem<engine::InputSystem>();
    if (input == nullptr) return;
    const engine::InputDevices& d = input->Devices();
    if (!ControlBindings::Current().Pressed(d, ControlAction::Pause)) return;
    // The two cases are joined by else so that one press does one thing: GamePause asks for the
    // status Pause, and a separate second test could resume the game in the same frame.
    if (GameManager::gameStatus == GameStatus::Playing) {
        GamePause();
    } else if (GameManager::gameStatus == GameStatus::Pause) {
        // Only the pause this screen shows is left this way; other screens keep their own buttons.
        const engine::UIGroup* group = canvasGroup.Get();
        if (group != nullptr && group->interactable) EventButtonPlay();
    }
}

void DisplayGamePause::Hide() {
    panels::Hide(canvasGroup);
    ads::HideBanner();
}

void DisplayGamePause::GamePause() {
    SetStatus(GameStatus::Pause);
    panels::Show(canvasGroup);
    // Refreshed at each opening, because the same two settings can also be switched in the main
    // menu.
    ShowSoundPictures();
    ads::ShowBanner();
}

void DisplayGamePause::ShowSoundPictures() {
    ShowSwitch(imageButtonSoundBG.Get(), sound::GetSoundBG(), spriteOnSoundBG, spriteOffSoundBG);
    ShowSwitch(imageButtonSoundFX.Get(), sound::GetSoundFX(), spriteOnSoundFX, spriteOffSoundFX);
}

void DisplayGamePause::EventButtonPlay() {
    Hide();
    SetStatus(GameStatus::Playing);
}

// Unlike EventButtonPlay, this does not ask for Playing again; what follows is left to
// GameManager's loading.
void DisplayGamePause::EventButtonHome() {
    Hide();
    if (GameManager* gm = GameManager::instance.Get()) gm->LoadingMainMenu();
}

void DisplayGamePause::EventButtonResetLevel() {
    Hide();
    if (GameManager* gm = GameManager::instance.Get()) gm->LoadingNewLevel(gm->indexLevelLoadScene);
}

void DisplayGamePause::EventButtonSettings() {
    // The settings take this screen's place until they close; the game stays paused meanwhile.
    if (DisplaySettings* s = DisplaySettings::Find()) s->OpenFrom(canvasGroup.Get());
}

// Coming back to the app (paused is false) changes nothing, so the player resumes by hand. The
// test for Playing keeps this screen from opening over a game that is already paused or in another
// state.
void DisplayGamePause::OnAppPause(bool paused) {
    if (paused && GameManager::gameStatus == GameStatus::Playing) GamePause();
}

// The picture follows the setting as read back after the change, not the value asked for. With the
// music on, SetSoundBG gets false, and GetSoundBG then decides between the two sprites.
void DisplayGamePause::EventButtonSoundBG() {
    sound::SetSoundBG(!sound::GetSoundBG());
    ShowSwitch(imageButtonSoundBG.Get(), sound::GetSoundBG(), spriteOnSoundBG, spriteOffSoundBG);
}

void DisplayGamePause::EventButtonSoundFX() {
    sound::SetSoundFX(!sound::GetSoundFX());
    ShowSwitch(imageButtonSoundFX.Get(), sound::GetSoundFX(), spriteOnSoundFX, spriteOffSoundFX);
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
    SILKLINE_METHOD(EventButtonSettings);
}

}  // namespace silkline
