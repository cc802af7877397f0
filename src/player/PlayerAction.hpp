#pragma once
// The hero's motion. A held drag runs left or right, a tap jumps (or lets go of the silk line), a
// quick swipe launches the silk line. Running moves the transform along the way the hero faces;
// the rigid body carries gravity, jumps, knock-backs and springs, and while it still slides
// sideways the running input only brakes it. Every hit on the hero comes through ObjectDamage,
// where a running shield may cancel it first.

#include "core/BehaviourSample.hpp"
#include "core/IObjectDamage.hpp"
#include "game/Sound.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/base/Math.hpp"
#include "platform/object/Event.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Handle.hpp"
#include "platform/physics/RigidBody.hpp"

namespace silkline {

class PlayerProperty;
class PlayerCheckPointManager;

class PlayerAction final : public BehaviourSample, public IObjectDamage {
public:
    // Subscribers may change the dealer and the damage; the value after all of them is applied.
    using PlayerUndergoDamage = engine::Event<engine::GameObject*&, float&>;

    engine::Handle<engine::GameObject> tfPointAttackUp;
    engine::Handle<engine::GameObject> tfPointAttackDown;
    SoundClipRef aCPlayerIdle;
    SoundClipRef aCPlayerWalk;
    SoundClipRef aCPlayerRun;
    SoundClipRef aCPlayerJump;
    SoundClipRef aCPlayerShootSilkSprider;
    engine::Handle<PlayerProperty> playerProperty;
    engine::Handle<PlayerCheckPointManager> playerCheckPointManager;
    // Horizontal input in [-1, 1]; 0 is none.
    float velocityX = 0;
    // 0 while standing on something, 1 in the air: a value for the animator, not a speed.
    float velocityY = 0;
    static inline PlayerUndergoDamage eventPlayerUndergoDamage;
    engine::Handle<engine::RigidBody> rig;
    engine::Handle<engine::Animator> animator;
    // The parameters fed every frame, found by place after the first set.
    engine::AnimatorParam paramSpiderSilkOn{"isSpiderSilk"};
    engine::AnimatorParam paramAction{"isAction"};
    engine::AnimatorParam paramSpiderSilk{"spiderSilk"};
    engine::AnimatorParam paramVelocityX{"velocityX"};
    engine::AnimatorParam paramVelocityY{"velocityY"};

    // A drag this many canvas pixels long is full speed.
    static constexpr float kFullSpeedDrag = 500.0f;
    // How fast running input brakes a sideways slide, on the ground and in the air.
    static constexpr float kBrakeGround = 5.0f;
    static constexpr float kBrakeAir = 10.0f;

    void ResetPlayer();
    // Clears the body's velocity and pushes it once (springs, bouncing enemies).
    void AddForce(engine::Vec2 force);
    void ObjectDamage(engine::GameObject* objDamage, float damage, engine::Vec2 directionAttack,
                      float forceAction) override;

    void EventAnimationShootSpiderSilkUp();
    void EventAnimationShootSpiderSilkDown();
    void EventAnimationHangSpiderSilkUp();
    void EventAnimationHangSpiderSilkDown();
    void EventAnimationSoundIdle();
    void EventAnimationSoundWalk();
    void EventAnimationSoundRun();
    void EventAnimationSoundJump();
    void EventAnimationSoundShootSilkSpider();

    // The gestures, as the touch surface delivers them (public so scripted runs and tests can
    // drive the hero without a finger).
    void ControlPlayer_eventButonEventTap();
    void ControlPlayer_eventButtonEventMove(engine::Vec2 direction);
    void ControlPlayer_eventButtonEventLaunchSpiderSilk(engine::Vec2 direction);

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnRemoved() override;

private:
    void GameStatePlaying_enterState();
    void GameStatePlaying_exitState();
    void FaceRight();
    void FaceLeft();
    // The force acts for one physics step: a velocity change of force x step / mass.
    void PushOnce(engine::Vec2 force);
    [[nodiscard]] bool Grounded() const;
};

}  // namespace silkline
