#pragma once
// The overlay between the loaded scene and play: the level intro ("LEVEL 2") when the level
// starts, and the checkpoint panel ("X 2", the lives left) when the hero comes back after a loss.

#include <cstdint>

#include "core/BehaviourSample.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Handle.hpp"
#include "platform/ui/UIGroup.hpp"

namespace silkline {

class DisplayPlayLevelGame;
class DisplayLoadCheckPoint;

class DisplayLoadGame final : public BehaviourSample {
public:
    engine::Handle<DisplayPlayLevelGame> displayPlayLevelGame;
    engine::Handle<DisplayLoadCheckPoint> displayLoadCheckPoint;
    engine::Handle<engine::UIGroup> canvasGroup;

    void ShowDisplayPlayLevelGame();
    void ShowDisplayLoadingCheckPoint(std::int32_t lifeCurrent);
    void OffDisplayLoadGame();
    // The end of the intro and of the checkpoint panel alike: play starts and the overlay holding
    // the panel (the hub's, else the one above it) goes.
    static void PlayGameAndHide(engine::GameObject& panel);

protected:
    void OnCreate() override;
};

}  // namespace silkline
