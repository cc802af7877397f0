/*
 * Moves the island from the standing contact's callback instead of a physics step of its own, so
 * without a rider nothing advances it. OnBegin flattens the tfPathMove subtree into listPathMove,
 * and indexMove names the point the island is heading for.
 */
#include "traps/TrapIsland.hpp"

#include "platform/scene/TypeBuilder.hpp"
#include "traps/Carrying.hpp"
#include "traps/LimitMotion.hpp"
#include "traps/TrapRules.hpp"

namespace silkline {

void TrapIsland::OnBegin() {
    TrapManager::OnBegin();
    listPathMove.clear();
    indexMove = 0;
    engine::GameObject* root = tfPathMove.Get();
    if (root == nullptr) {
        traps::ReportLevelData(*this, "tfPathMove is not set; the island stays where it is");
        return;
    }
    root->VisitSubtree(true, [this](const engine::GameObject& o) {
        // The visitor hands out const objects while the handles hold mutable ones, hence the cast.
        listPathMove.emplace_back(const_cast<engine::GameObject*>(&o));
        return true;
    });
    traps::SetPosition2D(Object(), traps::Position2D(*root));
}

void TrapIsland::OnCollisionBelowEnter(engine::GameObject* objCollision, float /*damage*/) {
    traps::Carry(Object(), objCollision);
}

void TrapIsland::OnCollisionBelowExit(engine::GameObject* objCollision, float /*damage*/) {
    traps::Release(Object(), objCollision);
}

void TrapIsland::OnCollisionBelowStay(engine::GameObject* objCollision, float /*damage*/) {
    if (!traps::Playing() || !traps::IsPlayerLayer(objCollision)) return;
    // An index equal to the list's size means the path is finished; an empty path stops here too,
    // since 0 >= 0.
    if (indexMove < 0 || indexMove >= static_cast<std::int32_t>(listPathMove.size())) return;
    engine::GameObject* point = listPathMove[static_cast<std::size_t>(indexMove)].Get();
    // A point that is gone is skipped, so it cannot hold the island up.
    if (point == nullptr || traps::StepTowards(Object(), *point, speedMove)) ++indexMove;
}

void TrapIsland::ResetObject() {
    // The rider is let go before the island jumps back, so that the jump does not take him along.
    traps::ReleaseRider(Object());
    indexMove = 0;
    if (!listPathMove.empty() && listPathMove.front().Get() != nullptr)
        traps::SetPosition2D(Object(), traps::Position2D(*listPathMove.front().Get()));
}

SILKLINE_COMPONENT(TrapIsland) {
    SILKLINE_FIELD(speedMove);
    SILKLINE_FIELD(tfPathMove);
    SILKLINE_RUNTIME(listPathMove);
    SILKLINE_RUNTIME(indexMove);
    SILKLINE_METHOD(ResetObject);
}

}  // namespace silkline
