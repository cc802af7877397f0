#include "traps/Carrying.hpp"

#include "player/PlayerManager.hpp"
#include "traps/TrapRules.hpp"

namespace silkline::traps {

void Carry(engine::GameObject& platform, engine::GameObject* objCollision) {
    if (!IsHeroBody(objCollision)) return;
    objCollision->transform.SetParent(&platform.transform, true);
}

void Release(engine::GameObject& platform, engine::GameObject* objCollision) {
    if (!IsHeroBody(objCollision)) return;
    // Only the platform he still hangs under lets go: stepping from one carrier straight onto
    // another must not undo the second one's hold.
    if (objCollision->Parent() != &platform) return;
    if (PlayerManager* pm = PlayerManager::instance.Get()) pm->SetParent(&objCollision->transform);
}

void ReleaseRider(engine::GameObject& platform) {
    for (const auto& child : platform.Children()) {
        if (child->IsDestroyed() || !IsHeroBody(child.get())) continue;
        if (PlayerManager* pm = PlayerManager::instance.Get()) pm->SetParent(&child->transform);
        return;
    }
}

}  // namespace silkline::traps
