// The enemies of the shipped levels as a player meets them: asleep when the level starts, each
// listed by an activation zone, so that nothing walks, swings or shoots off screen before the hero
// comes near; and the levels' thresholds ask for most of them beaten for three stars.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "../game/ShippedGameFixture.hpp"
#include "enemies/CheckPointObjectActivitedEnemy.hpp"
#include "enemies/EnemyManager.hpp"
#include "game/GameManager.hpp"
#include "level/GameLevelManager.hpp"

namespace silkline {
namespace {

using EnemyState = EnemyManager::EnemyState;

class ShippedEnemies : public testing::ShippedGameFixture {};

TEST_F(ShippedEnemies, SleepUntilTheirZoneAndThreeStarsNeedMostOfThemBeaten) {
    for (const char* scene : {"Level 1", "Level 2", "Level 3"}) {
        SCOPED_TRACE(scene);
        Restart();
        ASSERT_TRUE(rt->scenes().LoadScene(scene));
        // The intro plays itself out; play begins.
        rt->Step(60 * 3);
        ASSERT_EQ(GameManager::gameStatus, GameStatus::Playing);

        std::set<const engine::GameObject*> listed;
        for (auto* zone : rt->FindObjectsOfType<CheckPointObjectActivitedEnemy>()) {
            for (const auto& h : zone->listObjectActivited) listed.insert(h.Get());
        }
        const std::vector<EnemyManager*> enemies = rt->FindObjectsOfType<EnemyManager>();
        ASSERT_FALSE(enemies.empty());
        int points = 0;
        for (EnemyManager* e : enemies) {
            SCOPED_TRACE(e->Object().Path());
            EXPECT_EQ(e->enemyState, EnemyState::Idle);
            EXPECT_TRUE(listed.count(&e->Object()) == 1);
            EXPECT_GT(e->GetHp(), 0);
            points += e->pointReward;
        }
        const GameLevelManager& level = *GameLevelManager::instance.Get();
        // One star for finishing; three only past half of what the enemies pay.
        EXPECT_GT(level.pointOneStar, 0);
        EXPECT_GT(level.pointTwoStar, points / 2);
        EXPECT_LE(level.pointTwoStar, points);
    }
}

}  // namespace
}  // namespace silkline
