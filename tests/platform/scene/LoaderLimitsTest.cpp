// What the loaders refuse: numbers past what the physics can hold, nesting and chains that would
// run off the stack, files and object counts past their limits, and inputs that never end.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <thread>

#include "platform/scene/JsonReader.hpp"
#include "platform/scene/Limits.hpp"
#include "platform/scene/SceneFile.hpp"
#include "support/SceneFixtures.hpp"

using namespace engine;
using namespace scenefixtures;

namespace {

// Splices raw JSON members after the type of one component on object W, so messages about them
// start at /W/FixtureWalker. The text must not be empty, because the comma before it is already
// written and JSON allows no trailing comma.
std::string WalkerWith(const std::string& fields) {
    return R"({"name": "W", "components": [{"type": "FixtureWalker", )" + fields + "}]}";
}
// Puts the keys beside the object's name instead of inside a component, so a refused key is
// reported as /W.position, with no component in the path. Empty text would leave a trailing comma
// here too.
std::string ObjectWith(const std::string& keys) {
    return R"({"name": "W", )" + keys + "}";
}

TEST_F(SceneTest, NumbersPastWhatThePhysicsCanHoldAreRefusedWhereTheyAre) {
    const std::string f = "scenes/test.json: ";
    const std::string fields = " is out of range: numbers of fields are from -10000.0 to 10000.0";
    const std::string vectors = " is out of range: these numbers are from ";
    // Each pair holds the objects to build and the one message they must give. For a list the
    // message names the offending number and not its index: [1, 2, 3e38] reports 3e+38 at
    // listSpeeds.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {WalkerWith(R"("speedMove": 1e5)"), f + "/W/FixtureWalker.speedMove: 100000.0" + fields},
        {WalkerWith(R"("speedMove": -20000)"), f + "/W/FixtureWalker.speedMove: -20000.0" + fields},
        {WalkerWith(R"("size": [1e7, 1])"), f + "/W/FixtureWalker.size: 10000000.0" + fields},
        {WalkerWith(R"("listSpeeds": [1, 2, 3e38])"), f + "/W/FixtureWalker.listSpeeds: 3e+38" + fields},
        {R"({"name": "W", "components": [{"type": "BoxCollider", "size": [1e7, 1]}]})",
         f + "/W/BoxCollider.size: 10000000.0" + fields},
        {R"({"name": "W", "components": [{"type": "RigidBody", "gravityScale": 1e6}]})",
         f + "/W/RigidBody.gravityScale: 1000000.0" + fields},
        {ObjectWith(R"("position": [1e5, 0])"),
         f + "/W.position: 100000.0" + vectors + "-10000.0 to 10000.0"},
        {ObjectWith(R"("scale": [3e38, 1])"), f + "/W.scale: 3e+38" + vectors + "-1000.0 to 1000.0"},
        {ObjectWith(R"("rotation": 1e9)"),
         f + "/W.rotation: expected a number from -10000.0 to 10000.0, got 1000000000.0"},
    };
    for (const auto& [objects, expected] : cases) {
        SCOPED_TRACE(objects);
        EXPECT_EQ(Build(objects), nullptr);
        // Comparing the whole vector, not searching in it, means a refusal must leave exactly one
        // message, with nothing carried over from the pass before.
        EXPECT_EQ(errors, std::vector<std::string>{expected});
    }
    // Whole numbers (hit points, scores) are bounded by their field alone.
    auto scene = Build(WalkerWith(R"("Hp": 2000000000, "speedMove": 10000, "size": [-10000, 10000])"));
    // The ends of the range belong to it: speedMove sits at 10000 and size touches both -10000 and
    // 10000.
    EXPECT_NE(scene, nullptr) << ::testing::PrintToString(errors);
}

