/*
 * Runs the main menu screen: gold, the two sound switches, the menu music, the banner ad, the way
 * to the level list and the data reset. What it displays is read from GameManager and the sound
 * settings each time the menu opens, and again after a button changes it, so no copy is kept here
 * that could grow old.
 */
#include "ui/DisplayMenuGame.hpp"

#include <string>

#include "core/Ads.hpp"
#include "core/Panels.hpp"
#include "game/GameManager.hpp"
#include "game/Sound.hpp"
#include "platform/base/Log.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "platform/ui/UIGroup.hpp"
#include "platform/ui/UIImage.hpp"
#include "platform/ui/UIText.hpp"
#include "ui/DisplaySelectionLevel.hpp"
#include "ui/MenuGameManager.hpp"

namespace silkline {

// Only looks the group up; whether the menu is visible is left as it is until OnDisplayMenuGame or
// OffDisplayMenuGame is called.
void DisplayMenuGame::OnCreate() {
    canvasGroup = Object().GetComponent<engine::UIGroup>();
}

void DisplayMenuGame::OnDisplayMenuGame() {
    panels::Show(canvasGroup);
    if (engine::UIText* text = textGold.Get()) {
        GameManager* gm = GameManager::instance.Get();
        // Without a GameManager the menu shows 0 gold instead of leaving the old text.
        text->text = std::to_string(gm != nullptr ? gm->GetGold() : 0);
    }
    ShowSwitchSoundBG();
    ShowSwitchSoundFX();
    sound::PlaySoundBG(aCMenu);
    ads::ShowBanner();
}

// Takes away the panel and the banner but does not stop the music that OnDisplayMenuGame started.
void DisplayMenuGame::OffDisplayMenuGame() {
    panels::Hide(canvasGroup);
    ads::HideBanner();
}

void DisplayMenuGame::EventButtonPlayGame() {
    if (MenuGameManager* manager = MenuGameManager::instance.Get()) {
        manager->ShowDisplaySelectionLevel();
    }
}

void DisplayMenuGame::EventButtonSoundBG() {
    sound::SetSoundBG(!sound::GetSoundBG());
    ShowSwitchSoundBG();
}

void DisplayMenuGame::EventButtonSoundFX() {
    sound::SetSoundFX(!sound::GetSoundFX());
    ShowSwitchSoundFX();
}

// The order matters: the data is reset first, and only then are the gold and the level list read
// again, or they would show the values from before the reset.
void DisplayMenuGame::EventButtonResetData() {
    GameManager* gm = GameManager::instance.Get();
    if (gm != nullptr) gm->ResetData();
    engine::LogInfo("Reset data");
    // What the reset left is shown at once: the gold here, the locks on the level buttons. A level
    // list left as it was would also keep recording results into entries the record no longer has.
    if (engine::UIText* text = textGold.Get()) text->text = std::to_string(gm != nullptr ? gm->GetGold() : 0);
    if (MenuGameManager* manager = MenuGameManager::instance.Get()) {
        if (DisplaySelectionLevel* selection = manager->displaySelectionLevel.Get().Get())
            selection->RebuildLevelList();
    }
}

// Shared by the opening of the menu and the switch button, so both choose the picture from the
// current setting. A menu without this image skips the picture, while the button still changes the
// setting.
void DisplayMenuGame::ShowSwitchSoundBG() {
    engine::UIImage* image = imageButtonSoundBG.Get();
    if (image == nullptr) return;
    image->sprite = sound::GetSoundBG() ? spriteOnSoundBG : spriteOffSoundBG;
}

void DisplayMenuGame::ShowSwitchSoundFX() {
    engine::UIImage* image = imageButtonSoundFX.Get();
    if (image == nullptr) return;
    image->sprite = sound::GetSoundFX() ? spriteOnSoundFX : spriteOffSoundFX;
}

SILKLINE_COMPONENT(DisplayMenuGame) {
    SILKLINE_FIELD(textGold);
    SILKLINE_FIELD(imageButtonSoundBG);
    SILKLINE_FIELD(spriteOnSoundBG);
    SILKLINE_FIELD(spriteOffSoundBG);
    SILKLINE_FIELD(imageButtonSoundFX);
    SILKLINE_FIELD(spriteOnSoundFX);
    SILKLINE_FIELD(spriteOffSoundFX);
    SILKLINE_FIELD(aCMenu);
    SILKLINE_RUNTIME(canvasGroup);
    SILKLINE_METHOD(OnDisplayMenuGame);
    SILKLINE_METHOD(OffDisplayMenuGame);
    SILKLINE_METHOD(EventButtonPlayGame);
    SILKLINE_METHOD(EventButtonSoundBG);
    SILKLINE_METHOD(EventButtonSoundFX);
    SILKLINE_METHOD(EventButtonResetData);
}

}  // namespace silkline
