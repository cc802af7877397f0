/*
 * Passes the hero's entry on to the stairs and then disables its own box, so one arming gives one
 * start; the box goes off even when no stairs are set.
 */
#include "traps/CheckPointStairsFall.hpp"

#include "platform/physics/BoxCollider.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "traps/TrapRules.hpp"
#include "traps/TrapStairsFall.hpp"

namespace silkline {

void CheckPointStairsFall::OnOverlapEnter(engine::Collider& other) {
    if (!traps::IsHeroBody(&other.Object())) return;
    if (TrapStairsFall* stairs = trapStairsFall.Get()) stairs->StartStairsFall();
    if (auto* box = Object().GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
}

SILKLINE_COMPONENT(CheckPointStairsFall) {
    SILKLINE_FIELD(trapStairsFall);
}

}  // namespace silkline
