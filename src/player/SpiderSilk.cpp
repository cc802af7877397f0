#include "player/SpiderSilk.hpp"

#include <algorithm>
#include <cmath>

#include "core/IObjectDamage.hpp"
#include "core/LayerManager.hpp"
#include "game/GameManager.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "player/HeroPhysics.hpp"
#include "player/PlayerAction.hpp"
#include "player/PlayerCheckPointManager.hpp"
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
    if (const engine::LineRenderer* line = lineRenderer.Get()) {
        widthGrip_ = line->width;
        colorGrip_ = line->color;
        outlineGrip_ = line->outlineWidth;
        outlineColorGrip_ = line->outlineColor;
    }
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

void SpiderSilk::ShowLook() {
    engine::LineRenderer* line = lineRenderer.Get();
    const engine::Vec2 tip = GetTransform().Position().XY();
    float fade = 1;
    if (!isSilkGrip && lenghtMaxSilk > 0) {
        const float flown = std::clamp(engine::Vec2::Distance(tip, launchFrom_) / lenghtMaxSilk, 0.0f, 1.0f);
        fade = 1 - (1 - kMissFadeTo) * flown;
    }
    if (line != nullptr) {
        line->width = isSilkGrip ? widthGrip_ : widthSilkMiss;
        line->outlineWidth = isSilkGrip ? outlineGrip_ : outlineGrip_ * 0.5f;
        line->color = isSilkGrip ? colorGrip_ : colorSilkMiss;
        line->outlineColor = outlineColorGrip_;
        line->color.a *= fade;
        line->outlineColor.a *= isSilkGrip ? 1 : fade * 0.5f;
    }
    if (engine::GameObject* hook = tfHook.Get()) {
        // Along the line from the hand out; before the line has any length, along the aim.
        engine::Vec2 along = tip - launchFrom_;
        if (engine::GameObject* point = tfPointShoot.Get()) along = tip - point->transform.Position().XY();
        if (along.SqrLength() < 1e-4f) along = localMoveTarget - launchFrom_;
        if (along.SqrLength() > 0)
            hook->transform.SetEulerAngles({0, 0, std::atan2(along.y, along.x) * engine::kRad2Deg});
        if (auto* sprite = hook->GetComponent<engine::SpriteRenderer>()) sprite->color.a = fade;
    }
}

void SpiderSilk::Grip(engine::Vec2 heroAt) {
    isSpiderSilkMove = false;
    gripBelow_ = localMoveTarget.y <= heroAt.y;
    if (PlayerAction* action = HeroAction()) {
        if (!gripBelow_)
            action->EventAnimationHangSpiderSilkUp();
        else
            action->EventAnimationHangSpiderSilkDown();
    }
    sound::PlaySFX(aCSilkGrip);
    timeBurst_ = 0;
    if (engine::GameObject* burst = objBurst.Get()) {
        burst->SetActive(true);
        burst->transform.SetLocalScale({0.5f, 0.5f, 1});
    }
}

void SpiderSilk::ShootSpiderSilk(engine::Vec2 direction, engine::GameObject* pointShoot) {
    launched_ = true;
    Object().SetActive(true);
    isSpiderSilkMove = true;
    tfPointShoot = pointShoot;
    const engine::Vec2 from =
        pointShoot != nullptr ? pointShoot->transform.Position().XY() : GetTransform().Position().XY();
    GetTransform().SetPosition({from.x, from.y, 0});
    launchFrom_ = from;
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
    gripBelow_ = false;
    timeBurst_ = kTimeBurst;
    if (engine::GameObject* burst = objBurst.Get()) burst->SetActive(false);
    ShowLook();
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
            engine::Transform* heroTf = pm->PlayerTransform();
            Grip(heroTf != nullptr ? heroTf->Position().XY() : at);
        }
    } else if (engine::Transform* heroTf = pm->PlayerTransform()) {
        // A grip at or below the hero's centre while it stands: the pull could only press the
        // body into the ground it stands on (and hold it there until the time runs out), so the
        // line has done all it can and ends.
        const auto* sensing = heroTf->Object().GetComponent<PlayerCheckPointManager>();
        if (gripBelow_ && sensing != nullptr && sensing->isCheckDirectionBelow) {
            EndEventShootSpriderSilk();
            return;
        }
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

void SpiderSilk::OnLateFrame() {
    // The hand and the tip have both moved by now: the drawn line starts at the hand this frame,
    // not where it was before the last physics step.
    UpdateLine();
    ShowLook();
    engine::GameObject* burst = objBurst.Get();
    if (burst == nullptr || timeBurst_ >= kTimeBurst) return;
    timeBurst_ += engine::Runtime::Get().time.deltaTime;
    const float k = std::min(timeBurst_ / kTimeBurst, 1.0f);
    if (k >= 1) {
        burst->SetActive(false);
        return;
    }
    const float scale = 0.5f + 0.9f * k;
    burst->transform.SetLocalScale({scale, scale, 1});
    if (auto* sprite = burst->GetComponent<engine::SpriteRenderer>()) sprite->color.a = 1 - k * k;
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
    SILKLINE_FIELD(aCSilkGrip);
    SILKLINE_FIELD(tfHook);
    SILKLINE_FIELD(objBurst);
    SILKLINE_FIELD(widthSilkMiss);
    SILKLINE_FIELD(colorSilkMiss);
    SILKLINE_METHOD(EndEventShootSpriderSilk);
}

}  // namespace silkline
