// The shared boss rules on the real engine, with the shipped jester and bog lizard: the arena
// trigger that calls a boss once, the arena it holds while the fight runs, silk hits, the reward
// and the removal after death, and the load-time checks of the boss pieces.
#include <gtest/gtest.h>

#include <vector>

#include "BossFixture.hpp"
#include "bosses/CheckPointMapBossOctorpus.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/ui/UIGroup.hpp"

namespace silkline {
namespace {

using State = BossManager::BossState;

class BossArena : public testing::BossFixture {};

// Stands in for the octopus: notes the points it is called out with.
class OctopusStandIn final : public BossManager {
public:
    std::vector<engine::Vec2> calledAt;
    std::vector<engine::Vec2> hands;
    void BossDe_VevederAppear(engine::Vec2 local, const std::vector<engine::Vec2>& listPointAttack) override {
        calledAt.push_back(local);
        hands = listPointAttack;
    }
    [[nodiscard]] float HitPoints() const override { return 1; }
};

TEST_F(BossArena, TheTriggerCallsTheBossOnceAndOnlyForTheLivingHeroDuringPlay) {
    BuildBossArena();
    StartPlay();
    PlaceJoker();
    CheckPointMapBossJoker* trigger = JokerTrigger();
    ASSERT_EQ(joker->bossState, State::Hide);
    EXPECT_FALSE(joker->Object().ActiveSelf());

    // Paused, or with the hero dead, the trigger stays armed.
    SetStatus(GameStatus::Pause);
    HeroTo(kTriggerX);
    HeroTo(-3);
    SetStatus(GameStatus::Playing);
    SetState(PlayerState::Died);
    HeroTo(kTriggerX);
    HeroTo(-3);
    EXPECT_EQ(joker->bossState, State::Hide);
    EXPECT_TRUE(trigger->boxCollider->Enabled());

    SetState(PlayerState::Idle);
    const std::size_t mark = SoundMark();
    HeroTo(kTriggerX);
    EXPECT_EQ(joker->bossState, State::Appear);
    EXPECT_TRUE(joker->Object().ActiveSelf());
    EXPECT_FALSE(trigger->boxCollider->Enabled());
    EXPECT_TRUE(Played("music/boss.wav", mark));
    // The arena closes, the camera holds on it and the bar names the boss.
    EXPECT_TRUE(exitLeft->ActiveSelf());
    EXPECT_TRUE(exitRight->ActiveSelf());
    EXPECT_FLOAT_EQ(Camera().localLimitLeft, 12 - CameraManager::kSideMargin);
    EXPECT_FLOAT_EQ(Camera().localLimitRight, 12 + CameraManager::kSideMargin);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isShown);
    EXPECT_EQ(bar->txtName->text, "Baron Confetti");
    EXPECT_EQ(bar->canvasGroup->alpha, 1.0f);
}

TEST_F(BossArena, AHeroDeathLetsTheArenaGoButTheBossKeepsItsStateAndTheTriggerStaysSpent) {
    BuildBossArena();
    StartPlay();
    PlaceJoker();
    CheckPointMapBossJoker* trigger = JokerTrigger();
    const float left = Camera().localLimitLeft;
    HeroTo(kTriggerX);
    ASSERT_TRUE(
        FramesUntil([&] { return joker->bossState == State::Idle || joker->bossState == State::Move; }, 3));
    Silk(*joker, 30);
    const engine::Vec3 at = joker->GetTransform().Position();

    // The restart is at a checkpoint outside the arena: the hero must be able to walk back in.
    PlayerManager::eventPlayerDie.Raise();
    EXPECT_FALSE(exitLeft->ActiveSelf());
    EXPECT_FALSE(exitRight->ActiveSelf());
    EXPECT_FLOAT_EQ(Camera().localLimitLeft, left);
    EXPECT_FALSE(bar->isShown);
    EXPECT_FLOAT_EQ(joker->hP, 70);
    EXPECT_EQ(joker->GetTransform().Position().x, at.x);
    EXPECT_NE(joker->bossState, State::Hide);

    HeroTo(-3);
    HeroTo(kTriggerX);
    EXPECT_FALSE(trigger->boxCollider->Enabled());
    EXPECT_FLOAT_EQ(joker->hP, 70);
}

TEST_F(BossArena, WalkingBackAfterADeathRetakesTheArenaOfALivingBossWithoutCallingItAgain) {
    BuildBossArena();
    StartPlay();
    PlaceLizardman();
    CheckPointMapBoss* trigger = BossTrigger(lizardman);
    HeroTo(kTriggerX);
    ASSERT_TRUE(lizardman->InFight());
    ASSERT_TRUE(FramesUntil([&] { return lizardman->bossState != State::Appear; }, 3));
    Silk(*lizardman, 30);

    PlayerManager::eventPlayerDie.Raise();
    EXPECT_FALSE(lizardman->InFight());
    EXPECT_FALSE(bar->isShown);
    StartPlay();  // the restart at the checkpoint before the arena
    HeroTo(-3);
    // Armed again for the living boss: entering takes the arena back, bar and walls included, and
    // the boss fights on from where it is, with the hit points it had left.
    EXPECT_TRUE(trigger->boxCollider->Enabled());
    const float hp = lizardman->HitPoints();
    HeroTo(kTriggerX);
    EXPECT_TRUE(lizardman->InFight());
    EXPECT_TRUE(bar->isShown);
    EXPECT_TRUE(exitLeft->ActiveSelf());
    EXPECT_NE(lizardman->bossState, State::Appear);
    EXPECT_FLOAT_EQ(lizardman->HitPoints(), hp);
    EXPECT_FALSE(trigger->boxCollider->Enabled());

    // A beaten boss leaves its trigger spent.
    Silk(*lizardman, lizardman->HitPoints());
    PlayerManager::eventPlayerDie.Raise();
    StartPlay();
    HeroTo(-3);
    EXPECT_FALSE(trigger->boxCollider->Enabled());
}

TEST_F(BossArena, OnlyTheSilkHurtsAndAHitOfExactlyWhatIsLeftKillsPayingTheRewardOnce) {
    BuildBossArena();
    StartPlay();
    PlaceJoker();
    JokerTrigger();
    HeroTo(kTriggerX);
    ASSERT_TRUE(FramesUntil([&] { return joker->bossState != State::Appear; }, 3));

    // The hero's body, an enemy's object or nothing at all deal nothing.
    joker->ObjectDamage(hero.character, 50, {1, 0}, 0);
    joker->ObjectDamage(&joker->Object(), 50, {1, 0}, 0);
    joker->ObjectDamage(nullptr, 50, {1, 0}, 0);
    EXPECT_FLOAT_EQ(joker->hP, 100);

    std::size_t mark = SoundMark();
    Silk(*joker, 60);
    EXPECT_FLOAT_EQ(joker->hP, 40);
    EXPECT_TRUE(Played("sounds/jester_hurt.wav", mark));
    // The wince shows over the body for a moment of play.
    engine::GameObject* wince = joker->objHurt.Get();
    auto* body = joker->Object().GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(wince, nullptr);
    EXPECT_TRUE(wince->ActiveSelf());
    EXPECT_FALSE(body->enabled);
    Seconds(joker->timeHurt + 0.05f);
    EXPECT_FALSE(wince->ActiveSelf());
    EXPECT_TRUE(body->enabled);
    // Under 50 the jester flies twice as fast, from that hit on.
    EXPECT_FLOAT_EQ(joker->speeMoveCurrent, 2 * joker->speedMove);
    EXPECT_EQ(Points(), 0);

    mark = SoundMark();
    Silk(*joker, 40);
    EXPECT_EQ(joker->bossState, State::Die);
    EXPECT_EQ(Points(), joker->pointReward);
    EXPECT_TRUE(Played("sounds/jester_die.wav", mark));
    EXPECT_EQ(joker->Object().layer, Layer("NoCollisionPlayer"));
    // The arena opens at once; the bar shows the empty bar until the body goes.
    EXPECT_FALSE(exitLeft->ActiveSelf());
    EXPECT_TRUE(bar->isShown);
    EXPECT_EQ(bar->fillTarget, 0.0f);

    Silk(*joker, 40);
    EXPECT_EQ(Points(), joker->pointReward);
    EXPECT_EQ(joker->bossState, State::Die);
}

TEST_F(BossArena, TheHerosSilkLineStrikesTheBossItIsShotAt) {
    BuildBossArena();
    StartPlay();
    PlaceJoker();
    JokerTrigger();
    HeroTo(kTriggerX);
    ASSERT_TRUE(FramesUntil([&] { return joker->bossState == State::Move; }, 3));
    // Held where it is, so the shot's aim stays true.
    joker->speedMove = 0;
    joker->speeMoveCurrent = 0;
    Seconds(0.1f);
    const engine::Vec3 to = joker->GetTransform().Position() - hero.pointShoot->transform.Position();
    ControlPlayer::eventButtonEventLaunchSpiderSilk.Raise(engine::Vec2{to.x, to.y});
    ASSERT_TRUE(FramesUntil([&] { return joker->hP < 100; }, 1));
    EXPECT_FLOAT_EQ(joker->hP, 100 - hero.property->damageBullet);
}

TEST_F(BossArena, ADeadBossIsSwitchedOffAfterFiveSecondsOfPlayAndAPauseHoldsTheCount) {
    BuildBossArena();
    StartPlay();
    PlaceJoker();
    JokerTrigger();
    HeroTo(kTriggerX);
    ASSERT_TRUE(FramesUntil([&] { return joker->bossState != State::Appear; }, 3));
    Silk(*joker, 100);
    ASSERT_EQ(joker->bossState, State::Die);
    // The dead jester drops.
    EXPECT_FLOAT_EQ(joker->rig->gravityScale, 1);
    Seconds(3);
    SetStatus(GameStatus::Pause);
    Seconds(10);
    EXPECT_TRUE(joker->Object().ActiveSelf());
    SetStatus(GameStatus::Playing);
    Seconds(1.8f);
    EXPECT_TRUE(joker->Object().ActiveSelf());
    Seconds(0.4f);
    EXPECT_FALSE(joker->Object().ActiveSelf());
    EXPECT_EQ(joker->bossState, State::Die);
    EXPECT_FALSE(bar->isShown);
    // It is switched off, not destroyed, and a later trigger does not bring it back to life.
    JokerTrigger(-6);
    HeroTo(-6);
    EXPECT_EQ(joker->bossState, State::Die);
    EXPECT_FALSE(joker->Object().ActiveSelf());
    EXPECT_EQ(Points(), joker->pointReward);
}

TEST_F(BossArena, TheOctopusTriggerHandsItsBossTheHandPointsInChildOrder) {
    BuildBossArena();
    StartPlay();
    OctopusStandIn* boss = rt->CreateObject("Octopus")->AddComponent<OctopusStandIn>();
    engine::GameObject* hands = Point("Hands", {0, 0});
    for (const engine::Vec2 at : {engine::Vec2{14, 6}, engine::Vec2{8, 2}, engine::Vec2{11, 9}}) {
        Point("Hand", at)->transform.SetParent(&hands->transform);
    }
    engine::GameObject* o = Solid("TriggerOctopus", {kTriggerX, 3}, {1, 6}, Layer("Default"), true);
    o->SetActive(false);
    auto* t = o->AddComponent<CheckPointMapBossOctorpus>();
    t->bossManager = boss;
    t->pointLocalAppear = appear;
    t->tfListTFAttackHandRobot = hands;
    o->SetActive(true);
    EXPECT_EQ(t->listPointAttackHandRobot,
              (std::vector<engine::Vec2>{engine::Vec2{14, 6}, engine::Vec2{8, 2}, engine::Vec2{11, 9}}));
    HeroTo(kTriggerX);
    HeroTo(-3);
    HeroTo(kTriggerX);
    ASSERT_EQ(boss->calledAt.size(), 1u);
    EXPECT_EQ(boss->calledAt[0], kAppear);
    EXPECT_EQ(boss->hands, t->listPointAttackHandRobot);
}

TEST_F(BossArena, BossPiecesThatCannotWorkAreRefusedAtLoadNamingTheField) {
    BuildBossArena();
    struct Case {
        const char* objects;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"name": "Trigger", "components": [{"type": "BoxCollider", "trigger": true},
             {"type": "CheckPointMapBoss", "tfPointAppear": "Trigger"}]})",
         "scenes/test.json: /Trigger/CheckPointMapBoss.bossManager: an arena trigger needs the boss it "
         "calls"},
        {R"({"name": "Trigger", "components": [{"type": "CheckPointMapBossJoker"}]})",
         "scenes/test.json: /Trigger/CheckPointMapBossJoker.boxCollider: an arena trigger needs a trigger "
         "BoxCollider on "
         "its object"},
        {R"({"name": "Joker", "template": "templates/bosses/joker.json",
             "components": [{"type": "BossJoker", "objBullet": null}]})",
         "scenes/test.json: /Joker/BossJoker.objBullet: the Joker needs its bullet template"},
        {R"({"name": "Joker", "template": "templates/bosses/joker.json",
             "components": [{"type": "BossJoker", "objBox": "templates/bosses/joker_bomb.json"}]})",
         "scenes/test.json: /Joker/BossJoker.objBox: the template carries no BoxBossJoker"},
        {R"({"name": "Joker", "template": "templates/bosses/joker.json",
             "components": [{"type": "BossJoker", "limitTimeAction": [3, 1]}]})",
         "scenes/test.json: /Joker/BossJoker.limitTimeAction: needs 0 <= x <= y (seconds between decisions)"},
        {R"({"name": "Lizard", "template": "templates/bosses/lizardman.json",
             "components": [{"type": "BossLizardman", "tfPointCheckLeg": null}]})",
         "scenes/test.json: /Lizard/BossLizardman.tfPointCheckLeg: the Lizardman needs the soles of its "
         "feet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.objects);
        EXPECT_EQ(BuildSceneText(c.objects), nullptr);
        EXPECT_NE(std::find(loadErrors.begin(), loadErrors.end(), c.expected), loadErrors.end())
            << ::testing::PrintToString(loadErrors);
    }
    // The shipped pieces as a designer places them load clean.
    EXPECT_NE(BuildSceneText(R"({"name": "Joker", "template": "templates/bosses/joker.json"},
        {"name": "Lizard", "template": "templates/bosses/lizardman.json"})"),
              nullptr)
        << ::testing::PrintToString(loadErrors);
}

}  // namespace
}  // namespace silkline
