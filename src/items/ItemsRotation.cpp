/*
 * Builds a ring of pickups and turns it. OnCreate spawns the copies as children of the ring, so
 * OnPhysicsStep only has to rotate the ring's own transform to carry them round. CheckLoaded
 * applies the same limits to level data, and ResetObject passes a restart on to the children.
 */
#include "items/ItemsRotation.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include "game/GameManager.hpp"
#include "items/ItemsPickup.hpp"
#include "platform/base/Log.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/scene/TypeBuilder.hpp"

namespace silkline {

void ItemsRotation::OnCreate() {
    // Checked here as well as in CheckLoaded, and before the division below; the zero case leaves
    // separately because an empty ring is allowed and needs no message.
    if (numberItems < 0 || numberItems > kMaxItemsRing) {
        engine::LogError(Object().Path() + ": ItemsRotation.numberItems: a ring cannot hold " +
                         std::to_string(numberItems) + " pickups; none are placed");
        return;
    }
    if (numberItems == 0) return;
    const engine::GameObject* item = objItems.Get();
    if (item == nullptr) {
        engine::LogError(Object().Path() + ": ItemsRotation.objItems: the ring names no pickup to place");
        return;
    }
    // The step is a whole number of degrees, so a ring of seven leaves a slightly wider gap
    // between its last and first pickup.
    const int step = 360 / numberItems;
    const engine::Vec3 centre = GetTransform().Position();
    engine::Runtime& rt = engine::Runtime::Get();
    for (std::int32_t i = 0; i < numberItems; ++i) {
        // Seven pickups give a step of 51 degrees: they stand at 0, 51 and so on to 306, leaving
        // 54 degrees back to the first.
        const float angle = static_cast<float>(step * i) * std::numbers::pi_v<float> / 180.0f;
        const engine::Vec3 at{centre.x + std::cos(angle) * radius, centre.y + std::sin(angle) * radius, 0};
        rt.Spawn(*item, at, engine::Quat{}, &Object());
    }
}

void ItemsRotation::OnPhysicsStep() {
    BehaviourSample::OnPhysicsStep();
    if (GameManager::gameStatus != GameStatus::Playing) return;
    // Scaled by the fixed step, so at 90 degrees a second and a step of 0.02 seconds the ring
    // turns 1.8 degrees each time.
    const float turn = speedRotate * engine::Runtime::Get().time.fixedDeltaTime;
    engine::Vec3 euler = GetTransform().LocalEulerAngles();
    euler.z += isRotateClockWise ? -turn : turn;
    GetTransform().SetLocalEulerAngles(euler);
}

void ItemsRotation::CheckLoaded(std::vector<engine::LoadProblem>& problems) const {
    if (numberItems > kMaxItemsRing)
        problems.push_back(
            {"numberItems", "a ring cannot hold " + std::to_string(numberItems) +
                                " pickups; they stand whole degrees apart, so give 360 at most"});
    else if (numberItems < 0)
        problems.push_back({"numberItems", "a ring cannot hold " + std::to_string(numberItems) +
                                               " pickups; give 0 or more"});
    else if (numberItems > 0 && objItems.Get() == nullptr)
        problems.push_back(
            {"objItems", "a ring needs the pickup it places (a template such as templates/items/coin.json)"});
}

void ItemsRotation::ResetObject() {
    // Taken pickups are inactive but still children, so the loop does not filter on activity. Each
    // returns to its own stored local position, while the ring keeps the angle it has reached.
    for (const auto& child : Object().Children()) {
        if (child->IsDestroyed()) continue;
        for (const auto& c : child->Components()) {
            if (auto* pickup = dynamic_cast<ItemsPickup*>(c.get()); pickup != nullptr && !c->IsDestroyed())
                pickup->ResetObject();
        }
    }
}

SILKLINE_COMPONENT(ItemsRotation) {
    SILKLINE_FIELD(numberItems);
    SILKLINE_FIELD(radius);
    SILKLINE_FIELD(speedRotate);
    SILKLINE_FIELD(isRotateClockWise);
    SILKLINE_FIELD(objItems);
    SILKLINE_METHOD(ResetObject);
}

}  // namespace silkline
