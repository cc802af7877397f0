#pragma once
// The boss's bar at the top of the screen: its name over a bar of its hit points, shown while a
// fight runs and gone when the boss leaves or a moment after it dies. It sits on the level's
// screen canvas; the boss of the running fight fills it.

#include <string>

#include "core/Singleton.hpp"
#include "platform/object/Handle.hpp"
#include "platform/ui/UIGroup.hpp"
#include "platform/ui/UIImage.hpp"
#include "platform/ui/UIText.hpp"

namespace silkline {

class BossHealthBar final : public Singleton<BossHealthBar> {
public:
    engine::Handle<engine::UIGroup> canvasGroup;
    engine::Handle<engine::UIImage> imgFill;
    engine::Handle<engine::UIText> txtName;
    // How fast the fill follows a hit, in bar widths per second.
    float speedFill = 1.5f;
    // What the bar shows and is heading to, as a share of the boss's hit points.
    float fillTarget = 1;
    float fillCurrent = 1;
    bool isShown = false;

    void ShowBoss(const std::string& name, float hp, float hpMax);
    void HideBoss();

protected:
    void OnBegin() override;
    void OnFrame() override;
};

}  // namespace silkline
