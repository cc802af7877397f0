#pragma once
// Holds the octopus's robot hands (its children, in child order) and sends one out from each
// attack point the arena hands over. Hands beyond the number of points stay put away.

#include <cstdint>
#include <vector>

#include "core/BehaviourSample.hpp"
#include "platform/base/Math.hpp"
#include "platform/object/Handle.hpp"
#include "platform/scene/LoadCheck.hpp"

namespace silkline {

class BossDe_VevederHandRobot;

class BossDe_VevederHandRobotManager final : public BehaviourSample, public engine::ILoadCheck {
public:
    std::vector<engine::Handle<BossDe_VevederHandRobot>> listHandRobot;

    void StartHandRobotAttack(float speedMove, float damage, std::int32_t numberAttack,
                              engine::Vec2 localTarget, const std::vector<engine::Vec2>& listPointAttack);
    void StopHandRobotAttack();
    // Whether any hand is out.
    [[nodiscard]] bool AnyHandOut() const;

    void CheckLoaded(std::vector<engine::LoadProblem>& problems) const override;

protected:
    void OnCreate() override;
};

}  // namespace silkline
