/*
 * Fills the finish panel and animates it in two stages. ShowDisplayGameFinish writes the texts and
 * star pictures and resets the counters; OnPhysicsStep then counts the points up on the fixed
 * clock, and once it clears isEffect, PopStars brings out the earned stars on the frame clock.
 * Both stages stand still unless the game status is Result. The buttons hand over to the shared ui
 * helpers.
 */
#include "ui/GameResultGameFinish.hpp"

#include <algorithm>
#include <cmath>

#include "core/Panels.hpp"
#include "game/GameManager.hpp"
#include "level/GameLevelManager.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "platform/ui/UIRect.hpp"
#include "ui/ResultButtons.hpp"
#include "ui/ScreenText.hpp"

namespace silkline {

namespace {

// Cuts the fraction off instead of rounding, so 249.9 reads 249 and the text does not run ahead of
// the count.
std::string WholePart(float value) {
    return ui::Decimal(static_cast<std::int64_t>(std::trunc(value)));
}

}  // namespace

void GameResultGameFinish::OnCreate() {
    canvasGroup = Object().GetComponent<engine::UIGroup>();
    engine::UIImage* stars[] = {imageStar_1.Get(), imageStar_2.Get(), imageStar_3.Get()};
    for (int i = 0; i < 3; ++i) {
        // Slot i belongs to star i + 1, here and in PopStars. A star without an image or a rect
        // keeps a zero size, which is never applied because PopStars skips it too.
        if (auto* rect = stars[i] != nullptr ? stars[i]->Object().GetComponent<engine::UIRect>() : nullptr)
            starSize_[i] = rect->size;
    }
    // Kept because the last level's title may overwrite the text; a later showing can then put the
    // built one back.
    if (const engine::UIText* title = textTitle.Get()) titleBuilt_ = title->text;
    Hide();
}

void GameResultGameFinish::Hide() {
    panels::Hide(canvasGroup);
}

void GameResultGameFinish::ShowDisplayGameFinish(std::int32_t point, std::int32_t star) {
    panels::Show(canvasGroup);
    if (auto* button = objButtonNextLevel.Get()) button->SetActive(ui::IsNextLevelUnlocked());
    if (auto* title = textTitle.Get()) {
        // The last level of the game's level list; a level played on its own, with no list, is
        // no last level.
        const GameManager* gm = GameManager::instance.Get();
        const bool last = gm != nullptr && gm->GetNumberLevelProperty() > 0 &&
                          gm->indexLevelLoadScene == gm->GetNumberLevelProperty();
        title->text = last && !textTitleLastLevel.empty() ? textTitleLastLevel : titleBuilt_;
    }
    if (auto* t = textPoint.Get()) t->text = "0";
    // Starts the count and the pops from nothing, so the panel can be shown more than once.
    isEffect = true;
    pointCurrent = 0;
    hundredsTicked_ = 0;
    starsPopped_ = 0;
    timeStar_ = 0;
    // Limits the pops to the three stars there are: a count of 5 gives three chimes, a negative
    // one gives none.
    starsEarned_ = std::clamp<std::int32_t>(star, 0, 3);
    pointMax = static_cast<float>(point);
    if (auto* t = textCoin.Get()) {
        const GameManager* gm = GameManager::instance.Get();
        t->text = ui::Decimal(gm != nullptr ? gm->GetGold() : 0);
    }
    if (auto* t = textCoinEarned.Get()) {
        const GameLevelManager* level = GameLevelManager::instance.Get();
        t->text = "+" + ui::Decimal(level != nullptr ? level->goldEarnedInLevel : 0);
    }
    if (star < 0 || star > 3) return;  // an unknown count leaves the pictures as they were
    engine::UIImage* stars[] = {imageStar_1.Get(), imageStar_2.Get(), imageStar_3.Get()};
    for (int i = 0; i < 3; ++i) {
        if (stars[i] != nullptr) stars[i]->sprite = i < star ? spriteStarLight : spriteStarDask;
    }
}

void GameResultGameFinish::OnPhysicsStep() {
    if (!isEffect || GameManager::gameStatus != GameStatus::Result) return;
    // At the default speed of 5 this adds 500 points per second, so a fixed step of 0.02 s would
    // add 10.
    pointCurrent += engine::Runtime::Get().time.fixedDeltaTime * speedEffect * 100.0f;
    if (auto* t = textPoint.Get()) t->text = WholePart(pointCurrent);
    // Capped at pointMax so that overshooting cannot tick for a hundred that was not scored: 290
    // points give two ticks even if the count reaches 300. A step that crosses several hundreds at
    // once plays a single tick.
    const auto hundreds = static_cast<std::int32_t>(std::min(pointCurrent, pointMax) / 100.0f);
    if (hundreds > hundredsTicked_) {
        hundredsTicked_ = hundreds;
        sound::PlaySFX(aCCountTick);
    }
    if (pointCurrent >= pointMax) {
        // The last step usually lands past the total, so the exact points replace the overshoot.
        // With zero points the count ends on its first step.
        if (auto* t = textPoint.Get()) t->text = WholePart(pointMax);
        isEffect = false;
    }
}

void GameResultGameFinish::OnFrame() {
    if (GameManager::gameStatus != GameStatus::Result) return;
    PopStars(engine::Runtime::Get().time.deltaTime);
}

void GameResultGameFinish::PopStars(float dt) {
    engine::UIImage* stars[] = {imageStar_1.Get(), imageStar_2.Get(), imageStar_3.Get()};
    // Stars wait for the count to end, then pop one after another, each with its chime.
    if (!isEffect && starsPopped_ < starsEarned_) {
        timeStar_ += dt;
        // The first star pops as soon as the count is over; each later one waits timeBetweenStars
        // after the one before.
        if (starsPopped_ == 0 || timeStar_ >= timeBetweenStars) {
            timeStar_ = 0;
            ++starsPopped_;
            sound::PlaySFX(aCStar);
        }
    }
    for (int i = 0; i < 3; ++i) {
        auto* rect = stars[i] != nullptr ? stars[i]->Object().GetComponent<engine::UIRect>() : nullptr;
        if (rect == nullptr) continue;
        float grow = 1;
        if (i == starsPopped_ - 1 && timeStar_ < 0.2f) grow = 1.0f + 0.35f * (1.0f - timeStar_ / 0.2f);
        // Worked out from the size stored at creation, not the current one, so the growth cannot
        // pile up from frame to frame.
        rect->size = starSize_[i] * grow;
    }
}

void GameResultGameFinish::EventButtonHome() {
    ui::GoToMainMenu();
}
void GameResultGameFinish::EventButtonResetLevel() {
    ui::ReloadThisLevel();
}
void GameResultGameFinish::EventButtonNextLevel() {
    ui::LoadNextLevel();
}

SILKLINE_COMPONENT(GameResultGameFinish) {
    SILKLINE_FIELD(speedEffect);
    SILKLINE_FIELD(textPoint);
    SILKLINE_FIELD(textCoin);
    SILKLINE_FIELD(textCoinEarned);
    SILKLINE_FIELD(imageStar_1);
    SILKLINE_FIELD(imageStar_2);
    SILKLINE_FIELD(imageStar_3);
    SILKLINE_FIELD(spriteStarLight);
    SILKLINE_FIELD(spriteStarDask);
    SILKLINE_FIELD(objButtonNextLevel);
    SILKLINE_FIELD(textTitle);
    SILKLINE_FIELD(textTitleLastLevel);
    SILKLINE_RUNTIME(isEffect);
    SILKLINE_RUNTIME(pointCurrent);
    SILKLINE_RUNTIME(pointMax);
    SILKLINE_RUNTIME(canvasGroup);
    SILKLINE_FIELD(aCCountTick);
    SILKLINE_FIELD(aCStar);
    SILKLINE_FIELD(timeBetweenStars);
    SILKLINE_METHOD(EventButtonHome);
    SILKLINE_METHOD(EventButtonResetLevel);
    SILKLINE_METHOD(EventButtonNextLevel);
}

}  // namespace silkline
