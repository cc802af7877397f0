#pragma once
// What every trap shares: the play gate, the step length, who counts as the hero, the ways a trap
// pushes the hero when it hurts him, and how a trap tells the designer its level data is wrong.

#include <string>
#include <string_view>

#include "platform/base/Math.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Transform.hpp"

namespace engine {
class Component;
}

namespace silkline::traps {

// Traps move, count and strike only while the level is being played.
[[nodiscard]] bool Playing();
[[nodiscard]] float StepLength();

// The hero's body (not his silk tip).
[[nodiscard]] bool IsHeroBody(const engine::GameObject* obj);
// Anything of the hero's on the "Player" layer: his body or his silk line.
[[nodiscard]] bool IsPlayerLayer(const engine::GameObject* obj);

// The directions a trap pushes the hero along when it hurts him.
[[nodiscard]] engine::Vec2 SidePushLeftOnTie(const engine::GameObject& trap, const engine::GameObject& hero);
[[nodiscard]] engine::Vec2 SidePushRightOnTie(const engine::GameObject& trap, const engine::GameObject& hero);
[[nodiscard]] engine::Vec2 AwayFromCentre(const engine::GameObject& trap, const engine::GameObject& hero);
[[nodiscard]] engine::Vec2 TowardsCentre(const engine::GameObject& trap, const engine::GameObject& hero);

// Hands the hit to the damage receiver on the hero's object; false when it has none.
bool Hurt(engine::GameObject& hero, engine::GameObject& trap, float damage, engine::Vec2 direction,
          float force);

// The 2D position of an object, and a write of one that keeps depth 0.
[[nodiscard]] engine::Vec2 Position2D(const engine::GameObject& obj);
void SetPosition2D(engine::GameObject& obj, engine::Vec2 at);

// One error line naming the scene, the object, the component and what is wrong with its data:
// scene "Level 3": /Level/Traps/Lift:TrapMoveVertical: tfLimitUp is not set; ...
void ReportLevelData(const engine::Component& c, std::string_view message);

}  // namespace silkline::traps
