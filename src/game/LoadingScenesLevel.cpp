#include "game/LoadingScenesLevel.hpp"

#include <algorithm>
#include <cmath>

#include "game/GameManager.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/scene/TypeBuilder.hpp"

namespace silkline {

namespace {
// Float steps of 0.02 do not add up to exactly 1; a fade ends within this of its goal.
constexpr float kFadeTolerance = 1e-4f;
constexpr const char* kNoHint = "............";
constexpr const char* kMenuScene = "Main Menu";
}  // namespace

void LoadingScenesLevel::OnCreate() {
    Singleton<LoadingScenesLevel>::OnCreate();
    if (canvasGroup.IsEmpty()) canvasGroup = Object().GetComponentInChildren<engine::UIGroup>(true);
    if (canvasGroup.IsEmpty())
        engine::LogError(Object().Path() + ": the loading screen has no UIGroup to show");
    SetAlpha(0);
    SetBlocking(false);
}

float LoadingScenesLevel::Alpha() const {
    if (const engine::UIGroup* g = canvasGroup.Get()) return g->alpha;
    return alphaWithoutGroup_;
}

void LoadingScenesLevel::SetAlpha(float alpha) {
    alphaWithoutGroup_ = alpha;
    if (engine::UIGroup* g = canvasGroup.Get()) g->alpha = alpha;
}

void LoadingScenesLevel::SetBlocking(bool blocking) {
    if (engine::UIGroup* g = canvasGroup.Get()) {
        g->blocksTouches = blocking;
        g->interactable = blocking;
    }
}

void LoadingScenesLevel::SetRate(const std::string& text, float fill) {
    if (engine::UIText* t = textRateLoading.Get()) t->text = text;
    if (engine::UIImage* bar = bGRateLoading.Get()) bar->fillAmount = fill;
}

void LoadingScenesLevel::ShowLoading(const LevelProperty& levelproperty) {
    ShowLoading(levelproperty.nameLevel, levelproperty.bGLoadingLevel, levelproperty.notification);
}

void LoadingScenesLevel::ShowLoading(const std::string& scenes, const SpriteRef& spriteBGLoadingLevel,
                                     const std::string& notificationLevel) {
    if (GameManager::gameStatus == GameStatus::Loading) return;
    GameManager* gm = GameManager::instance.Get();
    if (gm == nullptr) {
        engine::LogError("no game manager: cannot load \"" + scenes + "\"");
        return;
    }
    gm->ChangeGameStatus(GameStatus::Loading);
    SetAlpha(0);
    SetBlocking(true);
    if (engine::UIImage* bg = bGScenesLevel.Get()) {
        bg->sprite = spriteBGLoadingLevel;
        // No picture (the menu) shows the screen's own backdrop rather than a blank block.
        bg->SetEnabled(!spriteBGLoadingLevel.path.empty() || spriteBGLoadingLevel.asset != nullptr);
    }
    SetRate("0%", 0);
    if (engine::UIText* hint = textNotification.Get())
        hint->text = notificationLevel.empty() ? kNoHint : notificationLevel;
    StartRoutine(LoadingScene(scenes));
    sound::PlaySoundBG(aCDisplayLoading);
}

engine::Routine LoadingScenesLevel::LoadingScene(std::string sceneLoad) {
    engine::Runtime& rt = engine::Runtime::Get();
    // The physics step, not the frame time: the fade takes the same number of frames at any rate.
    // A speed of zero or less would never finish, so such a screen simply appears.
    while (Alpha() < 1.0f - kFadeTolerance) {
        const float step = rt.time.fixedDeltaTime * speedEffect;
        const float next = Alpha() + step;
        SetAlpha(step > 0 && next < 1.0f - kFadeTolerance ? next : 1.0f);
        co_await engine::WaitFrame{};
    }
    SetAlpha(1);

    // A scene that cannot be loaded (its errors are in the log already) takes the player back to
    // the menu, with the reason on the screen; only a menu that cannot be loaded leaves the screen
    // up and the status at Loading.
    std::string wanted = std::move(sceneLoad);
    for (;;) {
        std::shared_ptr<engine::AsyncLoad> load = rt.scenes().LoadSceneAsync(wanted);
        rt.log.Info(wanted);
        while (!load->isDone) {
            const float progress = std::clamp(load->progress, 0.0f, 1.0f);
            SetRate(std::to_string(static_cast<int>(progress * 100.0f)) + "%", progress);
            co_await engine::WaitFrame{};
        }
        if (!load->failed) break;
        rt.log.Error("loi load scene");
        if (wanted == kMenuScene) co_return;
        const std::string message = "\"" + wanted + "\" could not be loaded";
        rt.log.Error(message + "; back to the menu");
        if (engine::UIText* hint = textNotification.Get()) hint->text = message;
        SetRate("0%", 0);
        wanted = kMenuScene;
    }

    // The percentage jumps from the last progress straight to 100; the level controller starts its
    // level on MenuLevel, so its intro runs while the screen fades out. The new scene's own
    // status wins: the menu has set MenuGame in its OnBegin by now, and the menu stays MenuGame.
    if (engine::UIText* t = textRateLoading.Get()) t->text = "100%";
    GameManager* gm = GameManager::instance.Get();
    if (gm != nullptr && GameManager::gameStatus == GameStatus::Loading)
        gm->ChangeGameStatus(GameStatus::MenuLevel);
    if (engine::UIImage* bar = bGRateLoading.Get()) bar->fillAmount = 1;

    while (Alpha() > kFadeTolerance) {
        const float step = rt.time.fixedDeltaTime * speedEffect;
        const float next = Alpha() - step;
        SetAlpha(step > 0 && next > kFadeTolerance ? next : 0.0f);
        co_await engine::WaitFrame{};
    }
    SetAlpha(0);
    SetBlocking(false);
}

SILKLINE_COMPONENT(LoadingScenesLevel) {
    SILKLINE_FIELD(bGScenesLevel);
    SILKLINE_FIELD(textRateLoading);
    SILKLINE_FIELD(bGRateLoading);
    SILKLINE_FIELD(textNotification);
    SILKLINE_FIELD(speedEffect);
    SILKLINE_FIELD(aCDisplayLoading);
    SILKLINE_FIELD(canvasGroup);
}

}  // namespace silkline
