// Scripted runs: reading scripts, playing them against a tiny scene, and the report they give.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/host/CommandLine.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "platform/script/Report.hpp"
#include "platform/script/Script.hpp"
#include "support/TempDir.hpp"

using namespace engine;

namespace scriptfixtures {

// Plays small JSON scripts against a scene written to a temporary folder and checks the status,
// the errors and the report that come back. FixtureCounter is the component the scripts call, set
// and watch, and the macros after it register its members under the names used in the JSON. The
// Scripts fixture writes the project and scenes before each test, and its Run saves a script and
// hands it to RunScript. Status 0 means no errors, 1 a finished run with a failed event, 2 input
// that was refused. The last test parses command lines without playing anything.
enum class CounterMood { Calm, Angry };

// Counts frames, rolls a die at the start, and answers the calls a script makes.
class FixtureCounter final : public Component, public IAppListener {
public:
    // Multiplies what Add receives. The tiny scene sets it to 2, so a result also proves that the
    // scene's value arrived.
    int step = 1;
    int count = 0;
    // Counts the calls of OnFrame, so it can be compared with the number of frames in the report.
    int frames = 0;
    // Drawn once in OnBegin; the one value here that depends on the seed.
    float rolled = 0;
    bool paused = false;
    CounterMood mood = CounterMood::Calm;
    // Written in the scene as the relative path "../Friend" and given in the report as the full
    // path "/Level/Friend".
    Handle<GameObject> tfFriend;

    // Add(5) with step 2 gives 10, while Bump ignores step and adds 1, so the total tells which of
    // the two ran.
    void Add(int amount) { count += amount * step; }
    void Bump() { ++count; }
    // Serves both directions: true on pause and false on resume. The log line leaves a trace of
    // each, since the field keeps only the latest.
    void OnAppPause(bool isPaused) override {
        paused = isPaused;
        Runtime::Get().log.Info(isPaused ? "paused" : "resumed");
    }
    void OnAppQuit() override {
        // Stored as a preference because preferences are part of the report, which lets a test see
        // both that the quit arrived and at which frame.
        Runtime::Get().prefs().SetInt("quitAtFrame", static_cast<int>(Runtime::Get().time.frameCount));
    }

protected:
    // Uses the runtime's own generator, so the same seed gives the same number; any other source
    // of chance would break the byte-for-byte comparison of reports.
    void OnBegin() override { rolled = Runtime::Get().random.Range(0.0f, 100.0f); }
    void OnFrame() override { ++frames; }
};

}  // namespace scriptfixtures

namespace scriptfixtures {
// These names are the texts used in JSON: a script sets the mood with "Angry" and the report shows
// "Angry" again.
SILKLINE_ENUM(CounterMood, Calm, Angry)
SILKLINE_COMPONENT(FixtureCounter) {
    // The scene gives step and tfFriend by these names, and a script's set event reaches mood the
    // same way.
    SILKLINE_FIELD(step);
    SILKLINE_FIELD(mood);
    SILKLINE_FIELD(tfFriend);
    // Values that build up during play. They appear in the report beside the fields above, and a
    // set event can name them too, as the suggestion of "count" for "cont" shows.
    SILKLINE_RUNTIME(count);
    SILKLINE_RUNTIME(frames);
    SILKLINE_RUNTIME(rolled);
    SILKLINE_RUNTIME(paused);
    // A call event finds an operation by its registered name, with or without an argument; an
    // unregistered name is refused before the run starts.
    SILKLINE_METHOD(Add);
    SILKLINE_METHOD(Bump);
}
}  // namespace scriptfixtures

namespace {

// Two counters, one active with step 2 and one on an inactive object with the default step. The
// layer "Player" must be listed in the project that SetUp writes, or the scene would not load.
const char* kTinyScene = R"({"format": "silkline-scene/1", "objects": [
  {"name": "Level", "children": [
    {"name": "Counter", "layer": "Player", "position": [1, 2],
     "components": [{"type": "FixtureCounter", "step": 2, "tfFriend": "../Friend"}]},
    {"name": "Friend", "active": false, "components": [{"type": "FixtureCounter"}]}]}]})";

