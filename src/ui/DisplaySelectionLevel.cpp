#include "ui/DisplaySelectionLevel.hpp"

#include <cstdint>

#include "game/GameManager.hpp"
#include "platform/ui/UIGroup.hpp"
#include "ui/MenuGameManager.hpp"
#include "ui/MenuPanel.hpp"
#include "ui/ScenesLevelProperty.hpp"
#include "ui/ScreenServices.hpp"

namespace silkline {

void DisplaySelectionLevel::OnCreate() {
    BehaviourSample::OnCreate();
    canvasGroup = Object().GetComponent<engine::UIGroup>();

    std::vector<ScenesLevelProperty*> buttons;
    if (engine::GameObject* container = objContainAllLevel.Get()) {
        buttons = container->GetComponentsInChildren<ScenesLevelProperty>(true);
    }
    GameManager* gm = GameManager::instance.Get();
    // The level list is built once per run: coming back to the menu finds it
    // already there.
    const bool registered = gm == nullptr || gm->GetNumberLevelProperty() != 0;
    std::int32_t level = 1;
    for (ScenesLevelProperty* button : buttons) {
        listLevelProperty.emplace_back(button);
        if (!registered) gm->AddLevelPropertyAtStartGame(level, button->levelProperty());
        ++level;
    }
}

void DisplaySelectionLevel::OnDisplaySelectionLevel() {
    menu::ShowPanel(canvasGroup.Get(), true);
    UpdateProperyAllLevel();
    menu::PlaySoundBG(aCSelectionMap);
    screens::ShowBanner();
}

void DisplaySelectionLevel::OffDisplaySelectionLevel() {
    menu::ShowPanel(canvasGroup.Get(), false);
    screens::HideBanner();
}

void DisplaySelectionLevel::UpdateProperyAllLevel() {
    GameManager* gm = GameManager::instance.Get();
    for (std::size_t k = 1; k <= listLevelProperty.size(); ++k) {
        ScenesLevelProperty* button = listLevelProperty[k - 1].Get();
        if (button == nullptr) continue;
        const auto level = static_cast<std::int32_t>(k);
        if (gm == nullptr) {
            button->ShowProperty(0, level != 1);
        } else {
            button->ShowProperty(gm->GetStarLevelProperty(level), gm->CheckLockLevelProperty(level));
        }
    }
}

void DisplaySelectionLevel::EventButtonHome() {
    if (MenuGameManager* manager = MenuGameManager::instance.Get()) manager->ShowDisplayMenuGame();
}

SILKLINE_COMPONENT(DisplaySelectionLevel,
                   t.Base<BehaviourSample>()
                       .Field("objContainAllLevel", &DisplaySelectionLevel::objContainAllLevel)
                       .Field("aCSelectionMap", &DisplaySelectionLevel::aCSelectionMap)
                       .Runtime("listLevelProperty", &DisplaySelectionLevel::listLevelProperty)
                       .Runtime("canvasGroup", &DisplaySelectionLevel::canvasGroup)
                       .Method("OnDisplaySelectionLevel", &DisplaySelectionLevel::OnDisplaySelectionLevel)
                       .Method("OffDisplaySelectionLevel", &DisplaySelectionLevel::OffDisplaySelectionLevel)
                       .Method("UpdateProperyAllLevel", &DisplaySelectionLevel::UpdateProperyAllLevel)
                       .Method("EventButtonHome", &DisplaySelectionLevel::EventButtonHome))

}  // namespace silkline
