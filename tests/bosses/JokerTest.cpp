// The jester on the real engine, from its shipped templates: the fly-in, the queue of turns, the
// three weapons with their animation events, the time on stage and the pause.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BossFixture.hpp"
#include "bosses/BoomBossJoker.hpp"
#include "bosses/BoxBossJoker.hpp"
#include "bosses/BulletBossJoker.hpp"

namespace silkline {
namespace {

using State = BossManager::BossState;

class Jester : public testing::BossFixture {
protected:
    // Returns with the jester just called out and still flying in. Tests that need it to act wait
    // for the end of Appear themselves.
    void Enter() {
        BuildBossArena();
        StartPlay();
        PlaceJoker();
        JokerTrigger();
        HeroTo(kTriggerX);
    }
    // Searches the scene anew at each call. The pointers are good until the next frames run, since
    // a weapon may destroy itself; to follow one across frames, take a handle.
    template <class T>
    std::vector<T*> Live() {
        return rt->FindObjectsOfType<T>();
    }
};

// Needs neither engine nor arena, as the queue is an ordinary object that can be run by itself.
TEST(JokerQueue, RunsItsTurnsOldestFirstEachWithItsOwnPoint) {
    BossJoker::QueueWaitAction queue;
    std::vector<std::string> ran;
    // Each turn writes its name and the x of the point it is given, so "move" with {1, 0} leaves
    // "move1". A turn run with another one's point would show as a wrong number.
    auto note = [&](const char* what) {
        return [&ran, what](engine::Vec2 p) {
            ran.push_back(std::string(what) + std::to_string(static_cast<int>(p.x)));
        };
    };
    queue.SetAction(note("move"), {1, 0});
    queue.SetAction(note("boom"), {2, 0});
    queue.SetAction(note("move"), {3, 0});
    EXPECT_EQ(queue.Count(), 3);
    queue.GetAction();
    queue.GetAction();
    EXPECT_EQ(queue.Count(), 1);
    // Added while the second "move" still waits, so it has to run after it: a queue that reused
    // the freed places in front would give the wrong order.
    queue.SetAction(note("box"), {4, 0});
    queue.GetAction();
    queue.GetAction();
    queue.GetAction();  // an empty queue runs nothing
    EXPECT_EQ(ran, (std::vector<std::string>{"move1", "boom2", "move3", "box4"}));
    queue.SetAction(note("shot"), {5, 0});
    queue.Clear();
    EXPECT_EQ(queue.Count(), 0);
    // Turns and points are kept apart, so both must be emptied. A point left over would be handed
    // to the next turn queued.
    EXPECT_TRUE(queue.listLocal.empty());
}

TEST_F(Jester, FliesInToTheEntryHeightThenFirstHeadsForTheLeftEdgeOfItsRange) {
    Enter();
    ASSERT_EQ(joker->bossState, State::Appear);
    // Its collider is off during the fly-in and comes on once it has arrived, so it cannot be hit
    // on the way down.
    EXPECT_FALSE(joker->collider->Enabled());
    // 4 units at 5 a second.
    Seconds(0.7f);
    // The flight takes 4 / 5 = 0.8 seconds. At 0.7 it must still be going on, and the wait below
    // allows up to 1.0 in all.
    EXPECT_EQ(joker->bossState, State::Appear);
    ASSERT_TRUE(FramesUntil([&] { return joker->bossState != State::Appear; }, 0.3f));
    EXPECT_TRUE(joker->collider->Enabled());
    EXPECT_FLOAT_EQ(joker->GetTransform().Position().y, kEntry.y);
    EXPECT_TRUE(joker->animator->GetBool("isAppear"));
    // The queued first turn ran on its first idle step.
    EXPECT_EQ(joker->bossState, State::Move);
    EXPECT_FLOAT_EQ(joker->localTarget.x, kEntry.x - joker->limitActionBoss);
    // The turn was taken out of the queue when it ran; left in, it would send the jester to the
    // same edge again.
    EXPECT_EQ(joker->queueAction.Count(), 0);
}

TEST_F(Jester, KeepsDecidingAndAttackingInsideItsRangeAtItsHeightUntilItsTimeIsUp) {
    Enter();
    ASSERT_TRUE(FramesUntil([&] { return joker->bossState != State::Appear; }, 3));
    bool attacked = false;
    bool minion = false;
    // The limits start at opposite extremes, so the first frame replaces both with a real
    // position.
    float lowest = 1e9f;
    float highest = -1e9f;
    // 10 s on stage counted after the fly-in; it leaves at its next idle moment.
    ASSERT_TRUE(FramesUntil(
        [&] {
            attacked = attacked || joker->bossState == State::Attack;
            minion = minion || !Live<BulletBossJoker>().empty() || !Live<BoomBossJoker>().empty() ||
                     !Live<BoxBossJoker>().empty();
            const engine::Vec3 at = joker->GetTransform().Position();
            lowest = std::min(lowest, at.x);
            highest = std::max(highest, at.x);
            // The height is not checked once it is leaving, as its exit need not keep to the entry
            // height.
            if (joker->bossState != State::Disappear && joker->bossState != State::Hide) {
                EXPECT_FLOAT_EQ(at.y, kEntry.y);
            }
            return joker->bossState == State::Disappear;
        },
        16));
    EXPECT_TRUE(attacked);
    EXPECT_TRUE(minion);
    EXPECT_GE(lowest, kEntry.x - joker->limitActionBoss);
    EXPECT_LE(highest, kEntry.x + joker->limitActionBoss);
    // Strictly more than the limit: the time runs out during a turn, and the jester finishes it
    // before it goes.
    EXPECT_GT(joker->timeBossAppearCurrent, joker->timeBossAppear);
    EXPECT_FALSE(joker->animator->GetBool("isAppear"));
    // The disappear animation ends in Hide with the object off, the arena let go.
    ASSERT_TRUE(FramesUntil([&] { return !joker->Object().ActiveSelf(); }, 2));
    EXPECT_EQ(joker->bossState, State::Hide);
    EXPECT_FALSE(exitLeft->ActiveSelf());
    EXPECT_FALSE(bar->isShown);
}

TEST_F(Jester, APauseFreezesItsTimersAndItsFlight) {
    Enter();
    Seconds(0.3f);
    SetStatus(GameStatus::Pause);
    const engine::Vec3 at = joker->GetTransform().Position();
    const float move = joker->timeMoveCurrent;
    // Longer than the whole flight, so a jester that moved on during the pause would have arrived.
    // The comparisons are exact because nothing at all may change.
    Seconds(4);
    EXPECT_EQ(joker->GetTransform().Position().y, at.y);
    EXPECT_EQ(joker->timeMoveCurrent, move);
    EXPECT_EQ(joker->bossState, State::Appear);
    SetStatus(GameStatus::Playing);
    // Play goes on from where it stopped. The second pause then tests the time on stage, which
    // counts only after the fly-in.
    ASSERT_TRUE(FramesUntil([&] { return joker->bossState == State::Move; }, 2));
    const float onStage = joker->timeBossAppearCurrent;
    SetStatus(GameStatus::Pause);
    Seconds(3);
    EXPECT_EQ(joker->timeBossAppearCurrent, onStage);
}

TEST_F(Jester, AShotAtTheHeroBelowHurtsHimOnceAndIsGone) {
    Enter();
    ASSERT_TRUE(FramesUntil([&] { return joker->bossState != State::Appear; }, 3));
    // A target level with or above the jester is no shot at all.
    joker->BossAttackBullet({HeroAt().x, kEntry.y + 1});
    EXPECT_NE(joker->bossState, State::Attack);

    // The hero is below, so this shot is taken. The two animation events are then called by hand:
    // one lets the shot go, the other returns the jester to Idle.
    joker->BossAttackBullet(HeroAt().XY());
    ASSERT_EQ(joker->bossState, State::Attack);
    const float hp = hero.property->hpCurrent;
    joker->EventAnimationAttackBullet();
    ASSERT_EQ(Live<BulletBossJoker>().size(), 1u);
    engine::Handle<engine::GameObject> shot = &Live<BulletBossJoker>()[0]->Object();
    joker->EventAnimationEndAttackBullet();
    EXPECT_EQ(joker->bossState, State::Idle);
    ASSERT_TRUE(FramesUntil([&] { return shot.IsEmpty(); }, 4));
    EXPECT_FLOAT_EQ(hero.property->hpCurrent, hp - joker->damageBullet);
}

TEST_F(Jester, AShotThatMissesIsStoppedByTheFloorOrItsLifetime) {
    Enter();
    ASSERT_TRUE(FramesUntil([&] { return joker->bossState != State::Appear; }, 3));
    std::vector<std::string> errors;
    // The shots are spawned from the template without the jester, far from the hero at x = 30, so
    // that floor and lifetime are what can end them.
    engine::GameObject* t = engine::LoadTemplateFile(*rt, "templates/bosses/joker_shot.json", errors);
    ASSERT_NE(t, nullptr);
    engine::GameObject* down = rt->Spawn(*t, {30, 3, 0}, engine::Quat{});
    down->GetComponent<BulletBossJoker>()->AddProperty(10, 6, {0, -1}, 0);
    engine::GameObject* away = rt->Spawn(*t, {30, 6, 0}, engine::Quat{});
    away->GetComponent<BulletBossJoker>()->AddProperty(10, 6, {1, 0}, 0);
    engine::Handle<engine::GameObject> d = down;
    engine::Handle<engine::GameObject> a = away;
    // After one second the shot from height 3 has met the floor, while the level one at height 6
    // has met nothing and must still fly. Its lifetime ends within the 4.2 seconds that follow.
    Seconds(1);
    EXPECT_TRUE(d.IsEmpty());
    EXPECT_FALSE(a.IsEmpty());
    EXPECT_LT(a->transform.LocalScale().x, 0);  // the art faces left; this one flies right
    Seconds(4.2f);
    EXPECT_TRUE(a.IsEmpty());
}

TEST_F(Jester, ABombBurstsOnTheFloorHurtingTheHeroInRangeAndSparingEnemies) {
    Enter();
    ASSERT_TRUE(FramesUntil([&] { return joker->bossState != State::Appear; }, 3));
    // The hero at 2 and the box at 3.6 are both 0.8 to the side of the bomb at 2.8. Distance
    // cannot explain why one is hurt and the other is not.
    HeroTo(2);
    std::vector<std::string> errors;
    engine::GameObject* t = engine::LoadTemplateFile(*rt, "templates/bosses/joker_bomb.json", errors);
    ASSERT_NE(t, nullptr);
    engine::GameObject* bomb = rt->Spawn(*t, {2.8f, 2.5f, 0}, engine::Quat{});
    auto* boom = bomb->GetComponent<BoomBossJoker>();
    boom->AddPropertyBoom(15, 1.5f, 150);
    // An enemy beside it takes nothing.
    engine::GameObject* other = Place("templates/bosses/joker_box.json", {3.6f, 0.6f}, "Box");
    engine::Handle<engine::GameObject> otherBox = other;
    const float hp = hero.property->hpCurrent;
    const std::size_t mark = SoundMark();
    // The bomb is removed when its burst animation ends, so its absence is read from a handle.
    // boom must not be used after that wait.
    engine::Handle<engine::GameObject> b = bomb;
    ASSERT_TRUE(FramesUntil([&] { return boom->isBoomExplossion; }, 2));
    EXPECT_TRUE(Played("sounds/boom.wav", mark));
    EXPECT_LT(hero.property->hpCurrent, hp);
    EXPECT_FALSE(otherBox.IsEmpty());
    // The burst animation's end removes it.
    ASSERT_TRUE(FramesUntil([&] { return b.IsEmpty(); }, 1));
}

TEST_F(Jester, AClownBoxWaitsWhileFallingOpensForTheHeroNearAndGoesAtATouchOfSilk) {
    Enter();
    ASSERT_TRUE(FramesUntil([&] { return joker->bossState != State::Appear; }, 3));
    HeroTo(-10);
    engine::GameObject* o = Place("templates/bosses/joker_box.json", {26, 6}, "Box");
    auto* box = o->GetComponent<BoxBossJoker>();
    box->AddPropertyBox(10, 1.2f, 250);
    Seconds(0.3f);
    // Still in the air: no wait counted past the step it was let go in.
    EXPECT_LE(box->timeWaitCurrent, rt->time.fixedDeltaTime);
    // Time enough to land and begin waiting. The hero is far off at x = -10, so the box has to
    // stay shut.
    Seconds(1.5f);
    EXPECT_FALSE(box->isAttack);
    EXPECT_GT(box->timeWaitCurrent, 0.0f);
    // The hero walking up springs it, and its spring hits him on every step it reaches him.
    const float hp = hero.property->hpCurrent;
    HeroTo(25.8f);
    EXPECT_TRUE(box->isAttack);
    Seconds(0.1f);
    // Just a loss is asked for and no exact amount, since the number of hits depends on how many
    // steps he is in reach.
    EXPECT_LT(hero.property->hpCurrent, hp);

    engine::Handle<engine::GameObject> h = o;
    // The same damage comes first from the hero's body and then from his silk. The box goes by who
    // deals it and not by the amount, so the first call must leave it standing.
    box->ObjectDamage(hero.character, 10, {0, 0}, 0);
    Seconds(0.05f);
    EXPECT_FALSE(h.IsEmpty());
    box->ObjectDamage(&hero.silk->Object(), 10, {0, 0}, 0);
    Seconds(0.05f);
    EXPECT_TRUE(h.IsEmpty());
}

TEST_F(Jester, ASecondTriggerWhileOnStageRestartsTheAppearanceAtItsPoints) {
    Enter();
    ASSERT_TRUE(FramesUntil([&] { return joker->bossState == State::Move; }, 3));
    // Leaves 80 of 100 hit points. The new appearance below must keep that loss and not heal the
    // jester.
    Silk(*joker, 20);
    JokerTrigger(-6);
    HeroTo(-6);
    EXPECT_EQ(joker->bossState, State::Appear);
    EXPECT_FLOAT_EQ(joker->GetTransform().Position().x, kAppear.x);
    EXPECT_FLOAT_EQ(joker->hP, 80);
    // The stay starts over, unlike the hit points, so the second appearance gets its full time on
    // stage.
    EXPECT_EQ(joker->timeBossAppearCurrent, 0.0f);
    // Exactly one turn: the first one queued afresh. More would mean that turns left from the
    // interrupted appearance were still waiting.
    EXPECT_EQ(joker->queueAction.Count(), 1);
    EXPECT_TRUE(exitLeft->ActiveSelf());
}

}  // namespace
}  // namespace silkline