// Each test gets a fresh fixture and so its own two folders: one for the assets that are read, one
// for the script and the report.
struct Scripts : ::testing::Test {
    testsupport::TempDir assets;
    testsupport::TempDir out;

    void SetUp() override {
        // Both scenes are listed by name, so a script or an option can ask for "Tiny"; "Main Menu"
        // is where a run goes when nothing is asked for.
        Write(assets.Path() / "project.json", R"({"format": "silkline-project/1",
          "scenes": [{"name": "Main Menu", "file": "scenes/menu.json"}, {"name": "Tiny", "file": "scenes/tiny.json"}],
          "layers": ["Default", "Player"], "tags": ["Character"]})");
        Write(assets.Path() / "scenes/tiny.json", kTinyScene);
        Write(assets.Path() / "scenes/menu.json",
              R"({"format": "silkline-scene/1", "objects": [{"name": "Menu"}]})");
    }
    // Creates the parent folders first, since opening a stream does not. An existing file is
    // replaced, so a second script leaves nothing of the first.
    static void Write(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    // Takes the options by value and overwrites script, report and asset root; the caller's other
    // settings, such as seed, after or scene, pass through.
    ScriptResult Run(const std::string& script, ScriptOptions o = {}) {
        Write(out.Path() / "script.json", script);
        // The path is the same for every call in a test, which keeps error texts that contain it
        // equal between runs.
        o.script = out.Path() / "script.json";
        o.report = out.Path() / "report.json";
        o.assetRoot = assets.Path();
        return RunScript(o);
    }
    static Json Parse(const ScriptResult& r) { return Json::parse(r.reportText); }
};

// Two events share the time 0.1 and two share 0.5, so their written order matters. The last event
// aims at an object that does not exist, to show that a failure is reported without ending the
// run.
const char* kJourney = R"({"format": "silkline-script/1", "scene": "Tiny", "seed": 7, "frameTime": 0.02,
  "duration": 1, "prefs": {"SoundBG": 0, "name": "ana"},
  "watch": ["/Level/Counter", "FixtureCounter"],
  "events": [
    {"t": 0.1, "type": "call", "target": "FixtureCounter", "method": "Add", "argument": 5},
    {"t": 0.1, "type": "snapshot", "label": "after-add"},
    {"t": 0.5, "type": "set", "target": "/Level/Counter:FixtureCounter", "field": "mood", "value": "Angry"},
    {"t": 0.5, "type": "call", "target": "/Level/Counter", "method": "Bump"},
    {"t": 0.6, "type": "app", "event": "pause"},
    {"t": 0.7, "type": "app", "event": "resume"},
    {"t": 0.8, "type": "call", "target": "/Level/Nobody:FixtureCounter", "method": "Bump"}]})";

