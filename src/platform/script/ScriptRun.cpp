// Playing a script against a headless runtime and writing its report.
#include <stdlib.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>

#include "platform/host/Presentation.hpp"
#include "platform/host/Window.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/physics/PhysicsInstall.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/scene/JsonReader.hpp"
#include "platform/scene/Limits.hpp"
#include "platform/scene/ProjectFile.hpp"
#include "platform/scene/SceneFile.hpp"
#include "platform/scene/SceneFileBuild.hpp"
#include "platform/script/Report.hpp"
#include "platform/script/Script.hpp"

namespace engine {

namespace fs = std::filesystem;

namespace {

// A fresh folder for a run that was given none; removed when the run ends.
class ScratchFolder final {
public:
    ScratchFolder() {
        std::error_code ec;
        std::string pattern = (fs::temp_directory_path(ec) / "silkline-run-XXXXXX").string();
        if (char* made = ::mkdtemp(pattern.data()); made != nullptr) path_ = made;
    }
    ~ScratchFolder() {
        if (path_.empty()) return;
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    [[nodiscard]] const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
    if (what.empty()) return text;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
    return text;
}

class ScriptPlayer final {
public:
    ScriptPlayer(Runtime& runtime, const Script& script, const std::string& label)
        : rt_(runtime), script_(script), label_(label) {}

    // Runs the events due at the start of this frame; false once the application was told to quit.
    bool RunDue() {
        while (next_ < script_.events.size() && script_.events[next_].t <= rt_.time.time + 1e-6) {
            Run(script_.events[next_++]);
            if (rt_.quitRequested) return false;
        }
        return true;
    }
    std::vector<Json> snapshots;
    // The events that could not do what they say, one line each.
    std::vector<std::string> failed;

private:
    void Problem(const ScriptEvent& e, const std::string& message) {
        // A journey that cannot do what it says is worth knowing about in the report itself, and
        // the run says so in its exit status.
        std::string line = "script " + label_ + ": " + e.where + " (" + e.type + "): " + message;
        rt_.log.Error(line);
        failed.push_back(std::move(line));
    }

    void Run(const ScriptEvent& e) {
        const Json& d = e.data;
        if (e.type == "down" || e.type == "move" || e.type == "up") {
            PointerEvent p;
            p.phase = e.type == "down"   ? PointerPhase::Down
                      : e.type == "move" ? PointerPhase::Move
                                         : PointerPhase::Up;
            p.pointerId = d.contains("pointer") ? d["pointer"].get<int>() : 0;
            p.position = {d["x"].get<float>(), d["y"].get<float>()};
            InjectPointer(rt_, p);
        } else if (e.type == "press") {
            std::string error;
            bool byPath = d.contains("target");
            if (!PressButton(rt_, byPath ? d["target"].get<std::string>() : d["button"].get<std::string>(),
                             byPath, error)) {
                Problem(e, error.empty() ? "no such button is shown" : error);
            }
        } else if (e.type == "call") {
            const std::string method = d["method"].get<std::string>();
            std::string error;
            Component* c = Target(d["target"].get<std::string>(), method, true, error);
            if (c == nullptr) return Problem(e, error);
            const MethodInfo* m = c->Type() != nullptr ? c->Type()->FindMethod(method) : nullptr;
            if (m == nullptr)
                return Problem(e, std::string(c->TypeName()) + " has no operation \"" + method + "\"");
            std::string result = m->invoke(*c, d.contains("argument") ? d["argument"] : Json());
            if (!result.empty()) Problem(e, method + ": " + result);
        } else if (e.type == "set") {
            const std::string field = d["field"].get<std::string>();
            std::string error;
            Component* c = Target(d["target"].get<std::string>(), field, false, error);
            if (c == nullptr) return Problem(e, error);
            const FieldInfo* f = c->Type() != nullptr ? c->Type()->FindField(field) : nullptr;
            if (f == nullptr)
                return Problem(e, std::string(c->TypeName()) + " has no field \"" + field + "\"");
            std::string result = WriteFieldNow(rt_, *c, *f, d["value"]);
            if (!result.empty()) Problem(e, field + ": " + result);
        } else if (e.type == "snapshot") {
            std::string label = d.contains("label") ? d["label"].get<std::string>()
                                                    : "snapshot " + std::to_string(snapshots.size() + 1);
            snapshots.push_back(Snapshot(rt_, label, script_.watch));
        } else if (e.type == "key" || e.type == "pad" || e.type == "axis") {
            // The same queue a real keyboard or pad feeds, read at the next input phase.
            DeviceEvent ev;
            ev.kind = e.type == "key"   ? DeviceKind::Key
                      : e.type == "pad" ? DeviceKind::Pad
                                        : DeviceKind::Axis;
            const char* nameKey = e.type == "key" ? "key" : e.type == "pad" ? "button" : "axis";
            ev.name = CanonicalDeviceName(ev.kind, d[nameKey].get<std::string>());
            if (ev.kind == DeviceKind::Axis)
                ev.value = d["value"].get<float>();
            else
                ev.down = d["action"].get<std::string>() == "down";
            InjectDevice(rt_, ev);
        } else if (e.type == "app") {
            const std::string what = d["event"].get<std::string>();
            if (what == "pause")
                rt_.SendAppPause(true);
            else if (what == "resume")
                rt_.SendAppPause(false);
            else
                rt_.SendAppQuit();
        }
    }

