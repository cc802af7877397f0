// The tower weaver on the real engine, from its shipped templates: the thread that reels the hero
// in and always gives his control back, the blow and the thrown silk, walking home when the hero
// stays away, the sticky web and the slick wall of its arena, and the pieces refused at load.
#include <gtest/gtest.h>

#include <algorithm>

#include "BossFixture.hpp"
#include "bosses/BossDodur.hpp"
#include "bosses/BulletBossDodur.hpp"
#include "bosses/SilkSpriderBossDodur.hpp"
#include "bosses/TrapSlowBossDodur.hpp"

namespace silkline {
namespace {

using State = BossManager::BossState;

// A test that needs the weaver calls Enter() first, which sets both pointers. The web, wall and
// load tests build their own scene and leave them null, so they must not use the helpers below
// that read dodur or silk.
class TowerWeaver : public testing::BossFixture {
protected:
    // The weaver called out at x = 10 and standing on the floor; it makes no decision of its own
    // unless a test lets it.
    void Enter(bool decides = false) {
        BuildBossArena();
        StartPlay();
        Place("templates/bosses/dodur.json", {0, 0}, "Dodur");
        dodur = rt->FindObjectOfType<BossDodur>(true);
        silk = rt->FindObjectOfType<SilkSpriderBossDodur>(true);
        ASSERT_NE(dodur, nullptr);
        ASSERT_NE(silk, nullptr);
        // A moment of play lets the weaver switch itself off. The check that follows proves it is
        // gone before the trigger calls it, so the later Appear really comes from the hero
        // reaching the trigger.
        Seconds(0.05f);
        ASSERT_FALSE(dodur->Object().ActiveSelf());
        // A wait of 1000 is far longer than the tests here run, so the weaver starts no attack
        // that would mix with the one under test.
        if (!decides) dodur->limitTimeAction = {1000, 1000};
        BossTrigger(dodur);
        HeroTo(kTriggerX);
        ASSERT_EQ(dodur->bossState, State::Appear);
        // Leaving Appear is not enough: the second wait lets the fall die out, so that positions
        // taken from the weaver and its hand do not shift under a test.
        ASSERT_TRUE(FramesUntil([&] { return dodur->bossState != State::Appear; }, 2));
        ASSERT_TRUE(FramesUntil([&] { return std::fabs(dodur->rig->velocity.y) < 0.01f; }, 1));
    }
    float X() const { return dodur->GetTransform().Position().x; }
    // Read afresh at each call, because the hand moves with the weaver. A value kept from before a
    // turn or a step would be stale.
    engine::Vec2 Hand() const { return dodur->tfPointHandSilkDragDrop->transform.Position().XY(); }
    // The thread shot at the hero standing dx from the weaver, until it holds him.
    void CatchHero(float dx, float dy = 0) {
        // dy is added to the height the hero has now. His speed is cleared so that earlier motion
        // does not carry him away from the spot the thread is aimed at.
        hero.character->transform.SetPosition({X() + dx, HeroAt().y + dy, 0});
        hero.body->velocity = {};
        Seconds(0.05f);
        // The mark is taken before the shot, so that a sound from an earlier one cannot satisfy
        // the check.
        const std::size_t mark = SoundMark();
        dodur->BossAtackSilkDragDrop(HeroAt().XY());
        // State and thread are checked with no frame in between: the call itself must start the
        // attack and switch the thread on. The hold comes later, once the tip has flown to the
        // hero, hence the wait below.
        ASSERT_EQ(dodur->bossState, State::Attack);
        ASSERT_TRUE(silk->Object().ActiveSelf());
        EXPECT_TRUE(Played("sounds/dodur_silk.wav", mark));
        ASSERT_TRUE(FramesUntil([&] { return silk->isLockPlayer; }, 2));
        ASSERT_EQ(State(), PlayerState::LoseControl);
    }
    // The thread is put away, the weaver free to act, and the hero can act again.
    void ExpectReleased() {
        EXPECT_FALSE(silk->isAction);
        EXPECT_FALSE(silk->Object().ActiveSelf());
        EXPECT_NE(State(), PlayerState::LoseControl);
        // A dead hero cannot launch, so for him just the thread and his state are checked. For a
        // living one a real launch is tried, since a state other than LoseControl does not prove
        // that the controls work. The launch leaves him in HangSilk, so call this after the checks
        // that need him standing.
        if (State() != PlayerState::Died) {
            hero.action->ControlPlayer_eventButtonEventLaunchSpiderSilk({0, 100});
            EXPECT_EQ(State(), PlayerState::HangSilk) << "the hero cannot launch his own silk";
        }
    }