TEST_F(Scripts, ATinyJourneyGivesTheExpectedReport) {
    ScriptResult r = Run(kJourney);
    // The run completes and writes its report; its one failed event makes the status 1.
    ASSERT_EQ(r.status, 1) << ::testing::PrintToString(r.errors);
    // An event that fails during play is reported with "script " before the path; errors found
    // while reading the script start with the path itself.
    EXPECT_EQ(r.errors, std::vector<std::string>{"script " + (out.Path() / "script.json").string() +
                                                 ": events[6] (call): \"/Level/Nobody\" names no object"});
    Json report = Parse(r);
    std::ifstream written(out.Path() / "report.json");
    std::string text((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
    // The file on disk and the text returned to the caller must be identical.
    EXPECT_EQ(text, r.reportText);

    EXPECT_EQ(report["format"], "silkline-report/1");
    EXPECT_EQ(report["seed"], 7);
    // A duration of 1 at 0.02 per frame makes 1 / 0.02 = 50 frames.
    EXPECT_EQ(report["frames"], 50);
    EXPECT_DOUBLE_EQ(report["time"].get<double>(), 1.0);

    ASSERT_EQ(report["snapshots"].size(), 1u);
    const Json& snap = report["snapshots"][0];
    EXPECT_EQ(snap["label"], "after-add");
    EXPECT_EQ(snap["frame"], 5);  // the call ran at the start of frame 6, before it
    EXPECT_EQ(snap["scene"], "Tiny");
    const Json& counter = snap["objects"]["/Level/Counter"];
    EXPECT_EQ(counter["layer"], "Player");
    // The scene gives two numbers; the report shows all three, with z at 0.
    EXPECT_EQ(counter["position"], Json::parse("[1.0, 2.0, 0.0]"));
    // The call and the snapshot have the same time, so 10 rather than 0 also proves that events
    // run in the order written.
    EXPECT_EQ(counter["components"]["FixtureCounter"]["count"], 10);  // 5 x step 2
    EXPECT_EQ(counter["components"]["FixtureCounter"]["tfFriend"], "/Level/Friend");
    // The type watch brings every object holding one, inactive ones included, with their subtrees.
    EXPECT_TRUE(snap["objects"].contains("/Level/Friend"));
    EXPECT_EQ(snap["objects"]["/Level/Friend"]["active"], false);

    const Json& end = report["final"]["objects"]["/Level/Counter"]["components"]["FixtureCounter"];
    EXPECT_EQ(report["final"]["label"], "end");
    // The 10 from Add plus 1 from Bump at 0.5. The failed Bump at 0.8 adds nothing.
    EXPECT_EQ(end["count"], 11);
    EXPECT_EQ(end["mood"], "Angry");
    // All 50 frames reached OnFrame, including those between the pause at 0.6 and the resume at
    // 0.7.
    EXPECT_EQ(end["frames"], 50);
    EXPECT_EQ(end["paused"], false);

    std::vector<std::string> lines;
    for (const auto& l : report["log"])
        lines.push_back(l["level"].get<std::string>() + " " + l["text"].get<std::string>());
    const std::string scriptFile = (out.Path() / "script.json").string();
    // The failed event is logged at error level with the same text that the result carries in its
    // errors.
    EXPECT_EQ(lines, (std::vector<std::string>{"info paused", "info resumed",
                                               "error script " + scriptFile +
                                                   ": events[6] (call): \"/Level/Nobody\" names no object"}));
    EXPECT_DOUBLE_EQ(report["log"][0]["t"].get<double>(), 0.6);
    // Only the script's own two entries: there is no "quitAtFrame", so running out of time had not
    // called OnAppQuit when the report was made.
    EXPECT_EQ(report["prefs"], Json::parse(R"({"SoundBG": 0, "name": "ana"})"));
    EXPECT_TRUE(report["save"].is_null());
    EXPECT_TRUE(report["sounds"].is_array());
    EXPECT_TRUE(report["ads"].is_array());
}

TEST_F(Scripts, TheSameSeedGivesTheSameReportByteForByte) {
    // Both runs use the same script path, which matters because the failed event puts that path
    // into the report's log.
    ScriptResult a = Run(kJourney);
    ScriptResult b = Run(kJourney);
    ASSERT_EQ(a.status, 1);  // its failed event
    EXPECT_EQ(a.reportText, b.reportText);
    ScriptOptions other;
    // The script asks for seed 7; a seed in the options takes its place, as the report confirms.
    other.seed = 8;
    ScriptResult c = Run(kJourney, other);
    ASSERT_EQ(c.status, 1);
    EXPECT_EQ(Parse(c)["seed"], 8);
    // A different seed must change the number rolled in OnBegin, or the equality above would prove
    // little.
    EXPECT_NE(Parse(a)["final"]["objects"]["/Level/Counter"]["components"]["FixtureCounter"]["rolled"],
              Parse(c)["final"]["objects"]["/Level/Counter"]["components"]["FixtureCounter"]["rolled"]);
}

// The browser plays a run a frame at a time; it must be the very run RunScript plays in one go.
TEST_F(Scripts, ASessionSteppedFrameByFrameIsTheSameRun) {
    ScriptResult whole = Run(kJourney);
    ScriptOptions o;
    // Run has left the journey at this path, so the session reads the very same file; its report
    // goes elsewhere to leave the first one alone.
    o.script = out.Path() / "script.json";
    o.report = out.Path() / "stepped.json";
    o.assetRoot = assets.Path();
    ScriptSession session(o);
    ASSERT_TRUE(session.Start(false));
    // The caller learns the length of a frame from the script only after Start has read it.
    EXPECT_FLOAT_EQ(session.FrameTime(), 0.02f);
    int steps = 0;
    while (session.Step()) ++steps;
    EXPECT_EQ(steps + 1, 50);  // the last frame's Step says the run is over
    // Stepping after the end is allowed and still says the run is over; the comparison below shows
    // that it adds no frame.
    EXPECT_FALSE(session.Step());
    ScriptResult stepped = session.Finish();
    EXPECT_EQ(stepped.status, whole.status);
    EXPECT_EQ(stepped.errors, whole.errors);
    EXPECT_EQ(stepped.reportText, whole.reportText);

    // A session that fails to start can still be stepped and finished: Step returns false at once
    // and Finish gives status 2 with the reason.
    ScriptOptions bad = o;
    bad.script = out.Path() / "missing.json";
    ScriptSession none(bad);
    EXPECT_FALSE(none.Start(false));
    EXPECT_FALSE(none.Step());
    ScriptResult r = none.Finish();
    EXPECT_EQ(r.status, 2);
    EXPECT_FALSE(r.errors.empty());
}

TEST_F(Scripts, AGivenRunTimeReplacesTheScriptsDuration) {
    ScriptOptions early;
    early.after = 0.3;  // before the operation at 0.5: it is not played
    ScriptResult r = Run(kJourney, early);
    // The failing event at 0.8 lies beyond the new end too, so the status is 0 instead of the
    // journey's usual 1.
    ASSERT_EQ(r.status, 0) << ::testing::PrintToString(r.errors);
    Json report = Parse(r);
    // 0.3 / 0.02 = 15 frames.
    EXPECT_EQ(report["frames"], 15);
    EXPECT_EQ(report["snapshots"].size(), 1u);
    // Add at 0.1 was played, Bump at 0.5 was not.
    EXPECT_EQ(report["final"]["objects"]["/Level/Counter"]["components"]["FixtureCounter"]["count"], 10);
    ScriptOptions late;
    late.after = 2;  // the run goes on past the script's last second
    // 2 / 0.02 = 100 frames, twice what the script asks for.
    EXPECT_EQ(Parse(Run(kJourney, late))["frames"], 100);
    ScriptOptions negative;
    negative.after = -1;
    EXPECT_EQ(Run(kJourney, negative).status, 2);
}

TEST_F(Scripts, QuitEndsTheRunAndTheDataFolderKeepsWhatWasSet) {
    testsupport::TempDir data;
    ScriptOptions o;
    // With a folder given, the preferences are written there and remain after the run.
    o.dataDir = data.Path();
    ScriptResult r = Run(R"({"format": "silkline-script/1", "scene": "Tiny", "duration": 5, "frameTime": 0.1,
      "events": [{"t": 1.0, "type": "app", "event": "quit"}, {"t": 2.0, "type": "snapshot"}]})",
                         o);
    ASSERT_EQ(r.status, 0) << ::testing::PrintToString(r.errors);
    Json report = Parse(r);
    // The quit at 1.0 with frames of 0.1 ends the run after 10 frames, although the duration of 5
    // would allow 50.
    EXPECT_EQ(report["frames"], 10);
    // The snapshot at 2.0 comes after the quit, so it is never taken, and skipping it is no error.
    EXPECT_TRUE(report["snapshots"].empty());
    EXPECT_EQ(report["prefs"]["quitAtFrame"], 10);
    // The preferences stay in the folder for the next run.
    std::ifstream prefs(data.Path() / "prefs.json");
    EXPECT_TRUE(prefs.good());
}