    // "path:Type", "path" (the first component there with the member) or "Type" (the first active
    // component of that type in the loaded scenes).
    Component* Target(const std::string& target, const std::string& member, bool method, std::string& error) {
        if (target.find(':') != std::string::npos) return FindComponentByRef(rt_, target, nullptr, error);
        if (!target.empty() && target.front() == '/') {
            GameObject* o = rt_.FindObject(target);
            if (o == nullptr) {
                error = "\"" + target + "\" names no object";
                return nullptr;
            }
            for (const auto& c : o->Components()) {
                const TypeInfo* t = c->Type();
                if (c->IsDestroyed() || t == nullptr) continue;
                if (method ? t->FindMethod(member) != nullptr : t->FindField(member) != nullptr)
                    return c.get();
            }
            error = "\"" + target + "\" has no component with " + (method ? "an operation" : "a field") +
                    " \"" + member + "\"";
            return nullptr;
        }
        const TypeInfo* type = nullptr;
        int ordinal = 1;
        if (!ParseTypeRef(target, type, ordinal, error)) return nullptr;
        Component* found = nullptr;
        int seen = 0;
        rt_.ForEachLiveRoot([&](GameObject& root) {
            if (found != nullptr) return;
            root.VisitSubtree(false, [&](const GameObject& o) {
                for (const auto& c : o.Components()) {
                    if (!c->IsActiveAndEnabled() || c->Type() == nullptr || !c->Type()->IsA(*type)) continue;
                    if (++seen == ordinal) {
                        found = c.get();
                        return false;
                    }
                }
                return true;
            });
        });
        if (found == nullptr) error = "no active " + target + " in the loaded scenes";
        return found;
    }

