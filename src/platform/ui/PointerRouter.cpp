/*
 * Finds the UI object under a finger, ties each finger to the object it pressed, and builds the
 * draw list. Hit testing and drawing share one canvas order, which ElementAt walks backwards so
 * that what is drawn last is touched first. Route records a press by pointer id on Down; Move, Up
 * and Cancel look it up there and do nothing for a finger that pressed no handler. Presses hold
 * handles, because an object may go away while a finger is still on it.
 */
#include "platform/ui/PointerRouter.hpp"

#include <algorithm>

#include "platform/object/Runtime.hpp"
#include "platform/render/DrawList.hpp"
#include "platform/render/Font.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Input.hpp"
#include "platform/ui/Pointer.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIGroup.hpp"
#include "platform/ui/UIImage.hpp"
#include "platform/ui/UIRect.hpp"
#include "platform/ui/UIText.hpp"

namespace engine {

namespace {

std::vector<Canvas*> CanvasesInOrder(const Runtime& runtime) {
    std::vector<Canvas*> out;
    for (Canvas* c : runtime.FindObjectsOfType<Canvas>()) {
        if (!c->IsActiveAndEnabled()) continue;
        // A canvas inside another is laid out and drawn as part of the outer one.
        const GameObject* p = c->Object().Parent();
        if (p != nullptr && p->GetComponentInParent<Canvas>() != nullptr) continue;
        out.push_back(c);
    }
    // Stable, so canvases with equal sortingOrder keep the order they were found in: A, B, C with
    // orders 1, 0, 1 come out as B, A, C.
    std::stable_sort(out.begin(), out.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

template <class T>
bool HasLive(const GameObject& o) {
    for (T* t : o.GetComponents<T>()) {
        if (t->IsActiveAndEnabled()) return true;
    }
    return false;
}

// A UIButton is not an IPointerHandler, so it needs its own test here and its own steps in Route.
bool HasHandler(const GameObject& o) {
    for (const auto& c : o.Components()) {
        if (c->IsDestroyed() || !c->IsActiveAndEnabled()) continue;
        if (dynamic_cast<UIButton*>(c.get()) != nullptr || dynamic_cast<IPointerHandler*>(c.get()) != nullptr)
            return true;
    }
    return false;
}

// Takes touches: a picture, a button or a pointer handler (an invisible touch area included).
bool IsTouchTarget(const GameObject& o) {
    return o.GetComponentInParent<Canvas>() != nullptr && (HasLive<UIImage>(o) || HasHandler(o));
}

// Calls fn on every live pointer handler of the object, in component order.
template <class F>
void ForEachHandler(GameObject& o, F&& fn) {
    auto comps = o.Components();
    for (const auto& c : comps) {
        // Tested right before each call, so a component switched off by an earlier handler is
        // skipped.
        if (c->IsDestroyed() || !c->IsActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<IPointerHandler*>(c.get())) fn(*h);
    }
}

}  // namespace

std::vector<GameObject*> UIObjectsInDrawOrder(const Runtime& runtime) {
    std::vector<GameObject*> out;
    for (Canvas* c : CanvasesInOrder(runtime)) {
        c->Object().VisitSubtree(false, [&](const GameObject& o) {
            out.push_back(const_cast<GameObject*>(&o));
            return true;
        });
    }
    return out;
}

GameObject* PointerRouter::ElementAt(const Runtime& runtime, Vec2 p) {
    // Built anew for each lookup, so a panel opened by one event is already found by the next
    // event of the same frame.
    auto objects = UIObjectsInDrawOrder(runtime);
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        GameObject* o = *it;
        if (!IsTouchTarget(*o) || !RectOf(*o).Contains(p)) continue;
        if (!AcceptsTouches(*o)) continue;  // hidden or switched-off panels let the finger through
        return o;
    }
    return nullptr;
}

GameObject* PointerRouter::HandlerFor(GameObject& element) {
    for (GameObject* o = &element; o != nullptr; o = o->Parent()) {
        if (HasHandler(*o)) return o;
        // The nearest canvas's own object is still tried, but the climb ends there: a handler
        // outside that canvas does not get its touches.
        if (o->GetComponent<Canvas>() != nullptr) break;
    }
    return nullptr;
}

GameObject* PointerRouter::Pressed(int pointerId) const {
    auto it = presses_.find(pointerId);
    return it == presses_.end() ? nullptr : it->second.handler.Get();
}

// Drops all presses without sending OnPointerUp or a click; buttons only lose their pressed look.
void PointerRouter::Clear() {
    for (auto& [id, press] : presses_) {
        if (GameObject* o = press.handler.Get()) {
            for (UIButton* b : o->GetComponents<UIButton>()) b->SetPressed(false);
        }
    }
    presses_.clear();
}

void PointerRouter::Route(Runtime& runtime, const PointerEvent& e) {
    switch (e.phase) {
        case PointerPhase::Down: {
            // A second press of a finger already down means its release was lost: finish it first.
            if (auto old = presses_.find(e.pointerId); old != presses_.end()) {
                // The release is placed where the finger was last seen, so it can still count as a
                // click. The Up branch erases the entry, which is why the old iterator must not be
                // used after this call.
                Route(runtime, {PointerPhase::Up, e.pointerId, old->second.at});
            }
            // Looked up only now, since the click of a finished press may have changed what is on
            // the screen.
            GameObject* element = ElementAt(runtime, e.position);
            GameObject* handler = element != nullptr ? HandlerFor(*element) : nullptr;
            if (handler == nullptr) return;
            // Recorded before the handlers run, so Pressed already answers for this finger inside
            // OnPointerDown.
            presses_[e.pointerId] = Press{handler, e.position};
            for (UIButton* b : handler->GetComponents<UIButton>()) {
                if (b->IsActiveAndEnabled()) b->SetPressed(true);
            }
            ForEachHandler(*handler, [&](IPointerHandler& h) { h.OnPointerDown(e); });
            break;
        }
        case PointerPhase::Move: {
            auto it = presses_.find(e.pointerId);
            if (it == presses_.end()) return;
            it->second.at = e.position;
            GameObject* handler = it->second.handler.Get();
            // An inactive handler misses the drags, but its press stays, so they resume if it is
            // shown again before the release.
            if (handler != nullptr && handler->ActiveInHierarchy()) {
                ForEachHandler(*handler, [&](IPointerHandler& h) { h.OnPointerDrag(e); });
            }
            break;
        }
        case PointerPhase::Up:
        case PointerPhase::Cancel: {
            auto it = presses_.find(e.pointerId);
            if (it == presses_.end()) return;
            GameObject* handler = it->second.handler.Get();
            // Erased before any callback, so a handler that calls Clear cannot spoil the iterator,
            // and the search for other fingers below leaves this one out.
            presses_.erase(it);
            if (handler == nullptr) return;
            bool stillPressedByOther = false;
            // With fingers 0 and 1 on one button, lifting 0 keeps it pressed and lifting 1 lets it
            // up.
            for (const auto& [id, p] : presses_) stillPressedByOther |= p.handler.Get() == handler;
            if (!stillPressedByOther) {
                for (UIButton* b : handler->GetComponents<UIButton>()) b->SetPressed(false);
            }
            // Comes after SetPressed(false), or a button hidden during the press would return
            // still drawn as pressed.
            if (!handler->ActiveInHierarchy()) return;
            ForEachHandler(*handler, [&](IPointerHandler& h) { h.OnPointerUp(e); });
            // A click is a release over the same area while it still takes touches.
            if (e.phase == PointerPhase::Cancel || !handler->ActiveInHierarchy() ||
                !RectOf(*handler).Contains(e.position) || !AcceptsTouches(*handler)) {
                return;
            }
            ForEachHandler(*handler, [&](IPointerHandler& h) { h.OnPointerClick(e); });
            Handle<GameObject> keep(handler);
            for (UIButton* b : handler->GetComponents<UIButton>()) {
                // A click may leave the scene and take this object with it, so the handle is asked
                // again before each button.
                if (keep.Get() == nullptr) break;
                if (b->IsActiveAndEnabled()) b->Click();
            }
            break;
        }
    }
}

void BuildUIDrawList(const Runtime& runtime, DrawList& list) {
    std::string fontError;
    const Font* defaultFont = Font::Default(fontError).get();
    for (Canvas* canvas : CanvasesInOrder(runtime)) {
        // Depth-first with the alpha and the press feedback carried down.
        struct Walk {
            DrawList& list;
            const Font* defaultFont;
            // Alpha, transform and shade are passed by value: a change made here reaches the
            // children but not the siblings.
            void Visit(const GameObject& o, float alpha, const DrawAffine& t, float shade) {
                for (const UIGroup* g : o.GetComponents<UIGroup>()) {
                    // The same rule as in GroupAlpha and AcceptsTouches; they have to agree, or an
                    // unseen panel would take touches.
                    if (g->Enabled()) alpha *= mathf::Clamp01(g->alpha);
                }
                if (alpha <= 0.0f) return;  // a hidden panel hides everything under it
                CanvasRect r = RectOf(o);
                DrawAffine here = t;
                // A UI object's own scale (an animated pop, say) grows it and everything under it
                // about the centre of its rectangle; the layout and touches keep the unscaled rectangle.
                const Vec3 own = o.transform.LocalScale();
                if (own.x != 1.0f || own.y != 1.0f) {
                    if (own.x == 0.0f || own.y == 0.0f) return;  // shrunk to nothing: nothing to draw
                    const Vec2 c = r.Centre();
                    // Moves the centre to the origin, scales, and moves it back: with centre (100,
                    // 50) and scale 2, the point (110, 50) lands on (120, 50).
                    here = here * DrawAffine::Translate(c) * DrawAffine::Scale({own.x, own.y}) *
                           DrawAffine::Translate(-c);
                }
                for (const UIButton* b : o.GetComponents<UIButton>()) {
                    if (b->IsActiveAndEnabled() && b->IsPressed()) {
                        Vec2 c = r.Centre();
                        here = t * DrawAffine::Translate(c) * DrawAffine::Scale({0.94f, 0.94f}) *
                               DrawAffine::Translate(-c);
                        // Darkens the colour and leaves alpha alone. The break keeps a second
                        // pressed button on the same object from darkening it again.
                        shade *= 0.78f;
                        break;
                    }
                }
                auto tint = [&](Color col) {
                    return Color{col.r * shade, col.g * shade, col.b * shade, col.a * alpha};
                };
                for (const UIImage* img : o.GetComponents<UIImage>()) {
                    if (!img->IsActiveAndEnabled()) continue;
                    float fill =
                        img->fillMethod == FillMethod::Horizontal ? mathf::Clamp01(img->fillAmount) : 1.0f;
                    if (fill <= 0) continue;
                    Vec2 mn = r.min;
                    Vec2 mx = r.Max();
                    // An image 200 wide starting at x = 40 with a fill of 0.25 is cut at x = 90.
                    float clipX = mn.x + r.size.x * fill;
                    const Sprite* s = img->sprite.Get();
                    if (s == nullptr) {
                        list.Solid(here, mn, {clipX, mx.y}, tint(img->color));
                    } else if (img->drawMode == SpriteDrawMode::Sliced) {
                        // Gets the full rectangle plus the cut edge, while the plain picture below
                        // has its rectangle and its range shortened by the same fraction, so it is
                        // cut and not squeezed.
                        list.Sliced(*s, here, mn, mx, 1.0f, tint(img->color), clipX);
                    } else {
                        list.Picture(*s, here, mn, {clipX, mx.y}, {0, 0}, {fill, 1}, tint(img->color));
                    }
                }
                for (const UIText* txt : o.GetComponents<UIText>()) {
                    if (!txt->IsActiveAndEnabled() || txt->text.empty()) continue;
                    const Font* f = txt->font.font ? txt->font.font.get() : defaultFont;
                    // Text is given a box and no transform, so the corners and the size are
                    // transformed here. A negative scale swaps the corners; min and fabs put the
                    // box right again.
                    Vec2 a = here.Apply(r.min);
                    Vec2 b = here.Apply(r.Max());
                    CanvasRect box{{std::min(a.x, b.x), std::min(a.y, b.y)},
                                   {std::fabs(b.x - a.x), std::fabs(b.y - a.y)}};
                    list.Text(txt->text, f, txt->size * here.LengthScale(), box, txt->align,
                              tint(txt->color));
                }
                // Children follow the object's own images and texts, so they are drawn over them.
                for (const auto& ch : o.Children()) {
                    if (!ch->IsDestroyed() && ch->ActiveInHierarchy()) Visit(*ch, alpha, here, shade);
                }
            }
        };
        Walk walk{list, defaultFont};
        // Groups above the canvas count too.
        float above = canvas->Object().Parent() != nullptr ? GroupAlpha(*canvas->Object().Parent()) : 1.0f;
        // Only the groups of the canvas's parents go in, since Visit multiplies in the canvas's
        // own.
        walk.Visit(canvas->Object(), above, DrawAffine{}, 1.0f);
    }
    // Added last, so the focus ring lies over every canvas.
    if (const auto* input = runtime.GetSystem<InputSystem>()) input->Navigator().Draw(runtime, list);
}

}  // namespace engine
