// The controls screen's bindings as the preferences keep them: a remap lasts into the next run, a
// key taken by one action leaves the others, and a damaged entry reads as the defaults with a
// line in the log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/object/Runtime.hpp"
#include "player/ControlBindings.hpp"
#include "support/RuntimeFixture.hpp"

namespace silkline {
namespace {

using Names = std::vector<std::string>;

struct Bindings : testsupport::RuntimeFixture {
    ControlBindings& B() { return ControlBindings::Current(); }
};

TEST_F(Bindings, ARemapLastsIntoTheNextRunAndResetBringsTheDefaultsBack) {
    EXPECT_EQ(B().Keys(ControlAction::Jump), (Names{"Space", "W", "Up"}));
    EXPECT_EQ(B().Pads(ControlAction::Silk), (Names{"b"}));
    ASSERT_TRUE(B().SetKey(ControlAction::Jump, "k"));  // SDL's spelling is kept: "K"
    ASSERT_TRUE(B().SetPad(ControlAction::Silk, "x"));
    Restart();
    EXPECT_EQ(B().Keys(ControlAction::Jump), (Names{"K"}));
    EXPECT_EQ(B().Pads(ControlAction::Silk), (Names{"x"}));
    EXPECT_EQ(B().Keys(ControlAction::AimUp), (Names{"Up", "W"}));  // untouched

    B().ResetToDefaults();
    Restart();
    EXPECT_EQ(B().Keys(ControlAction::Jump), (Names{"Space", "W", "Up"}));
    EXPECT_EQ(B().Pads(ControlAction::Silk), (Names{"b"}));
    EXPECT_FALSE(rt->prefs().HasKey(ControlBindings::KeyPreference(ControlAction::Jump)));

    // Names SDL does not know change nothing.
    EXPECT_FALSE(B().SetKey(ControlAction::Jump, "NoSuchKey"));
    EXPECT_FALSE(B().SetPad(ControlAction::Jump, "trigger9"));
    EXPECT_EQ(B().Keys(ControlAction::Jump), (Names{"Space", "W", "Up"}));
}

TEST_F(Bindings, AKeyTakenByOneActionLeavesTheOthers) {
    // J was the silk's only key besides Left Shift: the silk keeps Left Shift.
    ASSERT_TRUE(B().SetKey(ControlAction::Jump, "J"));
    EXPECT_EQ(B().Keys(ControlAction::Jump), (Names{"J"}));
    EXPECT_EQ(B().Keys(ControlAction::Silk), (Names{"Left Shift"}));
    // Escape was all the pause had: it takes over the jump's old key instead of being left bare.
    ASSERT_TRUE(B().SetKey(ControlAction::Jump, "Escape"));
    EXPECT_EQ(B().Keys(ControlAction::Pause), (Names{"J"}));
    // Pads alike: the silk's b moves to the jump, the silk takes the jump's a.
    ASSERT_TRUE(B().SetPad(ControlAction::Jump, "b"));
    EXPECT_EQ(B().Pads(ControlAction::Silk), (Names{"a"}));
    Restart();
    EXPECT_EQ(B().Keys(ControlAction::Pause), (Names{"J"}));
    EXPECT_EQ(B().Pads(ControlAction::Silk), (Names{"a"}));
}

TEST_F(Bindings, ADamagedEntryReadsAsTheDefaultsAndIsNamedInTheLog) {
    struct Case {
        const char* value;  // the text stored for the jump's keys
        const char* says;   // part of the log line
    };
    const Case cases[] = {
        {"K", "not a list of names"},
        {"[]", "expected a list of 1 to 8 key names"},
        {R"(["Space", 7])", "expected key names, got 7"},
        {R"(["Space", "Banana"])", "\"Banana\" is not a key"},
        {R"({"key": "K"})", "expected a list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        rt->prefs().SetString(ControlBindings::KeyPreference(ControlAction::Jump), c.value);
        Restart();
        EXPECT_EQ(B().Keys(ControlAction::Jump), (Names{"Space", "W", "Up"}));
        bool named = false;
        for (const auto& e : rt->log.Entries()) {
            named |= e.text.rfind("prefs.json: ControlsKeyJump: ", 0) == 0 &&
                     e.text.find(c.says) != std::string::npos &&
                     e.text.find("using the default (Space / W / Up)") != std::string::npos;
        }
        EXPECT_TRUE(named);
    }
    // A bad pad entry leaves the keys, and the other actions, as stored.
    rt->prefs().SetString(ControlBindings::KeyPreference(ControlAction::Jump), R"(["K"])");
    rt->prefs().SetString(ControlBindings::PadPreference(ControlAction::Jump), R"(["nope"])");
    Restart();
    EXPECT_EQ(B().Keys(ControlAction::Jump), (Names{"K"}));
    EXPECT_EQ(B().Pads(ControlAction::Jump), (Names{"a"}));
}

}  // namespace
}  // namespace silkline
