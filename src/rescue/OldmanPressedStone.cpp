/*
 * Counts the stones on the old man instead of silk hits: OnBegin takes their number from the
 * children of listStone, and each StoneBreak during a running mission lowers it until Succeed.
 * ResetObject restores the first count without searching again.
 */
#include "rescue/OldmanPressedStone.hpp"

#include "core/ReadOnlyFields.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "rescue/StonePressedOldman.hpp"

namespace silkline {

OldmanPressedStone::OldmanPressedStone() {
    cointSucceed = 10;
    pointSucceed = 10;
}

void OldmanPressedStone::OnBegin() {
    numberStone = 0;
    if (engine::GameObject* stones = listStone.Get())
        numberStone = static_cast<float>(stones->GetComponentsInChildren<StonePressedOldman>(true).size());
    numberStoneCurrent = numberStone;
    HostageMission::OnBegin();
}

void OldmanPressedStone::StoneBreak() {
    if (oldmanState != OldmanState::Life) return;
    numberStoneCurrent -= 1;
    // With three stones, the first two breaks leave 2 and 1 and play the sound; the third leaves 0
    // and frees him.
    if (numberStoneCurrent > 0)
        sound::PlaySFX(aCTileBroken);
    else
        Succeed();
}

void OldmanPressedStone::ResetObject() {
    ResetMission();
    numberStoneCurrent = numberStone;
}

SILKLINE_COMPONENT(OldmanPressedStone) {
    SILKLINE_FIELD(listStone);
    SILKLINE_RUNTIME(oldmanState);
    SILKLINE_RUNTIME(numberStone);
    SILKLINE_RUNTIME(numberStoneCurrent);
    SILKLINE_FIELD(aCTileBroken);
    SILKLINE_METHOD(PlayerStartHelpOldman);
    SILKLINE_METHOD(StoneBreak);
    SILKLINE_METHOD(ResetObject);
}

}  // namespace silkline
