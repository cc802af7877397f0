#include "platform/host/Presentation.hpp"

#include <SDL.h>

#include "platform/host/Gamepads.hpp"
#include "platform/host/PresentationParts.hpp"
#include "platform/host/Window.hpp"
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

int RunWindowed(Runtime& runtime) {
    InstallPresentation(runtime, PresentationMode::Windowed);
    auto* render = runtime.GetSystem<RenderSystem>();
    Window window;
    std::string error;
    if (!window.Open("Silkline", runtime.project.referenceResolution, error)) {
        runtime.log.Error(error);
        return 1;
    }
    if (std::string iconError; !window.SetIcon(runtime.assets().Root() / "icons" / "silkline.svg", iconError))
        runtime.log.Info(iconError);
    render->UseWindow(&window);
    Gamepads devices;
    auto* overlay = runtime.GetSystem<DebugOverlay>();
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    bool open = true;
    while (open && !runtime.quitRequested) {
        SDL_Event e;
        while (SDL_PollEvent(&e) != 0) {
            devices.Handle(runtime, e);
            if (!window.Handle(runtime, e)) open = false;
        }
        if (!open) break;
        Uint64 now = SDL_GetPerformanceCounter();
        float dt = static_cast<float>(static_cast<double>(now - last) / frequency);
        last = now;
        if (overlay != nullptr) overlay->SetFrameTime(dt);
        runtime.Frame(dt);
        // Without vertical sync a frame still takes at least a millisecond, so the loop never spins.
        if (dt < 0.001f) SDL_Delay(1);
    }
    render->UseWindow(nullptr);
    return 0;
}

}  // namespace engine
