/*
 * Carries a pickup from touch to reset. Both overlap callbacks end in TakeBy, which grants, hides,
 * plays the sound and leaves the sparkle; ResetObject brings the object back, and its activation
 * clears isTaken_ for the next taking.
 */
#include "items/ItemsPickup.hpp"

#include "game/GameManager.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/physics/Collider.hpp"
#include "player/PlayerManager.hpp"

namespace silkline {

engine::GameObject* ItemsPickup::SpawnPickup(const engine::GameObject& pickupTemplate,
                                             engine::Vec3 position) {
    position.z = 0;
    return engine::Runtime::Get().Spawn(pickupTemplate, position, engine::Quat{});
}

void ItemsPickup::CheckLoaded(std::vector<engine::LoadProblem>& problems) const {
    if (EatSound().asset == nullptr)
        problems.push_back(
            {EatSoundField(), "a pickup needs the sound it plays when taken (a file under sounds/)"});
}

void ItemsPickup::OnCreate() {
    // Kept relative to the parent, so a pickup on a turning ring returns to its place on the ring,
    // not to a fixed point in the world.
    localPositionStart_ = GetTransform().LocalPosition();
}

void ItemsPickup::ResetObject() {
    GetTransform().SetLocalPosition(localPositionStart_);
    Object().SetActive(true);
}

void ItemsPickup::TakeBy(engine::Collider& other) {
    if (isTaken_ || GameManager::gameStatus != GameStatus::Playing) return;
    if (PlayerManager::CheckBodyPartPlayerCollision(&other.Object()) != BodyParts::Character) return;
    // Set before the grant, so another overlap arriving while GrantItems runs cannot grant twice.
    isTaken_ = true;
    if (HidesBeforeGrant()) {
        Object().SetActive(false);
        GrantItems();
    } else {
        GrantItems();
        Object().SetActive(false);
    }
    sound::PlaySFX(EatSound());
    if (const engine::GameObject* sparkle = objSparkle.Get())
        SpawnPickup(*sparkle, GetTransform().Position());
}

}  // namespace silkline
