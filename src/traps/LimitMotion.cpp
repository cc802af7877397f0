/*
 * Checks a mover's two limit markers and steps an object towards a marker in 2D.
 */
#include "traps/LimitMotion.hpp"

#include <string>

#include "traps/TrapRules.hpp"

namespace silkline::traps {

bool CheckLimits(const engine::Component& c, const engine::Handle<engine::GameObject>& a,
                 std::string_view nameA, const engine::Handle<engine::GameObject>& b,
                 std::string_view nameB) {
    const engine::GameObject* oa = a.Get();
    const engine::GameObject* ob = b.Get();
    if (oa == nullptr || ob == nullptr) {
        // With both markers missing only the first is named; the second is reported once the first
        // has been set.
        ReportLevelData(c, std::string(oa == nullptr ? nameA : nameB) + " is not set; the trap stands still");
        return false;
    }
    if (Position2D(*oa) == Position2D(*ob)) {
        ReportLevelData(c, std::string(nameA) + " and " + std::string(nameB) +
                               " are at the same place; the trap stands on them");
    }
    return true;
}

bool StepTowards(engine::GameObject& obj, const engine::GameObject& target, float speed) {
    const engine::Vec2 goal = Position2D(target);
    // The step never passes the goal: with 0.05 units left and a step of 0.06 the result is the
    // goal itself, so the exact comparison reports arrival.
    const engine::Vec2 at = engine::Vec2::MoveTowards(Position2D(obj), goal, speed * StepLength());
    SetPosition2D(obj, at);
    return at == goal;
}

}  // namespace silkline::traps
