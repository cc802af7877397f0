/*
 * Checks that one game manager keeps the status events, the level list and the saved record in
 * step. ChangeGameStatus stores the class-level gameStatus and has the state machine raise exit
 * and enter events, which StatusTrace turns into text. The level list takes locks and results from
 * gameData when a level is added, so tests that edit the record do it before BuildList. The events
 * are class-level and outlive a test's locals, so handlers without an owner are unsubscribed by
 * hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameManager.hpp"
#include "game/GameTestSupport.hpp"
#include "platform/scene/Registry.hpp"

namespace silkline {
namespace {

using GameFlow = testing::RuntimeFixture;

GameManager* MakeGameManager(engine::Runtime& rt, const char* name = "GameManager") {
    return rt.CreateObject(name)->AddComponent<GameManager>();
}

// Every enter and exit of the nine states, in the order they are raised, with the status the
// handler read at that moment.
class StatusTrace {
public:
    StatusTrace() {
        Watch<GameStateMenuGame>("MenuGame");
        Watch<GameStateLoading>("Loading");
        Watch<GameStateMenuLevel>("MenuLevel");
        Watch<GameStateOption>("Option");
        Watch<GameStateTutorial>("Tutorial");
        Watch<GameStateStoryline>("Storyline");
        Watch<GameStatePlaying>("Playing");
        Watch<GameStateResult>("Result");
        Watch<GameStatePause>("Pause");
    }
    // The events outlive this object and the handlers hold its address, so they are taken off
    // here; otherwise a later status change would write to a destroyed vector.
    ~StatusTrace() {
        for (auto& undo : unsubscribe_) undo();
    }
    StatusTrace(const StatusTrace&) = delete;
    StatusTrace& operator=(const StatusTrace&) = delete;

    std::vector<std::string> calls;

private:
    template <class S>
    void Watch(const std::string& name) {
        // The status is read inside the handler, when the event fires. A change from 6 to 8 gives
        // "exit Playing @Pause": the new status is stored before the old state is left.
        auto enter = S::enterState.Subscribe([this, name] {
            calls.push_back("enter " + name + " @" + GameStatusName(GameManager::gameStatus));
        });
        auto exit = S::exitState.Subscribe([this, name] {
            calls.push_back("exit " + name + " @" + GameStatusName(GameManager::gameStatus));
        });
        // The two tokens are captured by value because they are locals of this call and the undo
        // runs much later. The wrapper also hides S, so one vector can serve all nine state types.
        unsubscribe_.push_back([enter, exit] {
            S::enterState.Unsubscribe(enter);
            S::exitState.Unsubscribe(exit);
        });
    }
    std::vector<std::function<void()>> unsubscribe_;
};

TEST_F(GameFlow, StartsInTheMenuStatusWithNoStateEntered) {
    auto* gm = MakeGameManager(*rt);
    EXPECT_EQ(GameManager::gameStatus, GameStatus::MenuGame);
    // No state is current until the first ChangeGameStatus, although gameStatus already reads
    // MenuGame; that is why a first change raises no exit.
    EXPECT_EQ(gm->stateMachine.currentState.Get(), nullptr);
    EXPECT_EQ(gm->indexLevelLoadScene, 0);
    EXPECT_EQ(gm->stateMachine.Owner.Get(), gm);
    EXPECT_TRUE(gm->listLevelProperty.empty());
}

TEST_F(GameFlow, StatusChangesRaiseExitOfTheOldStateThenEnterOfTheNew) {
    struct Case {
        const char* title;
        std::vector<int> statuses;
        std::vector<std::string> calls;
        GameStatus finalStatus;
    };
    // Plain numbers are used so that values without a state can be fed in. For {1, 42, 2}: 1
    // enters Loading, 42 is only stored and leaves Loading current, and 2 then exits Loading and
    // enters MenuLevel, both seen with status MenuLevel.
    const Case cases[] = {
        {"the first change only enters", {6}, {"enter Playing @Playing"}, GameStatus::Playing},
        {"handlers of both events read the new status",
         {6, 8},
         {"enter Playing @Playing", "exit Playing @Pause", "enter Pause @Pause"},
         GameStatus::Pause},
        {"the same status twice leaves and enters again",
         {6, 6},
         {"enter Playing @Playing", "exit Playing @Playing", "enter Playing @Playing"},
         GameStatus::Playing},
        {"a value outside the members is stored and raises nothing",
         {6, 9, -1},
         {"enter Playing @Playing"},
         static_cast<GameStatus>(-1)},
        {"after an unknown value the machine still leaves the last real state",
         {1, 42, 2},
         {"enter Loading @Loading", "exit Loading @MenuLevel", "enter MenuLevel @MenuLevel"},
         GameStatus::MenuLevel},
        {"every member reaches its own state",
         {0, 1, 2, 3, 4, 5, 6, 7, 8},
         {"enter MenuGame @MenuGame", "exit MenuGame @Loading", "enter Loading @Loading",
          "exit Loading @MenuLevel", "enter MenuLevel @MenuLevel", "exit MenuLevel @Option",
          "enter Option @Option", "exit Option @Tutorial", "enter Tutorial @Tutorial",
          "exit Tutorial @Storyline", "enter Storyline @Storyline", "exit Storyline @Playing",
          "enter Playing @Playing", "exit Playing @Result", "enter Result @Result", "exit Result @Pause",
          "enter Pause @Pause"},
         GameStatus::Pause},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Restart comes first since it empties the events and sets the status back to MenuGame; a
        // trace made before it would lose its subscriptions and record nothing.
        Restart();
        auto* gm = MakeGameManager(*rt);
        StatusTrace trace;
        for (int s : c.statuses) gm->ChangeGameStatus(static_cast<GameStatus>(s));
        EXPECT_EQ(trace.calls, c.calls);
        EXPECT_EQ(GameManager::gameStatus.Get(), c.finalStatus);
    }
}

TEST_F(GameFlow, SubscribersAreCalledInSubscriptionOrderAndDropWithTheirComponent) {
    auto* gm = MakeGameManager(*rt);
    std::vector<std::string> calls;
    engine::GameObject* listener = rt->CreateObject("Listener");
    auto* owner = listener->AddComponent<BehaviourSample>();
    // Passing the owner ties this handler to the component's life; the second one has no owner and
    // stays until its token is handed back.
    GameStatePlaying::enterState.Subscribe(owner, [&] { calls.push_back("first"); });
    auto second = GameStatePlaying::enterState.Subscribe([&] { calls.push_back("second"); });

    gm->ChangeGameStatus(GameStatus::Playing);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));

    rt->Destroy(listener);
    rt->Step();
    calls.clear();
    gm->ChangeGameStatus(GameStatus::Playing);
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
    // This handler writes to the local vector by reference, so it must be removed before the
    // vector goes out of scope.
    GameStatePlaying::enterState.Unsubscribe(second);
}

TEST_F(GameFlow, StateObjectsAreOnePerStatusAndTheMachineHoldsThem) {
    auto* gm = MakeGameManager(*rt);
    EXPECT_EQ(GameStatePause::instance(), GameStatePause::instance());
    EXPECT_NE(static_cast<void*>(GameStatePause::instance()),
              static_cast<void*>(GameStateResult::instance()));
    gm->ChangeGameStatus(GameStatus::Result);
    EXPECT_EQ(gm->stateMachine.currentState.Get(), GameStateResult::instance());
    // Reports name the current state.
    const engine::FieldInfo* f =
        engine::TypeRegistry::Instance().Find("GameManager")->FindField("stateMachine");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->write(*gm, engine::WriteContext{})["currentState"], "GameStateResult");
}

TEST_F(GameFlow, ASecondGameManagerIsDestroyedDuringItsCreationAndDoesNoWork) {
    auto* first = MakeGameManager(*rt);
    // Starting gold is 10, so the first manager now holds 15; the copy's 999 would show in GetGold
    // if its creation replaced the data.
    first->PlusGold(5);
    first->AddLevelPropertyAtStartGame(1, LevelProperty("Level 1", "hint", {}));
    first->ChangeGameStatus(GameStatus::Playing);
    EXPECT_TRUE(first->Object().IsPersistent());

    // A level scene that carries its own copy, loaded after the first one exists.
    rt->scenes().Register("Level 1", [](engine::SceneBuilder& b) {
        engine::GameObject* copy = b.Create("GameManager");
        copy->AddComponent<GameManager>()->numberGoldNewData = 999;
        b.Create("Loading", copy);
        b.Create("Ground");
    });
    StatusTrace trace;
    ASSERT_TRUE(rt->scenes().LoadScene("Level 1"));
    rt->Step();

    EXPECT_EQ(GameManager::instance.Get(), first);
    auto managers = rt->FindObjectsOfType<GameManager>(true);
    ASSERT_EQ(managers.size(), 1u);
    EXPECT_EQ(managers[0], first);
    EXPECT_NE(rt->FindObject("/Ground"), nullptr);
    EXPECT_EQ(first->GetGold(), 15);
    EXPECT_EQ(first->GetNumberLevelProperty(), 1);
    EXPECT_EQ(GameManager::gameStatus, GameStatus::Playing);
    EXPECT_TRUE(trace.calls.empty());
    // The copy did not touch the save either.
    EXPECT_FALSE(engine::Storage::FileExists(first->fileDatapath));
}

TEST_F(GameFlow, TheSaveFileLiesBesideThePersistentDataFolder) {
    auto* gm = MakeGameManager(*rt);
    EXPECT_EQ(gm->fileDatapath, (folder / "dataDataGame.txt").string());
    // The name is joined to the path as plain text with no separator: a path ending in "data"
    // gives dataDataGame.txt next to that folder, not DataGame.txt inside it.
    EXPECT_EQ(gm->fileDatapath, rt->storage().PersistentDataPath() + "DataGame.txt");
}

// ---- level list and gold ----

class Progress : public testing::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        gm = MakeGameManager(*rt);
    }
    // The level selection's list: levels 1..count, as its buttons add them.
    void BuildList(int count) {
        // Level n is matched with record entry n - 1 as it is added, so a record edited directly
        // only shows in a list built afterwards.
        for (int level = 1; level <= count; ++level) {
            gm->AddLevelPropertyAtStartGame(
                level, LevelProperty("Level " + std::to_string(level), "hint " + std::to_string(level), {}));
        }
    }
    GameManager* gm = nullptr;
};

TEST_F(Progress, FreshDataHasOneOpenLevelAndTheNewDataGold) {
    ASSERT_EQ(gm->gameData.data.size(), 1u);
    EXPECT_EQ(gm->gameData.data[0], GameData::LevelGame(0, 0));
    EXPECT_EQ(gm->GetGold(), 10);
}

TEST_F(Progress, TheListTakesLocksAndResultsFromTheRecord) {
    // Two record entries against four levels: levels 1 and 2 are open with their results, 3 and 4
    // are locked with none. Level 2 reads data[1], hence 250 points and one star.
    gm->gameData.data = {GameData::LevelGame(700, 3), GameData::LevelGame(250, 1)};
    BuildList(4);
    ASSERT_EQ(gm->GetNumberLevelProperty(), 4);
    const LevelProperty* second = gm->GetLevelProperty(2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->nameLevel, "Level 2");
    EXPECT_EQ(second->notification, "hint 2");
    EXPECT_FALSE(second->GetLock());
    EXPECT_EQ(second->GetPoint(), 250);
    EXPECT_EQ(second->GetStar(), 1);
    EXPECT_EQ(gm->GetStarLevelProperty(1), 3);
    EXPECT_FALSE(gm->CheckLockLevelProperty(1));
    EXPECT_TRUE(gm->CheckLockLevelProperty(3));
    EXPECT_EQ(gm->GetLevelProperty(3)->GetPoint(), 0);
    // Past the end of the list: locked, no stars, no entry.
    EXPECT_TRUE(gm->CheckLockLevelProperty(5));
    EXPECT_EQ(gm->GetStarLevelProperty(5), 0);
    EXPECT_EQ(gm->GetLevelProperty(5), nullptr);
    EXPECT_EQ(gm->GetLevelProperty(0), nullptr);
}

TEST_F(Progress, ABetterScoreReplacesPointsAndStarsTogether) {
    BuildList(2);
    struct Step {
        int point;
        int star;
        int keptPoint;
        int keptStar;
    };
    // The rows run on the same manager, so each starts from what the one before kept. Points alone
    // decide: 500 replaces 0 and 600 replaces 500 along with its stars, while 400 and a second 500
    // change nothing. The exception is the first row, where 0 points with no star yet still stores
    // the star.
    const Step steps[] = {
        {0, 1, 0, 1},      // a first finish with no points keeps the star it was shown
        {0, 2, 0, 1},      // an equal score after that keeps the old stars
        {500, 2, 500, 2},  // a better result
        {400, 3, 500, 2},  // lower score, more stars: nothing changes
        {500, 3, 500, 2},  // equal score keeps the old stars
        {600, 1, 600, 1},  // better score with fewer stars replaces both
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(::testing::Message()
                     << "UpdateRewardLevelProperty(1, " << s.point << ", " << s.star << ")");
        gm->UpdateRewardLevelProperty(1, s.point, s.star);
        EXPECT_EQ(gm->GetLevelProperty(1)->GetPoint(), s.keptPoint);
        EXPECT_EQ(gm->GetLevelProperty(1)->GetStar(), s.keptStar);
        EXPECT_EQ(gm->gameData.data[0], GameData::LevelGame(s.keptPoint, s.keptStar));
    }
}

TEST_F(Progress, ResultsOfLockedOrUnlistedLevelsAreNotRecorded) {
    BuildList(2);
    // The record has one entry, so only level 1 is open. A result for level 2, or for a number
    // outside the list, is dropped and must not make the record grow.
    gm->UpdateRewardLevelProperty(2, 900, 3);  // still locked
    EXPECT_EQ(gm->GetLevelProperty(2)->GetPoint(), 0);
    gm->UpdateRewardLevelProperty(7, 900, 3);  // a level scene run on its own
    gm->UpdateRewardLevelProperty(0, 900, 3);
    ASSERT_EQ(gm->gameData.data.size(), 1u);
    EXPECT_EQ(gm->gameData.data[0], GameData::LevelGame(0, 0));
}

TEST_F(Progress, FinishingLevelsUnlocksTheNextUntilTheLast) {
    BuildList(3);
    // The argument is the level to open, not the one just finished: finishing level 1 asks for 2.
    // The record size goes 1, 2, 3 and then stays, as 4 is past the end of the list.
    gm->UnlockNewLevelProperty(2);
    EXPECT_FALSE(gm->CheckLockLevelProperty(2));
    EXPECT_EQ(gm->gameData.data.size(), 2u);
    // Finishing the second-to-last level opens the last one.
    gm->UnlockNewLevelProperty(3);
    EXPECT_FALSE(gm->CheckLockLevelProperty(3));
    EXPECT_EQ(gm->gameData.data.size(), 3u);
    // Finishing the last level asks for level 4, which does not exist.
    gm->UnlockNewLevelProperty(4);
    EXPECT_EQ(gm->GetNumberLevelProperty(), 3);
    EXPECT_EQ(gm->gameData.data.size(), 3u);
    // A level already open keeps its result.
    gm->UpdateRewardLevelProperty(2, 300, 2);
    gm->UnlockNewLevelProperty(2);
    EXPECT_EQ(gm->GetLevelProperty(2)->GetPoint(), 300);
    EXPECT_EQ(gm->gameData.data[1], GameData::LevelGame(300, 2));
}

TEST_F(Progress, UnlockingPastAGapAddsOneRecordEntryOnly) {
    BuildList(5);
    // A successful unlock adds one record entry whatever the level's number: the record goes from
    // 1 entry to 2 here, though the list opens level 4.
    gm->UnlockNewLevelProperty(4);
    EXPECT_FALSE(gm->CheckLockLevelProperty(4));
    EXPECT_EQ(gm->gameData.data.size(), 2u);
}

TEST_F(Progress, GoldAddsUpAndSpendingHasNoLowerBound) {
    gm->PlusGold(25);
    EXPECT_EQ(gm->GetGold(), 35);
    // No check stops the spending: 10 + 25 = 35, and 35 - 50 = -15. A caller that wants a floor
    // has to compare with GetGold first.
    gm->LossGold(50);
    EXPECT_EQ(gm->GetGold(), -15);
}

TEST_F(Progress, ResetGivesFreshDataAndLeavesTheListAlone) {
    BuildList(3);
    gm->UnlockNewLevelProperty(2);
    gm->UnlockNewLevelProperty(3);
    gm->UpdateRewardLevelProperty(3, 800, 3);
    gm->PlusGold(100);
    gm->SaveData();
    ASSERT_TRUE(gm->CheckGameContainData());

    gm->ResetData();
    EXPECT_FALSE(gm->CheckGameContainData());
    EXPECT_EQ(gm->GetGold(), 10);
    ASSERT_EQ(gm->gameData.data.size(), 1u);
    // The list keeps its own values, so level 3 stays open with 800 points although the record
    // shrank from three entries to one.
    EXPECT_FALSE(gm->CheckLockLevelProperty(3));
    EXPECT_EQ(gm->GetLevelProperty(3)->GetPoint(), 800);

    // A result for a level the record no longer holds updates the list only.
    gm->UpdateRewardLevelProperty(3, 900, 2);
    // 900 beats the listed 800, but level 3 would need record index 2 and only index 0 exists, so
    // the record is left alone.
    EXPECT_EQ(gm->GetLevelProperty(3)->GetPoint(), 900);
    EXPECT_EQ(gm->gameData.data.size(), 1u);
}

TEST_F(Progress, ScriptsReachTheGoldAndStatusOperations) {
    const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find("GameManager");
    ASSERT_NE(info, nullptr);
    // invoke answers with an error text that is empty on success. A status is given by its member
    // name, so the unknown name Sleeping further down yields a message.
    EXPECT_EQ(info->FindMethod("PlusGold")->invoke(*gm, 5), "");
    EXPECT_EQ(gm->GetGold(), 15);
    EXPECT_EQ(info->FindMethod("ChangeGameStatus")->invoke(*gm, "Pause"), "");
    EXPECT_EQ(GameManager::gameStatus, GameStatus::Pause);
    EXPECT_NE(info->FindMethod("ChangeGameStatus")->invoke(*gm, "Sleeping"), "");
    EXPECT_TRUE(info->FindField("numberGoldNewData")->tuned);
    BuildList(1);
    engine::Json list = info->FindField("listLevelProperty")->write(*gm, engine::WriteContext{});
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]["nameLevel"], "Level 1");
    EXPECT_EQ(list[0]["isLock"], false);
}

}  // namespace
}  // namespace silkline
