#include "traps/CheckPointObjectActivitedTrap.hpp"

#include "core/IObjectActivited.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "traps/TrapRules.hpp"

namespace silkline {

namespace {

IObjectActivited* ReceiverOf(const engine::Handle<engine::GameObject>& entry) {
    engine::GameObject* o = entry.Get();
    return o != nullptr ? o->GetComponentInChildren<IObjectActivited>() : nullptr;
}

}  // namespace

void CheckPointObjectActivitedTrap::OnCreate() {
    // Every object of the level is built before any creation hook runs, and every begin hook
    // comes after all of them: telling the traps here means each one already knows it waits for
    // this zone when its own begin decides whether it runs from the start.
    Notify();
}

void CheckPointObjectActivitedTrap::OnBegin() {
    // A zone switched on later than its level (spawned, or first active after the start) tells
    // its traps now.
    Notify();
}

void CheckPointObjectActivitedTrap::Notify() {
    if (notified_) return;
    notified_ = true;
    for (const auto& entry : listObjectActivited) {
        if (IObjectActivited* receiver = ReceiverOf(entry)) receiver->NotificationPointAcitivited();
    }
}

void CheckPointObjectActivitedTrap::OnOverlapEnter(engine::Collider& other) {
    if (!traps::Playing() || !traps::IsPlayerLayer(&other.Object())) return;
    for (const auto& entry : listObjectActivited) {
        if (IObjectActivited* receiver = ReceiverOf(entry)) receiver->ObjectActivited();
    }
    Object().SetActive(false);
}

void CheckPointObjectActivitedTrap::ResetObject() {
    Object().SetActive(true);
}

SILKLINE_COMPONENT(CheckPointObjectActivitedTrap) {
    SILKLINE_FIELD(listObjectActivited);
    SILKLINE_METHOD(ResetObject);
}

}  // namespace silkline
