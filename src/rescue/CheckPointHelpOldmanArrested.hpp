#pragma once
// The rescue trigger of the old man being led away: walking in starts the mission.

#include "rescue/RescueTrigger.hpp"

namespace silkline {

class OldmanArrestedByEnemy;

class CheckPointHelpOldmanArrested final : public RescueTrigger {
public:
    engine::Handle<OldmanArrestedByEnemy> oldmanArrestedByEnemy;

protected:
    bool StartHostage() override;
    [[nodiscard]] const char* TypeName() const override { return "CheckPointHelpOldmanArrested"; }
    [[nodiscard]] const char* HostageField() const override { return "oldmanArrestedByEnemy"; }
    [[nodiscard]] bool HasHostage() const override { return !oldmanArrestedByEnemy.IsEmpty(); }
};

}  // namespace silkline
