/*
 * Shows one boss's hit points as a bar: ShowBoss sets the share to reach, and OnFrame slides the
 * fill toward it until HideBoss takes the bar away.
 */
#include "bosses/BossHealthBar.hpp"

#include <algorithm>

#include "core/Panels.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/scene/TypeBuilder.hpp"

namespace silkline {

void BossHealthBar::OnBegin() {
    Singleton<BossHealthBar>::OnBegin();
    // A fight may have shown the bar before this runs; then it stays.
    if (!isShown) panels::Hide(canvasGroup);
    if (engine::UIGroup* g = canvasGroup.Get()) g->blocksTouches = false;
}

void BossHealthBar::ShowBoss(const std::string& name, float hp, float hpMax) {
    // Hit points outside 0 to hpMax are held within the bar, and a maximum of 0 gives an empty
    // one. 45 of 60 is 0.75.
    const float share = hpMax > 0 ? std::clamp(hp / hpMax, 0.0f, 1.0f) : 0.0f;
    // A bar just coming up starts at its share instead of sliding from the last fight's.
    if (!isShown) fillCurrent = share;
    fillTarget = share;
    isShown = true;
    if (engine::UIText* t = txtName.Get()) t->text = name;
    panels::LetTouchesThrough(canvasGroup.Get());
    panels::SetAlpha(canvasGroup.Get(), 1);
    if (engine::UIImage* fill = imgFill.Get()) fill->fillAmount = fillCurrent;
}

void BossHealthBar::HideBoss() {
    isShown = false;
    panels::Hide(canvasGroup);
}

void BossHealthBar::OnFrame() {
    if (!isShown) return;
    // Runs on real frames so the bar settles on the pause screen too.
    fillCurrent = engine::mathf::MoveTowards(fillCurrent, fillTarget,
                                             speedFill * engine::Runtime::Get().time.deltaTime);
    if (engine::UIImage* fill = imgFill.Get()) fill->fillAmount = fillCurrent;
}

SILKLINE_COMPONENT(BossHealthBar) {
    SILKLINE_FIELD(canvasGroup);
    SILKLINE_FIELD(imgFill);
    SILKLINE_FIELD(txtName);
    SILKLINE_FIELD(speedFill);
    SILKLINE_RUNTIME(fillTarget);
    SILKLINE_RUNTIME(fillCurrent);
    SILKLINE_RUNTIME(isShown);
}

}  // namespace silkline
