#pragma once
// The checkpoint panel: "X " and the lives left, for one second before play resumes at the
// checkpoint.

#include <cstdint>

#include "core/BehaviourSample.hpp"
#include "platform/object/Handle.hpp"
#include "platform/object/Routine.hpp"
#include "platform/ui/UIGroup.hpp"
#include "platform/ui/UIText.hpp"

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