TEST_F(Scripts, ScenesComeFromTheCommandLineTheScriptOrTheMenu) {
    const char* script = R"({"format": "silkline-script/1", "duration": 0.1})";
    // Neither the script nor the options name a scene here, so the run falls back to the menu.
    EXPECT_EQ(Parse(Run(script))["final"]["scene"], "Main Menu");
    ScriptOptions byName;
    byName.scene = "Tiny";
    EXPECT_EQ(Parse(Run(script, byName))["final"]["scene"], "Tiny");
    ScriptOptions byFile;
    byFile.sceneFile = assets.Path() / "scenes/tiny.json";
    EXPECT_EQ(Parse(Run(script, byFile))["final"]["scene"], "Tiny");  // listed in the project, so named so
}

TEST_F(Scripts, BadInputEndsWithStatusTwoAndSaysWhy) {
    // The options hold only what a case needs; Run fills in the paths, which is why most cases
    // leave them empty.
    struct Case {
        const char* name;
        std::string script;
        ScriptOptions options;
        std::string expected;  // the first error
    };
    // "Nope" is not among the tags of the project from SetUp. The file is not listed there either,
    // so it is reached by path through sceneFile.
    Write(assets.Path() / "scenes/broken.json",
          R"({"format": "silkline-scene/1", "objects": [{"name": "X", "tag": "Nope"}]})");
    ScriptOptions brokenScene;
    brokenScene.sceneFile = assets.Path() / "scenes/broken.json";
    ScriptOptions unknownScene;
    unknownScene.scene = "Level 9";
    ScriptOptions missingScript;
    ScriptOptions forEver;
    forEver.after = 1e6;
    const std::string ok = R"({"format": "silkline-script/1"})";
    const std::string deepHead =
        R"({"format": "silkline-script/1", "events": [{"t": 0, "type": "set", "target": "FixtureCounter", "field": "count", "value": )";
    // Known before any case runs, because Run saves every script at this same path.
    const std::string file = (out.Path() / "script.json").string() + ": ";
    const std::vector<Case> cases = {
        {"broken scene", ok, brokenScene,
         (assets.Path() / "scenes/broken.json").string() +
             ": /X.tag: expected a tag of the project, got \"Nope\""},
        {"unknown scene", ok, unknownScene, "no scene named \"Level 9\""},
        {"not JSON",
         "{",
         {},
         file + "line 1, column 2: not valid JSON: syntax error while parsing object key - unexpected end of "
                "input; expected string literal"},
        {"wrong format",
         R"({"format": "silkline-scene/1"})",
         {},
         file + "format: unknown format \"silkline-scene/1\"; this game reads \"silkline-script/1\""},
        {"unknown key",
         R"({"format": "silkline-script/1", "evnts": []})",
         {},
         file + "evnts: unknown key (did you mean \"events\"?)"},
        {"unknown event",
         R"({"format": "silkline-script/1", "events": [{"t": 1, "type": "tap"}]})",
         {},
         file + "events[0].type: expected one of down move up press call set snapshot app key pad axis, got "
                "\"tap\" (did you mean \"up\"?)"},
        {"unknown key name",
         R"({"format": "silkline-script/1", "events": [{"t": 0, "type": "key", "key": "Rigth", "action": "down"}]})",
         {},
         file + "events[0].key: expected an SDL key name (Right, Space, J, ...), got \"Rigth\""},
        {"key without an action",
         R"({"format": "silkline-script/1", "events": [{"t": 0, "type": "key", "key": "Space", "action": "tap"}]})",
         {},
         file + "events[0].action: expected down or up, got \"tap\""},
        {"unknown pad button",
         R"({"format": "silkline-script/1", "events": [{"t": 0, "type": "pad", "button": "z", "action": "up"}]})",
         {},
         file +
             "events[0].button: expected an SDL game-controller button (a, b, start, dpup, ...), got \"z\""},
        {"axis beyond full lean",
         R"({"format": "silkline-script/1", "events": [{"t": 0, "type": "axis", "axis": "leftx", "value": 1.5}]})",
         {},
         file + "events[0].value: expected a number from -1 to 1, got 1.5"},
        {"missing time",
         R"({"format": "silkline-script/1", "events": [{"type": "snapshot"}]})",
         {},
         file + "events[0].t: missing"},
        {"unknown operation",
         R"({"format": "silkline-script/1", "events": [{"t": 0, "type": "call", "target": "FixtureCounter", "method": "Bmp"}]})",
         {},
         file + "events[0].method: FixtureCounter has no operation \"Bmp\" (did you mean \"Bump\"?)"},
        {"unknown field",
         R"({"format": "silkline-script/1", "events": [{"t": 0, "type": "set", "target": "FixtureCounter", "field": "cont", "value": 1}]})",
         {},
         file + "events[0].field: FixtureCounter has no field \"cont\" (did you mean \"count\"?)"},
        {"unknown type",
         R"({"format": "silkline-script/1", "watch": ["Counter"]})",
         {},
         file + "watch[0]: unknown component type \"Counter\""},
        {"event after the end",
         R"({"format": "silkline-script/1", "duration": 1, "events": [{"t": 2, "type": "snapshot"}]})",
         {},
         file + "events[0].t: comes after the end of the run (duration 1.0)"},
        {"press needs one selector",
         R"({"format": "silkline-script/1", "events": [{"t": 0, "type": "press"}]})",
         {},
         file +
             "events[0]: give either \"button\": \"Type.Operation\" or \"target\": \"/path/of/the/button\""},
        {"bad app event",
         R"({"format": "silkline-script/1", "events": [{"t": 0, "type": "app", "event": "sleep"}]})",
         {},
         file + "events[0].event: expected pause, resume or quit, got \"sleep\""},
        {"stray key",
         R"({"format": "silkline-script/1", "events": [{"t": 0, "type": "down", "x": 1, "y": 2, "z": 3}]})",
         {},
         file + "events[0].z: not a key of a \"down\" event"},
        {"bad frame time",
         R"({"format": "silkline-script/1", "frameTime": 0})",
         {},
         file + "frameTime: expected seconds from 0.001 to 0.1, got 0"},
        // Runs that would never end, and values that would run off the stack.
        {"duration past the limit",
         R"({"format": "silkline-script/1", "duration": 1e6})",
         {},
         file + "duration: expected seconds from 0 to 3600.0, got 1000000.0"},
        {"far event without a duration",
         R"({"format": "silkline-script/1", "events": [{"t": 1e6, "type": "snapshot"}]})",
         {},
         file + "events[0].t: expected a time from 0 to 3600.0 seconds, got 1000000.0"},
        {"--after past the limit", ok, forEver, "--after needs a number of seconds from 0 to 3600.0"},
        {"value nested thousands deep",
         deepHead + std::string(5000, '[') + std::string(5000, ']') + "}]}",
         {},
         // The root, the list of events and the event are three levels; the 254th bracket is one too many.
         file + "line 1, column " + std::to_string(deepHead.size() + 254) +
             ": lists and objects nested deeper than 256 levels"},
        {"argument past the limit",
         R"({"format": "silkline-script/1", "events": [{"t": 0, "type": "call", "target": "FixtureCounter", "method": "Bump", "argument": 1e30}]})",
         {},
         file + "events[0].argument: 1e+30 is out of range: numbers of fields are from -10000.0 to 10000.0"},
        {"touch far off the canvas",
         R"({"format": "silkline-script/1", "events": [{"t": 0, "type": "down", "x": 1e30, "y": 0}]})",
         {},
         file + "events[0].x: expected canvas pixels from -100000.0 to 100000.0, got 1e+30"},
        {"bad preference",
         R"({"format": "silkline-script/1", "prefs": {"a": 1.5}})",
         {},
         file + "prefs.a: expected a whole number or a text, got 1.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptResult r = Run(c.script, c.options);
        EXPECT_EQ(r.status, 2);
        // Ends the test when no error came back, since errors[0] on an empty list is undefined.
        ASSERT_FALSE(r.errors.empty());
        // Only the first error is compared; a case may cause more.
        EXPECT_EQ(r.errors[0], c.expected);
    }
    // Calls RunScript directly, because Run would create the script file whose absence is being
    // tested.
    ScriptOptions none;
    none.script = out.Path() / "none.json";
    none.report = out.Path() / "r.json";
    none.assetRoot = assets.Path();
    EXPECT_EQ(RunScript(none).status, 2);
}

TEST(CommandLineOptions, EveryOptionParsesAndBadOnesAreRefused) {
    struct Case {
        // What a user types after the program name; the loop puts "silkline" in front, as argv[0]
        // is not an option.
        std::vector<const char*> args;
        std::string error;  // "" when the line is fine
    };
    const std::vector<Case> cases = {
        {{}, ""},
        {{"--help"}, ""},
        {{"-h"}, ""},
        {{"--version"}, ""},
        {{"--version=1"}, "--version takes no value"},
        {{"-x"}, "unknown option \"-x\""},
        {{"--list-components"}, ""},
        {{"--list-components", "--scene", "Level 1"}, "--list-components takes no other options"},
        {{"--headless", "--script", "s.json", "--report", "r.json", "--scene", "Level 1", "--seed", "9",
          "--data-dir", "/tmp/d", "--screenshot", "p.png"},
         ""},
        {{"--headless", "--script=s.json", "--report=r.json", "--scene-file=x.json"}, ""},
        {{"--scene", "Level 2"}, ""},
        {{"--bogus"}, "unknown option \"--bogus\""},
        {{"--headless"}, "--headless needs --script FILE (or --screenshot FILE)"},
        {{"--script", "s.json", "--report", "r.json"}, "--script plays only with --headless"},
        {{"--headless", "--script", "s.json"}, "--script needs --report FILE"},
        {{"--headless", "--script", "s.json", "--report"}, "--report needs a value (FILE)"},
        {{"--seed", "-1"}, "--seed needs a whole number of 0 or more, got \"-1\""},
        {{"--seed", "12x"}, "--seed needs a whole number of 0 or more, got \"12x\""},
        {{"--scene", "A", "--scene-file", "b.json"}, "give --scene or --scene-file, not both"},
        {{"--scene", "A", "--scene", "B"}, "--scene is given twice"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--screenshot", "p.png"}, ""},
        {{"--screenshot", "p.png", "--scene", "Main Menu", "--after", "0.5"}, ""},
        {{"--screenshot", "p.png", "--script", "s.json", "--after=2"}, ""},
        {{"--after", "1"}, "--after goes with --screenshot FILE"},
        {{"--screenshot", "p.png", "--report", "r.json"}, "--report goes with --script"},
    };
    for (const auto& c : cases) {
        std::vector<const char*> argv = {"silkline"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        SCOPED_TRACE(::testing::PrintToString(c.args));
        // Fresh for each case, so neither a value nor a message can carry over from the line
        // before.
        CommandLine cmd;
        std::string error;
        bool ok = ParseCommandLine(static_cast<int>(argv.size()), argv.data(), cmd, error);
        // The expected message doubles as the expected result: an empty one means the line must be
        // accepted, and the next check then demands that error stays empty.
        EXPECT_EQ(ok, c.error.empty());
        EXPECT_EQ(error, c.error);
    }
    // One CommandLine serves all the calls below, so they also show whether a parse clears what
    // the previous one set.
    CommandLine cmd;
    std::string error;
    const char* argv[] = {"silkline", "--headless", "--script", "s.json",
                          "--report", "r.json",     "--seed",   "42"};
    // The count is written by hand and must match the array: the program name and seven arguments
    // make 8.
    ASSERT_TRUE(ParseCommandLine(8, argv, cmd, error));
    EXPECT_TRUE(cmd.headless);
    EXPECT_EQ(cmd.script, std::filesystem::path("s.json"));
    EXPECT_EQ(cmd.seed, 42u);
    const char* shot[] = {"silkline", "--screenshot", "p.png", "--after", "1.25"};
    ASSERT_TRUE(ParseCommandLine(5, shot, cmd, error)) << error;
    EXPECT_TRUE(cmd.headless);  // a picture is always drawn offscreen
    // 1.25 has an exact binary form, so plain equality is enough.
    EXPECT_EQ(cmd.after, 1.25);
    const char* shortHelp[] = {"silkline", "-h"};
    ASSERT_TRUE(ParseCommandLine(2, shortHelp, cmd, error));
    EXPECT_TRUE(cmd.help);
    const char* version[] = {"silkline", "--version"};
    ASSERT_TRUE(ParseCommandLine(2, version, cmd, error));
    EXPECT_TRUE(cmd.version);
    // The parse before this one set help, so false here means that each parse starts from cleared
    // values.
    EXPECT_FALSE(cmd.help);
    const std::string help = CommandLineHelp();
    EXPECT_NE(help.find("  -h, --help "), std::string::npos);
    for (const char* option :
         {"--help", "--version", "--headless", "--script", "--report", "--scene", "--scene-file", "--seed",
          "--data-dir", "--screenshot", "--after", "--list-components"}) {
        // The blanks on both sides make the match exact: without them "--scene" would be found
        // inside "--scene-file" even if its own entry were gone.
        EXPECT_NE(help.find(std::string(" ") + option + " "), std::string::npos) << option;
    }
}

}  // namespace
