#pragma once
// The rescue trigger of the wounded girl: walking in starts the mission.

#include "rescue/RescueTrigger.hpp"

namespace silkline {

class GirlWoundedHelpMe;

class CheckPointHelpGirlWounded final : public RescueTrigger {
public:
    engine::Handle<GirlWoundedHelpMe> girlWoundedHelpMe;

protected:
    bool StartHostage() override;
    [[nodiscard]] const char* TypeName() const override { return "CheckPointHelpGirlWounded"; }
    [[nodiscard]] const char* HostageField() const override { return "girlWoundedHelpMe"; }
    [[nodiscard]] bool HasHostage() const override { return !girlWoundedHelpMe.IsEmpty(); }
};

}  // namespace silkline
