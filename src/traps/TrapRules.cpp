/*
 * Gives the traps common answers to whether play is on, whose body they touched and which way to
 * push, and passes their hits to the hero. A contact handler filters with IsHeroBody or
 * IsPlayerLayer, picks a direction and finishes with Hurt. Nothing is stored here; each call reads
 * the current state.
 */
#include "traps/TrapRules.hpp"

#include <string>

#include "core/IObjectDamage.hpp"
#include "game/GameManager.hpp"
#include "platform/base/Log.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/object/SceneManager.hpp"
#include "player/PlayerManager.hpp"

namespace silkline::traps {

bool Playing() {
    return GameManager::gameStatus == GameStatus::Playing;
}

float StepLength() {
    return engine::Runtime::Get().time.fixedDeltaTime;
}

bool IsHeroBody(const engine::GameObject* obj) {
    return PlayerManager::CheckBodyPartPlayerCollision(obj) == BodyParts::Character;
}

bool IsPlayerLayer(const engine::GameObject* obj) {
    // Every part but Null counts, which makes this wider than IsHeroBody.
    return PlayerManager::CheckBodyPartPlayerCollision(obj) != BodyParts::Null;
}

engine::Vec2 SidePushLeftOnTie(const engine::GameObject& trap, const engine::GameObject& hero) {
    // Trap at x 4 and hero at 6 gives {1, 0}; equal x fails the test and pushes left.
    return Position2D(trap).x < Position2D(hero).x ? engine::Vec2{1, 0} : engine::Vec2{-1, 0};
}

engine::Vec2 SidePushRightOnTie(const engine::GameObject& trap, const engine::GameObject& hero) {
    // Differs from the function above only at equal x, where it pushes right.
    return Position2D(trap).x > Position2D(hero).x ? engine::Vec2{-1, 0} : engine::Vec2{1, 0};
}

engine::Vec2 AwayFromCentre(const engine::GameObject& trap, const engine::GameObject& hero) {
    // A hero exactly on the centre has no way out; he is not pushed rather than pushed by NaN.
    return (Position2D(hero) - Position2D(trap)).Normalized();
}

engine::Vec2 TowardsCentre(const engine::GameObject& trap, const engine::GameObject& hero) {
    // Trap at (4, 5) and hero at (1, 1): the difference (3, 4) becomes (0.6, 0.8), so distance
    // does not change the strength of the push.
    return (Position2D(trap) - Position2D(hero)).Normalized();
}

bool Hurt(engine::GameObject& hero, engine::GameObject& trap, float damage, engine::Vec2 direction,
          float force) {
    auto* receiver = hero.GetComponent<IObjectDamage>();
    if (receiver == nullptr) return false;
    receiver->ObjectDamage(&trap, damage, direction, force);
    // True means the hit was delivered, whatever the receiver makes of it.
    return true;
}

engine::Vec2 Position2D(const engine::GameObject& obj) {
    const engine::Vec3 p = obj.transform.Position();
    return {p.x, p.y};
}

void SetPosition2D(engine::GameObject& obj, engine::Vec2 at) {
    obj.transform.SetPosition({at.x, at.y, 0});
}

void ReportLevelData(const engine::Component& c, std::string_view message) {
    std::string line = "scene \"" + engine::Runtime::Get().scenes().ActiveSceneName() +
                       "\": " + c.Object().Path() + ":" + std::string(c.TypeName()) + ": " +
                       std::string(message);
    engine::LogError(line);
}

}  // namespace silkline::traps
