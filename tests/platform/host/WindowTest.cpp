// The window's events as the game hears them: focus, minimising, closing and the overlay key.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>

#include "platform/host/Window.hpp"
#include "platform/render/DebugOverlay.hpp"
#include "support/UITestScene.hpp"

using namespace engine;

namespace {

// Feeds hand-made SDL events to Window::Handle and checks what reaches the game: pause, resume and
// quit calls on a listener, the switch of the debug overlay, and touches on a panel. The event
// tests use a window that was never opened; the icon test opens a real one. The touch tests run a
// Step between an event and its check, so that the runtime can pass the touch on to the probe.
class AppProbe final : public Component, public IAppListener {
public:
    std::vector<std::string> heard;
    void OnAppPause(bool paused) override { heard.emplace_back(paused ? "pause" : "resume"); }
    void OnAppQuit() override { heard.emplace_back("quit"); }
};

SDL_Event WindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// The repeat count stays 0, which marks a first press; a test for a held key sets it itself.
SDL_Event Key(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    return e;
}

TEST(WindowEvents, FocusAndMinimisingPauseOnceAndClosingQuits) {
    uitest::Screen s;
    auto* probe = s.rt->CreateObject("GameManager")->AddComponent<AppProbe>();
    Window window;  // never opened: only its event handling is exercised
    const SDL_Event sequence[] = {
        WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
        WindowEvent(SDL_WINDOWEVENT_MINIMIZED),  // already paused: said once
        WindowEvent(SDL_WINDOWEVENT_RESTORED),
        WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED),  // already resumed
        WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
    };
    // Handle returns true to keep running, also for events that change nothing. Of the five, the
    // second and fourth find the state already set, which leaves pause, resume, pause.
    for (const SDL_Event& e : sequence) EXPECT_TRUE(window.Handle(*s.rt, e));
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"pause", "resume", "pause"}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // A request to quit shows in three places: the false return, the listener's call and the
    // runtime's flag.
    EXPECT_FALSE(window.Handle(*s.rt, quit));
    EXPECT_EQ(probe->heard.back(), "quit");
    EXPECT_TRUE(s.rt->quitRequested);
}

TEST(WindowEvents, F3SwitchesTheOverlayAndHeldKeysDoNotRepeat) {
    uitest::Screen s;
    Window window;
    auto* overlay = s.rt->GetSystem<DebugOverlay>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->enabled);
    window.Handle(*s.rt, Key(SDLK_F3));
    EXPECT_TRUE(overlay->enabled);
    // A held key arrives as further key-down events with repeat set; if those counted, the overlay
    // would flicker on and off.
    SDL_Event repeat = Key(SDLK_F3);
    repeat.key.repeat = 1;
    window.Handle(*s.rt, repeat);
    EXPECT_TRUE(overlay->enabled);
    window.Handle(*s.rt, Key(SDLK_F3));
    EXPECT_FALSE(overlay->enabled);
}

TEST(WindowEvents, AMotionOrReleaseOfAnUnknownFingerIsDropped) {
    uitest::Screen s;
    GameObject* area = s.Panel("Area", {0, 0}, {1280, 720});
    auto* probe = area->AddComponent<uitest::TouchProbe>();
    Window window;
    SDL_Event e{};
    // No finger-down came first for id 9, so there is no touch to end or to move.
    e.type = SDL_FINGERUP;
    e.tfinger.fingerId = 9;
    e.tfinger.x = 0.5f;
    e.tfinger.y = 0.5f;
    window.Handle(*s.rt, e);
    e.type = SDL_FINGERMOTION;
    window.Handle(*s.rt, e);
    s.rt->Step();
    EXPECT_TRUE(probe->seen.empty());
}

TEST(WindowEvents, LosingFocusLetsGoOfHeldFingersWithoutAClick) {
    uitest::Screen s;
    GameObject* area = s.Panel("Area", {0, 0}, {1280, 720});
    auto* probe = area->AddComponent<uitest::TouchProbe>();
    Window window;
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 4;
    window.Handle(*s.rt, e);
    s.rt->Step();
    ASSERT_EQ(probe->seen.size(), 1u);
    // The lost focus has to end the touch by itself: the second entry is a release for which SDL
    // sent no finger-up.
    window.Handle(*s.rt, WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    s.rt->Step();
    ASSERT_EQ(probe->seen.size(), 2u);
    // A search backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(probe->seen[1].rfind("up 0 ", 0), 0u) << probe->seen[1];
    // The release SDL may still send afterwards belongs to nobody.
    e.type = SDL_FINGERUP;
    window.Handle(*s.rt, e);
    s.rt->Step();
    EXPECT_EQ(probe->seen.size(), 2u);
}

TEST(WindowIcon, TheShippedIconIsReadAndAMissingOneIsRefusedByName) {
    std::string error;
    // An icon needs an open window. The good path shows that this refusal comes from the window
    // and not from the file.
    Window closed;
    EXPECT_FALSE(
        closed.SetIcon(std::filesystem::path(SILKLINE_SOURCE_ASSETS) / "icons" / "silkline.svg", error));
    EXPECT_FALSE(error.empty());

    Window window;
    ASSERT_TRUE(window.Open("Silkline", {1280, 720}, error)) << error;
    error.clear();
    EXPECT_TRUE(
        window.SetIcon(std::filesystem::path(SILKLINE_SOURCE_ASSETS) / "icons" / "silkline.svg", error))
        << error;
    EXPECT_TRUE(error.empty());
    const std::filesystem::path missing =
        std::filesystem::path(SILKLINE_SOURCE_ASSETS) / "icons" / "none.svg";
    EXPECT_FALSE(window.SetIcon(missing, error));
    EXPECT_NE(error.find(missing.string()), std::string::npos) << error;
}

}  // namespace
