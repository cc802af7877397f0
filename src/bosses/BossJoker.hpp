#pragma once
// The Joker: a flying boss. Its trigger calls it in from an appear point to the height of an entry
// point; from there it hovers left and right within limitActionBoss of the entry point's x and
// plans its turns with a small queue (move somewhere, then attack). Three weapons, each released
// by its attack animation: a straight shot at a target below it, a bomb that falls and bursts, and
// a clown box that lands, waits and springs open. Under 50 hit points it flies twice as fast, from
// then on. It leaves after its time on stage, at its next idle moment, and does not hurt on touch.

#include <deque>
#include <functional>
#include <vector>

#include "bosses/BossManager.hpp"
#include "platform/base/Math.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Handle.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/scene/LoadCheck.hpp"
#include "platform/scene/TemplateRef.hpp"

namespace silkline {

class BossJoker final : public BossManager, public engine::ILoadCheck {
public:
    // Pending turns: each action runs with the point it was queued with, oldest first.
    class QueueWaitAction final {
    public:
        using Action = std::function<void(engine::Vec2)>;

        std::deque<Action> listAction;
        std::deque<engine::Vec2> listLocal;

        void Clear();
        void SetAction(Action action, engine::Vec2 localAction);
        void GetAction();
        [[nodiscard]] int Count() const { return static_cast<int>(listAction.size()); }
    };

    float hP = 100;
    float speedMove = 3;
    float timeBossAppear = 10;
    float speedMoveAppear = 5;
    engine::Vec2 limitTimeAction{2, 4};
    float limitActionBoss = 5;
    float limitDetectPlayer = 15;
    float damageBullet = 10;
    float speedBullet = 6;
    float forcePushOutBullet = 0;
    engine::Handle<engine::GameObject> pointAttackBullet;
    engine::TemplateRef objBullet;
    float damageBoom = 15;
    float rangeDamageBoom = 1.5f;
    float forcePushOutBoom = 150;
    engine::Handle<engine::GameObject> pointAttackBoom;
    engine::TemplateRef objBoom;
    float damageBox = 10;
    float rangeAttackBox = 1.5f;
    float forcePushOutBox = 200;
    engine::Handle<engine::GameObject> pointAttackBox;
    engine::TemplateRef objBox;
    SoundClipRef aCAttackBullet;
    SoundClipRef aCAttackBoom;
    SoundClipRef aCAttackBox;
    SoundClipRef aCUndergoDamage;
    SoundClipRef aCDie;
    float timeWaitAction = 0;
    float timeWaitActionCurrent = 0;
    engine::Vec2 localTarget{};
    engine::Vec2 localEntry{};
    float timeBossAppearCurrent = 0;
    float timeMoveCurrent = 0;
    float speeMoveCurrent = 0;
    QueueWaitAction queueAction;
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::Collider> collider;
    engine::Handle<engine::RigidBody> rig;

    // Longest a fly-in or a move may last before the Joker gives up on its target.
    static constexpr float kTimeMoveMax = 5.0f;
    // Under this many hit points the Joker flies twice as fast.
    static constexpr float kHpAngry = 50.0f;

    void ChangeBossState(BossState state) override;
    // The single-point call of the other arena triggers does nothing for the Joker.
    using BossManager::BossAppear;
    void BossAppear(engine::Vec2 localAppear, engine::Vec2 localEntryPoint);
    void BossDisappear() override;
    void ObjectDamage(engine::GameObject* objDamage, float damage, engine::Vec2 directionAttack,
                      float forceAction) override;
    void LossHp() override;
    void BossDie() override;
    [[nodiscard]] float HitPoints() const override { return hP; }

    void BossAction();
    void BossMove(engine::Vec2 target);
    void BossAttackBullet(engine::Vec2 target);
    void BossAttackBoom(engine::Vec2 target);
    void BossAttackBox(engine::Vec2 target);
    void DirectionLook(engine::Vec2 direction);
    void EndBossAppear();

    void EventAnimationAttackBullet();
    void EventAnimationEndAttackBullet();
    void EventAnimationAttackBoom();
    void EventAnimationEndAttackBoom();
    void EventAnimationAttackBox();
    void EventAnimationEndAttackBox();
    void EventAnimationEndDispapear();

    void CheckLoaded(std::vector<engine::LoadProblem>& problems) const override;

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnPhysicsStep() override;

private:
    void SetPosition(engine::Vec2 at);
    engine::GameObject* SpawnAt(const engine::TemplateRef& objTemplate, engine::GameObject* point);
};

}  // namespace silkline
