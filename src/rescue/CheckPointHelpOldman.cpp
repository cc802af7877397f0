/*
 * Links the trigger to the old man under the stones: a handle that yields null starts nothing and
 * is answered with false.
 */
#include "rescue/CheckPointHelpOldman.hpp"

#include "platform/scene/TypeBuilder.hpp"
#include "rescue/OldmanPressedStone.hpp"

namespace silkline {

bool CheckPointHelpOldman::StartHostage() {
    OldmanPressedStone* hostage = oldmanPressedStone.Get();
    if (hostage == nullptr) return false;
    hostage->PlayerStartHelpOldman();
    return true;
}

SILKLINE_COMPONENT(CheckPointHelpOldman) {
    SILKLINE_FIELD(oldmanPressedStone);
    SILKLINE_METHOD(ResetObject);
}

}  // namespace silkline
