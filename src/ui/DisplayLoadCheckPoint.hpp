#pragma once
// The checkpoint panel: "X " and the lives left, for one second before play resumes at the
// checkpoint.

#include <cstdint>

#include "core/BehaviourSample.hpp"
#include "platform/Handle.hpp"
#include "platform/Routine.hpp"
#include "platform/UIGroup.hpp"
#include "platform/UIText.hpp"

namespace silkline {

class DisplayLoadCheckPoint final : public BehaviourSample {
public:
    engine::Handle<engine::UIText> textLife;
    engine::Handle<engine::UIGroup> canvasGroup;

    void ShowDisplayPlayLevel(std::int32_t lifeCurrent);
    void PlayGame();

protected:
    void OnCreate() override;

private:
    engine::Routine WaitPlayGame(float timeWait);
};

}  // namespace silkline
