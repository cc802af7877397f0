// Reading JSON text gives the JSON library's values, and for text that is not JSON one message
// that names the file; nesting is refused past the limit, at the place it goes too deep.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/scene/JsonReader.hpp"

using namespace engine;

namespace {

// Same value and the same kind all the way down: 1 and 1.0 and -0 compare equal as JSON values.
void ExpectSameTree(const Json& a, const Json& b, const std::string& where) {
    ASSERT_EQ(a.type(), b.type()) << where;
    if (a.is_number_float()) {
        const double x = a.get<double>();
        const double y = b.get<double>();
        EXPECT_EQ(std::signbit(x), std::signbit(y)) << where;
        EXPECT_TRUE(x == y || (std::isnan(x) && std::isnan(y))) << where << ": " << x << " vs " << y;
    } else if (a.is_array()) {
        ASSERT_EQ(a.size(), b.size()) << where;
        for (std::size_t i = 0; i < a.size(); ++i)
            ExpectSameTree(a[i], b[i], where + "[" + std::to_string(i) + "]");
    } else if (a.is_object()) {
        ASSERT_EQ(a.size(), b.size()) << where;
        for (auto it = a.begin(); it != a.end(); ++it) {
            ASSERT_TRUE(b.contains(it.key())) << where << "." << it.key();
            ExpectSameTree(it.value(), b.at(it.key()), where + "." + it.key());
        }
    } else {
        EXPECT_EQ(a, b) << where;
    }
}

void ExpectAsTheLibrary(const std::string& text) {
    std::vector<std::string> errors;
    auto ours = ParseJsonText(text, "t.json", errors);
    Json theirs;
    bool valid = true;
    try {
        theirs = Json::parse(text);
    } catch (const Json::exception&) {
        valid = false;
    }
    ASSERT_EQ(ours.has_value(), valid) << text << "\n" << ::testing::PrintToString(errors);
    if (valid) {
        EXPECT_TRUE(errors.empty()) << text;
        ExpectSameTree(*ours, theirs, text);
    } else {
        ASSERT_EQ(errors.size(), 1u) << text;
        EXPECT_EQ(errors[0].rfind("t.json: ", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find("not valid JSON"), std::string::npos) << errors[0];
    }
}

TEST(JsonText, ReadsEveryKindOfValueAsTheLibraryDoes) {
    const std::vector<std::string> texts = {
        // Numbers: whole ones stay whole (signed only below zero), the rest are doubles.
        "0", "-0", "7", "-7", "123456789012345678", "-123456789012345678", "1234567890123456789",
        "18446744073709551615", "18446744073709551616", "-9223372036854775808", "-9223372036854775809", "0.1",
        "-0.0", "1e3", "1E+3", "2.5e-3", "0.30000000000000004", "1e400", "-1e400", "1e-400", "4.9e-324",
        "1.7976931348623157e308", "3.4028234663852886e38",
        // Texts and their escapes, bytes past ASCII and \u escapes.
        R"("")", R"("a b")", R"("q\"b\\s\/t\b\f\n\r\t")", R"("\u00e9\ud83d\ude00")", "\"caf\xc3\xa9\"",
        // Lists, objects, a key given twice, white space of every kind.
        "[]", "{}", " \t\r\n[1, 2.0 ,\"x\",true,false,null,[],{}] \n",
        R"({"b": 1, "a": {"c": [1, {"d": null}]}, "b": 2})", R"({"": 0})",
        // Not JSON: each gives the library's message, most with their line and column.
        "", " ", "[1,]", "{\"a\" 1}", "{\"a\": 1,}", "01", "1.", ".5", "-", "+1", "1e", "tru", "nulls",
        "[1] [2]", "\"open", "\"tab\there\"", R"("\x")", "[1 2]", "{1: 2}", "\xef\xbb\xbf{}", "\"\xff\"",
        "NaN", "[-]", "1.5e+", "{\"a\":}", "[\"a\",]"};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        ExpectAsTheLibrary(text);
    }
}

TEST(JsonText, NestingUpToTheLimitReadsAndOneLevelMoreIsRefused) {
    const std::string atLimit = "{\"a\": " + std::string(255, '[') + std::string(255, ']') + "}";
    ExpectAsTheLibrary(atLimit);
    std::vector<std::string> errors;
    const std::string past = "{\"a\": " + std::string(256, '[') + std::string(256, ']') + "}";
    EXPECT_FALSE(ParseJsonText(past, "t.json", errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "t.json: line 1, column 262: lists and objects nested deeper than 256 levels");
}

}  // namespace
