#include "player/SpiderSilk.hpp"

#include "core/IObjectDamage.hpp"
#include "core/LayerManager.hpp"
#include "game/GameManager.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "player/HeroPhysics.hpp"
#include "player/PlayerAction.hpp"
#include "player/PlayerManager.hpp"
#include "player/PlayerProperty.hpp"

namespace silkline {

namespace {

PlayerAction* HeroAction() {
    PlayerManager* pm = PlayerManager::instance.Get();
    return pm != nullptr ? pm->playerAction.Get().Get() : nullptr;
}

}  // namespace

void SpiderSilk::OnCreate() {
    BehaviourSample::OnCreate();
    lineRenderer = Object().GetComponent<engine::LineRenderer>();
}

void SpiderSilk::OnBegin() {
    BehaviourSample::OnBegin();
    // The tip waits hidden for the first launch (unless a launch already woke it).
    if (!launched_) Object().SetActive(false);
}

void SpiderSilk::UpdateLine() {
    engine::LineRenderer* line = lineRenderer.Get();
    engine::GameObject* point = tfPointShoot.Get();
    if (line == nullptr || point == nullptr) return;
    if (line->PositionCount() < 2) line->SetPositionCount(2);
    // Point 0 is the shoot point seen from the tip; the line is drawn in the tip's own space.
    const engine::Vec3 local = point->transform.Position() - GetTransform().Position();
    line->SetPosition(0, {local.x, local.y, 0});
}

void SpiderSilk::ShootSpiderSilk(engine::Vec2 direction, engine::GameObject* pointShoot) {
    launched_ = true;
    Object().SetActive(true);
    isSpiderSilkMove = true;
    tfPointShoot = pointShoot;
    const engine::Vec2 from =
        pointShoot != nullptr ? pointShoot->transform.Position().XY() : GetTransform().Position().XY();
    GetTransform().SetPosition({from.x, from.y, 0});
    UpdateLine();

    const hero::RayHit hit = hero::Raycast(from, direction, lenghtMaxSilk, layers::MaskFloor());
    localMoveTarget = hit.point;
    isSilkGrip = true;
    // A miss is told by the missing collider, so a wall that happens to be hit at the world's
    // origin still holds the line.
    if (hit.object == nullptr) {
        isSilkGrip = false;
        const float length = direction.Length();
        localMoveTarget = length > 0 ? from + direction * (lenghtMaxSilk / length) : from;
    }
    if (PlayerAction* action = HeroAction()) {
        if (direction.y > 0)
            action->EventAnimationShootSpiderSilkUp();
        else
            action->EventAnimationShootSpiderSilkDown();
    }
    timeHangSilk = 0;
}

void SpiderSilk::OnPhysicsStep() {
    if (GameManager::gameStatus != GameStatus::Playing) return;
    PlayerManager* pm = PlayerManager::instance.Get();
    if (pm == nullptr || pm->playerState != PlayerState::HangSilk) return;
    const float dt = engine::Runtime::Get().time.fixedDeltaTime;
    UpdateLine();
    if (isSpiderSilkMove) {
        const engine::Vec2 at = GetTransform().Position().XY();
        const engine::Vec2 next = engine::Vec2::MoveTowards(at, localMoveTarget, dt * speedMoveShootSilk);
        GetTransform().SetPosition({next.x, next.y, 0});
        if (next == localMoveTarget) {
            if (!isSilkGrip) {
                EndEventShootSpriderSilk();
                return;
            }
            isSpiderSilkMove = false;
            engine::Transform* heroTf = pm->PlayerTransform();
            const float heroY = heroTf != nullptr ? heroTf->Position().y : 0.0f;
            if (PlayerAction* action = HeroAction()) {
                if (localMoveTarget.y > heroY)
                    action->EventAnimationHangSpiderSilkUp();
                else
                    action->EventAnimationHangSpiderSilkDown();
            }
        }
    } else if (engine::Transform* heroTf = pm->PlayerTransform()) {
        const engine::Vec3 p = heroTf->Position();
        const engine::Vec2 next =
            engine::Vec2::MoveTowards(p.XY(), localMoveTarget, dt * speedMoveAstringent);
        heroTf->SetPosition({next.x, next.y, p.z});
        // The line carries the hero; gravity must not build up a fall while it pulls.
        hero::SetBodyVelocity(heroTf->Object(), {0, 0});
        if (engine::Vec2::Distance(next, localMoveTarget) < kArriveDistance) {
            EndEventShootSpriderSilk();
            return;
        }
    }
    timeHangSilk += dt;
    if (timeHangSilk > kMaxHangTime) EndEventShootSpriderSilk();
}

void SpiderSilk::OnOverlapEnter(engine::Collider& other) {
    engine::GameObject* struck = hero::ObjectOf(other);
    if (struck == nullptr || struck->layer == layers::Player()) return;
    auto* target = struck->GetComponent<IObjectDamage>();
    if (target == nullptr) {
        // A trap that cannot be hurt stops the line; anything else lets the tip pass.
        if (struck->layer == layers::Trap()) EndEventShootSpriderSilk();
        return;
    }
    float damage = 0;
    if (PlayerManager* pm = PlayerManager::instance.Get()) {
        if (PlayerProperty* p = pm->playerProperty.Get().Get()) damage = p->damageBullet;
    }
    const engine::Vec3 away = (GetTransform().Position() - struck->transform.Position()).Normalized();
    target->ObjectDamage(&Object(), damage, {away.x, away.y}, 0);
    EndEventShootSpriderSilk();
}

void SpiderSilk::EndEventShootSpriderSilk() {
    launched_ = false;
    Object().SetActive(false);
    if (PlayerManager* pm = PlayerManager::instance.Get()) pm->playerState = PlayerState::Jump;
}

SILKLINE_COMPONENT(SpiderSilk) {
    SILKLINE_FIELD(speedMoveShootSilk);
    SILKLINE_FIELD(speedMoveAstringent);
    SILKLINE_FIELD(lenghtMaxSilk);
    SILKLINE_RUNTIME(isSpiderSilkMove);
    SILKLINE_RUNTIME(tfPointShoot);
    SILKLINE_RUNTIME(isSilkGrip);
    SILKLINE_RUNTIME(localMoveTarget);
    SILKLINE_RUNTIME(timeHangSilk);
    SILKLINE_RUNTIME(lineRenderer);
    SILKLINE_METHOD(EndEventShootSpriderSilk);
}

}  // namespace silkline
