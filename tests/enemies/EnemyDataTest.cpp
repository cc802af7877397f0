// Level data the enemies cannot work with: refused at load with the file, the field and why, or
// named in the log when the enemy starts, and never a crash or an enemy that silently does nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EnemyFixture.hpp"
#include "enemies/EnemyFly.hpp"
#include "enemies/EnemyMonkey.hpp"
#include "platform/physics/RigidBody.hpp"

namespace silkline {
namespace {

using EnemyState = EnemyManager::EnemyState;

// Checks enemy data at two moments. The load tests hand JSON to BuildSceneText and judge it by
// whether a scene comes back and by what loadErrors holds. The last test instead places enemies
// with their references left unset, plays a second and reads the log. There a gap in the data must
// leave the enemy in a harmless state, so positions are checked as well as messages.
class EnemyData : public testing::EnemyFixture {
protected:
    void Install(engine::Runtime& r) override {
        EnemyFixture::Install(r);
        engine::InstallSceneFiles(r);
    }
};

TEST_F(EnemyData, BadValuesAreRefusedAtLoadNamingTheField) {
    // error is searched for as a substring, so a case may give the whole message with file and
    // path, or just its tail as the negative interval does.
    struct Case {
        const char* what;
        std::string objects;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"a bullet that is not a bullet",
         R"({"name": "Pod", "template": "templates/enemies/spitpod.json",
             "components": [{"type": "EnemyNoMoveAndAttackBullet", "objBullet": "templates/enemies/snapper.json"}]})",
         "scenes/test.json: /Pod/EnemyNoMoveAndAttackBullet.objBullet: \"Snapper\" is not a bullet"},
        {"an interval whose minimum is above its maximum",
         R"({"name": "Pod", "template": "templates/enemies/spitpod.json",
             "components": [{"type": "EnemyNoMoveAndAttackBullet", "limitTimeAttack": [3, 1]}]})",
         "scenes/test.json: /Pod/EnemyNoMoveAndAttackBullet.limitTimeAttack: the minimum 3 is above the "
         "maximum 1"},
        {"a negative interval",
         R"({"name": "Pod", "template": "templates/enemies/spitpod.json",
             "components": [{"type": "EnemyNoMoveAndAttackBullet", "limitTimeAttack": [-1, 1]}]})",
         "limitTimeAttack: seconds cannot be below zero"},
        {"a probe layer the project lacks",
         R"({"name": "Snapper", "template": "templates/enemies/snapper.json",
             "components": [{"type": "EnemyCheckPointManager", "layerRaycastCollision": ["Flor"]}]})",
         "scenes/test.json: /Snapper/EnemyCheckPointManager.layerRaycastCollision: unknown layer \"Flor\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto scene = BuildSceneText(c.objects);
        EXPECT_EQ(scene, nullptr);
        bool found = false;
        // One matching entry is enough; further errors from the same load do not fail the case.
        for (const auto& e : loadErrors) found = found || e.find(c.error) != std::string::npos;
        EXPECT_TRUE(found) << ::testing::PrintToString(loadErrors);
    }
}

TEST_F(EnemyData, GoodValuesLoad) {
    // The accepted edge of the interval rule: [2, 2] has its minimum equal to its maximum, which
    // is not above it. The layer list shows that several known names load together.
    auto scene = BuildSceneText(
        R"({"name": "Pod", "template": "templates/enemies/spitpod.json",
            "components": [{"type": "EnemyNoMoveAndAttackBullet", "limitTimeAttack": [2, 2]}]},
           {"name": "Snapper", "template": "templates/enemies/snapper.json",
            "components": [{"type": "EnemyCheckPointManager", "layerRaycastCollision": ["Floor", "Trap"]}]})");
    EXPECT_NE(scene, nullptr) << ::testing::PrintToString(loadErrors);
}

TEST_F(EnemyData, MissingLimitsAnchorsAndPathsAreNamedWhenTheEnemiesStart) {
    // The hero stands 50 units left of the nearest enemy, so nothing that happens below comes from
    // meeting him.
    BuildArena({-40, 0});
    StartPlay();
    // Place sets no limits, anchors or path, so these three start with those references empty.
    engine::GameObject* walker = Place("templates/enemies/snapper.json", {10, 0.47f}, "Walker");
    engine::GameObject* monkey = Place("templates/enemies/swingtail.json", {20, 6}, "Monkey");
    engine::GameObject* flyer = Place("templates/enemies/buzzwing.json", {30, 5}, "Flyer");
    Seconds(1);
    EXPECT_TRUE(Logged("scene \"Test\": /Walker:AIEnemyMoveLand.tfLimitLeft: not set"));
    EXPECT_TRUE(Logged("scene \"Test\": /Walker:AIEnemyMoveLand.tfLimitRight: not set"));
    EXPECT_TRUE(Logged("scene \"Test\": /Monkey:EnemyMonkey.tfSetPoint: not set"));
    EXPECT_TRUE(Logged("scene \"Test\": /Flyer:EnemyFly.objFilePathMove: not set"));
    // The walker still patrols (to a ledge), the monkey hangs where it was put, the flyer waits.
    EXPECT_LT(walker->transform.Position().x, 10);
    // Exact equality works because nothing may move the monkey at all: its body must still be
    // kinematic, so gravity does not pull it down.
    EXPECT_EQ(monkey->transform.Position(), (engine::Vec3{20, 6, 0}));
    EXPECT_TRUE(monkey->GetComponent<engine::RigidBody>()->IsKinematic());
    EXPECT_EQ(flyer->transform.Position(), (engine::Vec3{30, 5, 0}));
    EXPECT_EQ(flyer->GetComponent<EnemyFly>()->enemyState, EnemyState::Idle);
}

}  // namespace
}  // namespace silkline
