/*
 * Builds the placeholder objects shown for an ad and links their close button back to the ad
 * network. Build makes a root object carrying the canvas and an AdPanel that remembers the format,
 * then hangs a strip or a full-screen backdrop under it. The button holds the root's AdPanel and
 * the method name "Close"; Close hands the format to the network's CloseShown, so the panel
 * changes no ad state itself. SetCountdown finds its text by the object names given in Build.
 */
#include "platform/ads/AdPanel.hpp"

#include "platform/object/GameObject.hpp"
#include "platform/object/Runtime.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIGroup.hpp"
#include "platform/ui/UIImage.hpp"
#include "platform/ui/UIRect.hpp"
#include "platform/ui/UIText.hpp"

namespace engine {

SILKLINE_ENUM(AdFormat, Banner, Interstitial, RewardedVideo)
SILKLINE_COMPONENT(AdPanel) {
    SILKLINE_FIELD(format);
    SILKLINE_METHOD(Close);
}

namespace {

// Ads draw over every screen of the game.
constexpr int kAdSortingOrder = 1000;

UIRect* AddRect(GameObject& o, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position, Vec2 size) {
    auto* r = o.AddComponent<UIRect>();
    r->anchorMin = anchorMin;
    r->anchorMax = anchorMax;
    r->pivot = pivot;
    r->position = position;
    r->size = size;
    return r;
}

// The box is anchored to the parent's centre, 900 wide and one and a half text sizes high: size 56
// gives a height of 84.
UIText* AddText(Runtime& rt, GameObject& parent, const std::string& name, const std::string& text, float size,
                Vec2 position, Color color) {
    GameObject* o = rt.CreateObject(name, &parent);
    AddRect(*o, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, {900, size * 1.5f});
    auto* t = o->AddComponent<UIText>();
    t->text = text;
    t->size = size;
    t->color = color;
    return t;
}

}  // namespace

void AdPanel::Close() {
    // Runtime::Get is reached only once a runtime is known to exist; without one, or without an ad
    // network, the press does nothing.
    if (!Runtime::Exists()) return;
    if (AdNetwork* network = Runtime::Get().GetSystem<AdNetwork>()) network->CloseShown(format);
}

GameObject* AdPanel::Build(Runtime& rt, AdFormat format) {
    const Color light{0.95f, 0.95f, 0.95f, 1.0f};
    const char* name = format == AdFormat::Banner         ? "AdBanner"
                       : format == AdFormat::Interstitial ? "AdInterstitial"
                                                          : "AdRewardedVideo";
    rt.BeginBatch();
    GameObject* root = rt.CreateObject(name);
    // A banner sorts at 1000 and a full-screen ad at 1001, so an interstitial or video covers a
    // banner that is up at the same time.
    root->AddComponent<Canvas>()->sortingOrder = kAdSortingOrder + (format == AdFormat::Banner ? 0 : 1);
    root->AddComponent<AdPanel>()->format = format;
    if (format == AdFormat::Banner) {
        GameObject* strip = rt.CreateObject("Strip", root);
        AddRect(*strip, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 90});
        strip->AddComponent<UIGroup>();  // the strip takes the touches that land on it
        strip->AddComponent<UIImage>()->color = {0.16f, 0.18f, 0.22f, 1.0f};
        GameObject* label = rt.CreateObject("Label", strip);
        AddRect(*label, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        auto* t = label->AddComponent<UIText>();
        t->text = "Test ad banner";
        t->size = 30;
        t->color = light;
    } else {
        // A full-screen backdrop stops touches reaching the game underneath.
        root->AddComponent<UIGroup>();
        GameObject* backdrop = rt.CreateObject("Backdrop", root);
        AddRect(*backdrop, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        backdrop->AddComponent<UIImage>()->color = {0.05f, 0.06f, 0.08f, 0.94f};
        AddText(rt, *backdrop, "Title",
                format == AdFormat::Interstitial ? "Test advertisement" : "Test rewarded video", 56, {0, 80},
                light);
        AddText(rt, *backdrop, "Countdown", "", 40, {0, -20}, {0.85f, 0.85f, 0.55f, 1.0f});
        GameObject* close = rt.CreateObject("Close", backdrop);
        AddRect(*close, {1, 1}, {1, 1}, {1, 1}, {-24, -24}, {110, 110});
        close->AddComponent<UIImage>()->color = {0.85f, 0.25f, 0.25f, 1.0f};
        auto* button = close->AddComponent<UIButton>();
        button->target = root->GetComponent<AdPanel>();
        // Matched by text with the method registered above, so renaming Close means changing both.
        button->method = "Close";
        GameObject* x = rt.CreateObject("Label", close);
        AddRect(*x, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        auto* t = x->AddComponent<UIText>();
        t->text = "X";
        t->size = 60;
        t->color = light;
    }
    rt.EndBatch();
    rt.MarkPersistent(root);
    return root;
}

// The path repeats the names Build gives. A banner has no "Backdrop", so calling this on one
// changes nothing.
void AdPanel::SetCountdown(GameObject& panel, const std::string& text) {
    GameObject* countdown = panel.FindPath("Backdrop/Countdown");
    if (countdown == nullptr) return;
    if (auto* t = countdown->GetComponent<UIText>()) t->text = text;
}

}  // namespace engine
