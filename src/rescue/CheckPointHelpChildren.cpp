/*
 * Starts the locked-up children's mission on the base trigger's request, and reports false if the
 * handle finds no hostage to start.
 */
#include "rescue/CheckPointHelpChildren.hpp"

#include "platform/scene/TypeBuilder.hpp"
#include "rescue/ChildrenLockedUp.hpp"

namespace silkline {

bool CheckPointHelpChildren::StartHostage() {
    ChildrenLockedUp* hostage = childrenLockedUp.Get();
    if (hostage == nullptr) return false;
    hostage->PlayerStartHelpChildren();
    return true;
}

SILKLINE_COMPONENT(CheckPointHelpChildren) {
    SILKLINE_FIELD(childrenLockedUp);
    SILKLINE_METHOD(ResetObject);
}

}  // namespace silkline
