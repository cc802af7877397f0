#include "player/EffectItemsMagnet.hpp"

#include "platform/Registry.hpp"
#include "platform/Runtime.hpp"
#include "player/EffectTimer.hpp"
#include "player/PlayerManager.hpp"
#include "player/PlayerProperty.hpp"

namespace silkline {

void EffectItemsMagnet::StartEffectItemsMagnet(float time, float radius) {
    hero::StartEffectTimer(time, timeEffect, timeEffectCurrent);
    listObjEffect.clear();
    GetTransform().SetLocalScale({radius, radius, 0});
}

void EffectItemsMagnet::OnPhysicsStep() {
    BehaviourSample::OnPhysicsStep();
    PlayerManager* pm = PlayerManager::instance.Get();
    if (hero::StepEffectTimer(isEffect, timeEffect, timeEffectCurrent) && pm != nullptr) {
        if (PlayerProperty* property = pm->playerProperty.Get().Get()) property->StopEffectItemsMagnet();
    }
    // Pulled pickups keep coming even in the step the magnet ran out.
    std::erase_if(listObjEffect, [](const auto& h) { return h.IsEmpty(); });
    engine::Transform* hero = pm != nullptr ? pm->PlayerTransform() : nullptr;
    if (hero == nullptr) return;
    const float reach = speedMoveItems * engine::Runtime::Get().time.fixedDeltaTime;
    for (const auto& h : listObjEffect) {
        engine::Transform& tf = h.Get()->transform;
        tf.SetPosition(engine::Vec3::MoveTowards(tf.Position(), hero->Position(), reach));
    }
}

SILKLINE_COMPONENT(EffectItemsMagnet,
                   t.Base<BehaviourSample>()
                       .Field("speedMoveItems", &EffectItemsMagnet::speedMoveItems)
                       .Runtime("listObjEffect", &EffectItemsMagnet::listObjEffect)
                       .Runtime("isEffect", &EffectItemsMagnet::isEffect)
                       .Runtime("timeEffect", &EffectItemsMagnet::timeEffect)
                       .Runtime("timeEffectCurrent", &EffectItemsMagnet::timeEffectCurrent))

}  // namespace silkline
