#include "core/LayerManager.hpp"

#include "core/ReadOnlyFields.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/scene/TypeBuilder.hpp"

namespace silkline {

void LayerManager::OnCreate() {
    Singleton<LayerManager>::OnCreate();
    const auto& project = engine::Runtime::Get().project;
    auto set = [&](const char* name, Value& number, Value& mask) {
        const int n = project.LayerIndex(name);
        number = n;
        mask = (n >= 0 && n < 32) ? static_cast<std::int32_t>(1u << static_cast<unsigned>(n)) : 0;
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
