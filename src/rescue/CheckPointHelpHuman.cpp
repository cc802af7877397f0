/*
 * Turns the trigger's start into a call on the tied-up person, with false as the answer when the
 * handle gives none.
 */
#include "rescue/CheckPointHelpHuman.hpp"

#include "platform/scene/TypeBuilder.hpp"
#include "rescue/HumanAreTiedUp.hpp"

namespace silkline {

bool CheckPointHelpHuman::StartHostage() {
    HumanAreTiedUp* hostage = humanAreTiedUp.Get();
    if (hostage == nullptr) return false;
    hostage->PlayerStartHelpHuman();
    return true;
}

SILKLINE_COMPONENT(CheckPointHelpHuman) {
    SILKLINE_FIELD(humanAreTiedUp);
    SILKLINE_METHOD(ResetObject);
}

}  // namespace silkline
