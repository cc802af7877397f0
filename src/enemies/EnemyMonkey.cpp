/*
 * Moves one distance joint along a row of anchors and lets the physics engine do the swinging
 * between them. OnCreate must run first, because it finds the joint that OnBegin tests before it
 * chooses between a dynamic and a kinematic body. From then on enemyState steers each physics
 * step: Move runs Swing, which watches for the turn of a swing and calls Grab, and Died runs the
 * death timer instead. The joint's body, tfSetPointCurrent and the rope angle describe the same
 * hold, so Grab changes them together.
 */
#include "enemies/EnemyMonkey.hpp"

#include <cmath>

#include "enemies/EnemyReport.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/scene/TypeBuilder.hpp"

namespace silkline {

namespace {
// 180 / pi: atan2 answers in radians, while the rope angle is kept in degrees.
constexpr float kDegreesPerRadian = 57.29578f;
}  // namespace

void EnemyMonkey::OnCreate() {
    EnemyManager::OnCreate();
    enemyState = EnemyState::Idle;
    distanceJoint = Object().GetComponent<engine::DistanceJoint>();
    animator = Object().GetComponentInChildren<engine::Animator>(true);
}

void EnemyMonkey::OnBegin() {
    EnemyManager::OnBegin();
    // The list is rebuilt from the children, so entries left from before cannot appear twice.
    listTfSetPoint.clear();
    if (const engine::GameObject* row = tfSetPoint.Get()) {
        for (const auto& child : row->Children()) listTfSetPoint.emplace_back(child.get());
    }
    if (listTfSetPoint.empty()) {
        enemies::ReportLevelData(*this, "tfSetPoint",
                                 tfSetPoint.IsEmpty()
                                     ? "not set; the monkey has nothing to swing from"
                                     : "has no anchors (its children); the monkey cannot swing");
    }
    if (distanceJoint.IsEmpty())
        enemies::ReportLevelData(*this, "distanceJoint",
                                 "no DistanceJoint on the monkey; it has no vine to swing by");
    // ObjectActivited tests the same two conditions, so a monkey held still here is not set loose
    // later.
    const bool canSwing = !listTfSetPoint.empty() && !distanceJoint.IsEmpty();
    // A monkey that cannot swing hangs still where it was put rather than dropping.
    if (!isActiCheckPoint && canSwing) {
        // When a checkpoint has claimed the monkey before this point, neither branch runs for one
        // that can swing: it stays Idle until ObjectActivited.
        enemyState = EnemyState::Move;
        SetBodyKinematic(false);
    } else if (!canSwing) {
        SetBodyKinematic(true);
    }
    // Gives the first Swing a real position to compare with; the default of 0 would look like a
    // large movement.
    localXLastFrame = GetTransform().Position().x;
    // Must be set before the Grab below, which chooses the rope angle by it.
    isMoveRight = true;
    FaceRight(true);
    if (!listTfSetPoint.empty()) {
        tfSetPointCurrent = listTfSetPoint.front();
        // A vine the level data left loose starts on the first anchor, as it should.
        engine::DistanceJoint* joint = distanceJoint.Get();
        if (joint != nullptr && joint->connectedBody.IsEmpty() && listTfSetPoint.front().Get() != nullptr)
            Grab(*listTfSetPoint.front().Get());
        // The vine hangs towards its anchor from the start, also while the monkey sleeps.
        if (const engine::GameObject* first = listTfSetPoint.front().Get()) {
            const engine::Vec2 d = first->transform.Position().XY() - GetTransform().Position().XY();
            SetRopeAngle(180 - std::atan2(d.y, d.x) * kDegreesPerRadian);
        }
    }
}

// Puts the monkey to sleep until ObjectActivited. If this runs before OnBegin, the flag also keeps
// OnBegin from starting the swing.
void EnemyMonkey::NotificationPointAcitivited() {
    isActiCheckPoint = true;
    SetBodyKinematic(true);
}

void EnemyMonkey::ObjectActivited() {
    // The list is filled in OnBegin, so a call before that returns here and changes nothing.
    if (enemyState == EnemyState::Died || listTfSetPoint.empty() || distanceJoint.IsEmpty()) return;
    enemyState = EnemyState::Move;
    SetBodyKinematic(false);
}

void EnemyMonkey::SetBodyKinematic(bool kinematic) {
    if (auto* body = Object().GetComponent<engine::RigidBody>()) {
        body->SetBodyType(kinematic ? engine::BodyType::Kinematic : engine::BodyType::Dynamic);
        // A body that was asleep must take part in the simulation at once, or gravity would not
        // start the swing.
        if (!kinematic) body->WakeUp();
    }
}

void EnemyMonkey::OnPhysicsStep() {
    EnemyManager::OnPhysicsStep();
    if (!Playing()) return;
    if (enemyState == EnemyState::Died) {
        StepDeathTimer(timeDieCurrent);
        return;
    }
    if (enemyState == EnemyState::Move) Swing();
}

// Works in two mirrored halves, one for each heading. Each sets the rope angle for the current
// anchor, then checks whether the swing has turned back; if so, it either reverses the heading
// beyond the end of the row or grabs the next anchor ahead.
void EnemyMonkey::Swing() {
    const engine::GameObject* current = tfSetPointCurrent.Get();
    if (current == nullptr || listTfSetPoint.empty()) return;
    const engine::Vec2 own = GetTransform().Position().XY();
    const engine::Vec2 d = current->transform.Position().XY() - own;
    const float a = std::atan2(d.y, d.x) * kDegreesPerRadian;
    const float x = own.x;
    const float swingBack = std::fabs(x) - std::fabs(localXLastFrame);
    const engine::GameObject* first = listTfSetPoint.front().Get();
    const engine::GameObject* last = listTfSetPoint.back().Get();

    if (isMoveRight) {
        SetRopeAngle(180 - a);
        if (swingBack < 0) {
            // Beyond the last anchor there is nothing ahead to grab, so the monkey keeps its hold
            // and only the heading changes.
            if (last != nullptr && x > last->transform.Position().x) {
                isMoveRight = false;
                FaceRight(false);
                // The angle set above was for the old heading. With the anchor up and to the left
                // at a = 120, it changes from 60 to 120.
                SetRopeAngle(a);
            } else {
                for (const auto& h : listTfSetPoint) {
                    engine::GameObject* anchor = h.Get();
                    // The row runs from left to right, so the first anchor with a greater x is the
                    // nearest one ahead. With anchors at 0, 4 and 8 and the monkey at 5, that is
                    // 8.
                    if (anchor != nullptr && anchor->transform.Position().x > x) {
                        Grab(*anchor);
                        break;
                    }
                }
            }
        }
    } else {
        SetRopeAngle(a);
        if (swingBack > 0) {
            if (first != nullptr && x < first->transform.Position().x) {
                isMoveRight = true;
                FaceRight(true);
                SetRopeAngle(180 - a);
            } else {
                // Searched from the right end, so the first anchor with a smaller x is the nearest
                // on the left: with anchors at 0, 4 and 8 and the monkey at 3, that is 0.
                for (auto it = listTfSetPoint.rbegin(); it != listTfSetPoint.rend(); ++it) {
                    engine::GameObject* anchor = it->Get();
                    if (anchor != nullptr && anchor->transform.Position().x < x) {
                        Grab(*anchor);
                        break;
                    }
                }
            }
        }
    }
    // Stored last, since swingBack above needs the value of the step before.
    localXLastFrame = x;
}

void EnemyMonkey::Grab(engine::GameObject& anchor) {
    engine::DistanceJoint* joint = distanceJoint.Get();
    if (joint == nullptr) return;
    auto* body = anchor.GetComponent<engine::RigidBody>();
    if (body == nullptr) return;  // an anchor without a body cannot hold the vine
    // Grabbing the anchor already held leaves the joint untouched.
    if (joint->connectedBody.Get() != body) joint->Connect(body);
    // Changed only once the body is known to exist, so a refused anchor leaves the rope pointing
    // at the one that still holds.
    tfSetPointCurrent = &anchor;
    // The vine swings over to the new anchor in the same step, not one step late.
    const engine::Vec2 d = anchor.transform.Position().XY() - GetTransform().Position().XY();
    const float a = std::atan2(d.y, d.x) * kDegreesPerRadian;
    // The two headings mirror each other about 90 degrees: an anchor at a = 45 gives 135 when
    // moving right and 45 when moving left, and one straight above gives 90 for both.
    SetRopeAngle(isMoveRight ? 180 - a : a);
}

void EnemyMonkey::SetRopeAngle(float degrees) {
    if (engine::GameObject* rope = tfRope.Get()) rope->transform.SetLocalEulerAngles({0, 0, degrees});
}

void EnemyMonkey::OnFrame() {
    EnemyManager::OnFrame();
    if (engine::Animator* an = animator.Get()) an->SetBool(paramMove, enemyState == EnemyState::Move);
}

void EnemyMonkey::OnContactEnter(const engine::Contact& contact) {
    if (enemyState == EnemyState::Died || contact.otherObject == nullptr ||
        !IsPlayerBody(contact.otherObject))
        return;
    DamagePlayer(*contact.otherObject, damageCollision, FacingDirection(), forceCollision);
    if (engine::Animator* an = animator.Get()) an->SetTrigger("isAttack");
}

void EnemyMonkey::Wounded() {
    sound::PlaySFX(soundDamage);
    if (engine::Animator* an = animator.Get()) an->SetTrigger("isHurt");
}

void EnemyMonkey::Died() {
    BeginDeath(DeathFall::Dynamic, soundDie);
    // An enabled joint would keep the body tied to its anchor instead of letting it fall.
    if (engine::DistanceJoint* joint = distanceJoint.Get()) joint->SetEnabled(false);
    if (engine::GameObject* rope = tfRope.Get()) rope->SetActive(false);
}

// The RUNTIME members are written by the code above; the FIELD members are only read by it.
SILKLINE_COMPONENT(EnemyMonkey) {
    SILKLINE_FIELD(damageCollision);
    SILKLINE_FIELD(forceCollision);
    SILKLINE_FIELD(tfRope);
    SILKLINE_FIELD(tfSetPoint);
    SILKLINE_FIELD(soundDamage);
    SILKLINE_FIELD(soundDie);
    SILKLINE_RUNTIME(listTfSetPoint);
    SILKLINE_RUNTIME(localXLastFrame);
    SILKLINE_RUNTIME(isActiCheckPoint);
    SILKLINE_RUNTIME(isMoveRight);
    SILKLINE_RUNTIME(timeDieCurrent);
    SILKLINE_RUNTIME(tfSetPointCurrent);
    SILKLINE_RUNTIME(distanceJoint);
    SILKLINE_RUNTIME(animator);
    SILKLINE_METHOD(NotificationPointAcitivited);
    SILKLINE_METHOD(ObjectActivited);
}

}  // namespace silkline