TEST_F(SceneTest, AValueNestedThousandsDeepIsRefusedBeforeAnythingIsBuilt) {
    const std::string deep = std::string(5000, '[') + std::string(5000, ']');
    EXPECT_EQ(Build(WalkerWith(R"("listSpeeds": )" + deep)), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    // The column is left open because it depends on the text that surrounds the value. The line
    // and column prefix shows that the refusal comes from reading the text, not from the field.
    EXPECT_EQ(errors[0].rfind("scenes/test.json: line 1, column ", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find(": lists and objects nested deeper than 256 levels"), std::string::npos)
        << errors[0];
}

// Template files prefix0.json .. prefix(count-1).json, each holding a copy of the next.
void WriteChain(const SceneTest& test, const std::string& prefix, int count) {
    // With count 3 and prefix "long", long0 has a child copied from long1, long1 has one from
    // long2, and long2 has no children, which ends the chain.
    for (int i = 0; i < count; ++i) {
        const std::string next = i + 1 < count ? R"(, "children": [{"template": "templates/)" + prefix +
                                                     std::to_string(i + 1) + R"(.json"}])"
                                               : "";
        test.Write("templates/" + prefix + std::to_string(i) + ".json",
                   R"({"format": "silkline-scene/1", "objects": [{"name": "T)" + std::to_string(i) + "\"" +
                       next + "}]}");
    }
}

TEST_F(SceneTest, AChainOfTemplatesPastTheLimitIsRefusedWithItsStart) {
    const int limit = static_cast<int>(limits::kMaxTemplateChain);
    // One file more than the limit: long0 to long16 are 17 files, so long16 is the first one too
    // deep, while the message also gives long0 as the start.
    WriteChain(*this, "long", limit + 1);
    EXPECT_EQ(Build(R"({"name": "X", "template": "templates/long0.json"})"), nullptr);
    const std::string refused =
        "templates/long16.json: templates use templates more than 16 deep (from templates/long0.json)";
    // Counted instead of compared whole, so other messages may stand beside this one, but it must
    // appear exactly once.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), refused), 1) << ::testing::PrintToString(errors);

    // Exactly the limit, short0 to short15, must still build. The new prefix keeps the files of
    // the longer chain out of this one.
    WriteChain(*this, "short", limit);
    EXPECT_NE(Build(R"({"name": "X", "template": "templates/short0.json"})"), nullptr)
        << ::testing::PrintToString(errors);
}

TEST_F(SceneTest, AFileBuildingMoreObjectsThanTheLimitIsRefusedOnce) {
    std::string children;
    for (int i = 0; i < 5000; ++i)
        children += std::string(i == 0 ? "" : ",") + R"({"name": "C)" + std::to_string(i) + "\"}";
    Write(
        "templates/crowd.json",
        R"({"format": "silkline-scene/1", "objects": [{"name": "Crowd", "children": [)" + children + "]}]}");
    std::string objects;
    // Nineteen copies make 95019 objects and twenty make 100020, so X19 is refused. X20 comes
    // after it to show that the message is not repeated for later copies.
    for (int i = 0; i < 21; ++i) {
        objects += std::string(i == 0 ? "" : ",") + R"({"name": "X)" + std::to_string(i) +
                   R"(", "template": "templates/crowd.json"})";
    }
    EXPECT_EQ(Build(objects), nullptr);
    // 5001 objects a copy: the twentieth copy passes 100 000.
    EXPECT_EQ(errors,
              std::vector<std::string>{"scenes/test.json: /X19: the file builds more than 100000 objects "
                                       "(template copies included)"});
}

TEST_F(SceneTest, TemplateFilesPastTheLimitAreRefusedEvenWhenMissing) {
    // Every path tried keeps its entry (a missing file's errors too), so the count covers them all.
    std::string objects;
    // The inclusive bound asks for m0 to m1000, which is 1001 paths, and the test writes none of
    // them.
    for (int i = 0; i <= static_cast<int>(limits::kMaxTemplateFiles); ++i) {
        objects += std::string(i == 0 ? "" : ",") + R"({"name": "X)" + std::to_string(i) +
                   R"(", "template": "templates/m)" + std::to_string(i) + R"(.json"})";
    }
    EXPECT_EQ(Build(objects), nullptr);
    EXPECT_EQ(std::count(errors.begin(), errors.end(),
                         "templates/m1000.json: more than 1000 template files are in use"),
              1);
    // m999 is the thousandth path and still within the limit, so it gets the ordinary message for
    // a missing file.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "templates/m999.json: missing template file"), 1);
}

