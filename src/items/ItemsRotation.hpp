#pragma once
// A ring of pickups: numberItems copies of objItems set out on a circle of radius round the
// ring's centre, turning with it at speedRotate degrees a second during play. A count of 0 makes
// no ring; a negative count, more than 360 or copies of nothing is refused by the loader (and, for a ring
// made at run time, makes no ring and says so in the log). A restart from the checkpoint of its segment puts
// back the ring's pickups that were taken.

#include <cstdint>

#include "core/BehaviourSample.hpp"
#include "core/IObjectLoadPointSave.hpp"
#include "platform/scene/LoadCheck.hpp"
#include "platform/scene/TemplateRef.hpp"

namespace silkline {

// Copies are set out whole degrees apart, so past 360 they would all pile up at one spot.
inline constexpr std::int32_t kMaxItemsRing = 360;

class ItemsRotation final : public BehaviourSample, public IObjectLoadPointSave, public engine::ILoadCheck {
public:
    std::int32_t numberItems = 0;
    float radius = 0;
    float speedRotate = 0;
    bool isRotateClockWise = false;
    engine::TemplateRef objItems;

    void ResetObject() override;
    void CheckLoaded(std::vector<engine::LoadProblem>& problems) const override;

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;
};

}  // namespace silkline
