#include "enemies/CheckPointObjectActivitedEnemy.hpp"

#include "core/IObjectActivited.hpp"
#include "core/LayerManager.hpp"
#include "game/GameManager.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/scene/TypeBuilder.hpp"

namespace silkline {

void CheckPointObjectActivitedEnemy::OnCreate() {
    // The listed enemies decide at their own begin whether they start at once, so they must hear
    // that a zone governs them before any begin of the level runs; every creation of a scene load
    // comes before every begin, wherever the zone stands in the scene.
    for (const auto& entry : listObjectActivited) {
        if (IObjectActivited* receiver = ReceiverOf(entry)) receiver->NotificationPointAcitivited();
    }
}

void CheckPointObjectActivitedEnemy::OnOverlapEnter(engine::Collider& other) {
    if (GameManager::gameStatus != GameStatus::Playing) return;
    if (other.Object().layer != layers::Player()) return;
    for (const auto& entry : listObjectActivited) {
        if (IObjectActivited* receiver = ReceiverOf(entry)) receiver->ObjectActivited();
    }
    Object().SetActive(false);
}

IObjectActivited* CheckPointObjectActivitedEnemy::ReceiverOf(
    const engine::Handle<engine::GameObject>& entry) {
    const engine::GameObject* o = entry.Get();
    return o != nullptr ? o->GetComponentInChildren<IObjectActivited>(true) : nullptr;
}

SILKLINE_COMPONENT(CheckPointObjectActivitedEnemy) {
    SILKLINE_FIELD(listObjectActivited);
}

}  // namespace silkline