TEST_F(SceneTest, AFieldWrittenLiveKeepsItsValueWhenTheNewOneIsOutOfRange) {
    Start(WalkerWith(R"("speedMove": 3, "listSpeeds": [1])"));
    auto* walker = Get<FixtureWalker>("/W");
    ASSERT_NE(walker, nullptr);
    const TypeInfo& type = *walker->Type();
    EXPECT_EQ(WriteFieldNow(*rt, *walker, *type.FindField("speedMove"), Json(1e5)),
              "100000.0 is out of range: numbers of fields are from -10000.0 to 10000.0");
    // The first number, 2, is in range and the second is not. The list must still be {1}
    // afterwards, so a refused list may not be written in part.
    EXPECT_NE(WriteFieldNow(*rt, *walker, *type.FindField("listSpeeds"), Json::parse("[2, 1e30]")), "");
    EXPECT_FLOAT_EQ(walker->speedMove, 3);
    EXPECT_EQ(walker->listSpeeds, std::vector<float>{1});
    // An empty string means the write succeeded. The earlier refusal must not stop the same field
    // from taking a valid value.
    EXPECT_EQ(WriteFieldNow(*rt, *walker, *type.FindField("speedMove"), Json(7)), "");
    EXPECT_FLOAT_EQ(walker->speedMove, 7);
}

// ---- reading files ----

struct DataFiles : ::testing::Test {
    testsupport::TempDir dir;
    // Reads add to this list without emptying it, so a test that checks messages after several
    // reads clears it in between.
    std::vector<std::string> errors;
};

TEST_F(DataFiles, AnInputThatNeverEndsStopsAtTheSizeLimit) {
    // A device like this has no length to ask for beforehand, so the limit has to hold on the
    // bytes actually read.
    EXPECT_FALSE(ReadDataFile("/dev/zero", "zero.json", errors));
    EXPECT_EQ(errors, std::vector<std::string>{"zero.json: the file is larger than 16 MiB"});

    // A pipe whose writer never stops.
    const auto fifo = dir.Path() / "endless.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const int keep = ::open(fifo.c_str(), O_RDWR);  // keeps the pipe open for the writer
    ASSERT_GE(keep, 0);
    // Writing to a pipe without a reader raises SIGPIPE, which by default ends the whole test
    // process. Ignored, it lets write return -1, and the writer's loop stops.
    auto* previous = std::signal(SIGPIPE, SIG_IGN);
    std::thread writer([&] {
        const int fd = ::open(fifo.c_str(), O_WRONLY);
        const std::string chunk(4096, ' ');
        while (fd >= 0 && ::write(fd, chunk.data(), chunk.size()) > 0) {
        }
        if (fd >= 0) ::close(fd);
    });
    errors.clear();
    EXPECT_FALSE(ReadDataFile(fifo, "endless.json", errors));
    ::close(keep);  // no reader left: the writer's next write fails and it ends
    // Joining before keep is closed could hang: keep counts as a reader, so the writer would block
    // on a full pipe instead of failing.
    writer.join();
    // Restored only after the join, since the writer's last write still relies on the signal being
    // ignored.
    std::signal(SIGPIPE, previous);
    EXPECT_EQ(errors, std::vector<std::string>{"endless.json: the file is larger than 16 MiB"});

    // A pipe with nobody writing reads as empty instead of waiting for ever.
    const auto silent = dir.Path() / "silent.json";
    ASSERT_EQ(::mkfifo(silent.c_str(), 0600), 0);
    errors.clear();
    // A plain blocking open for reading would wait here until some writer opened the pipe.
    auto text = ReadDataFile(silent, "silent.json", errors);
    ASSERT_TRUE(text) << ::testing::PrintToString(errors);
    EXPECT_EQ(*text, "");
    // The empty read is a success, and it is the parser that refuses the text, as empty text is
    // not JSON.
    EXPECT_FALSE(ParseJsonText(*text, "silent.json", errors));
}

