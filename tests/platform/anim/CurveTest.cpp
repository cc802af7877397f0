// Value curves: Hermite between keys, held at the ends, and read from scene values.
#include <gtest/gtest.h>

#include "platform/anim/AnimationBinding.hpp"
#include "platform/anim/Curve.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/scene/TypeBuilder.hpp"

using namespace engine;

namespace {

// A component with one curve field, so the tests can write, read and spawn a curve through field
// registration instead of building it directly.
class CurveHolder final : public Component {
public:
    AnimationCurve jumpCurve;
};
// Registration is what lets WriteField and ReadField reach the curve by the string "jumpCurve"; a
// renamed field needs the strings in the tests changed too.
SILKLINE_COMPONENT(CurveHolder) {
    SILKLINE_FIELD(jumpCurve);
}

struct Sample {
    const char* what;
    float t;
    float expected;
};

// Each key is {time, value, inTangent, outTangent}. The cases cover exact hits on keys, points
// inside segments and times outside the curve, where the nearest end value holds.
TEST(Curve, EvaluatesKeysSegmentsAndEnds) {
    // Flat start, steep out of the first key, a plateau, then a drop.
    AnimationCurve c({{0, 0, 0, 2}, {1, 1, 0, 0}, {2, 1, 0, 0}, {3, -1, 0, 0}});
    const Sample cases[] = {
        {"at the first key", 0.0f, 0.0f},
        {"at an inner key", 1.0f, 1.0f},
        {"at the last key", 3.0f, -1.0f},
        // s = 0.5: h00 = 0.5, h10 = 0.125, h01 = 0.5, h11 = -0.125; 0.5 * 1 + 0.125 * 2 = 0.75
        {"half way, out tangent 2", 0.5f, 0.75f},
        // flat tangents make a smooth step: 3s^2 - 2s^3 at s = 0.25 is 0.15625, from 1 down by 2
        {"quarter way, flat tangents", 2.25f, 1.0f - 2.0f * 0.15625f},
        {"between equal keys", 1.5f, 1.0f},
        {"before the first key", -5.0f, 0.0f},
        {"after the last key", 10.0f, -1.0f},
    };
    for (const auto& s : cases) EXPECT_NEAR(c.Evaluate(s.t), s.expected, 1e-5f) << s.what;
}

TEST(Curve, EmptyAndSingleKeyCurvesAreConstant) {
    // With no keys there is nothing to hold, so the result is zero at whatever time is asked.
    EXPECT_EQ(AnimationCurve().Evaluate(3.0f), 0.0f);
    AnimationCurve one = AnimationCurve::Constant(4.0f);
    EXPECT_EQ(one.Evaluate(-1.0f), 4.0f);
    EXPECT_EQ(one.Evaluate(0.0f), 4.0f);
    EXPECT_EQ(one.Evaluate(9.0f), 4.0f);
}

TEST(Curve, LinearAndEaseInOutShapes) {
    // The line runs from time 1, value 10 to time 3, value 20, a slope of 5: at 1.5 that gives 10
    // + 0.5 * 5 = 12.5.
    AnimationCurve line = AnimationCurve::Linear(1, 10, 3, 20);
    EXPECT_NEAR(line.Evaluate(1.5f), 12.5f, 1e-4f);
    EXPECT_NEAR(line.Evaluate(2.5f), 17.5f, 1e-4f);
    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    // With flat end tangents, 3s^2 - 2s^3 gives 0.028 at 0.1 and 0.972 at 0.9, on either side of
    // the straight line.
    EXPECT_LT(ease.Evaluate(0.1f), 0.1f);  // slow start
    EXPECT_GT(ease.Evaluate(0.9f), 0.9f);  // slow finish
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-5f);
}

TEST(Curve, AddKeyKeepsTimeOrderAndReplacesEqualTimes) {
    AnimationCurve c;
    c.AddKey({2, 5, 0, 0});
    c.AddKey({0, 1, 0, 0});
    // Time 2 is already taken, so this key overwrites value 5 with 7 and the count stays at two.
    c.AddKey({2, 7, 0, 0});
    ASSERT_EQ(c.Keys().size(), 2u);
    EXPECT_EQ(c.Keys()[0].time, 0.0f);
    EXPECT_EQ(c.Keys()[1].value, 7.0f);
    EXPECT_EQ(c.EndTime(), 2.0f);
}

