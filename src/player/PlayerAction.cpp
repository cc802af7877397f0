/*
 * Drives the hero from touch gestures through a PlayerState kept in PlayerManager. The gesture
 * handlers set the state and velocityX and give pushes; OnPhysicsStep refreshes the sensing and
 * moves or brakes the body; OnFrame settles the state from ground contact and input; OnLateFrame
 * hands the result to the animator. velocityX is the drag's strength from -1 to 1 and velocityY a
 * flag for being in the air, so neither is the body's speed. The event subscriptions capture this
 * object and must be removed with it.
 */
#include "player/PlayerAction.hpp"

#include <cmath>
#include <cstring>

#include "core/Hud.hpp"
#include "game/GameManager.hpp"
#include "game/GameStates.hpp"
#include "platform/object/ClassState.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "player/ControlPlayer.hpp"
#include "player/HeroPhysics.hpp"
#include "player/PlayerCheckPointManager.hpp"
#include "player/PlayerManager.hpp"
#include "player/PlayerProperty.hpp"
#include "player/SpiderSilk.hpp"

namespace silkline {

namespace {

// Whoever changed the damage the hero takes in an earlier run has no say in this one.
[[maybe_unused]] const bool kDamageHookClearedWithRuntime =
    engine::ClassState::OnRuntimeCreated([] { PlayerAction::eventPlayerUndergoDamage.Clear(); });

PlayerManager* Hub() {
    return PlayerManager::instance.Get();
}

// The run and the drag turn the hero to his side every frame, mostly the side he already faces.
// When his angles and rotation already read, to the bit, what the turn would write, writing them
// again would only work out the same rotation and let go of the kept world forms of his whole
// rig. Compared as bits so that a -0 is never taken for the 0 a turn would write.
template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// A side to face: the angles a turn writes, folded as the transform keeps them, and their rotation.
struct Facing {
    engine::Vec3 degrees;
    engine::Vec3 folded;
    engine::Quat rotation;
    explicit Facing(engine::Vec3 d)
        : degrees(d), folded(engine::NormalizeAngles(d)), rotation(engine::Quat::Euler(d)) {}
};

void Face(engine::Transform& tf, const Facing& side) {
    // The shortcut needs a hero without a parent: under one, the local angles compared here need
    // not be the angles the turn sets.
    if (tf.Parent() == nullptr && SameBits(tf.LocalEulerAngles(), side.folded) &&
        SameBits(tf.LocalRotation(), side.rotation))
        return;
    tf.SetEulerAngles(side.degrees);
}

// Without a PlayerManager the state reads Idle and SetState drops what it is given, so code that
// sets a state and reads it back must not count on the change.
PlayerState State() {
    PlayerManager* pm = Hub();
    return pm != nullptr ? pm->playerState : PlayerState::Idle;
}

void SetState(PlayerState s) {
    if (PlayerManager* pm = Hub()) pm->playerState = s;
}

float StepLength() {
    return engine::Runtime::Get().time.fixedDeltaTime;
}

// SpiderSilk ends the hang itself when there is one. Without it the state goes straight to Jump,
// so that he is not left hanging.
void EndSilk() {
    PlayerManager* pm = Hub();
    if (pm == nullptr) return;
    if (SpiderSilk* silk = pm->spiderSilk.Get()) {
        silk->EndEventShootSpriderSilk();
    } else {
        pm->playerState = PlayerState::Jump;
    }
}

}  // namespace

// Any of these can come back empty; the code below checks each handle it uses.
void PlayerAction::OnCreate() {
    BehaviourSample::OnCreate();
    animator = Object().GetComponent<engine::Animator>();
    rig = Object().GetComponent<engine::RigidBody>();
    playerProperty = Object().GetComponent<PlayerProperty>();
    playerCheckPointManager = Object().GetComponent<PlayerCheckPointManager>();
}

void PlayerAction::OnBegin() {
    BehaviourSample::OnBegin();
    // The gesture events outlive scenes: drop whatever an earlier level left subscribed, and let
    // the level's touch surface forget a finger it still followed.
    hud::ResetControlPlayer();
    // Clear drops the listeners of every owner, so these calls must come before the subscriptions
    // below, and anything that subscribed to these gestures earlier is dropped too.
    ControlPlayer::eventButonEventTap.Clear();
    ControlPlayer::eventButtonEventMove.Clear();
    ControlPlayer::eventButtonEventLaunchSpiderSilk.Clear();
    ControlPlayer::eventButtonEventMove.Subscribe(
        this, [this](engine::Vec2 d) { ControlPlayer_eventButtonEventMove(d); });
    ControlPlayer::eventButonEventTap.Subscribe(this, [this] { ControlPlayer_eventButonEventTap(); });
    ControlPlayer::eventButtonEventLaunchSpiderSilk.Subscribe(
        this, [this](engine::Vec2 d) { ControlPlayer_eventButtonEventLaunchSpiderSilk(d); });
    // These two events are not cleared first, so other listeners stay; OnRemoved takes out this
    // object's entries alone.
    GameStatePlaying::enterState.Subscribe(this, [this] { GameStatePlaying_enterState(); });
    GameStatePlaying::exitState.Subscribe(this, [this] { GameStatePlaying_exitState(); });
}

void PlayerAction::OnRemoved() {
    ControlPlayer::eventButtonEventMove.UnsubscribeAll(this);
    ControlPlayer::eventButonEventTap.UnsubscribeAll(this);
    ControlPlayer::eventButtonEventLaunchSpiderSilk.UnsubscribeAll(this);
    GameStatePlaying::enterState.UnsubscribeAll(this);
    GameStatePlaying::exitState.UnsubscribeAll(this);
}

void PlayerAction::GameStatePlaying_enterState() {
    if (!hero::HasBody(Object())) return;
    hero::SetBodyKinematic(Object(), false);
    // Drag input from before the break is forgotten, so he does not run on until a new drag
    // arrives.
    velocityX = 0;
    velocityY = 0;
}

void PlayerAction::GameStatePlaying_exitState() {
    if (!hero::HasBody(Object())) return;
    // The hero freezes where it is, in the air too, until play resumes.
    hero::SetBodyKinematic(Object(), true);
    // The speed is not saved for later: a jump broken off here resumes from rest, and he falls.
    hero::SetBodyVelocity(Object(), {0, 0});
}

// Stops the input and the body but leaves the PlayerState as it is.
void PlayerAction::ResetPlayer() {
    velocityX = 0;
    velocityY = 0;
    hero::SetBodyVelocity(Object(), {0, 0});
}

// Adds to the velocity he already has: a force of 300 for a step of 0.02 s on a mass of 1 adds 6
// units per second.
void PlayerAction::PushOnce(engine::Vec2 force) {
    hero::AddBodyForce(Object(), force);
}

// Clearing the velocity first makes the result depend on the force alone, not on how he was
// moving. A dead hero is not pushed.
void PlayerAction::AddForce(engine::Vec2 force) {
    if (State() == PlayerState::Died) return;
    hero::SetBodyVelocity(Object(), {0, 0});
    PushOnce(force);
}

// Without a sensing component he counts as airborne, so a tap never makes him jump.
bool PlayerAction::Grounded() const {
    const PlayerCheckPointManager* sensing = playerCheckPointManager.Get();
    return sensing != nullptr && sensing->isCheckDirectionBelow;
}

void PlayerAction::FaceRight() {
    static const Facing kRight({0, 0, 0});
    Face(GetTransform(), kRight);
}
void PlayerAction::FaceLeft() {
    static const Facing kLeft({0, 180, 0});
    Face(GetTransform(), kLeft);
}

void PlayerAction::ControlPlayer_eventButtonEventMove(engine::Vec2 direction) {
    if (GameManager::gameStatus != GameStatus::Playing) return;
    const PlayerState s = State();
    if (s == PlayerState::Died || s == PlayerState::HangSilk) return;
    // A drag of half kFullSpeedDrag gives 0.5, and anything longer than the full drag is held at 1
    // or -1.
    velocityX = engine::mathf::Clamp(direction.x / kFullSpeedDrag, -1, 1);
    if (Grounded()) {
        if (s == PlayerState::Idle) SetState(PlayerState::Run);
    } else if (s == PlayerState::Jump) {
        SetState(PlayerState::JumpRun);
    }
    // Read again because the lines above may just have changed it. He turns only in the two
    // running states, and a drag of exactly zero keeps his side.
    const PlayerState now = State();
    if (now == PlayerState::Run || now == PlayerState::JumpRun) {
        if (velocityX > 0)
            FaceRight();
        else if (velocityX < 0)
            FaceLeft();
    }
}

void PlayerAction::ControlPlayer_eventButonEventTap() {
    if (GameManager::gameStatus != GameStatus::Playing) return;
    const PlayerState s = State();
    // While he hangs, a tap lets go of the line and does nothing more; a jump takes another tap.
    if (s == PlayerState::HangSilk) {
        EndSilk();
        return;
    }
    // No jump in the air.
    if (!Grounded() || (s != PlayerState::Idle && s != PlayerState::Run)) return;
    // The state changes before the push. If the sensing still reports ground just after take-off,
    // a second tap is refused because the state is no longer Idle or Run.
    SetState(PlayerState::Jump);
    // PushOnce and not AddForce, so that the speed he already has is kept in the jump.
    if (PlayerProperty* p = playerProperty.Get()) PushOnce(p->ForceJumpCurrent());
    EventAnimationSoundJump();
}

void PlayerAction::ControlPlayer_eventButtonEventLaunchSpiderSilk(engine::Vec2 direction) {
    const PlayerState s = State();
    // Run is not among the allowed states, so a running hero has to stop or leave the ground
    // before he can launch.
    if (s != PlayerState::Idle && s != PlayerState::Jump && s != PlayerState::JumpRun) return;
    PlayerManager* pm = Hub();
    SpiderSilk* silk = pm != nullptr ? pm->spiderSilk.Get() : nullptr;
    // Without a silk line in the rig the hero would hang for ever; nothing is launched.
    if (silk == nullptr || direction.SqrLength() == 0) return;
    if (direction.x > 0)
        FaceRight();
    else if (direction.x < 0)
        FaceLeft();
    // Set before the shot, so a state that ShootSpiderSilk may set is not overwritten here.
    SetState(PlayerState::HangSilk);
    hero::SetBodyVelocity(Object(), {0, 0});
    engine::GameObject* point = tfPointAttackUp.Get();
    // Normalized has a direction to work with because a zero vector was turned away above. Without
    // an attack point the line starts from the hero's own object.
    silk->ShootSpiderSilk(direction.Normalized(), point != nullptr ? point : &Object());
    EventAnimationSoundShootSilkSpider();
}

void PlayerAction::OnPhysicsStep() {
    if (GameManager::gameStatus != GameStatus::Playing) return;
    PlayerCheckPointManager* sensing = playerCheckPointManager.Get();
    // Sensing gets the drag for x but the body's real speed for y, and it runs before the forward
    // flag is read so that the flag can reflect this step.
    if (sensing != nullptr) sensing->PlayerCheck({velocityX, hero::BodyVelocity(Object()).y});
    // Something in front ends the step: he neither runs on nor has his sideways speed braked here.
    if (sensing != nullptr && sensing->isCheckDirectionForward) return;
    float brake = 0;
    switch (State()) {
        case PlayerState::Run:
            brake = kBrakeGround;
            break;
        case PlayerState::JumpRun:
            brake = kBrakeAir;
            break;
        default:
            return;
    }
    const engine::Vec2 v = hero::BodyVelocity(Object());
    const float dt = StepLength();
    // The run moves the transform and leaves the body's sideways velocity at zero, so a value
    // other than zero comes from elsewhere and has to be worn down to exactly 0 before running
    // works again.
    if (v.x == 0) {
        const PlayerProperty* p = playerProperty.Get();
        const float speed = p != nullptr ? p->speedMove * p->rateSpeedCurrent : 0.0f;
        // Facing already gives the direction, so only the size of velocityX counts. Speed 4, rate
        // 1, a drag of -0.5 and a step of 0.02 s make 0.04 units to the left.
        GetTransform().Translate(GetTransform().Right() * (speed * dt * std::fabs(velocityX)));
    } else {
        // A knock-back or spring still carries the body sideways: running input only brakes it.
        hero::SetBodyVelocity(Object(), {engine::mathf::MoveTowards(v.x, 0, dt * brake), v.y});
    }
}

void PlayerAction::OnFrame() {
    if (GameManager::gameStatus != GameStatus::Playing) return;
    const PlayerState s = State();
    if (Grounded()) {
        velocityY = 0;
        // Sensed ground alone does not end a jump: just after take-off the body is still rising,
        // and only a vertical speed of exactly 0 counts as landed.
        if (hero::BodyVelocity(Object()).y == 0 && (s == PlayerState::Jump || s == PlayerState::JumpRun)) {
            SetState(PlayerState::Idle);
        }
        if (velocityX == 0 && State() == PlayerState::Run) SetState(PlayerState::Idle);
    } else {
        // The same value for rising and falling; it only tells the animator that he is off the
        // ground.
        velocityY = 1;
        if (velocityX != 0) {
            if (s != PlayerState::HangSilk) SetState(PlayerState::JumpRun);
        } else if (s == PlayerState::JumpRun) {
            // Letting the drag return to zero in the air turns the running jump back into a plain
            // one.
            SetState(PlayerState::Jump);
        }
    }
}

void PlayerAction::OnLateFrame() {
    const PlayerState s = State();
    engine::Animator* a = animator.Get();
    if (s == PlayerState::Died || a == nullptr) return;
    if (s == PlayerState::HangSilk) {
        a->SetBool(paramSpiderSilkOn, true);
        a->SetBool(paramAction, false);
    } else {
        a->SetBool(paramSpiderSilkOn, false);
        // Clears the silk pose that the animation events below set, so the next hang does not
        // begin with the old one.
        a->SetFloat(paramSpiderSilk, 0);
        // On the ground with no drag both values are 0, so the action flag drops and he rests.
        a->SetBool(paramAction, velocityX != 0 || velocityY != 0);
    }
    a->SetFloat(paramVelocityX, velocityX);
    a->SetFloat(paramVelocityY, velocityY);
}

void PlayerAction::ObjectDamage(engine::GameObject* objDamage, float damage, engine::Vec2 directionAttack,
                                float forceAction) {
    // Stops further hits on a dead hero from pushing him or taking health again.
    if (State() == PlayerState::Died) return;
    // The line goes before a shield can cancel the hit.
    if (State() == PlayerState::HangSilk) EndSilk();
    if (eventPlayerUndergoDamage.SubscriberCount() > 0) eventPlayerUndergoDamage.Raise(objDamage, damage);
    // Tested after the event, because a listener can cancel the hit by bringing the damage to 0.
    // The push, the wince and the loss of health are then all skipped, though the line has already
    // been let go.
    if (damage == 0) return;
    // Old motion is cleared so the knock-back is the same whether he stood or ran; a zero
    // direction simply stops him.
    hero::SetBodyVelocity(Object(), {0, 0});
    PushOnce(directionAttack * forceAction);
    // The wince of the hero's art; a hit that kills goes straight to the fall.
    if (engine::Animator* a = animator.Get()) a->SetTrigger("hit");
    if (PlayerProperty* p = playerProperty.Get()) p->LossHp(damage);
}

// The four silk events set one animator number: the sign tells up from down, and the size tells
// shooting (1) from hanging (2).
void PlayerAction::EventAnimationShootSpiderSilkUp() {
    if (engine::Animator* a = animator.Get()) a->SetFloat(paramSpiderSilk, 1);
}
void PlayerAction::EventAnimationHangSpiderSilkUp() {
    if (engine::Animator* a = animator.Get()) a->SetFloat(paramSpiderSilk, 2);
}
void PlayerAction::EventAnimationShootSpiderSilkDown() {
    if (engine::Animator* a = animator.Get()) a->SetFloat(paramSpiderSilk, -1);
}
void PlayerAction::EventAnimationHangSpiderSilkDown() {
    if (engine::Animator* a = animator.Get()) a->SetFloat(paramSpiderSilk, -2);
}

void PlayerAction::EventAnimationSoundIdle() {
    if (GameManager::gameStatus == GameStatus::Playing) sound::PlaySFX(aCPlayerIdle);
}
// Walk and run share the limit of 0.5, so if both events arrive together just one sound plays: a
// drag of 0.3 gives the walk, 0.5 or more the run.
void PlayerAction::EventAnimationSoundWalk() {
    if (GameManager::gameStatus == GameStatus::Playing && std::fabs(velocityX) < 0.5f)
        sound::PlaySFX(aCPlayerWalk);
}
void PlayerAction::EventAnimationSoundRun() {
    if (GameManager::gameStatus == GameStatus::Playing && std::fabs(velocityX) >= 0.5f)
        sound::PlaySFX(aCPlayerRun);
}
void PlayerAction::EventAnimationSoundJump() {
    if (GameManager::gameStatus == GameStatus::Playing) sound::PlaySFX(aCPlayerJump);
}
void PlayerAction::EventAnimationSoundShootSilkSpider() {
    if (GameManager::gameStatus == GameStatus::Playing) sound::PlaySFX(aCPlayerShootSilkSprider);
}

SILKLINE_COMPONENT(PlayerAction) {
    SILKLINE_FIELD(tfPointAttackUp);
    SILKLINE_FIELD(tfPointAttackDown);
    SILKLINE_FIELD(aCPlayerIdle);
    SILKLINE_FIELD(aCPlayerWalk);
    SILKLINE_FIELD(aCPlayerRun);
    SILKLINE_FIELD(aCPlayerJump);
    SILKLINE_FIELD(aCPlayerShootSilkSprider);
    SILKLINE_RUNTIME(playerProperty);
    SILKLINE_RUNTIME(playerCheckPointManager);
    SILKLINE_RUNTIME(velocityX);
    SILKLINE_RUNTIME(velocityY);
    SILKLINE_RUNTIME(rig);
    SILKLINE_RUNTIME(animator);
    SILKLINE_METHOD(ResetPlayer);
    SILKLINE_METHOD(EventAnimationShootSpiderSilkUp);
    SILKLINE_METHOD(EventAnimationShootSpiderSilkDown);
    SILKLINE_METHOD(EventAnimationHangSpiderSilkUp);
    SILKLINE_METHOD(EventAnimationHangSpiderSilkDown);
    SILKLINE_METHOD(EventAnimationSoundIdle);
    SILKLINE_METHOD(EventAnimationSoundWalk);
    SILKLINE_METHOD(EventAnimationSoundRun);
    SILKLINE_METHOD(EventAnimationSoundJump);
    SILKLINE_METHOD(EventAnimationSoundShootSilkSpider);
    SILKLINE_METHOD(ControlPlayer_eventButonEventTap);
}

}  // namespace silkline
