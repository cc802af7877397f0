/*
 * Breaks an item box on its first valid hit and makes it whole again on a reset. A hit sets the
 * broken flag, starts the animation, spawns the pickup and plays the sound; hiding comes later,
 * from the animation or at once without an animator. The handle to the spawned pickup links the
 * break to the reset that removes it.
 */
#include "items/ItemsBoxContainItem.hpp"

#include "core/LayerManager.hpp"
#include "items/ItemsPickup.hpp"
#include "platform/base/Log.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/scene/TypeBuilder.hpp"

namespace silkline {

void ItemsBoxContainItem::OnCreate() {
    animator = Object().GetComponent<engine::Animator>();
}

void ItemsBoxContainItem::ObjectDamage(engine::GameObject* objDamage, float /*damage*/,
                                       engine::Vec2 /*directionAttack*/, float /*forceAction*/) {
    // A hit with no source object is not treated as an enemy's and opens the box.
    if (objDamage != nullptr && objDamage->layer == layers::Enemy()) return;
    if (isBroken_) return;
    isBroken_ = true;
    if (engine::Animator* a = animator.Get()) a->SetBool("isBroken", true);
    if (const engine::GameObject* item = objItems.Get()) {
        // The handle is kept so that ResetObject can destroy this copy; otherwise a box broken
        // again could leave two pickups.
        objReleased_ = ItemsPickup::SpawnPickup(*item, GetTransform().Position());
    } else {
        engine::LogError(Object().Path() + ": ItemsBoxContainItem.objItems: the box holds no pickup");
    }
    sound::PlaySFX(aCTrapBrocken);
    // Without a break animation nothing would ever take the broken box away.
    if (animator.Get() == nullptr) HideGameObj();
}

void ItemsBoxContainItem::CheckLoaded(std::vector<engine::LoadProblem>& problems) const {
    if (objItems.Get() == nullptr)
        problems.push_back(
            {"objItems",
             "an item box needs the pickup it releases (a template such as templates/items/coin.json)"});
    if (aCTrapBrocken.asset == nullptr)
        problems.push_back(
            {"aCTrapBrocken", "an item box needs the sound it makes breaking (a file under sounds/)"});
}

void ItemsBoxContainItem::HideGameObj() {
    // Deactivated rather than destroyed, because ResetObject reactivates this same object.
    Object().SetActive(false);
}

void ItemsBoxContainItem::ResetObject() {
    if (engine::GameObject* released = objReleased_.Get()) engine::Runtime::Get().Destroy(released);
    objReleased_.Reset();
    isBroken_ = false;
    Object().SetActive(true);
    if (engine::Animator* a = animator.Get()) a->Reset();
}

SILKLINE_COMPONENT(ItemsBoxContainItem) {
    SILKLINE_FIELD(objItems);
    SILKLINE_FIELD(aCTrapBrocken);
    SILKLINE_RUNTIME(animator);
    SILKLINE_METHOD(HideGameObj);
    SILKLINE_METHOD(ResetObject);
}

}  // namespace silkline
