// The soak: plays every shipped level over and over with random but purposeful input (it runs,
// jumps, swipes the silk line, dies and restarts, presses what the screens offer, reaches the
// finish) for a given time, and checks after every frame what must always hold: lives and health
// within their ranges, every position finite, and the game status changing only along the flow of
// the game. Built with the sanitizer preset, so memory faults and undefined behaviour stop it too.
//
//   silkline_soak --seconds 600 [--seed N] [--level "Level 2"]
//
// Exit status 0 when nothing broke; 1 with the level, seed, frame and what broke otherwise.
#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/GameManager.hpp"
#include "game/GameStates.hpp"
#include "game/GameStatus.hpp"
#include "level/CheckPointSaveLoadData.hpp"
#include "level/GameLevelManager.hpp"
#include "platform/host/Presentation.hpp"
#include "platform/object/GameObject.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/physics/PhysicsInstall.hpp"
#include "platform/scene/Assets.hpp"
#include "platform/scene/ProjectFile.hpp"
#include "platform/ui/UIButton.hpp"
#include "player/PlayerProperty.hpp"

namespace {

namespace fs = std::filesystem;
using silkline::GameStatus;

constexpr float kFrame = 1.0f / 60.0f;
// Game time of one play of a level before the next level's turn.
constexpr double kPlaySeconds = 45.0;
// More lives than this come only from a fault (pick-ups add one at a time).
constexpr int kMostLives = 99;

// The status changes the game's flow allows: the menu loads a level, the level waits for its
// intro, play pauses, opens a panel, ends in a result, resumes after a checkpoint or leaves through
// the loading screen. The menu scene sets MenuGame as it begins, while the load still runs. A level
// that closes with a story shows it after the finish is paid (Result) and its close opens the
// finish panel (Result again).
bool Allowed(GameStatus from, GameStatus to) {
    using S = GameStatus;
    static const std::set<std::pair<S, S>> flow = {
        {S::MenuGame, S::Loading},    {S::MenuGame, S::MenuLevel},  {S::Loading, S::MenuLevel},
        {S::Loading, S::MenuGame},    {S::MenuLevel, S::Playing},   {S::MenuLevel, S::MenuGame},
        {S::MenuLevel, S::Loading},   {S::MenuLevel, S::MenuLevel}, {S::MenuLevel, S::Tutorial},
        {S::MenuLevel, S::Storyline}, {S::Playing, S::Playing},     {S::Playing, S::Pause},
        {S::Playing, S::Tutorial},    {S::Playing, S::Storyline},   {S::Playing, S::Result},
        {S::Pause, S::Playing},       {S::Pause, S::Pause},         {S::Pause, S::Loading},
        {S::Tutorial, S::Playing},    {S::Storyline, S::Playing},   {S::Result, S::Playing},
        {S::Result, S::Result},       {S::Result, S::Loading},      {S::MenuGame, S::MenuGame},
        {S::Result, S::Storyline},    {S::Storyline, S::Result},
    };
    return flow.contains({from, to});
}

// Every status change, as the state events report them, however many happen in one frame.
class StatusWatch final {
public:
    StatusWatch() {
        Watch<silkline::GameStateMenuGame>(GameStatus::MenuGame);
        Watch<silkline::GameStateLoading>(GameStatus::Loading);
        Watch<silkline::GameStateMenuLevel>(GameStatus::MenuLevel);
        Watch<silkline::GameStateOption>(GameStatus::Option);
        Watch<silkline::GameStateTutorial>(GameStatus::Tutorial);
        Watch<silkline::GameStateStoryline>(GameStatus::Storyline);
        Watch<silkline::GameStatePlaying>(GameStatus::Playing);
        Watch<silkline::GameStateResult>(GameStatus::Result);
        Watch<silkline::GameStatePause>(GameStatus::Pause);
    }
    ~StatusWatch() {
        for (auto& end : ends_) end();
    }
    StatusWatch(const StatusWatch&) = delete;
    StatusWatch& operator=(const StatusWatch&) = delete;

    // The first change that the flow does not allow, if any: "Playing -> MenuGame".
    std::string fault;
    // How often each status was entered over the whole soak, to show what the play reached.
    static inline std::map<std::string, long> entered;

private:
    template <class State>
    void Watch(GameStatus status) {
        const auto id = State::enterState.Subscribe([this, status] {
            if (fault.empty() && !Allowed(last_, status))
                fault =
                    std::string(silkline::GameStatusName(last_)) + " -> " + silkline::GameStatusName(status);
            last_ = status;
            ++entered[silkline::GameStatusName(status)];
        });
        ends_.emplace_back([id] { State::enterState.Unsubscribe(id); });
    }
    GameStatus last_ = GameStatus::MenuGame;
    std::vector<std::function<void()>> ends_;
};

// The player's hands: one finger on the screen at a time, doing one thing for a while.
class Player final {
public:
    Player(engine::Runtime& runtime, std::uint64_t seed) : rt_(runtime), random_(seed) {}

