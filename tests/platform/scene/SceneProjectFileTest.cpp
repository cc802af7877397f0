// The project file: the game's own, and every way a project file can be wrong.
#include <gtest/gtest.h>

#include "platform/scene/ProjectFile.hpp"

using namespace engine;

namespace {

// Exercises the project reader from both sides: LoadProjectFromAssets on the game's real asset
// folder, then ParseProjectFile on short texts held in strings. The real values are pinned, so a
// change to the game's project file has to be matched here. The failing texts go through one loop,
// which demands that nothing is returned and that the list of errors equals the expected one in
// full. What a minimal project gets by default is checked at the end.
TEST(ProjectFile, TheGamesOwnProjectListsItsScenesLayersAndTags) {
    std::vector<std::string> errors;
    auto p = LoadProjectFromAssets(SILKLINE_SOURCE_ASSETS, errors);
    ASSERT_TRUE(p) << ::testing::PrintToString(errors);
    // At least three, so levels can be added freely; stopping here on fewer keeps scenes[0] below
    // from reading an empty list.
    ASSERT_GE(p->scenes.size(), 3u);
    EXPECT_EQ(p->scenes[0].name, "Main Menu");
    EXPECT_EQ(p->scenes[0].file, "scenes/main_menu.json");
    EXPECT_EQ(p->SceneIndex("Level 1"), 1);
    EXPECT_EQ(p->SceneIndex("Level 2"), 2);
    // The whole list is compared in order, so adding, removing or moving a layer fails here.
    EXPECT_EQ(p->layers, (std::vector<std::string>{"Default", "Player", "Enemy", "Floor", "Items", "Trap",
                                                   "NoCollisionPlayer", "PlayerUndying", "UI"}));
    // One ignored pair and one colliding pair together show that the ignore list switches off only
    // what it names.
    EXPECT_FALSE(p->LayersCollide(p->LayerIndex("NoCollisionPlayer"), p->LayerIndex("Player")));
    EXPECT_TRUE(p->LayersCollide(p->LayerIndex("Enemy"), p->LayerIndex("Player")));
    EXPECT_EQ(p->tags, (std::vector<std::string>{"Untagged", "Character", "Bullet", "Boss", "Below"}));
    EXPECT_FLOAT_EQ(p->physicsStep, 0.02f);
    EXPECT_EQ(p->gravity, (Vec2{0, -9.81f}));
    EXPECT_EQ(p->referenceResolution, (Vec2{1280, 720}));
    EXPECT_TRUE(p->ads.Configured());
    // The range accepted for this value starts at 0.0, so a game project with no fill at all would
    // still load; this check rules it out.
    EXPECT_GT(p->ads.fillRate, 0);
}

TEST(ProjectFile, EachMistakeIsNamedWithItsPlace) {
    struct Case {
        // One broken project: the keys that follow the format key, without the outer braces, and
        // the errors they must cause.
        std::string body;  // after "format"
        // All the errors in the order reported. Reading goes on after a mistake: the key "fiel"
        // gives both an unknown key and the missing "file".
        std::vector<std::string> expected;
    };
    // Messages start with the name handed to ParseProjectFile, so this prefix and the argument in
    // the loop must stay the same.
    const std::string f = "assets/project.json: ";
    const std::vector<Case> cases = {
        {R"("scenes": [{"name": "A"}])", {f + "scenes[0]: missing \"file\""}},
        {R"("scenes": [{"name": "A", "file": "../a.json"}])",
         {f + "scenes[0].file: expected a file path under assets/, got \"../a.json\""}},
        {R"("scenes": [{"name": "A", "file": "a.json"}, {"name": "A", "file": "b.json"}])",
         {f + "scenes[1].name: the scene \"A\" is listed twice"}},
        {R"("scenes": [{"name": "A", "fiel": "a.json"}])",
         {f + "scenes[0].fiel: unknown key (did you mean \"file\"?)", f + "scenes[0]: missing \"file\""}},
        {R"("layers": ["Default", "Default"])", {f + "layers[1]: \"Default\" is listed twice"}},
        {R"("ignoreCollisions": [["Player", "Ghost"]])",
         {f + "ignoreCollisions[0][1]: unknown layer \"Ghost\""}},
        {R"("ignoreCollisions": [["Player"]])",
         {f + "ignoreCollisions[0]: expected a pair of layer names, got a list of 1"}},
        {R"("tags": ["Boss", 3])", {f + "tags[1]: expected a name, got 3"}},
        {R"("physicsStep": 0)", {f + "physicsStep: expected a number from 0.001 to 1.0, got 0"}},
        {R"("gravity": [0])", {f + "gravity: expected two numbers up to 1000.0, got a list of 1"}},
        {R"("gravity": [0, -1e30])", {f + "gravity: expected two numbers up to 1000.0, got a list of 2"}},
        {R"("referenceResolution": [1280, -1])",
         {f + "referenceResolution: expected two positive numbers up to 16384.0, got a list of 2"}},
        {R"("referenceResolution": [1e30, 720])",
         {f + "referenceResolution: expected two positive numbers up to 16384.0, got a list of 2"}},
        {R"("sceens": [])", {f + "sceens: unknown key (did you mean \"scenes\"?)"}},
        {R"("ads": {"banner": "b", "interstitial": "i"})",
         {f + "ads: missing \"rewardedVideo\" (its ad unit identifier)"}},
        {R"("ads": {"banner": "", "interstitial": "i", "rewardedVideo": "r"})",
         {f + "ads.banner: expected an ad unit identifier, got an empty text"}},
        {R"("ads": {"banner": "a b", "interstitial": "i", "rewardedVideo": "r"})",
         {f + "ads.banner: an ad unit identifier holds no spaces or control characters"}},
        {R"("ads": {"banner": "b", "interstitial": 7, "rewardedVideo": "r", "fillRate": 1.5})",
         {f + "ads.interstitial: expected a text, got 7",
          f + "ads.fillRate: expected a number from 0.0 to 1.0, got 1.5"}},
        {R"("ads": {"banner": "b", "interstitial": "i", "rewardedVideo": "r", "loadDelay": -1})",
         {f + "ads.loadDelay: expected a number from 0.0 to 60.0, got -1"}},
        {R"("ads": "on")",
         {f + "ads: expected {\"banner\", \"interstitial\", \"rewardedVideo\", ...}, got \"on\""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        std::vector<std::string> errors;
        // The body `"physicsStep": 0` becomes `{"format": "silkline-project/1", "physicsStep":
        // 0}`, so the format is valid and only the body can be at fault.
        auto p = ParseProjectFile(R"({"format": "silkline-project/1", )" + c.body + "}",
                                  "assets/project.json", errors);
        EXPECT_FALSE(p);
        EXPECT_EQ(errors, c.expected);
    }
    std::vector<std::string> errors;
    // Another version number is refused outright, and the format is the only error given.
    EXPECT_FALSE(ParseProjectFile(R"({"format": "silkline-project/2"})", "assets/project.json", errors));
    EXPECT_EQ(
        errors,
        (std::vector<std::string>{
            f + "format: unknown format \"silkline-project/2\"; this game reads \"silkline-project/1\""}));
    // What a project leaves out keeps the defaults; "Untagged" is always a tag.
    errors.clear();
    // The text is parsed from memory, so "p.json" need not exist; it only labels messages.
    auto p = ParseProjectFile(R"({"format": "silkline-project/1", "tags": ["Boss"]})", "p.json", errors);
    ASSERT_TRUE(p) << ::testing::PrintToString(errors);
    // "Untagged" is put in front of the given tags, so the one listed tag becomes the second.
    EXPECT_EQ(p->tags, (std::vector<std::string>{"Untagged", "Boss"}));
    EXPECT_FLOAT_EQ(p->physicsStep, 0.02f);
}

}  // namespace
