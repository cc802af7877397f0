#pragma once
// The magnet: while it runs, pickups that come into its area are pulled towards the hero.

#include <vector>

#include "core/BehaviourSample.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Handle.hpp"

namespace silkline {

class EffectItemsMagnet final : public BehaviourSample {
public:
    float speedMoveItems = 5;
    std::vector<engine::Handle<engine::GameObject>> listObjEffect;
    bool isEffect = false;
    float timeEffect = 0;
    float timeEffectCurrent = 0;

    // The area grows with the radius: the object is scaled to (radius, radius, 0).
    void StartEffectItemsMagnet(float time, float radius);

    // Coins, energy, health and shields come to the magnet; lives and magnets do not. A pickup
    // that comes answers IItemsAttracted; coins are the ones it lets go outside its area.
    [[nodiscard]] static bool IsAttracted(const engine::GameObject& object);
    [[nodiscard]] static bool IsCoin(const engine::GameObject& object);

protected:
    void OnActivate() override { isEffect = true; }
    void OnDeactivate() override { isEffect = false; }
    void OnPhysicsStep() override;
    void OnOverlapEnter(engine::Collider& other) override;
    void OnOverlapStay(engine::Collider& other) override;
    void OnOverlapExit(engine::Collider& other) override;

private:
    void Pull(engine::GameObject& item) const;
};

}  // namespace silkline
