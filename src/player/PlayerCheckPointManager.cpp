/*
 * Feels around the hero's body box and turns what it finds into motion flags and touch calls.
 * OnBegin caches the box and scale; PlayerCheck then casts three rays for a side, reads the hits
 * into a flag and a fresh list, and passes that list with the side's old one to Difference, which
 * makes the enter, stay and exit calls. The sides go ahead, above, below and share one hit buffer,
 * so each is read before the next is cast. Physics contacts take a separate route, straight to the
 * touched object without lists.
 */
#include "player/PlayerCheckPointManager.hpp"

#include "core/ComponentKind.hpp"
#include "core/ICollisionObject.hpp"
#include "core/LayerManager.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/render/Guides.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "player/HeroPhysics.hpp"
#include "player/PlayerManager.hpp"
#include "player/PlayerProperty.hpp"
#include "player/SensingGeometry.hpp"
#include "player/TouchLists.hpp"

namespace silkline {

namespace {

using Handle = engine::Handle<engine::GameObject>;
using Callback = void (ICollisionObject::*)(engine::GameObject*, float);

// The first Get unwraps the read-only field, the second resolves the handle. Null comes back when
// there is no manager or its character has no attributes; the four damage readers then give 0, so
// the touch call still goes out, only without damage.
PlayerProperty* HeroProperty() {
    PlayerManager* pm = PlayerManager::instance.Get();
    return pm != nullptr ? pm->playerProperty.Get().Get() : nullptr;
}

// The damage each side hands to what it touches, read at the moment of the call.
float DamageForward() {
    return HeroProperty() != nullptr ? HeroProperty()->damageCollisionForward : 0.0f;
}
float DamageUpper() {
    return HeroProperty() != nullptr ? HeroProperty()->damageCollisionUpper : 0.0f;
}
float DamageBelow() {
    return HeroProperty() != nullptr ? HeroProperty()->damageCollisionBelow : 0.0f;
}
float DamageCollider() {
    return HeroProperty() != nullptr ? HeroProperty()->damageCollision : 0.0f;
}

// The receiver is looked up when it is called; a listed object that has been destroyed since is
// skipped, as is one that no longer takes touches.
void Call(const Handle& target, Callback callback, engine::GameObject* self, float (*damage)()) {
    // Difference has already dropped dead entries, but a callback made earlier in the same pass
    // may destroy an object further down the list, so the handle is resolved again for each call.
    // The damage is also read per receiver, so a change made by one callback reaches the next.
    engine::GameObject* o = target.Get();
    if (o == nullptr) return;
    if (auto* receiver = ComponentOfKind<ICollisionObject>(*o)) (receiver->*callback)(self, damage());
}

// Compares this pass with the one before: with old {A, B} and fresh {B, C}, C is entered, B stays
// and A is left. PlayerCheck clears only the fresh lists; the old ones are left to
// ApplyTouchDifference.
void Difference(PlayerCheckPointManager::ObjectList& fresh, PlayerCheckPointManager::ObjectList& old,
                engine::GameObject* self, Callback enter, Callback stay, Callback exit, float (*damage)()) {
    // Destroyed entries drop out of both lists without calls.
    std::erase_if(fresh, [](const Handle& h) { return h.IsEmpty(); });
    std::erase_if(old, [](const Handle& h) { return h.IsEmpty(); });
    ApplyTouchDifference(
        fresh, old, [&](const Handle& h) { Call(h, enter, self, damage); },
        [&](const Handle& h) { Call(h, stay, self, damage); },
        [&](const Handle& h) { Call(h, exit, self, damage); });
}

}  // namespace

void PlayerCheckPointManager::OnCreate() {
    BehaviourSample::OnCreate();
    boxCollider = Object().GetComponent<engine::BoxCollider>();
}

// The box and scale are measured once, here, and PlayerCheck works from these copies. Whoever
// changes the collider or the scale later has to call the two update methods again, or the rays
// start from the old edges.
void PlayerCheckPointManager::OnBegin() {
    BehaviourSample::OnBegin();
    UpdatePropertyBoxCollider();
    UpdateSizePlayer();
}

void PlayerCheckPointManager::UpdatePropertyBoxCollider() {
    engine::Vec2 size;
    engine::Vec2 offset;
    // BoxOf fills locals, so when it finds no box the earlier size and offset stay as they were.
    if (hero::BoxOf(Object(), size, offset)) {
        sizeBox = size;
        centerBox = offset;
    }
}

void PlayerCheckPointManager::UpdateSizePlayer() {
    const engine::Vec3 s = GetTransform().LocalScale();
    sizePlayer = {s.x, s.y};
}

// Touch callbacks run in the middle of the pass, side by side. While the forward calls are made,
// the upper and lower flags have been lowered but not yet worked out, so a receiver that reads
// them then sees false.
void PlayerCheckPointManager::PlayerCheck(engine::Vec2 move) {
    delta_X = move.x;
    delta_Y = move.y;
    // Zero input gives 1, but that value is not used for a cast, since the forward rays are
    // skipped without input.
    dir = delta_X >= 0 ? 1.0f : -1.0f;
    localPlayer = GetTransform().Position().XY();

    // The code below only raises these flags, so they must be lowered first or a wall from an
    // earlier step would go on blocking.
    isCheckDirectionForward = false;
    isCheckDirectionBelow = false;
    isCheckDirectionUpper = false;
    listCheckObjectBelowNew.clear();
    listCheckObjectForwardNew.clear();
    listCheckObjectUpperNew.clear();
    // A pass with horizontal input leaves nine rays here, one without leaves six.
    lastRays_.clear();

    const SensingBox box{localPlayer, centerBox, sizeBox, sizePlayer};
    // The inversion makes the rays see every layer except those in the returned mask.
    const int mask = ~layers::MaskNoCollisionPlayer();
    const int layerPlayer = layers::Player();
    const int layerFloor = layers::Floor();
    engine::GameObject* self = &Object();

    auto takesTouches = [&](engine::GameObject* hit) {
        // Most hits are bare ground: the receiver is looked for first, the layer rule only for those.
        return ComponentOfKind<ICollisionObject>(*hit) != nullptr && layers::Collide(layerPlayer, hit->layer);
    };
    // The three rays of a side are cast together; their hits are then read in the order of the rays.
    auto castSide = [&](const std::array<engine::Vec2, 3>& origins, engine::Vec2 direction) {
        for (const engine::Vec2& origin : origins) lastRays_.push_back({origin, direction});
        localRayX = origins.back().x;
        localRayY = origins.back().y;
        // The returned span looks into sideHits_, which the next cast overwrites. Finish reading
        // one side before casting another.
        hero::RaycastAll(origins, direction, limitCheck, mask, sideHits_);
        return std::span<const std::vector<hero::RayHit>>(sideHits_);
    };

    // Ahead, only while there is horizontal input: 0.2 above the feet, mid-body, 0.2 under the head.
    if (delta_X != 0) {
        const auto side = castSide(
            {box.ForwardOrigin(dir, 0), box.ForwardOrigin(dir, 1), box.ForwardOrigin(dir, 2)}, {dir, 0});
        for (const std::vector<hero::RayHit>& hits : side) {
            for (const hero::RayHit& hit : hits) {
                if (hit.object == nullptr) continue;
                // Only a solid "Floor" wall blocks the run.
                if (!isCheckDirectionForward && !hit.trigger && hit.object->layer == layerFloor) {
                    isCheckDirectionForward = true;
                }
                // Listing is independent of blocking: a trigger, or an object on another layer,
                // can be touched without stopping the run. A box met by all three rays is listed
                // once and so gets one call per pass.
                if (takesTouches(hit.object)) AppendUnique(listCheckObjectForwardNew, Handle(hit.object));
            }
        }
    }
    // This stands outside the input check on purpose. When the player lets go beside a box, no
    // rays are cast, the fresh list is empty and the box still in the old list gets its exit call.
    Difference(listCheckObjectForwardNew, listCheckObjectForwardOld, self,
               &ICollisionObject::OnCollisionForwardEnter, &ICollisionObject::OnCollisionForwardStay,
               &ICollisionObject::OnCollisionForwardExit, DamageForward);

    // Above the head: left edge, middle, right edge. Touches count only while rising.
    for (const std::vector<hero::RayHit>& hits :
         castSide({box.UpperOrigin(-1), box.UpperOrigin(0), box.UpperOrigin(1)}, {0, 1})) {
        for (const hero::RayHit& hit : hits) {
            // Anything on the hero's own layer is passed over, otherwise its own colliders could
            // count as a ceiling.
            if (hit.object == nullptr || hit.object->layer == layerPlayer) continue;
            // Unlike the forward flag, any solid object raises this one, whatever its layer and
            // whether or not the hero is rising.
            if (!isCheckDirectionUpper && !hit.trigger) isCheckDirectionUpper = true;
            if (delta_Y > 0 && takesTouches(hit.object))
                AppendUnique(listCheckObjectUpperNew, Handle(hit.object));
        }
    }
    // Once the vertical speed drops to 0 or below, the fresh list stays empty, so an object hit
    // from below gets its exit even if the rays still reach it.
    Difference(listCheckObjectUpperNew, listCheckObjectUpperOld, self,
               &ICollisionObject::OnCollisionUpperEnter, &ICollisionObject::OnCollisionUpperStay,
               &ICollisionObject::OnCollisionUpperExit, DamageUpper);

    // Under the feet, the same three columns. Touches count unless rising.
    for (const std::vector<hero::RayHit>& hits :
         castSide({box.BelowOrigin(-1), box.BelowOrigin(0), box.BelowOrigin(1)}, {0, -1})) {
        for (const hero::RayHit& hit : hits) {
            if (hit.object == nullptr || hit.object->layer == layerPlayer) continue;
            if (!isCheckDirectionBelow && !hit.trigger) isCheckDirectionBelow = true;
            // Standing still has a vertical speed of 0 and counts as a touch. On a jump with speed
            // 6 the platform may still be within ray reach: the flag is then true, yet the
            // platform is not listed and gets its exit.
            if (delta_Y <= 0 && takesTouches(hit.object))
                AppendUnique(listCheckObjectBelowNew, Handle(hit.object));
        }
    }
    Difference(listCheckObjectBelowNew, listCheckObjectBelowOld, self,
               &ICollisionObject::OnCollisionBelowEnter, &ICollisionObject::OnCollisionBelowStay,
               &ICollisionObject::OnCollisionBelowExit, DamageBelow);
}

// Body contacts carry no direction and use their own damage value. Neither the touch lists nor the
// layer rule of PlayerCheck applies here, so an object can get this call as well as a directional
// one.
void PlayerCheckPointManager::OnContactEnter(const engine::Contact& contact) {
    engine::GameObject* other = hero::OtherOf(contact);
    if (other == nullptr) return;
    if (auto* receiver = ComponentOfKind<ICollisionObject>(*other))
        receiver->OnCollisionColliderEnter(&Object(), DamageCollider());
}

void PlayerCheckPointManager::OnContactExit(const engine::Contact& contact) {
    engine::GameObject* other = hero::OtherOf(contact);
    if (other == nullptr) return;
    if (auto* receiver = ComponentOfKind<ICollisionObject>(*other))
        receiver->OnCollisionColliderExit(&Object(), DamageCollider());
}

// Shows the rays where the last pass cast them, not where the hero is now, but with the current
// limitCheck as their length.
void PlayerCheckPointManager::OnDrawGuides() {
    for (const SensingRay& r : lastRays_)
        engine::guides::Line(r.origin, r.origin + r.direction * limitCheck, {0, 1, 0, 1});
}

SILKLINE_COMPONENT(PlayerCheckPointManager) {
    SILKLINE_FIELD(limitCheck);
    SILKLINE_RUNTIME(isCheckDirectionForward);
    SILKLINE_RUNTIME(isCheckDirectionBelow);
    SILKLINE_RUNTIME(isCheckDirectionUpper);
    SILKLINE_RUNTIME(listCheckObjectUpperNew);
    SILKLINE_RUNTIME(listCheckObjectUpperOld);
    SILKLINE_RUNTIME(listCheckObjectForwardNew);
    SILKLINE_RUNTIME(listCheckObjectForwardOld);
    SILKLINE_RUNTIME(listCheckObjectBelowNew);
    SILKLINE_RUNTIME(listCheckObjectBelowOld);
    SILKLINE_RUNTIME(sizeBox);
    SILKLINE_RUNTIME(centerBox);
    SILKLINE_RUNTIME(sizePlayer);
    SILKLINE_RUNTIME(delta_X);
    SILKLINE_RUNTIME(delta_Y);
    SILKLINE_RUNTIME(dir);
    SILKLINE_RUNTIME(localRayX);
    SILKLINE_RUNTIME(localRayY);
    SILKLINE_RUNTIME(localPlayer);
    SILKLINE_RUNTIME(boxCollider);
    SILKLINE_METHOD(UpdatePropertyBoxCollider);
    SILKLINE_METHOD(UpdateSizePlayer);
}

}  // namespace silkline
