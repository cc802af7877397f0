/*
 * Draws attracted pickups to the hero while a countdown runs. Pickups that enter during play are
 * remembered in listObjEffect, and each physics step of play moves the remembered ones, so they go
 * on coming after they leave the area; coins are taken off the list on exit. Overlap callbacks
 * also pull whatever is still inside. At the end of the time PlayerProperty is asked to stop the
 * effect.
 */
#include "player/EffectItemsMagnet.hpp"

#include "core/IItemsAttracted.hpp"
#include "game/GameManager.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "player/EffectTimer.hpp"
#include "player/HeroPhysics.hpp"
#include "player/PlayerManager.hpp"
#include "player/PlayerProperty.hpp"
#include "player/TouchLists.hpp"

namespace silkline {

void EffectItemsMagnet::StartEffectItemsMagnet(float time, float radius) {
    hero::StartEffectTimer(time, timeEffect, timeEffectCurrent);
    hero::ShowEffectTimeLeft(Object(), timeEffect, timeEffectCurrent);
    // A restart forgets the pickups of the earlier run: those now outside the area stop coming
    // until they enter it again.
    listObjEffect.clear();
    GetTransform().SetLocalScale({radius, radius, 0});
}

namespace {

// Returns the first live component that implements IItemsAttracted, or null. The cast is dynamic
// because the components are held by their base type, and destroyed ones still in the list are
// passed over.
const IItemsAttracted* AttractedOf(const engine::GameObject& object) {
    for (const auto& c : object.Components()) {
        if (c->IsDestroyed()) continue;
        if (const auto* item = dynamic_cast<const IItemsAttracted*>(c.get())) return item;
    }
    return nullptr;
}

}  // namespace

bool EffectItemsMagnet::IsAttracted(const engine::GameObject& object) {
    return AttractedOf(object) != nullptr;
}

bool EffectItemsMagnet::IsCoin(const engine::GameObject& object) {
    const IItemsAttracted* item = AttractedOf(object);
    return item != nullptr && item->IsReleasedOutsideMagnet();
}

void EffectItemsMagnet::Pull(engine::GameObject& item) const {
    PlayerManager* pm = PlayerManager::instance.Get();
    engine::Transform* hero = pm != nullptr ? pm->PlayerTransform() : nullptr;
    if (hero == nullptr) return;
    // The distance for one step: speed 5 and a step of 0.02 s give 0.1 units.
    const float reach = speedMoveItems * engine::Runtime::Get().time.fixedDeltaTime;
    item.transform.SetPosition(engine::Vec3::MoveTowards(item.transform.Position(), hero->Position(), reach));
}

void EffectItemsMagnet::OnOverlapEnter(engine::Collider& other) {
    if (GameManager::gameStatus != GameStatus::Playing) return;
    engine::GameObject* item = hero::ObjectOf(other);
    // One entry per pickup; a second one would make the loop in OnPhysicsStep pull it twice.
    if (item != nullptr && IsAttracted(*item))
        AppendUnique(listObjEffect, engine::Handle<engine::GameObject>(item));
}

// Also serves pickups that are inside but not on the list, such as those that entered outside play
// or were there when a restart cleared it.
void EffectItemsMagnet::OnOverlapStay(engine::Collider& other) {
    if (GameManager::gameStatus != GameStatus::Playing) return;
    engine::GameObject* item = hero::ObjectOf(other);
    if (item != nullptr && IsAttracted(*item)) Pull(*item);
}

// There is no check of the game status here, unlike in the other two callbacks, so a coin that
// leaves outside play is still dropped and is not pulled after play resumes.
void EffectItemsMagnet::OnOverlapExit(engine::Collider& other) {
    engine::GameObject* item = hero::ObjectOf(other);
    // Only coins let go when they leave the area; the rest keep coming.
    if (item == nullptr || !IsCoin(*item)) return;
    std::erase_if(listObjEffect, [item](const auto& h) { return h.Get() == item; });
}

void EffectItemsMagnet::OnPhysicsStep() {
    BehaviourSample::OnPhysicsStep();
    PlayerManager* pm = PlayerManager::instance.Get();
    if (hero::StepEffectTimer(isEffect, timeEffect, timeEffectCurrent)) {
        if (PlayerProperty* property = pm != nullptr ? pm->playerProperty.Get().Get() : nullptr)
            property->StopEffectItemsMagnet();
    } else if (isEffect) {
        hero::ShowEffectTimeLeft(Object(), timeEffect, timeEffectCurrent);
    }
    // Pulled pickups keep coming even in the step the magnet ran out; the level stands still
    // outside play.
    std::erase_if(listObjEffect, [](const auto& h) { return h.IsEmpty(); });
    if (GameManager::gameStatus != GameStatus::Playing) return;
    // The handles are dereferenced unchecked, which relies on the empty ones having been erased
    // just above; keep that step ahead of this loop.
    for (const auto& h : listObjEffect) Pull(*h.Get());
}

SILKLINE_COMPONENT(EffectItemsMagnet) {
    SILKLINE_FIELD(speedMoveItems);
    SILKLINE_RUNTIME(listObjEffect);
    SILKLINE_RUNTIME(isEffect);
    SILKLINE_RUNTIME(timeEffect);
    SILKLINE_RUNTIME(timeEffectCurrent);
}

}  // namespace silkline
