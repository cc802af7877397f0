/*
 * Casts short rays from marked points on an enemy and keeps each answer in a result that other
 * components can read. At begin the enabled probes that have a start point are gathered into one
 * callable, and each physics step of play runs it. The probes share one helper for the ray and
 * differ in start point, direction and length. The callable is built only at begin, so enabling a
 * probe later has no effect on the casts, while the guides read the flags directly and show the
 * change.
 */
#include "enemies/EnemyCheckPointManager.hpp"

#include <string>

#include "core/ReadOnlyFields.hpp"
#include "enemies/EnemyReport.hpp"
#include "enemies/LayerMaskFields.hpp"
#include "game/GameManager.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/render/Guides.hpp"
#include "platform/scene/TypeBuilder.hpp"

namespace silkline {

void EnemyCheckPointManager::OnBegin() {
    BehaviourSample::OnBegin();
    std::vector<void (EnemyCheckPointManager::*)()> chain;
    // A probe without its start point cannot run: it is left out and the level data is named.
    auto add = [&](bool enabled, const engine::Handle<engine::GameObject>& from, const char* field,
                   void (EnemyCheckPointManager::*probe)()) {
        if (!enabled) return;
        if (from.IsEmpty()) {
            enemies::ReportLevelData(*this, field,
                                     "the probe is enabled but has no start point; it stays off");
            return;
        }
        chain.push_back(probe);
    };
    add(isCheckBelow, tfCheckpointBelow, "tfCheckpointBelow", &EnemyCheckPointManager::CheckBelow);
    add(isCheckForward, tfCheckpointForward, "tfCheckpointForward", &EnemyCheckPointManager::CheckForward);
    add(isCheckUpper, tfCheckpointUpper, "tfCheckpointUpper", &EnemyCheckPointManager::CheckUpper);
    // An empty mask is only reported: the probes stay chained and still run.
    if (!chain.empty() && layerRaycastCollision.value == 0) {
        enemies::ReportLevelData(*this, "layerRaycastCollision", "no layers are set; the probes see nothing");
    }
    if (chain.empty()) {
        delegateFixedUpdate = nullptr;
        return;
    }
    // The closure takes over the list, because the local one ends with this function, and it keeps
    // a raw this. A copy of the callable must therefore not outlive the component.
    delegateFixedUpdate = [this, chain = std::move(chain)] {
        for (auto probe : chain) (this->*probe)();
    };
}

void EnemyCheckPointManager::OnPhysicsStep() {
    // With no probe chained the callable is empty, and calling an empty std::function throws,
    // hence the second test.
    if (GameManager::gameStatus != GameStatus::Playing || !delegateFixedUpdate) return;
    delegateFixedUpdate();
}

// Looks along the world's down axis, however the enemy is turned. From a start point at y 2 with
// the limit 0.05, the ray ends at y 1.95.
void EnemyCheckPointManager::CheckBelow() {
    isCheckDirectionBelow = false;
    isCheckDirectionBelow = Probe(tfCheckpointBelow, {0, -1}, limitCheckBelow);
}

// On an upright enemy this ray is vertical: from (3, 1) with the limit 0.6 it ends at (3, 1.6).
// What makes it look ahead is the place of its start point, not its direction.
void EnemyCheckPointManager::CheckForward() {
    isCheckDirectionForward = false;
    isCheckDirectionForward = Probe(tfCheckpointForward, ForwardAxis(), limitCheckForward);
}

void EnemyCheckPointManager::CheckUpper() {
    isCheckDirectionUpper = false;
    isCheckDirectionUpper = Probe(tfCheckpointUpper, {0, 1}, limitCheckUpper);
}

// False means "nothing hit" as well as "could not look": a start point that has gone since begin,
// or absent physics, gives the same answer as empty space. The below probe then reports what it
// would at a ledge.
bool EnemyCheckPointManager::Probe(const engine::Handle<engine::GameObject>& from, engine::Vec2 direction,
                                   float length) {
    const engine::GameObject* start = from.Get();
    if (start == nullptr || !engine::Physics2D::Installed()) return false;
    const engine::Vec2 origin = start->transform.Position().XY();
    // Triggers on the way (coins, checkpoints, hazards' zones) are not ground or wall.
    return engine::Physics2D::RaycastHitsSolid(origin, direction, length, layerRaycastCollision.value);
}

// An enemy rolled 90 degrees counterclockwise has the up axis (-1, 0), so its forward ray runs
// sideways while the below and upper rays keep to the world's axes.
engine::Vec2 EnemyCheckPointManager::ForwardAxis() const {
    // The enemy's own up axis: mirroring by a negative x scale leaves it, turning the enemy moves
    // the probe point to the other side instead.
    return GetTransform().Up().XY();
}

// Each line repeats the start, direction and length its probe uses, so a change to a probe's ray
// must be made here too.
void EnemyCheckPointManager::OnDrawGuides() {
    auto draw = [](const engine::Handle<engine::GameObject>& from, engine::Vec2 direction, float length,
                   engine::Color color) {
        if (const engine::GameObject* start = from.Get()) {
            const engine::Vec2 origin = start->transform.Position().XY();
            engine::guides::Line(origin, origin + direction * length, color);
        }
    };
    if (isCheckBelow) draw(tfCheckpointBelow, {0, -1}, limitCheckBelow, {1, 1, 0, 1});
    if (isCheckForward) draw(tfCheckpointForward, ForwardAxis(), limitCheckForward, {0, 0.4f, 1, 1});
    if (isCheckUpper) draw(tfCheckpointUpper, {0, 1}, limitCheckUpper, {1, 0, 0, 1});
}

SILKLINE_COMPONENT(EnemyCheckPointManager) {
    SILKLINE_FIELD(isCheckForward);
    SILKLINE_FIELD(isCheckBelow);
    SILKLINE_FIELD(isCheckUpper);
    SILKLINE_FIELD(layerRaycastCollision);
    SILKLINE_FIELD(limitCheckForward);
    SILKLINE_FIELD(limitCheckUpper);
    SILKLINE_FIELD(limitCheckBelow);
    SILKLINE_FIELD(tfCheckpointUpper);
    SILKLINE_FIELD(tfCheckpointBelow);
    SILKLINE_FIELD(tfCheckpointForward);
    SILKLINE_RUNTIME(isCheckDirectionForward);
    SILKLINE_RUNTIME(isCheckDirectionBelow);
    SILKLINE_RUNTIME(isCheckDirectionUpper);
}

}  // namespace silkline