    void Act() {
        if (--busy_ > 0) return;
        const GameStatus status = silkline::GameManager::gameStatus.Get();
        if (status != GameStatus::Playing) {
            // A screen is up (a result, a panel, the pause): after a moment, press what it offers.
            Release();
            busy_ = Between(20, 60);
            PressSomeButton();
            return;
        }
        const int choice = Between(0, 99);
        if (choice < 45) {
            Run(choice < 38 ? 900.0f : 40.0f);  // mostly on, now and then back
        } else if (choice < 70) {
            Tap(640, 300);  // jump
        } else if (choice < 85) {
            Swipe();  // the silk line
        } else if (choice < 90) {
            Release();
            busy_ = Between(10, 40);
        } else if (choice < 95) {
            PressSomeButton();  // the pause button, the shop, ...
            busy_ = Between(10, 30);
        } else if (choice < 98) {
            Die();
        } else {
            Finish();
        }
    }

private:
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    void Pointer(engine::PointerPhase phase, float x, float y) {
        engine::InjectPointer(rt_, engine::PointerEvent{phase, 1, {x, y}});
    }
    void Release() {
        if (!down_) return;
        Pointer(engine::PointerPhase::Up, lastX_, 300);
        down_ = false;
    }
    void Run(float toX) {
        Release();
        Pointer(engine::PointerPhase::Down, 300, 300);
        Pointer(engine::PointerPhase::Move, toX, 300);
        down_ = true;
        lastX_ = toX;
        busy_ = Between(20, 180);
    }
    void Tap(float x, float y) {
        Release();
        Pointer(engine::PointerPhase::Down, x, y);
        Pointer(engine::PointerPhase::Up, x, y);
        busy_ = Between(5, 40);
    }
    void Swipe() {
        Release();
        Pointer(engine::PointerPhase::Down, 640, 300);
        Pointer(engine::PointerPhase::Move, 670, 360);
        Pointer(engine::PointerPhase::Up, 700, 420);
        busy_ = Between(10, 60);
    }
    void Die() {
        if (auto* hero = Find<silkline::PlayerProperty>()) hero->LossHp(hero->hpCurrent + 1);
        busy_ = Between(30, 90);
    }
    // Carries the hero to the finish, as a player who got there would be.
    void Finish() {
        auto* hero = Find<silkline::PlayerProperty>();
        const auto* finish =
            Find<silkline::CheckPointSaveLoadData>([](const silkline::CheckPointSaveLoadData& c) {
                return c.attributeChecPoint == silkline::CheckPointSaveLoadData::AttributeChecPoint::Finish;
            });
        if (hero != nullptr && finish != nullptr)
            hero->Object().transform.SetPosition(finish->Object().transform.Position());
        busy_ = Between(60, 120);
    }
    void PressSomeButton() {
        std::vector<std::string> buttons;
        rt_.ForEachLiveRoot([&](engine::GameObject& root) {
            root.VisitSubtree(false, [&](const engine::GameObject& o) {
                if (o.GetComponent<engine::UIButton>() != nullptr) buttons.push_back(o.Path());
                return true;
            });
        });
        if (buttons.empty()) return;
        std::string error;  // a button that is not shown just is not pressed
        engine::PressButton(
            rt_, buttons[static_cast<std::size_t>(Between(0, static_cast<int>(buttons.size()) - 1))], true,
            error);
    }
    template <class C, class F>
    C* Find(F&& accept) {
        C* found = nullptr;
        rt_.ForEachLiveRoot([&](engine::GameObject& root) {
            root.VisitSubtree(false, [&](const engine::GameObject& o) {
                auto* c = const_cast<engine::GameObject&>(o).GetComponent<C>();
                if (c != nullptr && accept(*c)) found = c;
                return found == nullptr;
            });
        });
        return found;
    }
    template <class C>
    C* Find() {
        return Find<C>([](const C&) { return true; });
    }

