// Screens: rectangle layout, group alpha, pointer routing and buttons.
#include <gtest/gtest.h>

#include "platform/render/DrawList.hpp"
#include "platform/scene/SceneFile.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "platform/ui/PointerRouter.hpp"
#include "platform/ui/UIRow.hpp"
#include "support/UITestScene.hpp"

using namespace engine;
using uitest::Screen;
using uitest::TouchProbe;

namespace {

// A target for buttons, with operations of each argument kind.
class ButtonProbe final : public Component {
public:
    // Each operation appends its name and argument, so a test can check which one ran, with what
    // value and how often.
    std::vector<std::string> calls;
    void Plain() { calls.push_back("Plain"); }
    void Level(int n) { calls.push_back("Level " + std::to_string(n)); }
    void Named(std::string s) { calls.push_back("Named " + s); }
};

}  // namespace

// A button holds its operation's name as a string; this registration ties the string to the C++
// method and its parameter type. Without an entry here a binding to the method would not be found.
SILKLINE_COMPONENT(ButtonProbe) {
    SILKLINE_METHOD(Plain);
    SILKLINE_METHOD(Level);
    SILKLINE_METHOD(Named);
}

namespace {

// The anchors pick a span of the parent, size is added to that span, and the pivot says which
// point of the result sits at the anchor plus position. For the top-right case: x = 1280 - 20 -
// 100 = 1160 and y = 720 - 10 - 50 = 660. When stretched, size is a difference: 1280 - 40 = 1240
// wide, leaving 20 on each side.
TEST(UILayout, RectanglesFollowAnchorsPivotAndSizeAtTheReferenceSize) {
    Screen s;
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, position, size;
        CanvasRect expected;
    };
    const CanvasRect parent{{0, 0}, {1280, 720}};
    const Case cases[] = {
        {"centred fixed size",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {200, 100},
         {{540, 310}, {200, 100}}},
        {"top-right corner, pivot at its corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {-20, -10},
         {100, 50},
         {{1160, 660}, {100, 50}}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, {{20, 10}, {1240, 700}}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 90}, {{0, 0}, {1280, 90}}},
        {"moved pivot", {0, 0}, {0, 0}, {0, 0}, {30, 40}, {10, 10}, {{30, 40}, {10, 10}}},
    };
    for (const Case& c : cases) {
        // The rectangle belongs to no object: Layout works from its own fields and the parent
        // passed in, so no scene tree is needed for these cases.
        UIRect r;
        r.anchorMin = c.anchorMin;
        r.anchorMax = c.anchorMax;
        r.pivot = c.pivot;
        r.position = c.position;
        r.size = c.size;
        EXPECT_EQ(r.Layout(parent), c.expected) << c.what;
    }
}

TEST(UILayout, NestedRectanglesLayOutAgainstTheirParents) {
    Screen s;
    GameObject* panel = s.Panel("Panel", {100, 100}, {400, 200});
    GameObject* inner = s.rt->CreateObject("Inner", panel);
    auto* r = inner->AddComponent<UIRect>();
    // Both anchors on one point mean a fixed size, and the same value as pivot hangs the rectangle
    // by its top centre: x = 300 - 100 / 2 = 250, y = 300 - 40 = 260.
    r->anchorMin = {0.5f, 1};
    r->anchorMax = {0.5f, 1};
    r->pivot = {0.5f, 1};
    r->size = {100, 40};
    // The top centre of the panel is (300, 300).
    EXPECT_EQ(RectOf(*inner), (CanvasRect{{250, 260}, {100, 40}}));
    // An object without a rectangle covers its parent's; the canvas covers the reference canvas.
    GameObject* plain = s.rt->CreateObject("Plain", inner);
    EXPECT_EQ(RectOf(*plain), RectOf(*inner));
    EXPECT_EQ(RectOf(*s.canvas), (CanvasRect{{0, 0}, {1280, 720}}));
}

