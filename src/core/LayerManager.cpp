/*
 * Resolves layer names to numbers and masks, either from the values LayerManager stored at
 * creation or by asking the project on the spot. The functions in layers go through LayerOf or
 * MaskOf, which choose between these two sources. Both use the same name lookup and the same mask
 * rule, so callers get the same kind of answer with or without a manager in the scene.
 */
#include "core/LayerManager.hpp"

#include "core/ReadOnlyFields.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/scene/TypeBuilder.hpp"

namespace silkline {

namespace {

// Layer 3 gives mask 8. The range test keeps -1, the number of an unknown name, out of the shift,
// where a negative count would be undefined. The shift is unsigned so that layer 31 can use the
// top bit; its mask is then negative as a signed number, yet still a valid single bit.
std::int32_t MaskOf(std::int32_t layer) {
    return (layer >= 0 && layer < 32) ? static_cast<std::int32_t>(1u << static_cast<unsigned>(layer)) : 0;
}

std::int32_t ProjectLayer(const char* name) {
    return engine::Runtime::Get().project.LayerIndex(name);
}

// The member pointer picks which stored value to read, so one function serves all the layer
// numbers.
std::int32_t LayerOf(const LayerManager::Value LayerManager::*field, const char* name) {
    if (const LayerManager* lm = LayerManager::instance.Get()) return lm->*field;
    return ProjectLayer(name);
}

// Reads a stored mask, not a layer number: the field passed here has to be one of the iLayerMask
// ones, since its value is returned without conversion.
std::int32_t MaskOf(const LayerManager::Value LayerManager::*field, const char* name) {
    if (const LayerManager* lm = LayerManager::instance.Get()) return lm->*field;
    return MaskOf(ProjectLayer(name));
}

}  // namespace

namespace layers {

// Field and name have to denote the same layer in each of these functions. A mismatch would show
// only in a scene without a LayerManager, where the name decides.
std::int32_t Player() {
    return LayerOf(&LayerManager::iLayerPlayer, "Player");
}
std::int32_t Enemy() {
    return LayerOf(&LayerManager::iLayerEnemy, "Enemy");
}
std::int32_t Floor() {
    return LayerOf(&LayerManager::iLayerFloor, "Floor");
}
std::int32_t Items() {
    return LayerOf(&LayerManager::iLayerItems, "Items");
}
std::int32_t Trap() {
    return LayerOf(&LayerManager::iLayerTrap, "Trap");
}
std::int32_t NoCollisionPlayer() {
    return LayerOf(&LayerManager::iLayerNoCollisionPlayer, "NoCollisionPlayer");
}
std::int32_t PlayerUndying() {
    return LayerOf(&LayerManager::iLayerPlayerUndying, "PlayerUndying");
}
std::int32_t MaskPlayer() {
    return MaskOf(&LayerManager::iLayerMaskPlayer, "Player");
}
std::int32_t MaskEnemy() {
    return MaskOf(&LayerManager::iLayerMaskEnemy, "Enemy");
}
std::int32_t MaskFloor() {
    return MaskOf(&LayerManager::iLayerMaskFloor, "Floor");
}
std::int32_t MaskItems() {
    return MaskOf(&LayerManager::iLayerMaskItems, "Items");
}
std::int32_t MaskTrap() {
    return MaskOf(&LayerManager::iLayerMaskTrap, "Trap");
}
std::int32_t MaskNoCollisionPlayer() {
    return MaskOf(&LayerManager::iLayerMaskNoCollisionPlayer, "NoCollisionPlayer");
}
std::int32_t MaskPlayerUndying() {
    return MaskOf(&LayerManager::iLayerMaskPlayerUndying, "PlayerUndying");
}

bool Collide(std::int32_t a, std::int32_t b) {
    return engine::Runtime::Get().project.LayersCollide(a, b);
}

}  // namespace layers

void LayerManager::OnCreate() {
    Singleton<LayerManager>::OnCreate();
    auto set = [](const char* name, Value& number, Value& mask) {
        // One lookup feeds both values, so a number and its mask cannot disagree.
        const std::int32_t n = ProjectLayer(name);
        number = n;
        mask = MaskOf(n);
    };
    set("Player", iLayerPlayer, iLayerMaskPlayer);
    set("Enemy", iLayerEnemy, iLayerMaskEnemy);
    set("Floor", iLayerFloor, iLayerMaskFloor);
    set("Items", iLayerItems, iLayerMaskItems);
    set("Trap", iLayerTrap, iLayerMaskTrap);
    set("NoCollisionPlayer", iLayerNoCollisionPlayer, iLayerMaskNoCollisionPlayer);
    set("PlayerUndying", iLayerPlayerUndying, iLayerMaskPlayerUndying);
}

SILKLINE_COMPONENT(LayerManager) {
    SILKLINE_RUNTIME(iLayerPlayer);
    SILKLINE_RUNTIME(iLayerMaskPlayer);
    SILKLINE_RUNTIME(iLayerEnemy);
    SILKLINE_RUNTIME(iLayerMaskEnemy);
    SILKLINE_RUNTIME(iLayerFloor);
    SILKLINE_RUNTIME(iLayerMaskFloor);
    SILKLINE_RUNTIME(iLayerItems);
    SILKLINE_RUNTIME(iLayerMaskItems);
    SILKLINE_RUNTIME(iLayerTrap);
    SILKLINE_RUNTIME(iLayerMaskTrap);
    SILKLINE_RUNTIME(iLayerNoCollisionPlayer);
    SILKLINE_RUNTIME(iLayerMaskNoCollisionPlayer);
    SILKLINE_RUNTIME(iLayerPlayerUndying);
    SILKLINE_RUNTIME(iLayerMaskPlayerUndying);
}

}  // namespace silkline
