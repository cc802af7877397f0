// Carnival played by the program: the hero falls in the middle of the jester's fight, restarts at
// the checkpoint before the arena and walks back in. The arena was let go, the trigger he passes
// stays spent and the jester carries on with the hit points it had.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "../app/ScriptHelper.hpp"
#include "../game/GameTestSupport.hpp"

namespace silkline {
namespace {

using nlohmann::json;

const json& At(const json& report, const std::string& label, const std::string& path,
               const std::string& type) {
    static const json none;
    for (const json& s : report["snapshots"]) {
        if (s["label"] != label) continue;
        const json& o = s["objects"][path];
        return type.empty() ? o : o["components"][type];
    }
    return none;
}

TEST(BossLevel, AHeroWhoFallsInTheFightRestartsOutsideTheArenaAndTheJesterIsNotCalledAgain) {
    // The finishing run's first part takes the hero into the fight and lands two silk hits.
    std::ifstream in(std::filesystem::path(SILKLINE_SOURCE_ASSETS).parent_path() /
                     "tests/app/scripts/levels/level_5.json");
    const json finishing = json::parse(in, nullptr, false);
    ASSERT_TRUE(finishing.is_object());
    json events = json::array();
    std::map<std::string, std::string> keys;
    for (const json& e : finishing["events"]) {
        if (e["t"].get<double>() >= 19.0 || e["type"] == "snapshot") continue;
        events.push_back(e);
        if (e["type"] == "key") keys[e["key"]] = e["action"];
    }
    for (const auto& [key, action] : keys) {
        if (action == "down")
            events.push_back({{"t", 19.0}, {"type", "key"}, {"key", key}, {"action", "up"}});
    }
    for (const json& e : json::parse(R"([
        {"t": 19.2, "type": "snapshot", "label": "fight"},
        {"t": 19.3, "type": "call", "target": "PlayerProperty", "method": "LossHp", "argument": 1000},
        {"t": 19.8, "type": "snapshot", "label": "dead"},
        {"t": 23.0, "type": "press", "button": "GameResultGameLose.EventButtonPlay"},
        {"t": 25.0, "type": "snapshot", "label": "restart"},
        {"t": 25.1, "type": "key", "key": "Right", "action": "down"},
        {"t": 27.6, "type": "key", "key": "Right", "action": "up"},
        {"t": 28.0, "type": "snapshot", "label": "back"}])")) {
        events.push_back(e);
    }
    const json script = {{"format", "silkline-script/1"},
                         {"scene", "Level 5"},
                         {"seed", 7},
                         {"duration", 28.5},
                         {"watch", {"PlayerManager", "/Level/Arena"}},
                         {"events", events}};
    testsupport::TempDir fresh;
    const testing::Journey run = testing::RunJourneyBinary(script, {.dataDir = fresh.Path()});
    ASSERT_EQ(run.status, 0) << run.errors;
    const json& r = run.report;
    const std::string joker = "/Level/Arena/Joker";
    const std::string trigger = "/Level/Arena/Trigger1";

    ASSERT_TRUE(At(r, "fight", joker, "")["active"].get<bool>());
    const float hp = At(r, "fight", joker, "BossJoker")["hP"].get<float>();
    EXPECT_LT(hp, 100.0f);
    EXPECT_TRUE(At(r, "fight", "/Level/Arena/ExitLeft", "")["active"].get<bool>());
    EXPECT_FALSE(At(r, "fight", trigger, "BoxCollider")["enabled"].get<bool>());

    // Fallen: the arena opens for the way back.
    EXPECT_EQ(At(r, "dead", "/Player", "PlayerManager")["playerState"], "Died");
    EXPECT_FALSE(At(r, "dead", "/Level/Arena/ExitLeft", "")["active"].get<bool>());

    // Back at the checkpoint before the arena, then past the spent trigger again.
    EXPECT_LT(At(r, "restart", "/Player/Character", "")["position"][0].get<float>(), 70.0f);
    const float onStage = At(r, "restart", joker, "BossJoker")["timeBossAppearCurrent"].get<float>();
    EXPECT_GT(At(r, "back", "/Player/Character", "")["position"][0].get<float>(), 72.5f);
    EXPECT_FALSE(At(r, "back", trigger, "BoxCollider")["enabled"].get<bool>());
    const json& after = At(r, "back", joker, "BossJoker");
    EXPECT_FLOAT_EQ(after["hP"].get<float>(), hp);
    EXPECT_NE(after["bossState"], "Appear");
    EXPECT_GT(after["timeBossAppearCurrent"].get<float>(), onStage);
}

}  // namespace
}  // namespace silkline
