#pragma once
// The lose panel: the lives before the loss, then after half a second the lives left, and the
// button that brings the hero back at the last checkpoint reached.

#include <cstdint>

#include "core/BehaviourSample.hpp"
#include "platform/object/Handle.hpp"
#include "platform/object/Routine.hpp"
#include "platform/ui/UIGroup.hpp"
#include "platform/ui/UIText.hpp"

namespace silkline {

class GameResultGameLose final : public BehaviourSample {
public:
    engine::Handle<engine::UIText> textLife;
    engine::Handle<engine::UIGroup> canvasGroup;

    // life is the count after the loss.
    void ShowDisplayGameLose(std::int32_t life);
    void Hide();
    void EventButtonHome();
    void EventButtonResetLevel();
    void EventButtonPlay();

protected:
    void OnCreate() override;

private:
    engine::Routine ShowLifeCurret(std::int32_t life);
};

}  // namespace silkline
