// Rescue missions on a small level with the real level controller and screens: the trigger starts
// the countdown, silk-tip hits free, time-outs cost a life, the finish asks the hostage, and a
// restart at the checkpoint puts everything back.
#include <gtest/gtest.h>

#include "RescueFixture.hpp"
#include "platform/anim/Animator.hpp"

namespace silkline::testing {
namespace {

using Hostages = RescueFixture;

// Follows one rescue through its states: Null before the trigger, Life while the countdown runs,
// Freedom after the last needed hit. The hostage has two hit points and a silk hit takes one,
// although SilkHit passes a damage of 10, so the count goes 2, 1, free.
TEST_F(Hostages, TheLastNeededSilkHitFreesTheTiedUpPersonAndPaysOnce) {
    BuildHuman(2);
    const std::int32_t gold = Game().GetGold();
    SilkHit(human);  // before the mission: nothing to free yet
    EXPECT_EQ(human->humanState, HostageState::Null);
    EXPECT_FALSE(human->showHealth->Object().ActiveSelf());

    // Walk puts the hero straight onto the trigger at x = 6 and runs two frames, so that the
    // overlap is noticed and the mission starts before the next check.
    Walk(6);
    ASSERT_EQ(human->humanState, HostageState::Life);
    EXPECT_TRUE(human->showHealth->Object().ActiveSelf());
    BodyHit(human);  // the hero's body does not cut ropes
    EXPECT_EQ(human->hpCurrent, 2);
    SilkHit(human);
    EXPECT_EQ(human->humanState, HostageState::Life);
    EXPECT_EQ(human->hpCurrent, 1);
    SilkHit(human);
    EXPECT_EQ(human->humanState, HostageState::Freedom);
    EXPECT_EQ(Game().GetGold(), gold + 100);
    EXPECT_EQ(Level().pointGame, 100);
    EXPECT_FALSE(human->Object().ActiveSelf());

    // SilkHit calls the hostage directly, so it gets through even though the object is now
    // inactive. The finished state has to refuse it, and the 30 frames would let a late second
    // payment show.
    SilkHit(human);
    rt->Step(30);
    EXPECT_EQ(Game().GetGold(), gold + 100);
    EXPECT_EQ(Level().pointGame, 100);
    EXPECT_EQ(Level().lifePlayerCurrent, 3);
}

// The countdown ends at ten seconds: after 9.9 the hostage is still in Life, and 0.2 more takes it
// to 10.1 and Die.
TEST_F(Hostages, RunningOutOfTimeCostsOneLifeAndTheRestartBringsTheMissionBack) {
    BuildHuman(2);
    Walk(6);
    SilkHit(human);
    PlaySeconds(9.9);
    EXPECT_EQ(human->humanState, HostageState::Life);
    EXPECT_EQ(Level().lifePlayerCurrent, 3);
    PlaySeconds(0.2);
    EXPECT_EQ(human->humanState, HostageState::Die);
    EXPECT_TRUE(human->animator.IsEmpty() || human->animator->GetBool("isDie"));
    EXPECT_EQ(Level().lifePlayerCurrent, 2);
    EXPECT_EQ(GameManager::gameStatus, GameStatus::Result);
    EXPECT_TRUE(Shown("/Canvas/Result/Lose"));
    EXPECT_FALSE(human->showHealth->Object().ActiveSelf());
    PlaySeconds(5);
    EXPECT_EQ(Level().lifePlayerCurrent, 2);

    Level().LoadCheckPoint();
    EXPECT_EQ(human->humanState, HostageState::Null);
    EXPECT_EQ(human->hpCurrent, 2);
    EXPECT_TRUE(human->Object().ActiveSelf());
    PlaySeconds(1.2);
    ASSERT_EQ(GameManager::gameStatus, GameStatus::Playing);
    // The re-armed trigger starts a fresh countdown, bar and all.
    Walk(6);
    ASSERT_EQ(human->humanState, HostageState::Life);
    // The clock counts up from zero, so a value this small after Walk's two frames proves that it
    // was reset and did not carry on from ten.
    EXPECT_LT(human->timeExitsCurrent, 0.1f);
    EXPECT_TRUE(human->showHealth->Object().ActiveSelf());
    SilkHit(human);
    SilkHit(human);
    EXPECT_EQ(human->humanState, HostageState::Freedom);
}

// Payment belongs to the attempt, not to the hostage: 100 before the restart and 100 after it make
// 200, both in gold and in level points, which the restart does not take back.
TEST_F(Hostages, AHostageFreedBeforeARestartMustBeFreedAgainAndPaysAgain) {
    BuildHuman(1);
    const std::int32_t gold = Game().GetGold();
    Walk(6);
    SilkHit(human);
    ASSERT_EQ(human->humanState, HostageState::Freedom);
    Level().PlayerDie();
    Level().LoadCheckPoint();
    EXPECT_EQ(human->humanState, HostageState::Null);
    EXPECT_TRUE(human->Object().ActiveSelf());
    PlaySeconds(1.2);
    Walk(6);
    SilkHit(human);
    EXPECT_EQ(Game().GetGold(), gold + 200);
    EXPECT_EQ(Level().pointGame, 200);
}

// One way to arrive at the finish: free tells the test to rescue the hostage first, and finished
// says which of the two panels must show, Finish or Over.
struct FinishCase {
    const char* name;
    bool free;
    bool finished;
};

// The finish asks for Freedom, not merely for the absence of a failure: in the first case the
// mission has not even started, and the result is still Over. Lives stay at 3 both times.
TEST_F(Hostages, TheFinishWithTheHostageNotFreedIsAGameOverThatCostsNoLife) {
    for (const FinishCase c : {FinishCase{"never reached", false, false}, FinishCase{"freed", true, true}}) {
        SCOPED_TRACE(c.name);
        Restart();
        BuildHuman(1);
        if (c.free) {
            Walk(6);
            SilkHit(human);
        }
        ReachFinish();
        EXPECT_EQ(GameManager::gameStatus, GameStatus::Result);
        EXPECT_EQ(Shown("/Canvas/Result/Finish"), c.finished);
        EXPECT_EQ(Shown("/Canvas/Result/Over"), !c.finished);
        EXPECT_EQ(Level().lifePlayerCurrent, 3);
    }
}

// Adds up only the time in play: 30 seconds behind the story count as 0, 5 in play make 5, 30 in
// the pause add nothing, and 5.2 more reach 10.2, past the limit of ten.
TEST_F(Hostages, TheCountdownHoldsBehindTheStoryPanelAndThePause) {
    BuildHuman(2, true);
    Walk(6);
    ASSERT_EQ(human->humanState, HostageState::Life);
    EXPECT_EQ(GameManager::gameStatus, GameStatus::Storyline);
    EXPECT_TRUE(Shown("/Canvas/Storyline/Start"));
    PlaySeconds(30);
    EXPECT_EQ(human->timeExitsCurrent, 0);

    StoryPanel("Start").HideDisplayStoryLine();
    EXPECT_EQ(GameManager::gameStatus, GameStatus::Playing);
    EXPECT_TRUE(Hidden("/Canvas/Storyline/Start"));
    EXPECT_EQ(Group("/Canvas/Storyline").alpha, 0);
    PlaySeconds(5);
    Pause().GamePause();
    PlaySeconds(30);
    EXPECT_EQ(human->humanState, HostageState::Life);
    EXPECT_NEAR(human->timeExitsCurrent, 5, 0.05);
    Pause().EventButtonPlay();
    PlaySeconds(5.2);
    EXPECT_EQ(human->humanState, HostageState::Die);
}

// The start panel is closed first, so the Storyline status seen after the hit can come only from
// the success panel.
TEST_F(Hostages, TheSuccessStoryHoldsPlayUntilItIsClosed) {
    BuildHuman(1, true);
    Walk(6);
    StoryPanel("Start").HideDisplayStoryLine();
    SilkHit(human);
    EXPECT_EQ(GameManager::gameStatus, GameStatus::Storyline);
    EXPECT_TRUE(Shown("/Canvas/Storyline/Success"));
    StoryPanel("Success").HideDisplayStoryLine();
    EXPECT_EQ(GameManager::gameStatus, GameStatus::Playing);
}

TEST_F(Hostages, ADeadHeroStartsNoRescueAndTheTriggerStaysArmed) {
    BuildHuman(2);
    PlayerManager::instance->playerState = PlayerState::Died;
    Walk(6);
    EXPECT_EQ(human->humanState, HostageState::Null);
    // Leaves the trigger, so that the next Walk(6) is a new entry. The refused first entry must
    // not have used the trigger up.
    Walk(0);
    PlayerManager::instance->playerState = PlayerState::Idle;
    Walk(6);
    EXPECT_EQ(human->humanState, HostageState::Life);
}

// ---- the other kinds ----

struct FreedByCase {
    const char* kind;
    int hitsToFree;
};

// Neither hostage is given hit points here, and one silk hit still frees it. Both kinds pay 10,
// against 100 for the tied-up person.
TEST_F(Hostages, ChildrenAndACaptorWithoutHitPointsAreFreedByTheFirstHit) {
    for (const FreedByCase c : {FreedByCase{"children", 1}, FreedByCase{"captor", 1}}) {
        SCOPED_TRACE(c.kind);
        Restart();
        ChildrenLockedUp* children = nullptr;
        OldmanArrestedByEnemy* captor = nullptr;
        const bool isChildren = std::string(c.kind) == "children";
        BuildRescueLevel([&](engine::SceneBuilder& b) {
            if (isChildren) {
                engine::GameObject* cage = Solid(b, "Cage", 10);
                children = cage->AddComponent<ChildrenLockedUp>();
                engine::GameObject* kids = b.Create("Children", cage);
                kids->AddComponent<engine::Animator>();
                // The animator sits on the children inside the cage, not on the cage, so the
                // mission has to fetch it through objCharacter.
                children->objCharacter = kids;
                RescueTriggerAt<CheckPointHelpChildren>(b, "Help", 6)->childrenLockedUp = children;
            } else {
                engine::GameObject* guard = Solid(b, "Captor", 10);
                captor = guard->AddComponent<OldmanArrestedByEnemy>();
                captor->objOldman = Solid(b, "Oldman", 11);
                RescueTriggerAt<CheckPointHelpOldmanArrested>(b, "Help", 6)->oldmanArrestedByEnemy = captor;
            }
        });
        const std::int32_t gold = Game().GetGold();
        Walk(6);
        // The conditional needs a common type; casting one side to the shared base lets the other
        // convert to it.
        HostageMission* hostage = isChildren ? static_cast<HostageMission*>(children) : captor;
        ASSERT_EQ(hostage->MissionState(), HostageState::Life);
        if (isChildren) {
            EXPECT_TRUE(children->animator.Get() == children->objCharacter->GetComponent<engine::Animator>());
            EXPECT_TRUE(children->animator->GetBool("isHelp"));
            SilkHit(children);
        } else {
            SilkHit(captor);
            // The old man is an object of his own, so freeing him has to hide him as well as the
            // captor.
            EXPECT_FALSE(captor->objOldman->ActiveSelf());
        }
        EXPECT_EQ(hostage->MissionState(), HostageState::Freedom);
        EXPECT_FALSE(hostage->Object().ActiveSelf());
        EXPECT_EQ(Game().GetGold(), gold + 10);
        EXPECT_EQ(Level().pointGame, 10);
    }
}

// Four seconds at half a unit a second take the captor from 10 to 12. The old man is kept at the
// hold point, 0.5 ahead and 0.2 up, and so stands at 12.5 and 0.2. Another 6.2 seconds make 10.2,
// past the ten-second limit.
TEST_F(Hostages, TheCaptorWalksOffWithTheOldManAndVanishesWhenTheTimeIsUp) {
    OldmanArrestedByEnemy* captor = nullptr;
    BuildRescueLevel([&](engine::SceneBuilder& b) {
        engine::GameObject* guard = Solid(b, "Captor", 10);
        captor = guard->AddComponent<OldmanArrestedByEnemy>();
        // With three hit points the single hit further down leaves the mission in Life, and time
        // can still run out.
        captor->hP = 3;
        engine::GameObject* point = b.Create("Hold", guard);
        point->transform.SetLocalPosition({0.5f, 0.2f, 0});
        captor->pointOldman = point;
        engine::GameObject* oldman = Solid(b, "Oldman", 10.5f);
        oldman->AddComponent<engine::Animator>();
        captor->objOldman = oldman;
        RescueTriggerAt<CheckPointHelpOldmanArrested>(b, "Help", 6)->oldmanArrestedByEnemy = captor;
    });
    engine::GameObject& oldman = *captor->objOldman.Get();
    Walk(6);
    PlaySeconds(4);
    EXPECT_NEAR(captor->GetTransform().Position().x, 12, 0.05);
    EXPECT_NEAR(oldman.transform.Position().x, 12.5, 0.05);
    EXPECT_NEAR(oldman.transform.Position().y, 0.2, 0.001);
    SilkHit(captor);
    EXPECT_EQ(captor->oldmanState, HostageState::Life);
    PlaySeconds(6.2);
    EXPECT_EQ(captor->oldmanState, HostageState::Die);
    EXPECT_FALSE(captor->Object().ActiveSelf());
    EXPECT_TRUE(oldman.ActiveSelf());
    EXPECT_TRUE(oldman.GetComponent<engine::Animator>()->GetBool("isDie"));
    EXPECT_EQ(Level().lifePlayerCurrent, 2);

    Level().LoadCheckPoint();
    EXPECT_TRUE(captor->Object().ActiveSelf());
    // Exact comparison: the restart puts back the stored starting place, and does not walk the
    // captor home.
    EXPECT_EQ(captor->GetTransform().Position().x, 10);
    EXPECT_EQ(oldman.transform.Position().x, 10.5f);
    EXPECT_EQ(captor->hpCurrent, 3);
    EXPECT_FALSE(oldman.GetComponent<engine::Animator>()->GetBool("isDie"));
}

// The mission ends by count. A newly hit stone lowers numberStoneCurrent by one, 3 to 2 to 1 to 0,
// and the old man goes to Freedom at the last.
TEST_F(Hostages, EveryStoneMustBeKnockedOffTheOldManAndEachFliesUpAndGoes) {
    OldmanPressedStone* oldman = nullptr;
    std::vector<StonePressedOldman*> stones;
    BuildRescueLevel([&](engine::SceneBuilder& b) {
        engine::GameObject* man = b.Create("Oldman");
        man->transform.SetPosition({10, 0, 0});
        oldman = man->AddComponent<OldmanPressedStone>();
        engine::GameObject* heap = b.Create("Stones", man);
        oldman->listStone = heap;
        for (int i = 0; i < 3; ++i) {
            auto* stone = Solid(b, "Stone" + std::to_string(i), 10, heap)->AddComponent<StonePressedOldman>();
            stone->oldmanPressedStone = oldman;
            stones.push_back(stone);
        }
        RescueTriggerAt<CheckPointHelpOldman>(b, "Help", 6)->oldmanPressedStone = oldman;
    });
    EXPECT_EQ(oldman->numberStone, 3);
    SilkHit(stones[0]);  // not before the mission
    EXPECT_FALSE(stones[0]->isFly);
    Walk(6);
    BodyHit(stones[0]);
    EXPECT_FALSE(stones[0]->isFly);
    SilkHit(stones[0]);
    EXPECT_TRUE(stones[0]->isFly);
    EXPECT_FALSE(stones[0]->collider->Enabled());
    SilkHit(stones[0]);  // a flying stone is not a second stone
    EXPECT_EQ(oldman->numberStoneCurrent, 2);
    PlaySeconds(1);
    // The stone climbs about 3 units a second and is gone by 1.4 seconds.
    EXPECT_NEAR(stones[0]->GetTransform().Position().y, 3, 0.07);
    PlaySeconds(0.4);
    EXPECT_FALSE(stones[0]->Object().ActiveSelf());
    SilkHit(stones[1]);
    EXPECT_EQ(oldman->oldmanState, HostageState::Life);
    SilkHit(stones[2]);
    EXPECT_EQ(oldman->oldmanState, HostageState::Freedom);
    EXPECT_EQ(Level().pointGame, 10);

    Level().PlayerDie();
    Level().LoadCheckPoint();
    EXPECT_EQ(oldman->oldmanState, HostageState::Null);
    EXPECT_EQ(oldman->numberStoneCurrent, 3);
    // The first stone had risen past 3 and lost its collider, so activity, collider and height all
    // have to be restored before the old man can be freed again.
    for (StonePressedOldman* s : stones) {
        EXPECT_TRUE(s->Object().ActiveSelf());
        EXPECT_TRUE(s->collider->Enabled());
        EXPECT_EQ(s->GetTransform().Position().y, 0);
    }
}

// Freedom comes with the hit on the box, but the reward waits for the pack to arrive. From the box
// at 15 to the mouth at (10, 0.5) is the root of 25.25, about 5.02 units, so the flight ends
// between the checks at 0.9 and 1.1 seconds.
TEST_F(Hostages, TheGirlsHealthPackFliesToHerWhilePlayWaitsAndHerBoxMendsOnARestart) {
    GirlWoundedHelpMe* girl = nullptr;
    BoxHelpGirlWounded* box = nullptr;
    BuildRescueLevel([&](engine::SceneBuilder& b) {
        engine::GameObject* o = Solid(b, "Girl", 10);
        girl = o->AddComponent<GirlWoundedHelpMe>();
        engine::GameObject* mouth = b.Create("Mouth", o);
        mouth->transform.SetLocalPosition({0, 0.5f, 0});
        girl->pointMouthGirl = mouth;
        girl->objHealth = b.Create("Health");
        box = Solid(b, "Box", 15)->AddComponent<BoxHelpGirlWounded>();
        box->girlWoundedHelpMe = girl;
        RescueTriggerAt<CheckPointHelpGirlWounded>(b, "Help", 6)->girlWoundedHelpMe = girl;
    });
    const std::int32_t gold = Game().GetGold();
    EXPECT_FALSE(girl->objHealth->ActiveSelf());
    // A hit before the trigger must leave the box whole, or the pack would be spent before the
    // rescue begins.
    SilkHit(box);
    EXPECT_TRUE(box->Object().GetComponent<engine::BoxCollider>()->Enabled());
    Walk(6);
    SilkHit(box);
    EXPECT_EQ(girl->girlState, HostageState::Freedom);
    // No story panel is set here: the status is borrowed to hold play during the flight.
    EXPECT_EQ(GameManager::gameStatus, GameStatus::Storyline);
    EXPECT_TRUE(girl->objHealth->ActiveSelf());
    EXPECT_FALSE(box->Object().GetComponent<engine::BoxCollider>()->Enabled());
    // 5.02 units at 5 units a second.
    PlaySeconds(0.9);
    EXPECT_EQ(GameManager::gameStatus, GameStatus::Storyline);
    EXPECT_EQ(Game().GetGold(), gold);
    PlaySeconds(0.2);
    EXPECT_EQ(GameManager::gameStatus, GameStatus::Playing);
    EXPECT_EQ(Game().GetGold(), gold + 100);
    EXPECT_EQ(Level().pointGame, 100);
    EXPECT_FALSE(girl->Object().ActiveSelf());
    EXPECT_FALSE(girl->objHealth->ActiveSelf());

    Level().PlayerDie();
    Level().LoadCheckPoint();
    PlaySeconds(1.2);
    EXPECT_EQ(girl->girlState, HostageState::Null);
    EXPECT_TRUE(box->Object().GetComponent<engine::BoxCollider>()->Enabled());
    Walk(6);
    SilkHit(box);
    EXPECT_EQ(girl->girlState, HostageState::Freedom);
}

// The flight is 5 units, one second. The pause begins after 0.3 and lasts 2, so a pack still
// active then has stood still; the next second in play is more than the 0.7 left.
TEST_F(Hostages, APauseTakenWhileTheHealthPackFliesDoesNotLeaveItHanging) {
    GirlWoundedHelpMe* girl = nullptr;
    BoxHelpGirlWounded* box = nullptr;
    BuildRescueLevel([&](engine::SceneBuilder& b) {
        engine::GameObject* o = Solid(b, "Girl", 10);
        girl = o->AddComponent<GirlWoundedHelpMe>();
        girl->pointMouthGirl = o;
        girl->objHealth = b.Create("Health");
        box = Solid(b, "Box", 15)->AddComponent<BoxHelpGirlWounded>();
        box->girlWoundedHelpMe = girl;
        RescueTriggerAt<CheckPointHelpGirlWounded>(b, "Help", 6)->girlWoundedHelpMe = girl;
    });
    Walk(6);
    SilkHit(box);
    PlaySeconds(0.3);
    Pause().GamePause();
    PlaySeconds(2);
    EXPECT_TRUE(girl->objHealth->ActiveSelf());
    Pause().EventButtonPlay();
    PlaySeconds(1);
    EXPECT_FALSE(girl->objHealth->ActiveSelf());
    EXPECT_FALSE(girl->Object().ActiveSelf());
    EXPECT_EQ(Level().pointGame, 100);
    EXPECT_EQ(GameManager::gameStatus, GameStatus::Playing);
}

// ---- bad level data ----

TEST_F(Hostages, ATriggerNamingNoHostageSaysSoAndStartsNothing) {
    BuildRescueLevel(
        [](engine::SceneBuilder& b) { RescueTriggerAt<CheckPointHelpHuman>(b, "HelpNobody", 6); });
    // The message is there before the hero has touched the trigger, so it comes from setting up
    // the level.
    EXPECT_TRUE(
        rt->log.Contains("scene \"Level 1\": /HelpNobody:CheckPointHelpHuman: humanAreTiedUp is not set; the "
                         "trigger starts no "
                         "rescue"));
    Walk(6);
    EXPECT_EQ(GameManager::gameStatus, GameStatus::Playing);
    ReachFinish();
    EXPECT_TRUE(Shown("/Canvas/Result/Finish"));
}

// The field accepts a component of another type, here a box collider. The rescue must start
// anyway, with the status left at Playing: Storyline would hold play with no panel to close.
TEST_F(Hostages, AStoryReferenceToSomethingElseIsLoggedAndPlayGoesOn) {
    BuildRescueLevel([this](engine::SceneBuilder& b) {
        engine::GameObject* o = Solid(b, "Human", 10);
        human = o->AddComponent<HumanAreTiedUp>();
        human->storylineStartHelpHuman = o->GetComponent<engine::BoxCollider>();
        RescueTriggerAt<CheckPointHelpHuman>(b, "HelpHuman", 6)->humanAreTiedUp = human;
    });
    Walk(6);
    EXPECT_EQ(human->humanState, HostageState::Life);
    EXPECT_EQ(GameManager::gameStatus, GameStatus::Playing);
    EXPECT_TRUE(
        rt->log.Contains("scene \"Level 1\": /Human: the story panel it names is not a panel of the "
                         "storyline screen; play goes "
                         "on"));
}

}  // namespace
}  // namespace silkline::testing