TEST_F(DataFiles, AFileOfExactlyTheLimitIsReadAndOneByteMoreIsNot) {
    const auto file = dir.Path() / "big.json";
    std::string text(limits::kMaxFileBytes, ' ');
    text.front() = '1';
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before it is read.
    std::ofstream(file) << text;
    auto read = ReadDataFile(file, "big.json", errors);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->size(), limits::kMaxFileBytes);
    std::ofstream(file, std::ios::app) << ' ';
    EXPECT_FALSE(ReadDataFile(file, "big.json", errors));
    EXPECT_FALSE(ReadDataFile(dir.Path() / "none.json", "none.json", errors));
    // One message for the oversized file and one for the missing file; the read at exactly the
    // limit added none.
    EXPECT_EQ(errors.size(), 2u);
}

TEST(JsonReading, TypedReadsNameTheRangeAndTheValue) {
    std::vector<std::string> errors;
    JsonReader r("f.json", errors);
    double d = 0;
    float fl = 0;
    long long n = 0;
    std::size_t choice = 0;
    std::string path;
    // Room for three, the largest count that the Numbers calls below allow.
    float v[3] = {0, 0, 0};
    EXPECT_FALSE(r.Number(Json(1e300), "a", 0, 1, d));
    EXPECT_FALSE(r.Float(Json("x"), "b", 0, 1, fl));
    EXPECT_FALSE(r.Whole(Json(2.5), "c", 0, 10, n));
    EXPECT_FALSE(r.Whole(Json(11), "c", 0, 10, n));
    EXPECT_FALSE(r.Choice(Json("Walkr"), "d", {"Walker", "Runner"}, choice));
    EXPECT_FALSE(r.AssetPath(Json("../x.json"), "e", path));
    EXPECT_FALSE(r.Numbers(Json::parse("[1, 2, 3, 4]"), "g", 2, 3, 10, v));
    EXPECT_FALSE(r.Keys(Json::parse(R"({"lenght": 1})"), "h", {"length", "loop"}));
    // Each refused call adds one message, in call order, and reading goes on after it, so one pass
    // can report several mistakes.
    EXPECT_EQ(errors,
              (std::vector<std::string>{
                  "f.json: a: expected a number from 0.0 to 1.0, got 1e+300",
                  "f.json: b: expected a number from 0.0 to 1.0, got \"x\"",
                  "f.json: c: expected a whole number from 0 to 10, got 2.5",
                  "f.json: c: expected a whole number from 0 to 10, got 11",
                  "f.json: d: expected one of Walker, Runner, got \"Walkr\" (did you mean \"Walker\"?)",
                  "f.json: e: expected a file path under assets/, got \"../x.json\"",
                  "f.json: g: expected two or three numbers, got a list of 4",
                  "f.json: h.lenght: unknown key (did you mean \"length\"?)",
              }));
    EXPECT_FALSE(r.Clean());
    // Two numbers are enough where two or three are allowed, and -2 passes because the limit of 10
    // applies on both sides of zero.
    EXPECT_TRUE(r.Numbers(Json::parse("[1, -2]"), "g", 2, 3, 10, v));
    // 10.0 is stored as a double but has no fraction, so it counts as whole, unlike 2.5 above; it
    // also sits on the upper end of the range.
    EXPECT_TRUE(r.Whole(Json(10.0), "c", 0, 10, n));
    EXPECT_EQ(n, 10);
    EXPECT_EQ(v[1], -2.0f);
}

}  // namespace
