#pragma once
// The one place through which the rest of the game reaches its hero: the hero's state, its
// character object with the attributes and motion components, and the silk line. Whatever touches
// something asks CheckBodyPartPlayerCollision whether it was the hero's body, its silk tip, or
// neither. The hero tells the level it died through eventPlayerDie.
//
//   auto* pm = PlayerManager::instance.Get();
//   if (PlayerManager::CheckBodyPartPlayerCollision(&other.Object()) == BodyParts::Character) ...
//   engine::Vec3 at = pm->tfPlayer.Get()->transform.Position();
//   PlayerManager::eventPlayerDie.Subscribe(this, [this] { PlayerDie(); });

#include <cstdint>

#include "core/ReadOnly.hpp"
#include "core/Singleton.hpp"
#include "platform/object/Event.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Handle.hpp"

namespace silkline {

// The numbers are compared and stored by other parts of the game.
enum class PlayerState : std::int32_t {
    Idle = 0,         // on the ground, no horizontal input
    Run = 1,          // on the ground with horizontal input
    Jump = 2,         // in the air without horizontal input; also right after the silk line ends
    JumpRun = 3,      // in the air with horizontal input
    HangSilk = 4,     // the silk line is out: tip flying or pulling the hero
    LoseControl = 5,  // held by an enemy: input neither moves, turns nor jumps the hero
    Died = 6,         // nothing reacts to the hero until the next reset
};

enum class BodyParts : std::int32_t {
    Null = 0,         // not the hero
    Character = 1,    // the hero's body
    SpriderSilk = 2,  // the silk tip, or anything else of the hero's that is not its body
};

class PlayerProperty;
class PlayerAction;
class SpiderSilk;

class PlayerManager final : public Singleton<PlayerManager> {
public:
    // Raised when the hero's health runs out, before it takes the dead state; the level
    // controller takes a life from it.
    static inline engine::Event<> eventPlayerDie;

    PlayerState playerState = PlayerState::Idle;
    engine::Handle<engine::GameObject> objCharacter;
    // Filled by UpdateAttributePlayer; the character object stands for its transform.
    ReadOnly<engine::Handle<engine::GameObject>, PlayerManager> tfPlayer;
    ReadOnly<engine::Handle<PlayerProperty>, PlayerManager> playerProperty;
    ReadOnly<engine::Handle<PlayerAction>, PlayerManager> playerAction;
    engine::Handle<SpiderSilk> spiderSilk;

    // Takes the transform, attributes and motion of the given character object.
    void UpdateAttributePlayer(engine::GameObject* objPlayerSelection);
    // Hangs the character back under the hero rig (moving platforms hand it back this way), keeping
    // where it stands in the world.
    void SetParent(engine::Transform* tf);
    // A new life: full health, still, standing state, silk line put away.
    void PlayReset();
    // The hero's body (layer "Player", tag "Character"), its silk tip (any other object on the
    // "Player" layer) or not the hero at all.
    static BodyParts CheckBodyPartPlayerCollision(const engine::GameObject* objCheck);
    // An enemy holds the hero: it stops, its silk line goes, and input no longer moves it.
    void PlayerLoseControl();
    void PlayerEndLoseControl();

    // The character's transform, or nullptr when the rig has none.
    [[nodiscard]] engine::Transform* PlayerTransform() const;

protected:
    void OnCreate() override;
};

}  // namespace silkline
