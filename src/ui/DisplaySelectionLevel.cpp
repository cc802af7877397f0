#include "ui/DisplaySelectionLevel.hpp"

#include <cstdint>

#include "core/Ads.hpp"
#include "core/Panels.hpp"
#include "game/GameManager.hpp"
#include "game/Sound.hpp"
#include "platform/base/Log.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "platform/ui/UIGroup.hpp"
#include "platform/ui/UIRect.hpp"
#include "platform/ui/UIText.hpp"
#include "ui/MenuGameManager.hpp"
#include "ui/ScenesLevelProperty.hpp"
#include "ui/ScreenText.hpp"

namespace silkline {

namespace {

// Ten levels fit in two rows of five between the title and the ad banner, each
// button 200 wide with 40 between them; the rows sit a little below the centre so
// the top row clears the title.
constexpr float kButtonStepX = 240;
constexpr float kButtonStepY = 230;
constexpr float kButtonRowY = -20;

}  // namespace

engine::Vec2 DisplaySelectionLevel::PlaceOfLevelButton(std::size_t k, std::size_t count) {
    if (k == 0 || count == 0) return {0, kButtonRowY};
    const std::size_t rows = (count + numberLevelInRow - 1) / numberLevelInRow;
    const std::size_t row = (k - 1) / numberLevelInRow;
    const std::size_t column = (k - 1) % numberLevelInRow;
    // The last row may be short; it is centred on its own.
    const std::size_t inRow = row + 1 < rows ? numberLevelInRow : count - row * numberLevelInRow;
    const float x = (static_cast<float>(column) - static_cast<float>(inRow - 1) / 2) * kButtonStepX;
    const float y = kButtonRowY + (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * kButtonStepY;
    return {x, y};
}

std::vector<ScenesLevelProperty*> DisplaySelectionLevel::MakeLevelButtons(engine::GameObject& container) {
    std::vector<ScenesLevelProperty*> buttons;
    engine::GameObject* source = objLevelButton.Get();
    if (source == nullptr) return buttons;
    engine::Runtime& rt = engine::Runtime::Get();
    // Scene 0 is this menu; every scene after it is a level, level k being scene k.
    const auto& scenes = rt.project.scenes;
    const std::size_t count = scenes.empty() ? 0 : scenes.size() - 1;
    for (std::size_t k = 1; k <= count; ++k) {
        engine::GameObject* copy = rt.Spawn(*source, &container);
        if (copy == nullptr) continue;
        auto* button = copy->GetComponent<ScenesLevelProperty>();
        if (button == nullptr) {
            engine::LogError("DisplaySelectionLevel on " + Object().Path() +
                             ": objLevelButton has no ScenesLevelProperty; no level buttons are made");
            rt.DestroyImmediate(copy);
            return {};
        }
        const std::string number = ui::Decimal(static_cast<std::int64_t>(k));
        copy->name = "Level" + number;
        button->nameLevel = scenes[k].name;
        for (const auto& [scene, hint] : listNotificationLevel) {
            if (scene == scenes[k].name) button->notification = hint;
        }
        if (auto* rect = copy->GetComponent<engine::UIRect>()) rect->position = PlaceOfLevelButton(k, count);
        if (auto* text = copy->GetComponentInChildren<engine::UIText>(true)) text->text = number;
        buttons.push_back(button);
    }
    // A hint under a misspelt or removed scene name would never show; say so rather than drop it.
    for (const auto& entry : listNotificationLevel) {
        if (rt.project.SceneIndex(entry.first) < 1) {
            engine::LogError("DisplaySelectionLevel on " + Object().Path() +
                             ": listNotificationLevel names \"" + entry.first +
                             "\", which is no level of the project");
        }
    }
    return buttons;
}

void DisplaySelectionLevel::OnCreate() {
    BehaviourSample::OnCreate();
    canvasGroup = Object().GetComponent<engine::UIGroup>();

    std::vector<ScenesLevelProperty*> buttons;
    if (engine::GameObject* container = objContainAllLevel.Get()) {
        buttons = container->GetComponentsInChildren<ScenesLevelProperty>(true);
        // Buttons written out in the menu are kept as they are; otherwise the
        // project's scene list makes them.
        if (buttons.empty()) buttons = MakeLevelButtons(*container);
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
    panels::Show(canvasGroup);
    UpdateProperyAllLevel();
    sound::PlaySoundBG(aCSelectionMap);
    ads::ShowBanner();
}

void DisplaySelectionLevel::OffDisplaySelectionLevel() {
    panels::Hide(canvasGroup);
    ads::HideBanner();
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

void DisplaySelectionLevel::RebuildLevelList() {
    GameManager* gm = GameManager::instance.Get();
    if (gm == nullptr) return;
    gm->listLevelProperty.clear();
    std::int32_t level = 1;
    for (const auto& handle : listLevelProperty) {
        if (ScenesLevelProperty* button = handle.Get())
            gm->AddLevelPropertyAtStartGame(level, button->levelProperty());
        ++level;
    }
    UpdateProperyAllLevel();
}

void DisplaySelectionLevel::EventButtonHome() {
    if (MenuGameManager* manager = MenuGameManager::instance.Get()) manager->ShowDisplayMenuGame();
}

SILKLINE_COMPONENT(DisplaySelectionLevel) {
    SILKLINE_FIELD(objContainAllLevel);
    SILKLINE_FIELD(aCSelectionMap);
    SILKLINE_FIELD(objLevelButton);
    SILKLINE_FIELD(listNotificationLevel);
    SILKLINE_RUNTIME(listLevelProperty);
    SILKLINE_RUNTIME(canvasGroup);
    SILKLINE_METHOD(OnDisplaySelectionLevel);
    SILKLINE_METHOD(OffDisplaySelectionLevel);
    SILKLINE_METHOD(UpdateProperyAllLevel);
    SILKLINE_METHOD(EventButtonHome);
}

}  // namespace silkline
