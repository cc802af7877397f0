#include "platform/host/Presentation.hpp"

#include <SDL.h>

#include <chrono>
#include <string>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "platform/host/Gamepads.hpp"
#include "platform/host/PresentationParts.hpp"
#include "platform/host/Window.hpp"
#include "platform/host/WindowMode.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/render/DebugOverlay.hpp"
#include "platform/render/Font.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/Visibility.hpp"
#include "platform/scene/Registry.hpp"
#include "platform/ui/Input.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIGroup.hpp"

namespace engine {

void InstallPresentation(Runtime& runtime, PresentationMode mode) {
    if (runtime.GetSystem<InputSystem>() != nullptr) return;  // once per runtime
    if (mode == PresentationMode::Offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    runtime.assets().SetLoader(typeid(Sprite), [](const std::filesystem::path& file, std::string& error) {
        return std::static_pointer_cast<void>(Sprite::Load(file, error));
    });
    runtime.assets().SetLoader(typeid(Font), [](const std::filesystem::path& file, std::string& error) {
        return std::static_pointer_cast<void>(Font::Load(file, error));
    });
    runtime.AddSystem<InputSystem>();
    runtime.AddSystem<WindowMode>();
    InstallAnimationSystem(runtime);
    runtime.AddSystem<VisibilitySystem>();
    runtime.AddSystem<DebugOverlay>();
    runtime.AddSystem<RenderSystem>(mode);
    InstallAudioSystem(runtime, mode);
    InstallAdNetwork(runtime, mode);
}

void InjectPointer(Runtime& runtime, const PointerEvent& event) {
    if (auto* input = runtime.GetSystem<InputSystem>()) input->Queue(event);
}

void InjectDevice(Runtime& runtime, const DeviceEvent& event) {
    if (auto* input = runtime.GetSystem<InputSystem>()) input->Queue(event);
}

namespace {
bool Shown(const UIButton& b) {
    return b.IsActiveAndEnabled() && AcceptsTouches(b.Object());
}
}  // namespace

bool PressButton(Runtime& runtime, const std::string& selector, bool byObjectPath, std::string& error) {
    UIButton* button = nullptr;
    if (byObjectPath) {
        GameObject* o = runtime.FindObject(selector);
        if (o == nullptr) {
            error = "no object at \"" + selector + "\"";
            return false;
        }
        button = o->GetComponent<UIButton>();
        if (button == nullptr) {
            error = "\"" + selector + "\" has no UIButton";
            return false;
        }
        if (!Shown(*button)) {
            error = "the button \"" + selector + "\" is not shown (inactive, hidden or not interactable)";
            return false;
        }
    } else {
        auto dot = selector.rfind('.');
        if (dot == std::string::npos || dot == 0 || dot + 1 == selector.size()) {
            error = "a button is named \"Type.Operation\", got \"" + selector + "\"";
            return false;
        }
        std::string type = selector.substr(0, dot);
        std::string method = selector.substr(dot + 1);
        const TypeInfo* wanted = TypeRegistry::Instance().Find(type);
        bool boundButHidden = false;
        for (UIButton* b : runtime.FindObjectsOfType<UIButton>()) {
            Component* t = b->target.Get();
            if (t == nullptr || b->method != method) continue;
            const TypeInfo* ti = t->Type();
            bool typeFits = t->TypeName() == type || (ti != nullptr && wanted != nullptr && ti->IsA(*wanted));
            if (!typeFits) continue;
            if (!Shown(*b)) {
                boundButHidden = true;
                continue;
            }
            button = b;
            break;
        }
        if (button == nullptr) {
            error = boundButHidden ? "no button bound to " + selector + " is shown now"
                                   : "no button is bound to " + selector;
            return false;
        }
    }
    return button->Click(&error);
}

namespace {

// One played game in a window: the window, the pads and the clock between frames.
class WindowedLoop final {
public:
    explicit WindowedLoop(Runtime& runtime) : runtime_(runtime) {}
    WindowedLoop(const WindowedLoop&) = delete;
    WindowedLoop& operator=(const WindowedLoop&) = delete;
    ~WindowedLoop() {
        if (render_ != nullptr) render_->UseWindow(nullptr);
    }

    bool Open() {
        InstallPresentation(runtime_, PresentationMode::Windowed);
        render_ = runtime_.GetSystem<RenderSystem>();
        std::string error;
        if (!window_.Open("Silkline", runtime_.project.referenceResolution, error)) {
            runtime_.log.Error(error);
            return false;
        }
        if (std::string iconError;
            !window_.SetIcon(runtime_.assets().Root() / "icons" / "silkline.svg", iconError))
            runtime_.log.Info(iconError);
        render_->UseWindow(&window_);
        overlay_ = runtime_.GetSystem<DebugOverlay>();
        last_ = SDL_GetPerformanceCounter();
        return true;
    }

    // Handles the waiting events and plays one frame; false once the player quit.
    bool Step() {
        SDL_Event e;
        while (SDL_PollEvent(&e) != 0) {
            devices_.Handle(runtime_, e);
            if (!window_.Handle(runtime_, e)) return false;
        }
        if (runtime_.quitRequested) return false;
        // The settings screen's switch, or the one remembered from the last run.
        if (WindowMode* mode = GetWindowMode(runtime_);
            mode != nullptr && mode->Fullscreen() != window_.IsFullscreen())
            window_.SetFullscreen(mode->Fullscreen());
        Uint64 now = SDL_GetPerformanceCounter();
        float dt = static_cast<float>(static_cast<double>(now - last_) / frequency_);
        last_ = now;
        if (overlay_ != nullptr) overlay_->SetFrameTime(dt);
        runtime_.Frame(dt);
        // Without vertical sync a frame still takes at least a millisecond, so the loop never spins.
        if (dt < 0.001f) SDL_Delay(1);
        return !runtime_.quitRequested;
    }

    Window& GetWindow() { return window_; }
    Runtime& GetRuntime() { return runtime_; }

private:
    Runtime& runtime_;
    RenderSystem* render_ = nullptr;
    DebugOverlay* overlay_ = nullptr;
    Window window_;
    Gamepads devices_;
    Uint64 last_ = 0;
    const double frequency_ = static_cast<double>(SDL_GetPerformanceFrequency());
};

}  // namespace

int RunWindowed(Runtime& runtime) {
    WindowedLoop loop(runtime);
    if (!loop.Open()) return 1;
    while (loop.Step()) {
    }
    return 0;
}

#ifndef __EMSCRIPTEN__
int RunWindowedOwned(std::unique_ptr<Runtime> runtime) {
    return RunWindowed(*runtime);
}

bool HostOwnsFrameLoop() {
    return false;
}

void RunEachFrame(std::function<bool(double seconds)> frame) {
    auto last = std::chrono::steady_clock::now();
    bool going = true;
    while (going) {
        const auto now = std::chrono::steady_clock::now();
        going = frame(std::chrono::duration<double>(now - last).count());
        last = now;
    }
}

void TellHostScriptEnded(int /*status*/) {}
#else
namespace {

// The game the page plays: the browser calls back once per animation frame, so the runtime and
// its loop live here rather than on a stack that returns.
struct BrowserGame {
    std::unique_ptr<Runtime> runtime;
    std::unique_ptr<WindowedLoop> loop;
    std::string shownScene;
};
BrowserGame& TheBrowserGame() {
    static BrowserGame game;
    return game;
}

// The tab names the scene being played ("Silkline - Level 1"), and the page's body carries it in
// data-scene for whoever drives the page.
void ShowScene(BrowserGame& game) {
    std::string scene = game.runtime->scenes().ActiveSceneName();
    if (scene == game.shownScene) return;
    game.shownScene = scene;
    EM_ASM(
        {
            var name = UTF8ToString($0);
            document.title = name ? "Silkline - " + name : "Silkline";
            document.body.dataset.scene = name;
        },
        scene.c_str());
}

void BrowserFrame(void* /*unused*/) {
    BrowserGame& game = TheBrowserGame();
    if (game.loop == nullptr) return;
    const double start = emscripten_get_now();
    const bool going = game.loop->Step();
    // What a frame of the game costs in the page (input, update and drawing), for the page's
    // frame budget; the page keeps the last few seconds of them.
    EM_ASM(
        {
            if (Module.silklineFrameCost) Module.silklineFrameCost($0);
        },
        emscripten_get_now() - start);
    if (going) {
        ShowScene(game);
        return;
    }
    // The game asked to quit: a page cannot close itself, so it stops playing and says so.
    emscripten_cancel_main_loop();
    EM_ASM({
        if (Module.silklineQuit) Module.silklineQuit();
    });
}

// The frame function RunEachFrame plays; kept after it ends, since it ends from inside itself.
struct PageFrames {
    std::function<bool(double)> frame;
    double last = 0;
};
PageFrames& ThePageFrames() {
    static PageFrames frames;
    return frames;
}

void PageFrame(void* /*unused*/) {
    PageFrames& frames = ThePageFrames();
    const double now = emscripten_get_now();
    const double seconds = (now - frames.last) / 1000.0;
    frames.last = now;
    if (!frames.frame(seconds)) emscripten_cancel_main_loop();
}

}  // namespace

// The page's visibilitychange and pagehide hooks: a phone that switches apps or locks the screen
// hides the page, and the game pauses as it does when the window loses focus.
extern "C" EMSCRIPTEN_KEEPALIVE void SilklinePagePause(int paused) {
    BrowserGame& game = TheBrowserGame();
    if (game.loop != nullptr) game.loop->GetWindow().SetPaused(*game.runtime, paused != 0);
}

bool HostOwnsFrameLoop() {
    return true;
}

void RunEachFrame(std::function<bool(double seconds)> frame) {
    PageFrames& frames = ThePageFrames();
    frames.frame = std::move(frame);
    frames.last = emscripten_get_now();
    emscripten_set_main_loop_arg(PageFrame, nullptr, 0, 0);
}

void TellHostScriptEnded(int status) {
    EM_ASM(
        {
            if (Module.silklineScriptEnded) Module.silklineScriptEnded($0);
        },
        status);
}

int RunWindowedOwned(std::unique_ptr<Runtime> runtime) {
    BrowserGame& game = TheBrowserGame();
    game.runtime = std::move(runtime);
    game.loop = std::make_unique<WindowedLoop>(*game.runtime);
    if (!game.loop->Open()) return 1;
    // 0 frames per second: the browser's animation frames, which match the screen and stop while
    // the page is hidden.
    emscripten_set_main_loop_arg(BrowserFrame, nullptr, 0, 0);
    return 0;
}
#endif

}  // namespace engine
