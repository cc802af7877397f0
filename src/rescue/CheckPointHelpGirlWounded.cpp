/*
 * Hands the start over to the wounded girl; true means her mission was begun, false that the
 * handle gave null and nothing was started.
 */
#include "rescue/CheckPointHelpGirlWounded.hpp"

#include "platform/scene/TypeBuilder.hpp"
#include "rescue/GirlWoundedHelpMe.hpp"

namespace silkline {

bool CheckPointHelpGirlWounded::StartHostage() {
    GirlWoundedHelpMe* hostage = girlWoundedHelpMe.Get();
    if (hostage == nullptr) return false;
    hostage->PlayerStartHelpGirl();
    return true;
}

SILKLINE_COMPONENT(CheckPointHelpGirlWounded) {
    SILKLINE_FIELD(girlWoundedHelpMe);
    SILKLINE_METHOD(ResetObject);
}

}  // namespace silkline
