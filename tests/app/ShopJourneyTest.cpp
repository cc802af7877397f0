// A player's visit to the shop of Level 1 on a fresh save, played by the program from the menu:
// too little gold for a health pack, a video watched for gold, the pack bought, play resumed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "ScriptHelper.hpp"
#include "support/TempDir.hpp"

namespace silkline {
namespace {

using nlohmann::json;

const json& At(const json& report, const std::string& label) {
    static const json none;
    for (const auto& s : report["snapshots"]) {
        if (s["label"] == label) return s;
    }
    return none;
}

std::string GoldShown(const json& snapshot) {
    return snapshot["objects"]["/Canvas/DisplayShop/Window/Gold/Amount"]["components"]["UIText"]["text"];
}

TEST(ShopJourney, TooLittleGoldThenAVideoThenAHealthPackAndPlayGoesOn) {
    std::ifstream in(std::filesystem::path(SILKLINE_SOURCE_ASSETS).parent_path() / "tests" / "app" /
                     "scripts" / "shop_level1.json");
    const json script = json::parse(in, nullptr, false);
    ASSERT_FALSE(script.is_discarded());
    testsupport::TempDir data;
    const testing::Journey run = testing::RunJourneyBinary(script, {.dataDir = data.Path()});
    ASSERT_EQ(run.status, 0) << run.errors;
    const json& report = run.report;

    const json& open = At(report, "open");
    EXPECT_EQ(open["gameStatus"], "Pause");
    EXPECT_EQ(GoldShown(open), "10");  // what a fresh save starts with
    EXPECT_EQ(At(report, "short")["objects"]["/Canvas/DisplayShop/NotEnoughMoney"]["active"], true);
    EXPECT_EQ(GoldShown(At(report, "rewarded")), "35");
    EXPECT_EQ(GoldShown(At(report, "bought")), "15");
    EXPECT_EQ(At(report, "closed")["gameStatus"], "Playing");
    EXPECT_NE(report["save"]["text"].get<std::string>().find("<gold>15</gold>"), std::string::npos);

    // One reward paid; the banner was up while the shop was open and gone once it closed.
    const json& ads = report["ads"];
    EXPECT_EQ(std::count_if(ads.begin(), ads.end(), [](const json& e) { return e["event"] == "rewarded"; }),
              1);
    double shownAt = -1;
    double hiddenAt = -1;
    for (const json& e : ads) {
        if (e["event"] == "bannerShown") shownAt = e["t"];
        if (e["event"] == "bannerHidden") hiddenAt = e["t"];
    }
    EXPECT_NEAR(shownAt, 4.5, 0.05);
    EXPECT_NEAR(hiddenAt, 12.2, 0.05);
}

}  // namespace
}  // namespace silkline
