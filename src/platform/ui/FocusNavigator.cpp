#include "platform/ui/FocusNavigator.hpp"

#include <cmath>

#include "platform/object/Runtime.hpp"
#include "platform/render/DrawList.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/InputDevices.hpp"
#include "platform/ui/PointerRouter.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIGroup.hpp"
#include "platform/ui/UIRect.hpp"

namespace engine {

namespace {

bool HasFocusTarget(const GameObject& o) {
    for (const auto& c : o.Components()) {
        if (c->IsDestroyed() || !c->IsActiveAndEnabled()) continue;
        if (dynamic_cast<UIButton*>(c.get()) != nullptr || dynamic_cast<IFocusHandler*>(c.get()) != nullptr)
            return true;
    }
    return false;
}

IFocusHandler* FocusHandlerOf(GameObject& o) {
    for (const auto& c : o.Components()) {
        if (c->IsDestroyed() || !c->IsActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<IFocusHandler*>(c.get())) return h;
    }
    return nullptr;
}

// Presses of the keys and buttons that mean one thing in every menu; each is used up when it moved
// or pressed something, so the game does not read the same press again (A is also the jump).
struct Keys {
    InputDevices& d;
    bool Take(DeviceKind kind, const char* name) {
        const bool pressed = kind == DeviceKind::Key ? d.KeyPressed(name) : d.PadPressed(name);
        if (pressed) d.Consume(kind, name);
        return pressed;
    }
};

}  // namespace

bool FocusNavigator::CanFocus(const Runtime& runtime, GameObject& element) {
    if (element.IsDestroyed() || !element.ActiveInHierarchy() || !HasFocusTarget(element)) return false;
    if (element.GetComponentInParent<Canvas>() == nullptr || !AcceptsTouches(element)) return false;
    // Only what a finger at its centre would press: a panel over it hides it from the keys too.
    GameObject* top = PointerRouter::ElementAt(runtime, RectOf(element).Centre());
    return top != nullptr && PointerRouter::HandlerFor(*top) == &element;
}

std::vector<GameObject*> FocusNavigator::Focusable(const Runtime& runtime) {
    std::vector<GameObject*> out;
    for (GameObject* o : UIObjectsInDrawOrder(runtime)) {
        if (CanFocus(runtime, *o)) out.push_back(o);
    }
    return out;
}

GameObject* FocusNavigator::Focused() const {
    return shown_ ? focused_.Get() : nullptr;
}

void FocusNavigator::Focus(GameObject* element) {
    focused_ = element;
    if (element == nullptr) return;
    std::erase_if(history_, [element](const Handle<GameObject>& h) {
        return h.Get() == nullptr || h.Get() == element;
    });
    history_.emplace_back(element);
    if (history_.size() > kHistory) history_.erase(history_.begin());
}

GameObject* FocusNavigator::Default(const Runtime& runtime) const {
    for (auto it = history_.rbegin(); it != history_.rend(); ++it) {
        if (GameObject* o = it->Get(); o != nullptr && CanFocus(runtime, *o)) return o;
    }
    GameObject* best = nullptr;
    double bestScore = 0;
    for (GameObject* o : Focusable(runtime)) {
        const CanvasRect r = RectOf(*o);
        const Vec2 c = r.Centre();
        // The screen's main button first (the biggest: play, resume), then as a page is read.
        const double area = std::round(static_cast<double>(r.size.x) * r.size.y / 100.0);
        const double score = -area * 1e7 - std::round(static_cast<double>(c.y)) * 4096.0 + c.x;
        if (best == nullptr || score < bestScore) {
            best = o;
            bestScore = score;
        }
    }
    return best;
}

GameObject* FocusNavigator::Next(const Runtime& runtime, GameObject& from, Vec2 direction) {
    const Vec2 at = RectOf(from).Centre();
    GameObject* best = nullptr;
    float bestScore = 0;
    for (GameObject* o : Focusable(runtime)) {
        if (o == &from) continue;
        const Vec2 d = RectOf(*o).Centre() - at;
        const float along = d.x * direction.x + d.y * direction.y;
        if (along < 1.0f) continue;
        const float across = std::fabs(d.x * direction.y - d.y * direction.x);
        // Straight ahead wins over nearer but far to the side, so a column stays a column.
        const float score = along + 2.0f * across;
        if (best == nullptr || score < bestScore) {
            best = o;
            bestScore = score;
        }
    }
    return best;
}

void FocusNavigator::Submit(GameObject& element) {
    if (IFocusHandler* h = FocusHandlerOf(element)) {
        h->OnFocusSubmit();
        return;
    }
    Handle<GameObject> keep(&element);
    for (UIButton* b : element.GetComponents<UIButton>()) {
        if (keep.Get() == nullptr) break;
        if (b->IsActiveAndEnabled()) b->Click();
    }
}

void FocusNavigator::Update(Runtime& runtime, InputDevices& devices, bool pointerPressed, bool keysTaken) {
    if (pointerPressed) shown_ = false;
    if (GameObject* f = focused_.Get(); f != nullptr && !CanFocus(runtime, *f)) {
        // Its panel closed or another covers it: the next key goes back to what had the focus
        // before, else to the main button of what is shown now.
        focused_ = nullptr;
    }
    // The stick counts once each time it is pushed out, like a key.
    const Vec2 stick{devices.Axis("leftx"), -devices.Axis("lefty")};
    Vec2 stickPush{0, 0};
    auto edge = [&](float now, float before) {
        if (std::fabs(now) < kStickPush) return 0.0f;
        const bool fresh = std::fabs(before) < kStickPush || (before > 0) != (now > 0);
        return fresh ? (now > 0 ? 1.0f : -1.0f) : 0.0f;
    };
    // Straight through from one side to the other is a new push too.
    stickPush.x = edge(stick.x, stick_.x);
    if (stickPush.x == 0) stickPush.y = edge(stick.y, stick_.y);
    stick_ = stick;
    if (keysTaken) {
        shown_ = false;
        return;
    }

    Keys keys{devices};
    Vec2 direction{0, 0};
    if (keys.Take(DeviceKind::Key, "Up") || keys.Take(DeviceKind::Pad, "dpup")) direction = {0, 1};
    if (keys.Take(DeviceKind::Key, "Down") || keys.Take(DeviceKind::Pad, "dpdown")) direction = {0, -1};
    if (keys.Take(DeviceKind::Key, "Left") || keys.Take(DeviceKind::Pad, "dpleft")) direction = {-1, 0};
    if (keys.Take(DeviceKind::Key, "Right") || keys.Take(DeviceKind::Pad, "dpright")) direction = {1, 0};
    if (direction.SqrLength() == 0) direction = stickPush;
    const bool submit = keys.Take(DeviceKind::Key, "Return") || keys.Take(DeviceKind::Key, "Keypad Enter") ||
                        keys.Take(DeviceKind::Pad, "a");
    if (direction.SqrLength() == 0 && !submit) return;

    GameObject* focused = focused_.Get();
    if (focused == nullptr || !shown_) {
        // The first key only shows where the focus is: nothing is pressed that the player did not see.
        if (focused == nullptr) focused = Default(runtime);
        Focus(focused);
        shown_ = focused != nullptr;
        return;
    }
    if (direction.SqrLength() > 0) {
        if (IFocusHandler* h = FocusHandlerOf(*focused); h != nullptr && h->OnFocusMove(direction)) return;
        if (GameObject* next = Next(runtime, *focused, direction)) Focus(next);
        return;
    }
    Submit(*focused);
}

void FocusNavigator::Draw(const Runtime& runtime, DrawList& list) const {
    GameObject* f = Focused();
    if (f == nullptr || !CanFocus(runtime, *f)) return;
    const CanvasRect r = RectOf(*f);
    // A warm ring that breathes a little, on a dark rim so it reads on light and dark panels alike.
    const float pulse = 0.8f + 0.2f * std::sin(static_cast<float>(runtime.time.time) * 5.0f);
    auto ring = [&](float out, float width, Color color) {
        const Vec2 mn = r.min - Vec2{out, out};
        const Vec2 mx = r.Max() + Vec2{out, out};
        list.Solid(DrawAffine{}, mn, {mx.x, mn.y + width}, color);
        list.Solid(DrawAffine{}, {mn.x, mx.y - width}, mx, color);
        list.Solid(DrawAffine{}, {mn.x, mn.y + width}, {mn.x + width, mx.y - width}, color);
        list.Solid(DrawAffine{}, {mx.x - width, mn.y + width}, {mx.x, mx.y - width}, color);
    };
    ring(12, 10, Color{0.09f, 0.13f, 0.2f, 0.55f});
    ring(9, 5, Color{1.0f, 0.82f, 0.25f, pulse});
}

}  // namespace engine