    engine::Runtime& rt_;
    std::mt19937_64 random_;
    int busy_ = 0;
    bool down_ = false;
    float lastX_ = 300;
};

// What must hold after every frame; the first thing that does not, or "".
std::string CheckInvariants(engine::Runtime& rt, StatusWatch& watch) {
    if (!watch.fault.empty()) return "the status changed " + watch.fault;
    if (auto* level = silkline::GameLevelManager::instance.Get()) {
        const int lives = level->lifePlayerCurrent;
        if (lives < 0 || lives > kMostLives) return "lives out of range: " + std::to_string(lives);
    }
    std::string fault;
    rt.ForEachLiveRoot([&](engine::GameObject& root) {
        root.VisitSubtree(true, [&](const engine::GameObject& o) {
            const engine::Vec3 p = o.transform.Position();
            if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
                fault = o.Path() + ": position not finite";
                return false;
            }
            if (const auto* hero = o.GetComponent<silkline::PlayerProperty>()) {
                if (!std::isfinite(hero->hpCurrent) || hero->hpCurrent > hero->Hp + 1e-3f) {
                    fault = o.Path() + ": health " + std::to_string(hero->hpCurrent) + " of " +
                            std::to_string(hero->Hp);
                    return false;
                }
            }
            return true;
        });
    });
    return fault;
}

struct Options {
    double seconds = 10;
    std::uint64_t seed = std::random_device{}();
    std::string level;
};

bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return false;
        const std::string value = argv[++i];
        try {
            if (arg == "--seconds") {
                o.seconds = std::stod(value);
            } else if (arg == "--seed") {
                o.seed = std::stoull(value);
            } else if (arg == "--level") {
                o.level = value;
            } else {
                return false;
            }
        } catch (const std::exception&) {
            return false;
        }
    }
    return std::isfinite(o.seconds) && o.seconds >= 0;
}

// One play of a level on a fresh data folder; false (with a message on standard error) when
// something broke.
bool PlayLevel(const engine::ProjectSettings& project, const std::string& level, std::uint64_t seed,
               std::chrono::steady_clock::time_point deadline, long& frames) {
    std::string folder = (fs::temp_directory_path() / "silkline-soak-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) {
        std::cerr << "soak: cannot make a data folder\n";
        return false;
    }
    bool ok = true;
    {
        engine::RuntimeOptions ro;
        ro.project = project;
        ro.userFolder = folder;
        ro.headless = true;
        ro.seed = seed;
        engine::Runtime rt(ro);
        engine::InstallPhysics(rt);
        engine::InstallPresentation(rt, engine::PresentationMode::Headless);
        StatusWatch watch;
        auto report = [&](long frame, const std::string& what) {
            std::cerr << "soak: " << level << ", seed " << seed << ", frame " << frame << ": " << what
                      << '\n';
            ok = false;
        };
        if (!rt.scenes().LoadScene(level)) {
            report(0, "the level does not load");
        } else {
            Player player(rt, seed);
            const long playFrames = static_cast<long>(kPlaySeconds / kFrame);
            for (long f = 1; f <= playFrames && ok && std::chrono::steady_clock::now() < deadline; ++f) {
                player.Act();
                rt.Frame(kFrame);
                ++frames;
                if (std::string fault = CheckInvariants(rt, watch); !fault.empty()) report(f, fault);
                if (rt.scenes().FailedLoads().size() > 0) report(f, "a scene failed to load");
            }
        }
    }
    std::error_code ec;
    fs::remove_all(folder, ec);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!ParseOptions(argc, argv, o)) {
        std::cerr << "usage: silkline_soak [--seconds S] [--seed N] [--level NAME]\n";
        return 2;
    }
    std::vector<std::string> errors;
    auto project = engine::LoadProjectFromAssets(engine::Assets::FindRoot(), errors);
    if (!project) {
        for (const auto& e : errors) std::cerr << e << '\n';
        return 2;
    }
    std::vector<std::string> levels;
    for (const auto& scene : project->scenes) {
        if (scene.name != "Main Menu" && (o.level.empty() || scene.name == o.level))
            levels.push_back(scene.name);
    }
    if (levels.empty()) {
        std::cerr << "soak: no level to play\n";
        return 2;
    }
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::milliseconds(static_cast<long long>(o.seconds * 1000));
    long frames = 0;
    int plays = 0;
    std::uint64_t seed = o.seed;
    do {
        // Every level at least once, then round after round until the time is up.
        for (const auto& level : levels) {
            if (!PlayLevel(*project, level, seed++, deadline, frames)) return 1;
            ++plays;
        }
    } while (std::chrono::steady_clock::now() < deadline);
    std::cout << "soak: " << plays << " plays of " << levels.size() << " levels, " << frames
              << " frames, seeds from " << o.seed << ": nothing broke\nstatuses entered:";
    for (const auto& [status, count] : StatusWatch::entered) std::cout << ' ' << status << ' ' << count;
    std::cout << '\n';
    return 0;
}