// The row places the centres 200 apart by default, symmetrically about the panel's middle,
// counting only active items. Three items give -200, 0, 200; two give -100, 100, whichever one is
// hidden.
TEST(UILayout, ARowCentresItsActiveItemsAndClosesTheGapOfAHiddenOne) {
    struct Case {
        const char* what;
        std::vector<bool> active;
        std::vector<float> xs;  // of the active items, in list order
    };
    const Case cases[] = {
        {"all three", {true, true, true}, {-200, 0, 200}},
        {"the last hidden", {true, true, false}, {-100, 100}},
        {"the middle hidden", {true, false, true}, {-100, 100}},
        {"one alone stands in the middle", {false, true, false}, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Screen s;
        GameObject* panel = s.Panel("Panel", {0, 0}, {800, 400});
        auto* row = panel->AddComponent<UIRow>();
        std::vector<GameObject*> buttons;
        for (std::size_t i = 0; i < c.active.size(); ++i) {
            // Every button starts at x 0, so the expected positions can only come from the row.
            // The y of -100 is checked below for hidden buttons too, because the row must leave it
            // alone.
            GameObject* b = s.Panel("Button" + std::to_string(i), {0, -100}, {128, 128}, panel);
            b->SetActive(c.active[i]);
            row->items.emplace_back(b);
            buttons.push_back(b);
        }
        // The row moves its items during a frame, so the positions are not valid until one has run
        // after the items were added or switched.
        s.rt->Step();
        std::vector<float> xs;
        for (GameObject* b : buttons) {
            if (b->ActiveSelf()) xs.push_back(b->GetComponent<UIRect>()->position.x);
            EXPECT_EQ(b->GetComponent<UIRect>()->position.y, -100);
        }
        EXPECT_EQ(xs, c.xs);
    }
}

TEST(UILayout, AnObjectsOwnScaleGrowsItAndItsChildrenAboutTheCentreOfItsRectangle) {
    Screen s;
    GameObject* card = s.Panel("Card", {100, 100}, {200, 100});
    s.Panel("Badge", {150, 120}, {20, 20}, card);
    card->transform.SetLocalScale({2, 2, 1});
    DrawList list;
    BuildUIDrawList(*s.rt, list);
    ASSERT_EQ(list.items.size(), 2u);
    // The card's centre (200, 150) stays; its corners move twice as far from it, and so does the badge.
    EXPECT_EQ(list.items[0].corners[0], Vec2(0, 50));
    // Corner 0 is the lower left and corner 2 the upper right. The card's upper right (300, 200)
    // is (100, 50) from the centre, doubled to (200, 100), which gives (400, 250).
    EXPECT_EQ(list.items[0].corners[2], Vec2(400, 250));
    // The child scales about the card's centre, not its own: its corner is (50, 70) away from
    // (200, 150), and twice that lands on (300, 290).
    EXPECT_EQ(list.items[1].corners[0], Vec2(300, 290));  // laid out at (250, 220)
    // Shrunk to nothing, neither is drawn; the layout itself never changes.
    card->transform.SetLocalScale({0, 0, 1});
    list.Clear();
    BuildUIDrawList(*s.rt, list);
    EXPECT_TRUE(list.items.empty());
    // RectOf reports the layout rectangle without the scale, so code that needs the drawn size has
    // to look at the draw list's corners instead.
    EXPECT_EQ(RectOf(*card), (CanvasRect{{100, 100}, {200, 100}}));
}

TEST(UIGroups, AlphaMultipliesDownAndAHiddenParentHidesItsChildren) {
    Screen s;
    GameObject* outer = s.Panel("Outer", {0, 0}, {600, 600});
    GameObject* inner = s.Panel("Inner", {0, 0}, {300, 300}, outer);
    GameObject* leaf = s.Panel("Leaf", {0, 0}, {100, 100}, inner);
    auto* go = outer->AddComponent<UIGroup>();
    auto* gi = inner->AddComponent<UIGroup>();
    go->alpha = 0.5f;
    gi->alpha = 0.5f;
    // The groups above an object multiply: 0.5 * 0.5 = 0.25 for the leaf. An object's own group
    // counts for it as well, which is why the outer panel is at 0.5 and not 1.
    EXPECT_FLOAT_EQ(GroupAlpha(*leaf), 0.25f);
    EXPECT_FLOAT_EQ(GroupAlpha(*outer), 0.5f);

    // The drawn colour carries the product.
    DrawList list;
    BuildUIDrawList(*s.rt, list);
    // Parents are drawn before their children, so the three items are outer, inner and leaf, and
    // index 2 is the leaf.
    ASSERT_EQ(list.items.size(), 3u);
    EXPECT_FLOAT_EQ(list.items[2].color.a, 0.25f);

    // A zero anywhere up the chain makes the product zero, and items with no alpha are left out of
    // the list rather than drawn transparent. The outer panel vanishes too, so the list is empty.
    go->alpha = 0;
    gi->alpha = 1;  // its own alpha does not bring it back
    EXPECT_FLOAT_EQ(GroupAlpha(*leaf), 0.0f);
    list.Clear();
    BuildUIDrawList(*s.rt, list);
    EXPECT_TRUE(list.items.empty());
}

// Two stacked areas: Back covers the left half, Front sits over its middle.
struct Routing {
    Screen s;
    TouchProbe* back = nullptr;
    TouchProbe* front = nullptr;
    UIGroup* frontGroup = nullptr;
    // Front is created after Back and so lies above it. The tests lean on these places: (300, 300)
    // is over both, (50, 50) over Back alone, and (900, 650) over neither.
    Routing() {
        GameObject* b = s.Panel("Back", {0, 0}, {640, 720});
        back = b->AddComponent<TouchProbe>();
        GameObject* f = s.Panel("Front", {200, 200}, {200, 200});
        front = f->AddComponent<TouchProbe>();
        frontGroup = f->AddComponent<UIGroup>();
    }
};

TEST(UIRouting, APressGoesToTheTopmostElementThatTakesTouches) {
    struct Case {
        const char* what;
        float alpha;
        bool interactable;
        bool blocks;
        bool frontGets;
    };
    // Each of the last three rows changes one setting from the first, so each setting alone must
    // be enough to send the touch through to Back. Alpha counts only as zero or not: 0.1 still
    // takes the press.
    const Case cases[] = {
        {"shown panel on top wins", 1, true, true, true},
        {"faint but shown still wins", 0.1f, true, true, true},
        {"hidden panel lets the touch through", 0, true, true, false},
        {"panel that is not interactable ignores it", 1, false, true, false},
        {"panel that lets touches through", 1, true, false, false},
    };
    for (const Case& c : cases) {
        // A new scene for each case keeps the probes' records from one tap out of the next
        // comparison.
        Routing r;
        r.frontGroup->alpha = c.alpha;
        r.frontGroup->interactable = c.interactable;
        r.frontGroup->blocksTouches = c.blocks;
        r.s.Tap(1, {300, 300});
        std::vector<std::string> tapped = {"down 1 (300,300)", "up 1 (300,300)", "click 1 (300,300)"};
        EXPECT_EQ(r.front->seen, c.frontGets ? tapped : std::vector<std::string>{}) << c.what;
        EXPECT_EQ(r.back->seen, c.frontGets ? std::vector<std::string>{} : tapped) << c.what;
    }
}

// The press chooses the element and later events of that finger go to it without a new search.
// That lets a drag leave the panel and still be finished there; only the click depends on where
// the finger is released.
TEST(UIRouting, DragAndReleaseFollowThePressedElementAnywhere) {
    Routing r;
    r.s.Pointer(PointerPhase::Down, 4, {300, 300});
    r.s.Pointer(PointerPhase::Move, 4, {900, 650});  // far outside the front panel
    r.s.Pointer(PointerPhase::Up, 4, {900, 650});
    // Released outside: no click.
    EXPECT_EQ(r.front->seen,
              (std::vector<std::string>{"down 4 (300,300)", "drag 4 (900,650)", "up 4 (900,650)"}));
    EXPECT_TRUE(r.back->seen.empty());
}

TEST(UIRouting, FingersAreFollowedSeparately) {
    Routing r;
    r.s.Pointer(PointerPhase::Down, 1, {300, 300});
    r.s.Pointer(PointerPhase::Down, 2, {50, 50});
    r.s.Pointer(PointerPhase::Move, 2, {60, 60});
    // Finger 1 moved 10 pixels before its release but is still over Front, so it counts as a
    // click. Finger 2 stays down, and its record must show nothing of finger 1.
    r.s.Pointer(PointerPhase::Up, 1, {310, 310});
    EXPECT_EQ(r.front->seen,
              (std::vector<std::string>{"down 1 (300,300)", "up 1 (310,310)", "click 1 (310,310)"}));
    EXPECT_EQ(r.back->seen, (std::vector<std::string>{"down 2 (50,50)", "drag 2 (60,60)"}));
}

TEST(UIRouting, ATouchOutsideEveryElementOrOnAPlainPictureReachesNoHandler) {
    Routing r;
    // A picture with no handler above it swallows the touch instead of passing it on.
    r.s.Panel("Cover", {0, 0}, {100, 100});
    r.s.Tap(1, {50, 50});
    // This point is right of Back, which ends at x 640, and outside Front and the cover, so there
    // is nothing to press.
    r.s.Tap(2, {1000, 100});
    EXPECT_TRUE(r.back->seen.empty());
    EXPECT_TRUE(r.front->seen.empty());
}

TEST(UIRouting, AnInvisibleTouchAreaWithoutAPictureStillTakesTouches) {
    Screen s;
    // The object is built by hand, with a rectangle and a handler but no picture, to show that the
    // handler alone makes an area touchable. Anchors from corner to corner with size zero cover
    // the whole canvas.
    GameObject* area = s.rt->CreateObject("Area", s.canvas);
    auto* r = area->AddComponent<UIRect>();
    r->anchorMin = {0, 0};
    r->anchorMax = {1, 1};
    r->size = {0, 0};
    auto* probe = area->AddComponent<TouchProbe>();
    s.Tap(0, {640, 360});
    // The three entries are the press, the release and the click of one tap.
    EXPECT_EQ(probe->seen.size(), 3u);
}

struct Buttons {
    Screen s;
    ButtonProbe* probe = nullptr;
    UIButton* button = nullptr;
    GameObject* object = nullptr;
    // The probe sits on an object outside the canvas, since a button's target can be a component
    // anywhere in the scene. The method is left for each test to set. The button spans (500, 300)
    // to (700, 380), so the taps at (600, 340) hit its centre.
    Buttons() {
        probe = s.rt->CreateObject("Menu")->AddComponent<ButtonProbe>();
        object = s.Panel("ButtonPlay", {500, 300}, {200, 80});
        button = object->AddComponent<UIButton>();
        button->target = probe;
    }
};

TEST(UIButtons, ATapCallsTheBoundOperationWithItsArgument) {
    struct Case {
        const char* method;
        Json argument;
        std::string expected;
    };
    const Case cases[] = {
        {"Plain", nullptr, "Plain"},
        {"Plain", 5, "Plain"},  // an argument the operation does not take is left out
        {"Level", 3, "Level 3"},
        {"Named", "shop", "Named shop"},
    };
    // The JSON argument is converted to the operation's parameter type when the button is clicked,
    // so a number reaches Level as an int and a string reaches Named as text.
    for (const Case& c : cases) {
        Buttons b;
        b.button->method = c.method;
        b.button->argument.value = c.argument;
        b.s.Tap(1, {600, 340});
        EXPECT_EQ(b.probe->calls, std::vector<std::string>{c.expected}) << c.method;
    }
}

TEST(UIButtons, ABadBindingIsLoggedWithTheButtonsPath) {
    Buttons b;
    b.button->method = "Level";
    // Level takes an int and this text cannot become one. The click must then call nothing and
    // leave a log line naming the button's path and the operation, so the faulty button can be
    // found in its scene.
    b.button->argument.value = "three";
    b.s.Tap(1, {600, 340});
    EXPECT_TRUE(b.probe->calls.empty());
    ASSERT_FALSE(b.s.rt->log.Entries().empty());
    EXPECT_NE(b.s.rt->log.Entries().back().text.find("button /Canvas/ButtonPlay: ButtonProbe.Level"),
              std::string::npos)
        << b.s.rt->log.Entries().back().text;
    b.button->method = "Missing";
    std::string error;
    // Called directly, Click reports failure through its return value and the error string. The
    // name is looked up at each click, so the change made just above takes effect without binding
    // again.
    EXPECT_FALSE(b.button->Click(&error));
    EXPECT_NE(error.find("no operation \"Missing\""), std::string::npos) << error;
}

// The drawn look is compared before and during the press, by order and not by exact values, so the
// amount of darkening or shrinking can be tuned without touching this test.
TEST(UIButtons, APressedButtonIsDrawnDarkerAndSmallerUntilReleased) {
    Buttons b;
    b.button->method = "Plain";
    DrawList before;
    BuildUIDrawList(*b.s.rt, before);
    b.s.Pointer(PointerPhase::Down, 1, {600, 340});
    EXPECT_TRUE(b.button->IsPressed());
    DrawList pressed;
    BuildUIDrawList(*b.s.rt, pressed);
    ASSERT_EQ(pressed.items.size(), 1u);
    EXPECT_LT(pressed.items[0].color.r, before.items[0].color.r);
    // Corners 0 and 1 share the lower edge, so the difference of their x is the drawn width.
    float wBefore = before.items[0].corners[1].x - before.items[0].corners[0].x;
    float wPressed = pressed.items[0].corners[1].x - pressed.items[0].corners[0].x;
    EXPECT_LT(wPressed, wBefore);
    EXPECT_TRUE(b.probe->calls.empty());  // the call comes with the release
    b.s.Pointer(PointerPhase::Up, 1, {600, 340});
    EXPECT_FALSE(b.button->IsPressed());
    EXPECT_EQ(b.probe->calls, std::vector<std::string>{"Plain"});
}

TEST(UIButtons, PressButtonFindsShownButtonsByOperationOrPath) {
    Buttons b;
    b.button->method = "Level";
    b.button->argument.value = 2;
    std::string error;
    // The flag says how to read the selector: false means Type.Operation, true means the object's
    // path. Both lead to the same button and run its operation with the stored argument, hence two
    // equal calls.
    EXPECT_TRUE(PressButton(*b.s.rt, "ButtonProbe.Level", false, error)) << error;
    EXPECT_TRUE(PressButton(*b.s.rt, "/Canvas/ButtonPlay", true, error)) << error;
    EXPECT_EQ(b.probe->calls, (std::vector<std::string>{"Level 2", "Level 2"}));

    struct Case {
        const char* selector;
        bool byPath;
        const char* says;
    };
    // From here the button exists and is bound but is not shown. The first two cases must
    // therefore fail for that reason, and with a different message than a binding or path that
    // does not exist.
    b.object->AddComponent<UIGroup>()->alpha = 0;
    const Case cases[] = {
        {"ButtonProbe.Level", false, "is shown now"},
        {"/Canvas/ButtonPlay", true, "is not shown"},
        {"ButtonProbe.Other", false, "no button is bound"},
        {"/Canvas/Nothing", true, "no object"},
        {"NoDot", false, "Type.Operation"},
    };
    for (const Case& c : cases) {
        error.clear();
        EXPECT_FALSE(PressButton(*b.s.rt, c.selector, c.byPath, error)) << c.selector;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.selector << ": " << error;
    }
    // Still the two calls from the successful presses: a refused press must not run the operation.
    EXPECT_EQ(b.probe->calls.size(), 2u);
}

TEST(UIScenes, ScreenComponentsReadFromSceneFilesAndBadValuesAreNamed) {
    Screen s;
    // The button's target is written as object path, colon, component type. The other fields take
    // the forms the checks below read back: enums by name, the sprite by file path, the font by
    // bare name and the argument as plain JSON.
    const char* good = R"({"format": "silkline-scene/1", "objects": [
        {"name": "Menu", "components": [{"type": "ButtonProbe"}]},
        {"name": "Canvas", "components": [{"type": "Canvas", "sortingOrder": 2}], "children": [
          {"name": "Play", "components": [
            {"type": "UIRect", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, 90]},
            {"type": "UIGroup", "alpha": 0.5, "interactable": false},
            {"type": "UIImage", "sprite": "sprites/ui/button.svg", "color": "#ff000080", "fillAmount": 0.25,
             "fillMethod": "Horizontal", "drawMode": "Sliced"},
            {"type": "UIText", "text": "Play", "font": "DejaVuSans-Bold", "size": 40, "align": "Left"},
            {"type": "UIButton", "target": "/Menu:ButtonProbe", "method": "Level", "argument": 4}]}]}]})";
    std::vector<std::string> errors;
    auto scene = BuildSceneFromText(*s.rt, good, "menu.json", "Menu", 0, errors);
    ASSERT_TRUE(scene) << (errors.empty() ? "" : errors[0]);
    // Building leaves the scene apart from the running one, and FindObject searches the active
    // scene, so it has to be made active first. The test uses only the runtime of the screen after
    // this.
    s.rt->ReplaceActiveScene(std::move(scene));
    GameObject* play = s.rt->FindObject("/Canvas/Play");
    ASSERT_NE(play, nullptr);
    // Anchors from 0 to 1 across the bottom edge with size (0, 90) give the full width of 1280 and
    // a height of 90.
    EXPECT_EQ(RectOf(*play), (CanvasRect{{0, 0}, {1280, 90}}));
    auto* img = play->GetComponent<UIImage>();
    EXPECT_EQ(img->fillMethod, FillMethod::Horizontal);
    EXPECT_EQ(img->sprite.Get()->pixelSize, (Vec2{96, 96}));
    EXPECT_EQ(play->GetComponent<UIText>()->font.font->file.filename(), "DejaVuSans-Bold.ttf");
    EXPECT_EQ(play->GetComponent<UIButton>()->argument.value, Json(4));
    EXPECT_FALSE(play->GetComponent<UIGroup>()->interactable);

    struct Bad {
        const char* component;
        const char* says;
    };
    // Each entry spoils one field: an unknown enum name, a missing sprite, an unknown font, a path
    // where a font name belongs, a list as argument, and a number where a pair is needed.
    const Bad bad[] = {
        {R"({"type": "UIImage", "fillMethod": "Vertical"})", "UIImage.fillMethod"},
        {R"({"type": "UIImage", "sprite": "sprites/ui/nothing.svg"})", "UIImage.sprite"},
        {R"({"type": "UIText", "font": "NoSuchFace"})", "UIText.font"},
        {R"({"type": "UIText", "font": "/etc/passwd"})", "UIText.font"},
        {R"({"type": "UIButton", "argument": [1, 2]})", "UIButton.argument"},
        {R"({"type": "UIRect", "size": 3})", "UIRect.size"},
    };
    for (const Bad& b : bad) {
        std::string text =
            std::string(R"({"format": "silkline-scene/1", "objects": [{"name": "X", "components": [)") +
            b.component + "]}]}";
        // Emptied for each case, so that errors[0] belongs to this scene and not to an earlier
        // one.
        errors.clear();
        EXPECT_FALSE(BuildSceneFromText(*s.rt, text, "bad.json", "Bad", 0, errors)) << b.component;
        ASSERT_FALSE(errors.empty()) << b.component;
        EXPECT_NE(errors[0].find(b.says), std::string::npos) << errors[0];
    }
}

}  // namespace

