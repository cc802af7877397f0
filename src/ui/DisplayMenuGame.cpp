#include "ui/DisplayMenuGame.hpp"

#include <string>

#include "game/GameManager.hpp"
#include "platform/base/Log.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "platform/ui/UIGroup.hpp"
#include "platform/ui/UIImage.hpp"
#include "platform/ui/UIText.hpp"
#include "ui/MenuGameManager.hpp"
#include "ui/MenuPanel.hpp"
#include "ui/MenuServices.hpp"
#include "ui/ScreenServices.hpp"

namespace silkline {

void DisplayMenuGame::OnCreate() {
    canvasGroup = Object().GetComponent<engine::UIGroup>();
}

void DisplayMenuGame::OnDisplayMenuGame() {
    menu::ShowPanel(canvasGroup.Get(), true);
    if (engine::UIText* text = textGold.Get()) {
        GameManager* gm = GameManager::instance.Get();
        text->text = std::to_string(gm != nullptr ? gm->GetGold() : 0);
    }
    ShowSwitchSoundBG();
    ShowSwitchSoundFX();
    menu::PlaySoundBG(aCMenu);
    screens::ShowBanner();
}

void DisplayMenuGame::OffDisplayMenuGame() {
    menu::ShowPanel(canvasGroup.Get(), false);
    screens::HideBanner();
}

void DisplayMenuGame::EventButtonPlayGame() {
    if (MenuGameManager* manager = MenuGameManager::instance.Get()) {
        manager->ShowDisplaySelectionLevel();
    }
}

void DisplayMenuGame::EventButtonSoundBG() {
    screens::SetSoundBG(!screens::GetSoundBG());
    ShowSwitchSoundBG();
}

void DisplayMenuGame::EventButtonSoundFX() {
    screens::SetSoundFX(!screens::GetSoundFX());
    ShowSwitchSoundFX();
}

void DisplayMenuGame::EventButtonResetData() {
    if (GameManager* gm = GameManager::instance.Get()) gm->ResetData();
    engine::LogInfo("Reset data");
}

void DisplayMenuGame::ShowSwitchSoundBG() {
    engine::UIImage* image = imageButtonSoundBG.Get();
    if (image == nullptr) return;
    image->sprite = screens::GetSoundBG() ? spriteOnSoundBG : spriteOffSoundBG;
}

void DisplayMenuGame::ShowSwitchSoundFX() {
    engine::UIImage* image = imageButtonSoundFX.Get();
    if (image == nullptr) return;
    image->sprite = screens::GetSoundFX() ? spriteOnSoundFX : spriteOffSoundFX;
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