    BossDodur* dodur = nullptr;
    SilkSpriderBossDodur* silk = nullptr;
};

TEST_F(TowerWeaver, TheThreadReelsTheHeroAlongTheGroundToTheBlowAndGivesControlBack) {
    Enter();
    // Read before the catch, so the total at the end also shows up damage done by the thread
    // itself and not just by the blow.
    const float hp = hero.property->hpCurrent;
    CatchHero(4);
    const float y = HeroAt().y;
    float lastX = HeroAt().x;
    bool onlyCloser = true;
    ASSERT_TRUE(FramesUntil(
        [&] {
            // The drawn thread runs from the hand to the hero it holds.
            if (silk->isLockPlayer && silk->timeExisSilkCurrent > 0) {
                // The hero stands to the right of the weaver, so coming closer means a smaller x.
                // The 1e-4 forgives float rounding, not a step backwards.
                onlyCloser = onlyCloser && HeroAt().x <= lastX + 1e-4f;
                lastX = HeroAt().x;
                // The line's points are relative to the thread's own object, which rides on the
                // hero. With the hero at x = 14 and the hand at 11, points[0].x has to be -3 for
                // the line to start at the hand.
                const engine::Vec3 p0 = silk->lineRenderer->points[0];
                EXPECT_NEAR(silk->GetTransform().Position().x + p0.x, Hand().x, 1e-3f);
                EXPECT_NEAR(silk->GetTransform().Position().x, HeroAt().x, 1e-3f);
            }
            return !silk->isAction;
        },
        3));
    EXPECT_TRUE(onlyCloser);
    EXPECT_NEAR(HeroAt().y, y, 0.05f) << "the reel pulls along the ground only";
    // The loss equals one blow of the reeling kind, which has its own damage value apart from
    // damageAttackNear. A second blow or a hurt from the catch would break the equality.
    EXPECT_FLOAT_EQ(hero.property->hpCurrent, hp - dodur->damageAttackNearSilkDrop);
    EXPECT_EQ(dodur->bossState, State::Idle);
    // The animator's attack value must be back at 0 along with the state, or the picture would go
    // on attacking while the weaver is idle.
    EXPECT_EQ(dodur->animator->GetFloat("Attack"), 0.0f);
    ExpectReleased();
}

TEST_F(TowerWeaver, AHeroTheHandNeverMeetsIsLetGoWhenTheThreadsTimeRunsOut) {
    Enter();
    // High above the hand and held there: the tip flies up at a slant, the reel never reaches him.
    hero.body->gravityScale = 0;
    CatchHero(3, 3.0f);
    // CatchHero returns once the thread holds him, so the time gathered from here on leaves out
    // the flight of the tip.
    const float heldY = HeroAt().y;
    float held = 0;
    ASSERT_TRUE(FramesUntil(
        [&] {
            if (silk->isAction) held += rt->headlessFrameTime;
            return !silk->isAction;
        },
        silk->timeExisSilk + 1));
    EXPECT_NEAR(held, silk->timeExisSilk, 0.1f);
    // The reel works across and not upwards: after the full hold he hangs at the hand's x but
    // still at the height where he was caught. That is why the blow's reach is never met and the
    // time limit has to end it.
    EXPECT_NEAR(HeroAt().x, Hand().x, 0.05f);
    EXPECT_NEAR(HeroAt().y, heldY, 0.01f);
    EXPECT_EQ(dodur->bossState, State::Idle);
    ExpectReleased();
}

TEST_F(TowerWeaver, TheWeaversDeathLetsTheHeldHeroGoAtOnce) {
    Enter();
    CatchHero(4);
    // Far more damage than the weaver has hit points, so one hit kills it in the middle of the
    // drag.
    Silk(*dodur, 10000);
    EXPECT_EQ(dodur->bossState, State::Die);
    // No frame runs between the killing hit and this check, so the hero must be freed by the death
    // itself and not by a later update of the thread.
    ExpectReleased();
    // Its slack thread does not come back to life with it switched off later.
    Seconds(5.5f);
    EXPECT_FALSE(dodur->Object().ActiveSelf());
    EXPECT_NE(State(), PlayerState::LoseControl);
}

TEST_F(TowerWeaver, TheHerosDeathEndsTheDragAndTheNextLifeStartsFree) {
    Enter();
    CatchHero(4);
    // The hero dies while still held. The drag must not keep or overwrite his Died state.
    hero.property->LossHp(100000);
    EXPECT_EQ(State(), PlayerState::Died);
    // This first call skips the launch because he is dead. The one after PlayReset() makes it, and
    // so proves that the new life did not inherit the lost control.
    ExpectReleased();
    hero.manager->PlayReset();
    ExpectReleased();
}

TEST_F(TowerWeaver, AThreadThatMeetsNobodyComesBackToTheHand) {
    Enter();
    // The hero waits 9 to the left while the shot goes 5 to the right, so the tip has nobody to
    // meet on its way out or back.
    HeroTo(X() - 9);
    dodur->BossAtackSilkDragDrop({X() + 5, HeroAt().y});
    EXPECT_TRUE(silk->isDirection);
    float farthest = 0;
    ASSERT_TRUE(FramesUntil(
        [&] {
            // The greatest distance is gathered frame by frame, because at the end the thread is
            // back at the hand and its reach can no longer be read.
            farthest =
                std::max(farthest, engine::Vec2::Distance(silk->GetTransform().Position().XY(), Hand()));
            return !silk->isAction;
        },
        6));
    // The tip moves in steps, so it turns a little before or after the exact length; 0.15 allows
    // for that.
    EXPECT_NEAR(farthest, dodur->lengthMaxSilk, 0.15f);
    EXPECT_EQ(dodur->bossState, State::Idle);
    EXPECT_EQ(State(), PlayerState::Idle);
}

TEST_F(TowerWeaver, TheBlowHurtsTheHeroInFrontAndTheSilkBallFliesAtHim) {
    Enter();
    HeroTo(X() + 1.5f);
    float hp = hero.property->hpCurrent;
    std::size_t mark = SoundMark();
    // The animation's events are called by hand: the start, the frame that hurts, then the end. No
    // frame runs in between, so the real animation cannot fire them a second time and double the
    // damage.
    dodur->BossAttackNear(HeroAt().XY());
    EXPECT_EQ(dodur->ForwardDodur().x > 0, true) << "looks right at the hero";
    dodur->EventAnimationAttackNearDamage();
    EXPECT_FLOAT_EQ(hero.property->hpCurrent, hp - dodur->damageAttackNear);
    EXPECT_TRUE(Played("sounds/dodur_blow.wav", mark));
    dodur->EventAnimationEndAttackNear();
    EXPECT_EQ(dodur->bossState, State::Idle);

    // The hero now stands on the other side, so the weaver must turn to face him before it throws.
    HeroTo(X() - 5);
    hp = hero.property->hpCurrent;
    mark = SoundMark();
    dodur->BossAttackBullet(HeroAt().XY());
    EXPECT_LT(dodur->ForwardDodur().x, 0);
    dodur->EventAnimationAttackBullet();
    EXPECT_TRUE(Played("sounds/dodur_throw.wav", mark));
    auto balls = rt->FindObjectsOfType<BulletBossDodur>();
    ASSERT_EQ(balls.size(), 1u);
    // The ball destroys itself during the wait below. A handle turns empty then, where a plain
    // pointer would be left dangling.
    engine::Handle<engine::GameObject> ball = &balls[0]->Object();
    ASSERT_TRUE(FramesUntil([&] { return ball.IsEmpty(); }, 3));
    EXPECT_FLOAT_EQ(hero.property->hpCurrent, hp - dodur->damageBullet);
}

TEST_F(TowerWeaver, WhileTheHeroStaysAwayItWalksHomeAndWaitsTherePastItsTimeOnStage) {
    Enter(true);
    // The stay is cut to 2 seconds and 5 are run below, so the time is well over while the hero is
    // still away, and staying on stage is a real result.
    dodur->timeBossAppear = 2;
    dodur->GetTransform().SetPosition({dodur->localEntry.x + 3, dodur->GetTransform().Position().y, 0});
    // Five units beyond the distance at which the weaver notices the hero, measured from its entry
    // point, where it will end up.
    HeroTo(dodur->localEntry.x - dodur->limitDetectPlayer - 5);
    Seconds(5);
    EXPECT_NEAR(X(), dodur->localEntry.x, 0.01f);
    EXPECT_TRUE(dodur->Object().ActiveSelf());
    // Its time on stage ends from Idle, so waiting at home in another state is what keeps it from
    // leaving while nobody is near.
    EXPECT_NE(dodur->bossState, State::Idle);
    // Once the hero comes closer it decides again, and its time on stage ends.
    HeroTo(dodur->localEntry.x - 6);
    ASSERT_TRUE(FramesUntil([&] { return dodur->bossState == State::Disappear; }, 8));
    ASSERT_TRUE(FramesUntil([&] { return !dodur->Object().ActiveSelf(); }, 2));
    EXPECT_EQ(dodur->bossState, State::Hide);
}

TEST_F(TowerWeaver, StickyWebSlowsOnlyWhileInsideAndOverlappingPatchesDoNotAddUp) {
    BuildBossArena();
    StartPlay();
    // Just the first patch is kept in a variable, because it is the one switched off at the end.
    engine::GameObject* a = Place("templates/bosses/dodur_web.json", {0, 0}, "WebA");
    Place("templates/bosses/dodur_web.json", {3, 0}, "WebB");
    Seconds(0.05f);
    // A place for the hero and the rate expected there. The patches reach 2 to each side of x = 0
    // and x = 3, so 1.5 lies in both, 4.5 in the second, -1 in the first, and 6 and 8 in neither.
    struct Case {
        float x;
        float rate;
    };
    // Both patches overlap over x 1..2; each slows to 0.8, and both together still to 0.8.
    for (const Case c : {Case{6, 1.0f}, Case{1.5f, 0.8f}, Case{4.5f, 0.8f}, Case{8, 1.0f}, Case{-1, 0.8f}}) {
        SCOPED_TRACE(c.x);
        HeroTo(c.x);
        // At x = 1.5 rates that multiplied would give 0.8 * 0.8 = 0.64. Coming to 4.5 from there
        // also shows that leaving one patch does not lift the slowing of the other.
        EXPECT_NEAR(hero.property->rateSpeedCurrent, c.rate, 1e-4f);
        EXPECT_NEAR(hero.property->rateJumpCurrent, c.rate, 1e-4f);
    }
    // A patch switched off under the hero lets him go.
    a->SetActive(false);
    // The hero still stands at x = -1 from the last case, inside this patch alone, so both rates
    // must return to full without his taking a step.
    Seconds(0.05f);
    EXPECT_NEAR(hero.property->rateSpeedCurrent, 1.0f, 1e-4f);
    EXPECT_NEAR(hero.property->rateJumpCurrent, 1.0f, 1e-4f);
}

TEST_F(TowerWeaver, TheSlickWallRefusesTheSilkWithASoundAndTheHeroFalls) {
    BuildBossArena();
    StartPlay();
    Place("templates/bosses/slick_wall.json", {6, 3}, "Slick");
    Place("templates/level/wall.json", {-6, 3}, "Plain");
    // He starts in the air at height 4, midway between the two walls, so that both the pull of a
    // grip and the fall after a refusal show in his position.
    hero.character->transform.SetPosition({0, 4, 0});
    hero.body->velocity = {};
    Seconds(0.05f);

    const std::size_t mark = SoundMark();
    hero.action->ControlPlayer_eventButtonEventLaunchSpiderSilk({100, 0});
    ASSERT_EQ(State(), PlayerState::HangSilk);
    // The silk does report a hit on the slick wall; the refusal comes afterwards. Without this
    // check a shot that simply missed would pass for a refusal.
    ASSERT_TRUE(hero.silk->isSilkGrip) << "the aim meets the wall";
    ASSERT_TRUE(FramesUntil([&] { return State() != PlayerState::HangSilk; }, 1));
    EXPECT_FALSE(hero.silk->Object().ActiveSelf());
    EXPECT_TRUE(Played("sounds/silk_slip.wav", mark));
    // Refusing must replace the grip altogether: hearing both sounds would mean that the silk held
    // for a moment.
    EXPECT_FALSE(Played("sounds/silk_grip.wav", mark));
    engine::GameObject* slip = rt->FindObject("/Slick/NoCling/Slip");
    ASSERT_NE(slip, nullptr);
    EXPECT_TRUE(slip->ActiveSelf());
    // He started at x = 0 and the wall is at 6, so staying below 1 means the silk never pulled him
    // over.
    EXPECT_LT(HeroAt().x, 1);
    ASSERT_TRUE(FramesUntil([&] { return hero.sensing->isCheckDirectionBelow; }, 2))
        << "he falls to the floor";
    EXPECT_FALSE(slip->ActiveSelf());

    // The same shot at a plain wall grips and pulls.
    hero.action->ControlPlayer_eventButtonEventLaunchSpiderSilk({-100, 20});
    // Passing x = -2 from near 0 takes a real pull, as falling alone would not carry him sideways.
    // It also shows that the refusal left his silk usable.
    ASSERT_TRUE(FramesUntil([&] { return HeroAt().x < -2; }, 2));
}

TEST_F(TowerWeaver, WeaverPiecesThatCannotWorkAreRefusedAtLoadNamingTheField) {
    // Play is never started here: the pieces must be refused while the scene loads, before a frame
    // runs.
    BuildBossArena();
    struct Case {
        const char* weaver;
        const char* expected;
    };
    // Each entry spoils one field and leaves the others as the template has them. The last one
    // names a template that exists but holds another boss's shot, which is a different mistake
    // from null.
    const Case cases[] = {
        {R"("lengthMaxSilk": 0)",
         "scenes/test.json: /Dodur/Weaver/BossDodur.lengthMaxSilk: a thread of no length catches nothing; "
         "needs a "
         "length above 0"},
        {R"("speedMoveSilkDragDrop": 0)",
         "scenes/test.json: /Dodur/Weaver/BossDodur.speedMoveSilkDragDrop: a thread that does not move never "
         "ends; "
         "needs a speed above 0"},
        {R"("silkSpriderBossDodur": null)",
         "scenes/test.json: /Dodur/Weaver/BossDodur.silkSpriderBossDodur: the Dodur needs its thread (a "
         "SilkSpriderBossDodur object)"},
        {R"("objBullet": "templates/bosses/lizardman_spit.json")",
         "scenes/test.json: /Dodur/Weaver/BossDodur.objBullet: the template carries no BulletBossDodur"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weaver);
        // The child named Weaver overrides the template's child of that name, so the one field
        // given here replaces the shipped value.
        const std::string text = std::string(R"({"name": "Dodur", "template": "templates/bosses/dodur.json",
            "children": [{"name": "Weaver", "components": [{"type": "BossDodur", )") +
                                 c.weaver + "}]}]}";
        EXPECT_EQ(BuildSceneText(text), nullptr);
        // The whole message is compared, path and wording alike, so changing a text in the loader
        // means changing it here too. Other errors may stand beside it in the list.
        EXPECT_NE(std::find(loadErrors.begin(), loadErrors.end(), c.expected), loadErrors.end())
            << ::testing::PrintToString(loadErrors);
    }
    // This field belongs to the Thread child and not to the Weaver, so it does not fit the text
    // built in the loop.
    EXPECT_EQ(BuildSceneText(R"({"name": "Dodur", "template": "templates/bosses/dodur.json",
        "children": [{"name": "Thread", "components": [{"type": "SilkSpriderBossDodur", "timeExisSilk": 0}]}]})"),
              nullptr);
    EXPECT_NE(
        std::find(loadErrors.begin(), loadErrors.end(),
                  "scenes/test.json: /Dodur/Thread/SilkSpriderBossDodur.timeExisSilk: a thread needs a time "
                  "above 0, or it could hold the hero for good"),
        loadErrors.end())
        << ::testing::PrintToString(loadErrors);
    // The shipped templates load untouched. Without this, the refusals above could come from a
    // template that is broken anyway.
    EXPECT_NE(BuildSceneText(R"({"name": "Dodur", "template": "templates/bosses/dodur.json"},
        {"name": "Web", "template": "templates/bosses/dodur_web.json"},
        {"name": "Slick", "template": "templates/bosses/slick_wall.json", "position": [8, 3]})"),
              nullptr)
        << ::testing::PrintToString(loadErrors);
}

}  // namespace
}  // namespace silkline
