/*
 * Passes one attack order from the boss on to the robot hands below this object, pairing points
 * and hands by index. The hands are collected in OnCreate, so an order given earlier would reach
 * none. Whether a hand is out is read from its own isAttack, and no second record is kept here.
 */
#include "bosses/BossDe_VevederHandRobotManager.hpp"

#include "bosses/BossDe_VevederHandRobot.hpp"
#include "platform/scene/TypeBuilder.hpp"

namespace silkline {

void BossDe_VevederHandRobotManager::OnCreate() {
    BehaviourSample::OnCreate();
    // Cleared first so that a repeated call cannot list a hand twice.
    listHandRobot.clear();
    for (const auto& child : Object().Children()) {
        if (auto* hand = child->GetComponent<BossDe_VevederHandRobot>()) listHandRobot.emplace_back(hand);
    }
}

void BossDe_VevederHandRobotManager::StartHandRobotAttack(float speedMove, float damage,
                                                          std::int32_t numberAttack, engine::Vec2 localTarget,
                                                          const std::vector<engine::Vec2>& listPointAttack) {
    // More points than hands: the extra points go unused rather than reaching past the list.
    for (std::size_t i = 0; i < listPointAttack.size() && i < listHandRobot.size(); ++i) {
        // An empty handle leaves its point unused; the point does not pass to the next hand.
        if (BossDe_VevederHandRobot* hand = listHandRobot[i].Get())
            hand->StartHandAttack(listPointAttack[i], localTarget, speedMove, damage, numberAttack);
    }
}

void BossDe_VevederHandRobotManager::StopHandRobotAttack() {
    for (const auto& h : listHandRobot) {
        // Hands already put away are skipped, because StopHandAttack also asks the boss for Idle
        // and would do so without an attack having ended.
        if (BossDe_VevederHandRobot* hand = h.Get(); hand != nullptr && hand->isAttack)
            hand->StopHandAttack();
    }
}

bool BossDe_VevederHandRobotManager::AnyHandOut() const {
    for (const auto& h : listHandRobot) {
        if (const BossDe_VevederHandRobot* hand = h.Get(); hand != nullptr && hand->isAttack) return true;
    }
    return false;
}

void BossDe_VevederHandRobotManager::CheckLoaded(std::vector<engine::LoadProblem>& problems) const {
    // Looks at the children themselves and not at listHandRobot, so the result does not depend on
    // OnCreate having run.
    bool any = false;
    for (const auto& child : Object().Children())
        any = any || child->GetComponent<BossDe_VevederHandRobot>() != nullptr;
    if (!any)
        problems.push_back({"", "the robot hands' holder needs at least one BossDe_VevederHandRobot child"});
}

SILKLINE_COMPONENT(BossDe_VevederHandRobotManager) {
    SILKLINE_RUNTIME(listHandRobot);
    SILKLINE_METHOD(StopHandRobotAttack);
}

}  // namespace silkline