    Runtime& rt_;
    const Script& script_;
    const std::string& label_;
    std::size_t next_ = 0;
};

// Files written during the run carry times of the run's own clock: a fixed start plus game time.
class RunWriteClock final {
public:
    explicit RunWriteClock(const Runtime& runtime) {
        // Midnight, 1 January 2026, UTC, in 100-ns ticks since year 1.
        constexpr std::int64_t kStart = 621355968000000000LL + 1767225600LL * 10000000LL;
        Storage::SetWriteClock(
            [&runtime] { return kStart + static_cast<std::int64_t>(std::llround(runtime.time.time * 1e7)); });
    }
    ~RunWriteClock() { Storage::SetWriteClock({}); }
    RunWriteClock(const RunWriteClock&) = delete;
    RunWriteClock& operator=(const RunWriteClock&) = delete;
};

void ReplaceInStrings(Json& j, const std::string& what, const std::string& with) {
    if (j.is_string()) {
        j = ReplaceAll(j.get<std::string>(), what, with);
    } else if (j.is_array() || j.is_object()) {
        for (auto& e : j) ReplaceInStrings(e, what, with);
    }
}

ScriptResult Fail(ScriptResult r, std::string message) {
    r.status = 2;
    r.errors.push_back(std::move(message));
    return r;
}

// The script to play, with --after applied; nothing (and the reasons in result) when it is bad.
std::optional<Script> LoadScript(const ScriptOptions& options, const std::string& label,
                                 ScriptResult& result) {
    std::optional<Script> script;
    if (options.script.empty()) {
        // Nothing to play: one frame of the scene, for a screenshot say.
        script.emplace();
        script->duration = script->frameTime;
    } else {
        auto text = ReadDataFile(options.script, label, result.errors);
        if (text) script = ParseScript(*text, label, result.errors);
        if (!script) return std::nullopt;
    }
    if (options.after) {
        if (!std::isfinite(*options.after) || *options.after < 0 ||
            *options.after > limits::kMaxScriptSeconds) {
            result.errors.push_back("--after needs a number of seconds from 0 to " +
                                    FormatNumber(limits::kMaxScriptSeconds));
            return std::nullopt;
        }
        script->duration = *options.after;
    }
    return script;
}

// The user's data folder of the run: the one given, or a fresh one that stands as <data-dir> in
// the report.
class DataFolder final {
public:
    // False, with the reason in result, when there is no folder to run in.
    bool Prepare(const ScriptOptions& options, ScriptResult& result) {
        if (options.dataDir) {
            std::error_code ec;
            path_ = fs::absolute(*options.dataDir, ec);
            fs::create_directories(path_, ec);
            if (!fs::is_directory(path_)) {
                result.errors.push_back("--data-dir " + options.dataDir->string() + ": not a folder");
                return false;
            }
        } else {
            scratch_.emplace();
            if (scratch_->Path().empty()) {
                result.errors.push_back("cannot make a temporary data folder");
                return false;
            }
            path_ = scratch_->Path();
        }
        text_ = path_.string();
        return true;
    }
    [[nodiscard]] const fs::path& Path() const { return path_; }
    [[nodiscard]] std::string Clean(std::string s) const {
        return scratch_ ? ReplaceAll(std::move(s), text_, kReportDataDir) : s;
    }
    void Clean(Json& j) const {
        if (scratch_) ReplaceInStrings(j, text_, kReportDataDir);
    }

private:
    std::optional<ScratchFolder> scratch_;
    fs::path path_;
    std::string text_;
};

void ApplyPrefs(Runtime& rt, const Script& script) {
    for (const auto& [key, value] : script.prefs.items()) {
        if (value.is_string())
            rt.prefs().SetString(key, value.get<std::string>());
        else
            rt.prefs().SetInt(key, value.get<int>());
    }
}

// Starts the scene the run plays: a scene file, or a scene of the project by name. False (with
// the scene's errors in result) when it does not load.
bool StartScene(Runtime& rt, const ScriptOptions& options, const Script& script, const DataFolder& data,
                ScriptResult& result) {
    std::vector<std::string> sceneErrors;
    bool started = false;
    if (options.sceneFile) {
        started = StartSceneFileAt(rt, *options.sceneFile, sceneErrors);
    } else {
        std::string name = options.scene           ? *options.scene
                           : !script.scene.empty() ? script.scene
                                                   : "Main Menu";
        const std::size_t logBefore = rt.log.Entries().size();
        started = rt.scenes().LoadScene(name);
        for (std::size_t i = logBefore; i < rt.log.Entries().size(); ++i) {
            if (rt.log.Entries()[i].level == LogLevel::Error) sceneErrors.push_back(rt.log.Entries()[i].text);
        }
    }
    if (started) return true;
    for (auto& e : sceneErrors) result.errors.push_back(data.Clean(std::move(e)));
    if (result.errors.empty()) result.errors.push_back("the scene does not load");
    return false;
}

// A load that failed during the run makes it a bad scene (2); events that failed make it 1.
void ReportFailures(Runtime& rt, const ScriptPlayer& player, const DataFolder& data, ScriptResult& result) {
    for (const auto& load : rt.scenes().FailedLoads()) {
        result.status = 2;
        for (const auto& e : load.errors) result.errors.push_back(data.Clean(e));
        result.errors.push_back(data.Clean("the scene \"" + load.sceneName + "\" does not load"));
    }
    if (!player.failed.empty() && result.status == 0) result.status = 1;
    for (const auto& line : player.failed) result.errors.push_back(data.Clean(line));
}

Json BuildReport(Runtime& rt, std::uint64_t seed, const Script& script, const ScriptPlayer& player,
                 const DataFolder& data) {
    Json report = Json::object();
    report["format"] = kReportFormat;
    report["seed"] = seed;
    report["frames"] = rt.time.frameCount;
    report["time"] = ReportTime(rt.time.time);
    report["snapshots"] = player.snapshots;
    report["final"] = Snapshot(rt, "end", script.watch);
    Json log = Json::array();
    for (const auto& entry : rt.log.Entries()) {
        log.push_back({{"t", ReportTime(entry.time)},
                       {"level", entry.level == LogLevel::Error ? "error" : "info"},
                       {"text", data.Clean(entry.text)}});
    }
    report["log"] = std::move(log);
    Json sounds = Json::array();
    for (const auto& s : RecordedSounds(rt)) {
        sounds.push_back(
            {{"t", ReportTime(s.t)}, {"channel", s.channel}, {"clip", s.clip}, {"audible", s.audible}});
    }
    report["sounds"] = std::move(sounds);
    Json ads = Json::array();
    for (const auto& a : RecordedAds(rt)) ads.push_back({{"t", ReportTime(a.t)}, {"event", a.event}});
    report["ads"] = std::move(ads);
    report["prefs"] = rt.prefs().All();
    report["save"] = nullptr;
    if (auto save = ReportSaveFile(rt)) {
        if (auto saved = Storage::ReadFile(*save)) {
            report["save"] = {{"path", data.Clean(save->string())}, {"text", data.Clean(*saved)}};
        }
    }
    return report;
}

}  // namespace

// Everything one run holds, from its start to its report.
struct ScriptSession::State {
    ScriptOptions options;
    std::string label;
    ScriptResult result;
    std::optional<Script> script;
    DataFolder data;
    std::uint64_t seed = 1;
    std::unique_ptr<Runtime> runtime;
    std::unique_ptr<RunWriteClock> clock;
    std::unique_ptr<ScriptPlayer> player;
    std::unique_ptr<Window> window;
    std::int64_t frames = 0;
    std::int64_t frame = 0;
    bool going = true;
    // A scene that fails to load during the run ends it one frame later, so the game's answer to
    // the failure is in the log.
    bool loadFailed = false;
    bool started = false;
    bool ended = false;
};

ScriptSession::ScriptSession(const ScriptOptions& options) : state_(std::make_unique<State>()) {
    state_->options = options;
    state_->label = options.script.empty() ? "(no script)" : options.script.string();
}

ScriptSession::~ScriptSession() {
    if (state_ && state_->runtime) {
        if (auto* render = state_->runtime->GetSystem<RenderSystem>()) render->UseWindow(nullptr);
    }
}

bool ScriptSession::Start(bool shown) {
    State& st = *state_;
    const ScriptOptions& options = st.options;
    st.script = LoadScript(options, st.label, st.result);
    if (!st.script) {
        st.result.status = 2;
        return false;
    }
    if (options.scene && options.sceneFile) {
        st.result = Fail(st.result, "give --scene or --scene-file, not both");
        return false;
    }
    const fs::path assetRoot = options.assetRoot.empty() ? Assets::FindRoot() : options.assetRoot;
    auto project = LoadProjectFromAssets(assetRoot, st.result.errors);
    if (!project || !st.data.Prepare(options, st.result)) {
        st.result.status = 2;
        return false;
    }
    RuntimeOptions ro;
    ro.project = *project;
    ro.userFolder = st.data.Path();
    ro.seed = options.seed ? *options.seed : st.script->seed.value_or(1);
    ro.headless = true;
    ro.assetRoot = assetRoot;
    st.seed = ro.seed;
    st.runtime = std::make_unique<Runtime>(ro);
    Runtime& rt = *st.runtime;
    st.clock = std::make_unique<RunWriteClock>(rt);
    rt.headlessFrameTime = st.script->frameTime;
    InstallPhysics(rt);
    InstallPresentation(rt, options.screenshot ? PresentationMode::Offscreen : PresentationMode::Headless);
    ApplyPrefs(rt, *st.script);
    if (!StartScene(rt, options, *st.script, st.data, st.result)) {
        st.result.status = 2;
        return false;
    }
    if (shown) {
        // The run drawn as it plays; it goes on undrawn when there is no screen to show it on.
        st.window = std::make_unique<Window>();
        std::string error;
        if (st.window->Open("Silkline", rt.project.referenceResolution, error)) {
            if (auto* render = rt.GetSystem<RenderSystem>()) render->UseWindow(st.window.get());
        } else {
            rt.log.Info("the scripted run is not shown: " + error);
            st.window.reset();
        }
    }
    st.player = std::make_unique<ScriptPlayer>(rt, *st.script, st.label);
    // The duration and frame time are bounded when read, so the count fits comfortably.
    st.frames = static_cast<std::int64_t>(std::ceil(st.script->duration / st.script->frameTime - 1e-4));
    st.started = true;
    return true;
}

bool ScriptSession::Step() {
    State& st = *state_;
    if (!st.started || st.ended) return false;
    if (st.frame < st.frames && st.going) {
        st.going = st.player->RunDue();
        if (st.going) st.runtime->Frame(st.script->frameTime);
        if (st.loadFailed) st.going = false;
        st.loadFailed = !st.runtime->scenes().FailedLoads().empty();
        ++st.frame;
    }
    if (st.window) {
        // What the screen sends while a script plays is not part of the run.
        SDL_Event e;
        while (SDL_PollEvent(&e) != 0) {
        }
    }
    if (st.frame < st.frames && st.going) return true;
    // Events at the very end (a closing snapshot at the duration) still run.
    if (st.going && !st.loadFailed) st.player->RunDue();
    st.ended = true;
    return false;
}

float ScriptSession::FrameTime() const {
    return state_->script ? state_->script->frameTime : 1.0f / 60.0f;
}

ScriptResult ScriptSession::Finish() {
    State& st = *state_;
    ScriptResult result = st.result;
    if (!st.started) return result;
    while (Step()) {
    }
    Runtime& rt = *st.runtime;
    Json report;
    ReportFailures(rt, *st.player, st.data, result);
    if (st.options.screenshot) {
        std::string error;
        if (!RenderScreenshot(rt, *st.options.screenshot, error)) {
            result.status = 1;
            result.errors.push_back("--screenshot " + st.options.screenshot->string() + ": " + error);
        }
    }
    report = BuildReport(rt, st.seed, *st.script, *st.player, st.data);
    if (auto* render = rt.GetSystem<RenderSystem>()) render->UseWindow(nullptr);
    st.player.reset();
    st.clock.reset();
    st.runtime.reset();
    // The window stays with the session, so a shown run's last frame stays on the screen.
    st.started = false;

    // Field values may hold paths in the data folder too (the game keeps its save file's path).
    st.data.Clean(report);
    // Texts the run did not make (a damaged save, a folder name) need not be UTF-8; they are
    // written with U+FFFD in place of what is not, so the report is always JSON.
    result.reportText = report.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    std::string error;
    if (!st.options.report.empty() &&
        !Storage::WriteOutputFile(st.options.report, result.reportText, &error)) {
        return Fail(result, "--report " + st.options.report.string() + ": " + error);
    }
    return result;
}

std::optional<ScriptResult> PlayScript(const ScriptOptions& options,
                                       std::function<void(const ScriptResult&)> done) {
    if (!HostOwnsFrameLoop()) return RunScript(options);
    auto session = std::make_shared<ScriptSession>(options);
    auto end = [session, done] {
        ScriptResult r = session->Finish();
        if (done) done(r);
        TellHostScriptEnded(r.status);
    };
    if (!session->Start(true)) {
        end();
        return std::nullopt;
    }
    // Game time owed to real time; a page that fell far behind (hidden, or a slow machine) plays
    // on from where it is rather than racing to catch up.
    auto owed = std::make_shared<double>(0);
    RunEachFrame([session, end, owed](double seconds) {
        constexpr int kMostFramesAtOnce = 8;
        const double frameTime = session->FrameTime();
        *owed = std::min(*owed + seconds, frameTime * kMostFramesAtOnce);
        int played = 0;
        do {
            if (!session->Step()) {
                end();
                return false;
            }
            *owed -= frameTime;
            ++played;
        } while (played < kMostFramesAtOnce && *owed >= frameTime);
        if (*owed < 0) *owed = 0;
        return true;
    });
    return std::nullopt;
}

ScriptResult RunScript(const ScriptOptions& options) {
    ScriptSession session(options);
    if (!session.Start(false)) return session.Finish();
    while (session.Step()) {
    }
    return session.Finish();
}

}  // namespace engine
