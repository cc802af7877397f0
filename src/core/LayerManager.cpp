#include "core/LayerManager.hpp"

#include "platform/scene/Registry.hpp"
#include "platform/object/Runtime.hpp"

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

SILKLINE_COMPONENT(LayerManager, t.Base<BehaviourSample>()
                                     .Runtime("iLayerPlayer", &LayerManager::iLayerPlayer)
                                     .Runtime("iLayerMaskPlayer", &LayerManager::iLayerMaskPlayer)
                                     .Runtime("iLayerEnemy", &LayerManager::iLayerEnemy)
                                     .Runtime("iLayerMaskEnemy", &LayerManager::iLayerMaskEnemy)
                                     .Runtime("iLayerFloor", &LayerManager::iLayerFloor)
                                     .Runtime("iLayerMaskFloor", &LayerManager::iLayerMaskFloor)
                                     .Runtime("iLayerItems", &LayerManager::iLayerItems)
                                     .Runtime("iLayerMaskItems", &LayerManager::iLayerMaskItems)
                                     .Runtime("iLayerTrap", &LayerManager::iLayerTrap)
                                     .Runtime("iLayerMaskTrap", &LayerManager::iLayerMaskTrap)
                                     .Runtime("iLayerNoCollisionPlayer", &LayerManager::iLayerNoCollisionPlayer)
                                     .Runtime("iLayerMaskNoCollisionPlayer", &LayerManager::iLayerMaskNoCollisionPlayer)
                                     .Runtime("iLayerPlayerUndying", &LayerManager::iLayerPlayerUndying)
                                     .Runtime("iLayerMaskPlayerUndying", &LayerManager::iLayerMaskPlayerUndying))

}  // namespace silkline
