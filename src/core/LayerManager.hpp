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

// The layer numbers and masks as every rule reads them: from the level's LayerManager, else (a
// scene without one) straight from the project's layer list, with the same -1 and 0 for a name
// the project lacks.
//
//   if (other.layer == layers::Enemy()) ...
namespace layers {

[[nodiscard]] std::int32_t Player();
[[nodiscard]] std::int32_t Enemy();
[[nodiscard]] std::int32_t Floor();
[[nodiscard]] std::int32_t Items();
[[nodiscard]] std::int32_t Trap();
[[nodiscard]] std::int32_t NoCollisionPlayer();
[[nodiscard]] std::int32_t PlayerUndying();
[[nodiscard]] std::int32_t MaskPlayer();
[[nodiscard]] std::int32_t MaskEnemy();
[[nodiscard]] std::int32_t MaskFloor();
[[nodiscard]] std::int32_t MaskItems();
[[nodiscard]] std::int32_t MaskTrap();
[[nodiscard]] std::int32_t MaskNoCollisionPlayer();
[[nodiscard]] std::int32_t MaskPlayerUndying();
// Whether the project's physics settings let the two layers collide.
[[nodiscard]] bool Collide(std::int32_t a, std::int32_t b);

}  // namespace layers
}  // namespace silkline
