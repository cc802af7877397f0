/*
 * Builds small levels from checkpoint plans and props, then checks how checkpoints are ordered,
 * which one owns each resettable object and what a restart resets. A level lists its start first
 * and then the saves by x, and gives each active resettable object to one of them.
 * UpdateResourceCheckPoint moves localCheckPoint along that list, and LoadCheckPoint resets the
 * objects of the checkpoint it points to. CheckPoint(n) counts in the order of the plan, while
 * localCheckPoint counts in the sorted list, so the two can differ. The finish event is static and
 * outlives a level.
 */
#include <gtest/gtest.h>

#include <vector>

#include "LevelFixture.hpp"
#include "platform/base/Log.hpp"

namespace silkline::testing {
namespace {

using Kind = CheckPointSaveLoadData::AttributeChecPoint;
using CheckPoints = LevelFixture;

struct OrderCase {
    const char* name;
    std::vector<CheckPointPlan> plan;
    std::vector<float> expectedXs;
};

TEST_F(CheckPoints, AreOrderedStartFirstThenSavesByXWithoutFinishOrSavesBehindTheStart) {
    // A save is dropped only when its x is less than the start's: -5 goes with a start at 0, while
    // a save at 4 stays with a start at 4 and comes after it.
    const std::vector<OrderCase> cases = {
        {"saves out of order",
         {{Kind::Save, 30}, {Kind::Save, 10}, {Kind::Start, 0}, {Kind::Save, 20}},
         {0, 10, 20, 30}},
        {"save behind the start", {{Kind::Start, 0}, {Kind::Save, -5}, {Kind::Save, 12}}, {0, 12}},
        {"save at the start's x stays", {{Kind::Save, 4}, {Kind::Start, 4}}, {4, 4}},
        {"finish left out", {{Kind::Start, 2}, {Kind::Finish, 50}, {Kind::Save, 25}}, {2, 25}},
        {"start alone", {{Kind::Start, -3}}, {-3}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        BuildLevel(c.plan);
        EXPECT_EQ(CheckPointXs(), c.expectedXs);
        EXPECT_FALSE(rt->log.Contains("Kiem tra chua co check Point Player Start"));
    }
}

TEST_F(CheckPoints, ALevelWithoutStartSaysSoAndCannotStart) {
    BuildLevel({{Kind::Save, 10}, {Kind::Finish, 40}}, {5});
    EXPECT_TRUE(rt->log.Contains("Kiem tra chua co check Point Player Start"));
    // The save at 10 is dropped as well, so nothing that reads the first entry may run for such a
    // level.
    EXPECT_TRUE(Level().listCheckPoint.empty());
    rt->Step(5);
    EXPECT_EQ(GameManager::gameStatus, GameStatus::MenuLevel);  // the intro never came to start play
}

struct OwnerCase {
    float propX;
    int expectedOwner;  // position in the checkpoint list
};

TEST_F(CheckPoints, EachResettableObjectBelongsToTheNearestCheckPointStrictlyOnItsLeft) {
    // Start at 0, saves at 10, 20 and 30 (given out of order on purpose).
    const std::vector<OwnerCase> cases = {
        {15, 1}, {-3, 0}, {0, 0}, {20, 1}, {20.5f, 2}, {10, 0}, {31, 3}, {1000, 3},
    };
    std::vector<float> xs;
    for (const OwnerCase& c : cases) xs.push_back(c.propX);
    BuildLevel({{Kind::Save, 30}, {Kind::Start, 0}, {Kind::Save, 20}, {Kind::Save, 10}, {Kind::Finish, 40}},
               xs);
    ASSERT_EQ(CheckPointXs(), (std::vector<float>{0, 10, 20, 30}));

    // An object exactly at a checkpoint's x belongs to the one before: 20 goes to the save at 10,
    // and 20.5 to the save at 20. With nothing on the left, as for -3 and 0, the start takes it.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE("prop at x=" + std::to_string(cases[i].propX));
        engine::Component* prop = &Prop(static_cast<int>(i));
        // Staying at -1 means no checkpoint holds the prop. The search goes on after a match so
        // that a second registration is noticed.
        int owner = -1;
        for (std::size_t k = 0; k < Level().listCheckPoint.size(); ++k) {
            for (const auto& h : Level().listCheckPoint[k].Get()->listObjLoadContain) {
                if (h.Get() == prop) {
                    EXPECT_EQ(owner, -1) << "registered twice";
                    owner = static_cast<int>(k);
                }
            }
        }
        EXPECT_EQ(owner, cases[i].expectedOwner);
    }
}

TEST_F(CheckPoints, InactiveObjectsAreNotRegisteredButSwitchedOffComponentsOfActiveOnesAre) {
    // The extra objects are made while the scene is being built, so they are already there when
    // the level collects what it can reset.
    BuildLevel({{Kind::Start, 0}}, {5}, [](engine::SceneBuilder& b) {
        engine::GameObject* hidden = b.Create("Hidden");
        hidden->transform.SetPosition({6, 0, 0});
        hidden->AddComponent<ResettableProp>();
        hidden->SetActive(false);
        engine::GameObject* dormant = b.Create("Dormant");
        dormant->transform.SetPosition({7, 0, 0});
        dormant->AddComponent<ResettableProp>()->SetEnabled(false);
    });
    std::vector<engine::GameObject*> registered;
    for (const auto& h : Level().listCheckPoint.front().Get()->listObjLoadContain)
        registered.push_back(&h.Get()->Object());
    EXPECT_EQ(registered,
              (std::vector<engine::GameObject*>{rt->FindObject("/Props/Prop0"), rt->FindObject("/Dormant")}));
}

TEST_F(CheckPoints, TheRestartPointOnlyMovesForwardAndIgnoresStrangers) {
    BuildLevel({{Kind::Start, 0}, {Kind::Save, 10}, {Kind::Save, 20}, {Kind::Save, -5}, {Kind::Finish, 40}});
    GameLevelManager& level = Level();
    level.UpdateResourceCheckPoint(&CheckPoint(2));  // x = 20
    EXPECT_EQ(level.localCheckPoint, 2);
    level.UpdateResourceCheckPoint(&CheckPoint(1));  // x = 10, earlier
    EXPECT_EQ(level.localCheckPoint, 2);
    level.UpdateResourceCheckPoint(&CheckPoint(3));  // x = -5, not in the list
    EXPECT_EQ(level.localCheckPoint, 2);
    level.UpdateResourceCheckPoint(&CheckPoint(4));  // the finish, not in the list
    EXPECT_EQ(level.localCheckPoint, 2);
    level.UpdateResourceCheckPoint(nullptr);
    EXPECT_EQ(level.localCheckPoint, 2);
}

TEST_F(CheckPoints, ARestartPutsBackOnlyThatCheckPointsObjects) {
    BuildLevel({{Kind::Start, 0}, {Kind::Save, 10}, {Kind::Save, 20}}, {5, 15, 16, 25});
    // The props at 5, 15, 16 and 25 belong to list entries 0, 1, 1 and 2. A restart from entry 1
    // therefore leaves alone both what lies behind it and what lies ahead.
    Level().UpdateResourceCheckPoint(&CheckPoint(1));
    Level().LoadCheckPoint();
    EXPECT_EQ(Prop(0).resets, 0);
    EXPECT_EQ(Prop(1).resets, 1);
    EXPECT_EQ(Prop(2).resets, 1);
    EXPECT_EQ(Prop(3).resets, 0);
}

TEST_F(CheckPoints, ARestartSkipsObjectsRemovedSinceTheLevelStarted) {
    BuildLevel({{Kind::Start, 0}}, {3, 4});
    ResettableProp& kept = Prop(1);
    // The checkpoint still has an entry for the removed prop, so the restart has to pass over it
    // and go on to the one after.
    rt->DestroyImmediate(&Prop(0).Object());
    Level().LoadCheckPoint();
    EXPECT_EQ(kept.resets, 1);
}

TEST_F(CheckPoints, AddObjLoadRefusesWhatCannotBeReset) {
    BuildLevel({{Kind::Start, 0}});
    auto* plain = rt->CreateObject("Plain")->AddComponent<BehaviourSample>();
    CheckPoint(0).AddObjLoad(plain);
    CheckPoint(0).AddObjLoad(nullptr);
    EXPECT_TRUE(CheckPoint(0).listObjLoadContain.empty());
}

TEST_F(CheckPoints, TheFinishEventIsEmptiedWhenALevelIsCreatedAndTheLastAnswerDecides) {
    auto& event = CheckPointSaveLoadData::eventConditionsFinishGame;
    // Subscribed before the level exists, to stand for a condition left over from an earlier level
    // that would otherwise block this one's finish.
    event.Subscribe([] { return false; });
    BuildLevel({{Kind::Start, 0}, {Kind::Finish, 10}});
    EXPECT_EQ(event.SubscriberCount(), 0u);
    EXPECT_TRUE(event.Ask());

    bool firstAsked = false;
    event.Subscribe([&firstAsked] {
        firstAsked = true;
        return false;
    });
    // The answers are now false, then true, and the last one wins. The earlier subscriber must
    // still be called, which firstAsked records.
    event.Subscribe([] { return true; });
    EXPECT_TRUE(event.Ask());
    EXPECT_TRUE(firstAsked);
    event.Subscribe([] { return false; });
    EXPECT_FALSE(event.Ask());
    // The event outlives this test, and one subscriber holds a reference to the local firstAsked,
    // so leaving it subscribed would let a later Ask write to a variable that is gone.
    event.Clear();
}

}  // namespace
}  // namespace silkline::testing
