/*
 * Collects the rocks below tfElementRock at the start and, on activation, passes the call on to
 * each of them and plays one sound.
 */
#include "traps/TrapRockFall.hpp"

#include "platform/scene/TypeBuilder.hpp"
#include "traps/ElementRockFall.hpp"
#include "traps/TrapRules.hpp"

namespace silkline {

void TrapRockFall::OnBegin() {
    TrapManager::OnBegin();
    listElementRockFall.clear();
    if (engine::GameObject* rocks = tfElementRock.Get()) {
        for (ElementRockFall* r : rocks->GetComponentsInChildren<ElementRockFall>())
            listElementRockFall.emplace_back(r);
    }
    if (listElementRockFall.empty())
        traps::ReportLevelData(*this, "has no rocks (ElementRockFall under tfElementRock); nothing falls");
}

void TrapRockFall::ObjectActivited() {
    for (const auto& rock : listElementRockFall) {
        // A rock may be gone by the time the trap fires, so each handle is resolved again here.
        if (ElementRockFall* r = rock.Get()) r->ObjectActivited();
    }
    sound::PlaySFX(aCTrapRockFall);
}

SILKLINE_COMPONENT(TrapRockFall) {
    SILKLINE_FIELD(tfElementRock);
    SILKLINE_FIELD(aCTrapRockFall);
    SILKLINE_RUNTIME(listElementRockFall);
}

}  // namespace silkline
