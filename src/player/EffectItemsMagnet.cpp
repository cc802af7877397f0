#include "player/EffectItemsMagnet.hpp"

#include <initializer_list>
#include <string_view>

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
    listObjEffect.clear();
    GetTransform().SetLocalScale({radius, radius, 0});
}

namespace {

bool HasKind(const engine::GameObject& object, std::initializer_list<std::string_view> kinds) {
    for (const auto& c : object.Components()) {
        if (c->IsDestroyed()) continue;
        const std::string_view name = c->TypeName();
        for (std::string_view k : kinds) {
            if (name == k) return true;
        }
    }
    return false;
}

}  // namespace

bool EffectItemsMagnet::IsAttracted(const engine::GameObject& object) {
    return HasKind(object, {"ItemsCoin", "ItemsEnergy", "ItemsRecoverHp", "ItemsShield"});
}

bool EffectItemsMagnet::IsCoin(const engine::GameObject& object) {
    return HasKind(object, {"ItemsCoin"});
}

void EffectItemsMagnet::Pull(engine::GameObject& item) const {
    PlayerManager* pm = PlayerManager::instance.Get();
    engine::Transform* hero = pm != nullptr ? pm->PlayerTransform() : nullptr;
    if (hero == nullptr) return;
    const float reach = speedMoveItems * engine::Runtime::Get().time.fixedDeltaTime;
    item.transform.SetPosition(engine::Vec3::MoveTowards(item.transform.Position(), hero->Position(), reach));
}

void EffectItemsMagnet::OnOverlapEnter(engine::Collider& other) {
    if (GameManager::gameStatus != GameStatus::Playing) return;
    engine::GameObject* item = hero::ObjectOf(other);
    if (item != nullptr && IsAttracted(*item))
        AppendUnique(listObjEffect, engine::Handle<engine::GameObject>(item));
}

void EffectItemsMagnet::OnOverlapStay(engine::Collider& other) {
    if (GameManager::gameStatus != GameStatus::Playing) return;
    engine::GameObject* item = hero::ObjectOf(other);
    if (item != nullptr && IsAttracted(*item)) Pull(*item);
}

void EffectItemsMagnet::OnOverlapExit(engine::Collider& other) {
    engine::GameObject* item = hero::ObjectOf(other);
    // Only coins let go when they leave the area; the rest keep coming.
    if (item == nullptr || !IsCoin(*item)) return;
    std::erase_if(listObjEffect, [item](const auto& h) { return h.Get() == item; });
}

void EffectItemsMagnet::OnPhysicsStep() {
    BehaviourSample::OnPhysicsStep();
    PlayerManager* pm = PlayerManager::instance.Get();
    if (hero::StepEffectTimer(isEffect, timeEffect, timeEffectCurrent) && pm != nullptr) {
        if (PlayerProperty* property = pm->playerProperty.Get().Get()) property->StopEffectItemsMagnet();
    }
    // Pulled pickups keep coming even in the step the magnet ran out; the level stands still
    // outside play.
    std::erase_if(listObjEffect, [](const auto& h) { return h.IsEmpty(); });
    if (GameManager::gameStatus != GameStatus::Playing) return;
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
