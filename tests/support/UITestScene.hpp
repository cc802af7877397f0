#pragma once
// The shared runtime with the presentation layer, and helpers to build screens in code.

#include <memory>
#include <string>
#include <vector>

#include "platform/host/Presentation.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Pointer.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIGroup.hpp"
#include "platform/ui/UIImage.hpp"
#include "platform/ui/UIRect.hpp"
#include "platform/ui/UIText.hpp"
#include "support/RuntimeFixture.hpp"

namespace uitest {

// Records every pointer notification it gets, as "down 3 (x,y)".
class TouchProbe final : public engine::Component, public engine::IPointerHandler {
public:
    std::vector<std::string> seen;
    void OnPointerDown(const engine::PointerEvent& e) override { Note("down", e); }
    void OnPointerDrag(const engine::PointerEvent& e) override { Note("drag", e); }
    void OnPointerUp(const engine::PointerEvent& e) override { Note("up", e); }
    void OnPointerClick(const engine::PointerEvent& e) override { Note("click", e); }

private:
    void Note(const char* what, const engine::PointerEvent& e) {
        seen.push_back(std::string(what) + " " + std::to_string(e.pointerId) + " (" +
                       std::to_string(static_cast<int>(e.position.x)) + "," +
                       std::to_string(static_cast<int>(e.position.y)) + ")");
    }
};

// A runtime with an empty canvas, made where a test declares it.
struct Screen final : testsupport::TestRuntime {
    engine::PresentationMode mode;
    engine::GameObject* canvas = nullptr;

    explicit Screen(engine::PresentationMode presentation = engine::PresentationMode::Headless)
        : mode(presentation) {
        StartRuntime();
        canvas = rt->CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }
    void Install(engine::Runtime& r) override { engine::InstallPresentation(r, mode); }

    // A child rectangle with a plain image: min corner and size in canvas pixels of its parent.
    engine::GameObject* Panel(const std::string& name, engine::Vec2 min, engine::Vec2 size,
                              engine::GameObject* parent = nullptr) {
        engine::GameObject* o = rt->CreateObject(name, parent != nullptr ? parent : canvas);
        auto* r = o->AddComponent<engine::UIRect>();
        r->anchorMin = r->anchorMax = {0, 0};
        r->pivot = {0, 0};
        r->position = min;
        r->size = size;
        o->AddComponent<engine::UIImage>();
        return o;
    }

    void Pointer(engine::PointerPhase phase, int id, engine::Vec2 at) {
        engine::InjectPointer(*rt, {phase, id, at});
        rt->Step();
    }
    void Tap(int id, engine::Vec2 at) {
        engine::InjectPointer(*rt, {engine::PointerPhase::Down, id, at});
        engine::InjectPointer(*rt, {engine::PointerPhase::Up, id, at});
        rt->Step();
    }
};

}  // namespace uitest
