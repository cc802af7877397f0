#pragma once
// An old man pinned under a heap of stones. The hero knocks every stone (StonePressedOldman, the
// children of listStone) off with the silk line before the time runs out; the old man himself
// takes no hits.

#include "core/ReadOnly.hpp"
#include "platform/object/GameObject.hpp"
#include "rescue/HostageMission.hpp"

namespace silkline {

class OldmanPressedStone final : public HostageMission {
public:
    using OldmanState = HostageState;

    OldmanPressedStone();

    engine::Handle<engine::GameObject> listStone;
    float numberStone = 0;
    float numberStoneCurrent = 0;
    SoundClipRef aCTileBroken;

    void PlayerStartHelpOldman() { StartMission(); }
    // A stone was knocked off.
    void StoneBreak();
    void ResetObject() override;

    // Read by its stones; only the old man changes it.
    ReadOnly<OldmanState, OldmanPressedStone> oldmanState;

    [[nodiscard]] HostageState MissionState() const override { return oldmanState; }

protected:
    void OnBegin() override;
    void SetMissionState(HostageState state) override { oldmanState = state; }
};

}  // namespace silkline
