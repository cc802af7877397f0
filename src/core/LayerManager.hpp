#pragma once
// Turns the game's seven layer names into layer numbers and single-bit masks once, at creation, so
// every rule compares layers by number. A name the project does not have gives -1 and mask 0 (a
// ray cast with mask 0 hits nothing).

#include <cstdint>

#include "core/ReadOnly.hpp"
#include "core/Singleton.hpp"

namespace silkline {

class LayerManager final : public Singleton<LayerManager> {
public:
    using Value = ReadOnly<std::int32_t, LayerManager>;

    Value iLayerPlayer;
    Value iLayerMaskPlayer;
    Value iLayerEnemy;
    Value iLayerMaskEnemy;
    Value iLayerFloor;
    Value iLayerMaskFloor;
    Value iLayerItems;
    Value iLayerMaskItems;
    Value iLayerTrap;
    Value iLayerMaskTrap;
    Value iLayerNoCollisionPlayer;
    Value iLayerMaskNoCollisionPlayer;
    Value iLayerPlayerUndying;
    Value iLayerMaskPlayerUndying;

protected:
    void OnCreate() override;
};

}  // namespace silkline
