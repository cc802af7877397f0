#pragma once
// The rescue trigger of the locked-up children: walking in starts the mission.

#include "rescue/RescueTrigger.hpp"

namespace silkline {

class ChildrenLockedUp;

class CheckPointHelpChildren final : public RescueTrigger {
public:
    engine::Handle<ChildrenLockedUp> childrenLockedUp;

protected:
    bool StartHostage() override;
    [[nodiscard]] const char* TypeName() const override { return "CheckPointHelpChildren"; }
    [[nodiscard]] const char* HostageField() const override { return "childrenLockedUp"; }
    [[nodiscard]] bool HasHostage() const override { return !childrenLockedUp.IsEmpty(); }
};

}  // namespace silkline
