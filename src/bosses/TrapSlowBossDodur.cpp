/*
 * Lowers the hero's run and jump rates while his body overlaps this trigger and ends both changes
 * afterwards. Start and stop calls pass this patch's own object, which ties each change to the
 * patch that made it. Leaving, deactivation and removal all go through Release, which acts only
 * while heroInside_ is set.
 */
#include "bosses/TrapSlowBossDodur.hpp"

#include "platform/physics/Collider.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "player/PlayerManager.hpp"
#include "player/PlayerProperty.hpp"
#include "player/RateModifiers.hpp"

namespace silkline {

namespace {

PlayerProperty* HeroProperty() {
    PlayerManager* pm = PlayerManager::instance.Get();
    return pm != nullptr ? pm->playerProperty.Get().Get() : nullptr;
}

}  // namespace

void TrapSlowBossDodur::OnOverlapEnter(engine::Collider& other) {
    if (PlayerManager::CheckBodyPartPlayerCollision(&other.Object()) != BodyParts::Character) return;
    PlayerProperty* property = HeroProperty();
    // Returning before heroInside_ is set leaves Release nothing to undo.
    if (property == nullptr) return;
    heroInside_ = &other.Object();
    property->StartChangeRateSpeedMove(&Object(), rateSpeed);
    property->StartChangeRateSpeedJump(&Object(), rateJump);
}

void TrapSlowBossDodur::OnOverlapExit(engine::Collider& other) {
    if (PlayerManager::CheckBodyPartPlayerCollision(&other.Object()) != BodyParts::Character) return;
    Release();
}

void TrapSlowBossDodur::Release() {
    if (heroInside_.IsEmpty()) return;
    // Cleared first, so when removal follows deactivation the second Release returns early and the
    // rates are not stopped twice.
    heroInside_ = nullptr;
    if (PlayerProperty* property = HeroProperty()) {
        property->StopChangeRateSpeedMove(&Object());
        property->StopChangeRateJump(&Object());
    }
}

void TrapSlowBossDodur::OnDeactivate() {
    Release();
    BehaviourSample::OnDeactivate();
}

void TrapSlowBossDodur::OnRemoved() {
    Release();
    BehaviourSample::OnRemoved();
}

void TrapSlowBossDodur::CheckLoaded(std::vector<engine::LoadProblem>& problems) const {
    // The two rates are checked independently, so one load can report both.
    if (!IsValidRateOffset(rateSpeed))
        problems.push_back({"rateSpeed", "needs an offset from -1 (a stop) to 2"});
    if (!IsValidRateOffset(rateJump))
        problems.push_back({"rateJump", "needs an offset from -1 (a stop) to 2"});
}

SILKLINE_COMPONENT(TrapSlowBossDodur) {
    SILKLINE_FIELD(rateSpeed);
    SILKLINE_FIELD(rateJump);
}

}  // namespace silkline
