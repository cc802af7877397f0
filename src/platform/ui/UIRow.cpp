#include "platform/ui/UIRow.hpp"

#include <typeinfo>

#include "platform/scene/TypeBuilder.hpp"
#include "platform/ui/UIRect.hpp"

namespace engine {

namespace {

// The object's UIRect, as GetComponent finds it. The class is final, so comparing the exact class
// answers what the cast would, without walking the class tree each frame.
UIRect* RectOn(const GameObject& object) {
    for (const auto& c : object.Components()) {
        Component& component = *c;
        if (component.IsDestroyed()) continue;
        if (typeid(component) == typeid(UIRect)) return static_cast<UIRect*>(&component);
    }
    return nullptr;
}

}  // namespace

void UIRow::Arrange() {
    // Runs every frame: the list keeps its room from frame to frame.
    std::vector<UIRect*>& shown = shown_;
    shown.clear();
    for (const Handle<GameObject>& h : items) {
        GameObject* o = h.Get();
        if (o == nullptr || !o->ActiveSelf()) continue;
        if (UIRect* rect = RectOn(*o)) shown.push_back(rect);
    }
    const float middle = (static_cast<float>(shown.size()) - 1) * 0.5f;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        shown[i]->position.x = centreX + (static_cast<float>(i) - middle) * spacing;
    }
}

void UIRow::OnLateFrame() {
    Arrange();
}

SILKLINE_COMPONENT(UIRow) {
    SILKLINE_FIELD(items);
    SILKLINE_FIELD(spacing);
    SILKLINE_FIELD(centreX);
    SILKLINE_METHOD(Arrange);
}

}  // namespace engine
