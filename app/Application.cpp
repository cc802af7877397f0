/*
 * Turns the command line into one run of the program and its exit status. Main answers the help,
 * version and component list requests first, with status 0 and no runtime built. Any other run
 * goes to RunHeadless, which plays a script, or to RunWindowedGame, which loads the project,
 * builds a runtime and starts its first scene through StartFirstScene. Bad arguments, a project
 * that does not load and a windowed game with no scene to start all end with status 2.
 */
#include "Application.hpp"

#include <iostream>
#include <memory>
#include <random>

#include "ComponentList.hpp"
#include "game/GameSettings.hpp"
#include "platform/host/CommandLine.hpp"
#include "platform/host/Presentation.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/physics/PhysicsInstall.hpp"
#include "platform/scene/ProjectFile.hpp"
#include "platform/scene/SceneFile.hpp"
#include "platform/script/Script.hpp"

namespace silkline::app {

namespace {

constexpr const char* kMenuScene = "Main Menu";

int RunHeadless(const engine::CommandLine& cmd) {
    engine::ScriptOptions o;
    // Left out, the script and the report keep the defaults of ScriptOptions; the options below
    // are handed over as they are, set or not.
    if (cmd.script) o.script = *cmd.script;
    if (cmd.report) o.report = *cmd.report;
    o.scene = cmd.scene;
    o.sceneFile = cmd.sceneFile;
    o.seed = cmd.seed;
    o.dataDir = cmd.dataDir;
    o.screenshot = cmd.screenshot;
    o.after = cmd.after;
    // Shared by both endings: called below when PlayScript returns a result at once, and passed in
    // for a run that ends after the call has returned.
    auto tell = [](const engine::ScriptResult& r) {
        for (const auto& e : r.errors) std::cerr << e << '\n';
    };
    if (auto r = engine::PlayScript(o, tell)) {
        tell(*r);
        return r->status;
    }
    return 0;  // the page plays the run on and hears how it ends
}

int RunWindowedGame(const engine::CommandLine& cmd) {
    std::vector<std::string> errors;
    auto project = engine::LoadProjectFromAssets(engine::Assets::FindRoot(), errors);
    if (!project) {
        for (const auto& e : errors) std::cerr << e << '\n';
        return 2;
    }
    engine::RuntimeOptions ro;
    ro.project = *project;
    ro.userFolder = cmd.dataDir;
    ro.headless = false;
    // A played game differs from play to play unless a seed is asked for.
    ro.seed = cmd.seed ? *cmd.seed : std::random_device{}();
    auto rt = std::make_unique<engine::Runtime>(ro);
    rt->log.echo = true;
    // Physics and presentation go in before StartFirstScene, so they are in place when the scene's
    // objects are made.
    engine::InstallPhysics(*rt);
    engine::InstallPresentation(*rt, engine::PresentationMode::Windowed);

    // The window opens as the player left it, and F11 or the settings screen change what is kept.
    settings::ApplyWindowMode();
    if (!StartFirstScene(*rt, cmd)) return 2;
    // The runtime's ownership moves into the loop, so rt must not be used after this line.
    return engine::RunWindowedOwned(std::move(rt));
}

}  // namespace

bool StartFirstScene(engine::Runtime& rt, const engine::CommandLine& cmd) {
    bool started = false;
    std::string wanted = cmd.scene ? *cmd.scene : kMenuScene;
    // A scene file wins over a scene name when both are given. Its path replaces wanted, which the
    // message and the menu test below rely on.
    if (cmd.sceneFile) {
        std::vector<std::string> sceneErrors;
        started = engine::StartSceneFileAt(rt, *cmd.sceneFile, sceneErrors);
        wanted = cmd.sceneFile->string();
    } else {
        started = rt.scenes().LoadScene(wanted);
    }
    // A menu that failed by name is not tried twice: started stays false and the caller gives up.
    if (!started && wanted != kMenuScene) {
        // The errors are in the log already; the player gets the menu rather than nothing.
        rt.log.Error("the scene " + wanted + " does not start; showing the menu");
        started = rt.scenes().LoadScene(kMenuScene);
    }
    return started;
}

int Main(int argc, const char* const* argv) {
    // Registered before any script can run, so a headless run's reports include the game's values.
    InstallGameReportHooks();
    engine::CommandLine cmd;
    std::string error;
    if (!engine::ParseCommandLine(argc, argv, cmd, error)) {
        std::cerr << "silkline: " << error << "\nTry silkline --help for the options.\n";
        return 2;
    }
    if (cmd.help) {
        std::cout << engine::CommandLineHelp();
        return 0;
    }
    if (cmd.version) {
        std::cout << engine::CommandLineVersion();
        return 0;
    }
    if (cmd.listComponents) {
        std::cout << ListComponents();
        return 0;
    }
    return cmd.headless ? RunHeadless(cmd) : RunWindowedGame(cmd);
}

}  // namespace silkline::app
