/*
 * Sets the captor walking and the countdown going through one call on the hostage component, or
 * answers false when its handle yields null.
 */
#include "rescue/CheckPointHelpOldmanArrested.hpp"

#include "platform/scene/TypeBuilder.hpp"
#include "rescue/OldmanArrestedByEnemy.hpp"

namespace silkline {

bool CheckPointHelpOldmanArrested::StartHostage() {
    OldmanArrestedByEnemy* hostage = oldmanArrestedByEnemy.Get();
    if (hostage == nullptr) return false;
    hostage->PlayerStartHelpOldman();
    return true;
}

SILKLINE_COMPONENT(CheckPointHelpOldmanArrested) {
    SILKLINE_FIELD(oldmanArrestedByEnemy);
    SILKLINE_METHOD(ResetObject);
}

}  // namespace silkline