TEST(Curve, PlainKeysGetSmoothTangents) {
    AnimationCurve c;
    // Keys without tangents take them from their neighbours; here both get the slope 4 / 2 = 2,
    // hence 1 at time 0.5.
    ASSERT_EQ(AnimationCurve::FromJson(Json::parse("[[0, 0], [2, 4]]"), c), "");
    EXPECT_NEAR(c.Evaluate(0.5f), 1.0f, 1e-5f);  // two plain keys: a straight line
    EXPECT_NEAR(c.Evaluate(1.5f), 3.0f, 1e-5f);
    // Parsing into a curve that already has keys replaces them. The first key has one neighbour,
    // so its tangent is the slope to it, 1.
    ASSERT_EQ(AnimationCurve::FromJson(Json::parse("[[0, 0], [1, 1], [2, 0]]"), c), "");
    EXPECT_EQ(c.Keys()[1].inTangent, 0.0f);  // a peak between its neighbours is flat
    EXPECT_NEAR(c.Keys()[0].outTangent, 1.0f, 1e-6f);
}

TEST(Curve, ReadsAndWritesAsATunedField) {
    RuntimeOptions o;
    o.userFolder = std::filesystem::temp_directory_path();
    Runtime rt(o);
    auto* holder = rt.CreateObject("Hero")->AddComponent<CurveHolder>();
    // An empty string means the write succeeded; otherwise it holds the message.
    ASSERT_EQ(
        WriteField(*holder, "jumpCurve", Json::parse("[[0, 0, 0, 0], [0.5, 2, 1, -1]]"), nullptr, nullptr),
        "");
    ASSERT_EQ(holder->jumpCurve.Keys().size(), 2u);
    EXPECT_EQ(holder->jumpCurve.Keys()[1], (CurveKey{0.5f, 2, 1, -1}));
    // Keys are written back with all four numbers. The values chosen are exact in binary, so
    // comparing the JSON for equality is reliable.
    const Json written = ReadField(*holder, "jumpCurve");
    EXPECT_EQ(written, Json::parse("[[0.0, 0.0, 0.0, 0.0], [0.5, 2.0, 1.0, -1.0]]"));
    // A copy made by a spawn evaluates the same.
    auto* copy = rt.Spawn(holder->Object())->GetComponent<CurveHolder>();
    EXPECT_EQ(copy->jumpCurve.Evaluate(0.25f), holder->jumpCurve.Evaluate(0.25f));
}

TEST(Curve, BadValuesAreRefusedWithTheKeyNamedAndTheFieldKept) {
    struct Bad {
        const char* json;
        const char* message;
    };
    // The two range cases differ: 1e300 does not fit a float at all, while -3e38 does but still
    // lies outside the curve limits.
    const Bad cases[] = {
        {"3", "expected a curve"},
        {"[[0]]", "key 0: expected [t, v] or [t, v, inTangent, outTangent]"},
        {"[[0, 1], [0, 2]]", "key 1: time 0.0 must come after the previous key's 0.0"},
        {"[[0, 1], [1, \"high\"]]", "key 1: expected numbers"},
        {"[[0, 1, 2]]", "key 0: expected [t, v] or [t, v, inTangent, outTangent]"},
        {"[[0, 1], [1, 1e300]]", "key 1: 1e+300 is out of range: curve numbers are from -10000.0 to 10000.0"},
        {"[[0, 1, 0, -3e38]]", "key 0: -3e+38 is out of range"},
    };
    CurveHolder holder;
    // A known constant of 3 shows whether a refused write has touched the field, even for input
    // whose first key was valid.
    holder.jumpCurve = AnimationCurve::Constant(3);
    for (const auto& b : cases) {
        std::string err = WriteField(holder, "jumpCurve", Json::parse(b.json), nullptr, nullptr);
        // The message is searched for as a part, so a case may give only its beginning, as the
        // last one does.
        EXPECT_NE(err.find(b.message), std::string::npos) << b.json << " gave: " << err;
        EXPECT_EQ(holder.jumpCurve.Evaluate(0), 3.0f) << b.json;
    }
}

}  // namespace
