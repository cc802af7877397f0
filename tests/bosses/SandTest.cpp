// The Dunes' sand warden on the real engine, from its shipped templates: its crust that only the
// silk tip gets through, the saw that glides to below the hero and springs up there, the wheel
// thrown the way it faces, and the saws and wheels that never outlive the fight; and the pieces
// refused at load.
#include <gtest/gtest.h>

#include <algorithm>

#include "BossFixture.hpp"
#include "bosses/BossSand.hpp"
#include "bosses/TrapCircleSand.hpp"
#include "bosses/TrapSandSaw.hpp"
#include "platform/anim/Animator.hpp"

namespace silkline {
namespace {

using State = BossManager::BossState;

// Checks the warden's armour, its two attacks and how its saws and wheels end. Enter() brings it
// to Idle with attacks and departure put off, and Stomp() or Throw() then produces one hazard at
// once by entering Attack and firing the animation event that ends it. What the warden has sent
// out is read from Hazards(), whose entries go when the saw or wheel does. One test gives the
// timers back to the warden and lets its real animations fire those same events.
class DunesWarden : public testing::BossFixture {
protected:
    // Leaves the warden in Idle at x = 10, the position the distances in the tests are measured
    // from. It can be called again in a test, as it builds a new arena and looks the warden up
    // afresh.
    void Enter() {
        BuildBossArena();
        StartPlay();
        Place("templates/bosses/sand.json", {0, 0}, "Sand");
        sand = rt->FindObjectOfType<BossSand>(true);
        ASSERT_NE(sand, nullptr);
        Seconds(0.05f);
        ASSERT_FALSE(sand->Object().ActiveSelf());
        // Attacks only when a test asks for one.
        sand->timeAttack = 1000;
        // The wait already running and the limits for the waits are both raised, and timeAppear
        // too, so that the warden neither attacks nor leaves during a test unless told to.
        sand->limitTimeAttack = {1000, 1000};
        sand->timeAppear = 1000;
        sand->StartFight({cameraPoint, {}});
        sand->BossAppear({10, 1.6f});
        ASSERT_EQ(sand->bossState, State::Appear);
        ASSERT_TRUE(FramesUntil([&] { return sand->bossState == State::Idle; }, 2));
    }
    // The saw comes from the event at the end of the attack, not from the state change. The state
    // has to be Attack first, since the event spawns nothing once the warden is leaving.
    void Stomp() {
        sand->ChangeBossState(State::Attack);
        sand->EventAnimationEndAttackI();
    }
    // Works like Stomp(), but the second attack's event sends out a wheel.
    void Throw() {
        sand->ChangeBossState(State::Attack);
        sand->EventAnimationEndAttackII();
    }
    BossSand* sand = nullptr;
};

TEST_F(DunesWarden, OnlyTheSilkTipGetsThroughTheCrustOtherHitsGlanceOff) {
    Enter();
    const float hp = sand->Hp;
    // The push of 200 makes no difference either: what counts is which object did the hitting.
    sand->ObjectDamage(hero.character, 30, {1, 0}, 200);
    EXPECT_FLOAT_EQ(sand->Hp, hp) << "the hero's body only scrapes the crust";
    ASSERT_TRUE(sand->objGlance);
    EXPECT_TRUE(sand->objGlance->ActiveSelf()) << "the glancing hit shows";
    Seconds(0.5f);
    EXPECT_FALSE(sand->objGlance->ActiveSelf());
    // Carries the tag of a bullet but sits on the enemies' layer, so the tag alone must not open
    // the crust.
    engine::GameObject* foreign = Solid("Shot", {30, 3}, {0.2f, 0.2f}, Layer("Enemy"), true);
    foreign->tag = "Bullet";
    sand->ObjectDamage(foreign, 30, {1, 0}, 0);
    EXPECT_FLOAT_EQ(sand->Hp, hp) << "a bullet that is not the hero's";
    Silk(*sand, 30);
    EXPECT_FLOAT_EQ(sand->Hp, hp - 30);
    // A hit that gets through must not leave the glancing effect showing.
    EXPECT_FALSE(sand->objGlance->ActiveSelf());
}

TEST_F(DunesWarden, TheSawGlidesHarmlessToBelowTheHeroThenSpringsAndCutsAndGoes) {
    Enter();
    HeroTo(4);
    const float height = sand->tfpointAttackStomping->transform.Position().y;
    const float hp = hero.property->hpCurrent;
    Stomp();
    EXPECT_EQ(sand->bossState, State::Idle);
    ASSERT_EQ(sand->Hazards().size(), 1u);
    TrapSandSaw* saw = sand->Hazards()[0]->GetComponent<TrapSandSaw>();
    ASSERT_NE(saw, nullptr);
    // The target mixes two sources: x from the hero at the moment of the stomp, y from the
    // warden's stomping point, so the saw travels level under the sand even if the hero is higher.
    EXPECT_FLOAT_EQ(saw->localTarget.x, HeroAt().x);
    EXPECT_FLOAT_EQ(saw->localTarget.y, height);
    EXPECT_FALSE(saw->boxCollider->Enabled()) << "under the sand it cuts nothing";
    // isMove drops on arrival. The hero has stood still, so the saw is then right below him and
    // its spring must hit.
    ASSERT_TRUE(FramesUntil([&] { return !saw->isMove; }, 4));
    EXPECT_FLOAT_EQ(hero.property->hpCurrent, hp) << "no cut while it glides";
    EXPECT_FLOAT_EQ(saw->GetTransform().Position().x, 4);
    EXPECT_FLOAT_EQ(saw->GetTransform().Position().y, height);
    ASSERT_TRUE(FramesUntil([&] { return sand->Hazards().empty(); }, 3)) << "a sprung saw sinks and goes";
    // Exactly one damageTrapSand is lost over the saw's whole life, so rising and sinking through
    // the hero does not cut twice.
    EXPECT_FLOAT_EQ(hero.property->hpCurrent, hp - sand->damageTrapSand);
}

TEST_F(DunesWarden, TheWheelRollsTheWayTheWardenFacesAndBurstsAtItsEnd) {
    Enter();
    struct Case {
        float yaw;
        float direction;
    };
    // Only a yaw of 180 counts as facing right; 0 and the half-turned 90 both send the wheel left.
    // From x = 10 with a distance of 6, say, the targets would be 16, 4 and 4.
    for (const Case c : {Case{180, 1}, Case{0, -1}, Case{90, -1}}) {
        SCOPED_TRACE(c.yaw);
        // Turned by hand right before the throw, with no frame in between in which the warden
        // could turn to the hero.
        sand->GetTransform().SetLocalEulerAngles({0, c.yaw, 0});
        Throw();
        ASSERT_EQ(sand->Hazards().size(), 1u);
        TrapCircleSand* wheel = sand->Hazards()[0]->GetComponent<TrapCircleSand>();
        ASSERT_NE(wheel, nullptr);
        EXPECT_FLOAT_EQ(wheel->directionMove.x, c.direction);
        EXPECT_FLOAT_EQ(wheel->localTarget.x,
                        sand->GetTransform().Position().x + c.direction * sand->distanceTrapCircleMove);
        EXPECT_EQ(wheel->animator->GetBool("isMoveRight"), c.direction > 0);
        // The wheel has to be gone before the next pass, which expects a single hazard and takes
        // the first one.
        ASSERT_TRUE(FramesUntil([&] { return sand->Hazards().empty(); }, 6)) << "it bursts and goes";
    }
}

TEST_F(DunesWarden, LeftToItselfItStompsAndThrowsInTurnAndEachAttackEndsBackInIdle) {
    Enter();
    HeroTo(16);
    sand->limitTimeAttack = {0.3f, 0.5f};
    // The long wait set by Enter() is still running; at zero the first attack can come at once,
    // and the new limits keep the later ones close together.
    sand->timeAttack = 0;
    bool sawSeen = false;
    bool wheelSeen = false;
    bool faced = false;
    ASSERT_TRUE(FramesUntil(
        [&] {
            // Looked at during the run because a hazard may be gone again before the other kind
            // appears; the flags remember what has been seen.
            for (engine::GameObject* o : sand->Hazards()) {
                sawSeen = sawSeen || o->GetComponent<TrapSandSaw>() != nullptr;
                wheelSeen = wheelSeen || o->GetComponent<TrapCircleSand>() != nullptr;
            }
            faced = faced || sand->GetTransform().LocalEulerAngles().y == 180;
            return sawSeen && wheelSeen;
        },
        20))
        << "its animations end both attacks and leave their hazards";
    EXPECT_TRUE(faced) << "it turns to the hero on its right";
    // Long waits again, so that the attack in progress can end in Idle without new ones following
    // closely.
    sand->limitTimeAttack = {1000, 1000};
    ASSERT_TRUE(FramesUntil([&] { return sand->bossState == State::Idle; }, 2));
}

TEST_F(DunesWarden, AWheelRunningIntoTheHeroHurtsAndPushesHimAlongItsWay) {
    Enter();
    // Four units to the left of the warden, on the path of a wheel thrown with yaw 0.
    HeroTo(6);
    const float hp = hero.property->hpCurrent;
    sand->GetTransform().SetLocalEulerAngles({0, 0, 0});
    Throw();
    // Stops at the first loss, while the push from the wheel is still in the hero's speed.
    ASSERT_TRUE(FramesUntil([&] { return hero.property->hpCurrent < hp; }, 3));
    EXPECT_FLOAT_EQ(hero.property->hpCurrent, hp - sand->damageCircleSand);
    EXPECT_LT(hero.body->velocity.x, 0) << "pushed away from the wheel, to the left";
}

TEST_F(DunesWarden, AnAttackEndingAfterTheWardenLeftSpawnsNothingButClearsItsFlag) {
    Enter();
    auto* animator = sand->Object().GetComponent<engine::Animator>();
    // Both flags are set by hand to stand for attacks that were cut short when the warden left.
    animator->SetBool("isAttackI", true);
    animator->SetBool("isAttackII", true);
    sand->BossDisappear();
    sand->EventAnimationEndAttackI();
    sand->EventAnimationEndAttackII();
    EXPECT_TRUE(sand->Hazards().empty());
    EXPECT_FALSE(animator->GetBool("isAttackI"));
    EXPECT_FALSE(animator->GetBool("isAttackII"));
    // In a normal attack these events lead back to Idle; here that would call off the departure,
    // so the state has to stay.
    EXPECT_EQ(sand->bossState, State::Disappear);
}

TEST_F(DunesWarden, SawsAndWheelsNeverOutliveTheFight) {
    const char* ends[] = {"death", "leaving", "hero's death"};
    for (const char* end : ends) {
        SCOPED_TRACE(end);
        Enter();
        HeroTo(2);
        Stomp();
        Throw();
        // Handles are taken while both hazards exist, so that their end can be seen without
        // touching destroyed objects.
        std::vector<engine::Handle<engine::GameObject>> out;
        for (engine::GameObject* o : sand->Hazards()) out.emplace_back(o);
        ASSERT_EQ(out.size(), 2u);
        // Turned into a std::string because comparing two plain character pointers would compare
        // addresses, not text.
        if (std::string(end) == "death") {
            sand->ObjectDamage(&hero.silk->Object(), 10000, {-1, 0}, 0);
            EXPECT_EQ(sand->bossState, State::Die);
            EXPECT_FLOAT_EQ(sand->rig->velocity.x, -3) << "thrown to the side the hit came from";
        } else if (std::string(end) == "leaving") {
            sand->BossDisappear();
            ASSERT_TRUE(FramesUntil([&] { return sand->bossState == State::Hide; }, 3));
        } else {
            hero.property->LossHp(100000);
        }
        // One step lets the removal take effect before the handles are read.
        OneStep();
        for (const auto& h : out) EXPECT_TRUE(h.IsEmpty());
        EXPECT_TRUE(rt->FindObjectsOfType<TrapSandSaw>().empty());
        EXPECT_TRUE(rt->FindObjectsOfType<TrapCircleSand>().empty());
    }
}

TEST_F(DunesWarden, ASecondAppearanceIsShorterByTheTimeTheLeavingTook) {
    Enter();
    // Replaces the 1000 from Enter(), so the warden leaves by its own clock.
    sand->timeAppear = 2;
    ASSERT_TRUE(FramesUntil([&] { return sand->bossState == State::Disappear; }, 3));
    ASSERT_TRUE(FramesUntil([&] { return sand->bossState == State::Hide; }, 3));
    const float carried = sand->timeAppearCurrent;
    EXPECT_GT(carried, 0.3f) << "the count ran on through the leaving";
    sand->BossAppear({10, 1.6f});
    // Appearing again does not reset the count. With 0.5 carried over and a timeAppear of 2, the
    // second stay would last about 1.5.
    EXPECT_FLOAT_EQ(sand->timeAppearCurrent, carried);
}

TEST_F(DunesWarden, SandPiecesThatCannotWorkAreRefusedAtLoadNamingTheField) {
    BuildBossArena();
    struct Case {
        const char* objects;
        const char* expected;
    };
    // Two cases leave a template out; the third names one that exists but holds a saw where a
    // wheel is needed, so the content of the template is checked and not just its presence.
    const Case cases[] = {
        {R"({"name": "Sand", "template": "templates/bosses/sand.json",
             "components": [{"type": "BossSand", "objTrapSandSaw": null}]})",
         "scenes/test.json: /Sand/BossSand.objTrapSandSaw: the sand boss needs its sand-saw template"},
        {R"({"name": "Sand", "template": "templates/bosses/sand.json",
             "components": [{"type": "BossSand", "objTrapCircleSand": null}]})",
         "scenes/test.json: /Sand/BossSand.objTrapCircleSand: the sand boss needs its sand-wheel template"},
        {R"({"name": "Sand", "template": "templates/bosses/sand.json",
             "components": [{"type": "BossSand", "objTrapCircleSand": "templates/bosses/sand_saw.json"}]})",
         "scenes/test.json: /Sand/BossSand.objTrapCircleSand: the template carries no TrapCircleSand"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.objects);
        EXPECT_EQ(BuildSceneText(c.objects), nullptr);
        EXPECT_NE(std::find(loadErrors.begin(), loadErrors.end(), c.expected), loadErrors.end())
            << ::testing::PrintToString(loadErrors);
    }
    // The counterpart to the refusals: with no field overridden, the same template must load.
    EXPECT_NE(BuildSceneText(R"({"name": "Sand", "template": "templates/bosses/sand.json"})"), nullptr)
        << ::testing::PrintToString(loadErrors);
}

}  // namespace
}  // namespace silkline
