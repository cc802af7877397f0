#pragma once
// The rescue trigger of the tied-up person: walking in starts the mission.

#include "rescue/RescueTrigger.hpp"

namespace silkline {

class HumanAreTiedUp;

class CheckPointHelpHuman final : public RescueTrigger {
public:
    engine::Handle<HumanAreTiedUp> humanAreTiedUp;

protected:
    bool StartHostage() override;
    [[nodiscard]] const char* TypeName() const override { return "CheckPointHelpHuman"; }
    [[nodiscard]] const char* HostageField() const override { return "humanAreTiedUp"; }
    [[nodiscard]] bool HasHostage() const override { return !humanAreTiedUp.IsEmpty(); }
};

}  // namespace silkline