namespace {

TEST(UIRouting, ACanvasWithAHigherSortingOrderIsOnTop) {
    Screen s;
    GameObject* low = s.Panel("Game", {0, 0}, {1280, 720});
    auto* lowProbe = low->AddComponent<TouchProbe>();
    GameObject* adCanvas = s.rt->CreateObject("AdCanvas");
    auto* canvas = adCanvas->AddComponent<Canvas>();
    GameObject* ad = s.Panel("Banner", {0, 0}, {1280, 100}, adCanvas);
    auto* adProbe = ad->AddComponent<TouchProbe>();
    // The order is read when a touch arrives, so changing it between the two taps is enough. The
    // point (640, 50) lies over both panels, and the game's canvas keeps its default order, which
    // falls between -1 and 1.
    canvas->sortingOrder = -1;  // below the game's canvas, despite coming later
    s.Tap(1, {640, 50});
    EXPECT_EQ(lowProbe->seen.size(), 3u);
    EXPECT_TRUE(adProbe->seen.empty());
    canvas->sortingOrder = 1;
    s.Tap(1, {640, 50});
    // Still three from the first tap: the second one went to the banner alone.
    EXPECT_EQ(lowProbe->seen.size(), 3u);
    EXPECT_EQ(adProbe->seen.size(), 3u);
}

TEST(UIRouting, AReleaseAfterThePressedAreaWasHiddenIsNoClick) {
    Routing r;
    r.s.Pointer(PointerPhase::Down, 1, {300, 300});
    // The pressed element still hears the release, so it can end its pressed state, but a click
    // also needs it to be shown under the finger at that moment. Back, now the topmost there, gets
    // nothing because it was never pressed.
    r.frontGroup->alpha = 0;  // the panel closed under the finger
    r.s.Pointer(PointerPhase::Up, 1, {300, 300});
    EXPECT_EQ(r.front->seen, (std::vector<std::string>{"down 1 (300,300)", "up 1 (300,300)"}));
    r.frontGroup->alpha = 1;
    r.s.Pointer(PointerPhase::Down, 2, {300, 300});
    r.front->Object().SetActive(false);  // switched off while pressed: hears nothing more
    r.s.Pointer(PointerPhase::Up, 2, {300, 300});
    // Two entries from the first finger plus one press from the second; an inactive object is sent
    // neither the release nor a click.
    EXPECT_EQ(r.front->seen.size(), 3u);  // only the second press
    EXPECT_TRUE(r.back->seen.empty());
}

}  // namespace
