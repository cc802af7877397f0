#pragma once
// The moment a hostage is free: its picture of joy rises a little where it stood and fades, while
// the hostage itself has already left the level. A restart at the checkpoint takes it away again.

#include "core/BehaviourSample.hpp"
#include "core/IObjectLoadPointSave.hpp"
#include "platform/base/Math.hpp"

namespace silkline {

class HostageFreedEffect final : public BehaviourSample, public IObjectLoadPointSave {
public:
    float timeShow = 1.6f;
    float speedRise = 0.5f;
    // From the hostage's origin to where the joyful picture stands (a lying hostage gets up).
    engine::Vec2 localOffset;
    float timeShowCurrent = 0;

    // Shows the joy at the given spot (the hostage's), from the start.
    void ShowAt(engine::Vec3 position);
    void ResetObject() override;

protected:
    void OnFrame() override;
};

}  // namespace silkline
