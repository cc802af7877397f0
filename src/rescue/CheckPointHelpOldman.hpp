#pragma once
// The rescue trigger of the old man under the stones: walking in starts the mission.

#include "rescue/RescueTrigger.hpp"

namespace silkline {

class OldmanPressedStone;

class CheckPointHelpOldman final : public RescueTrigger {
public:
    engine::Handle<OldmanPressedStone> oldmanPressedStone;

protected:
    bool StartHostage() override;
    [[nodiscard]] const char* TypeName() const override { return "CheckPointHelpOldman"; }
    [[nodiscard]] const char* HostageField() const override { return "oldmanPressedStone"; }
    [[nodiscard]] bool HasHostage() const override { return !oldmanPressedStone.IsEmpty(); }
};

}  // namespace silkline
