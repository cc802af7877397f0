// Menus without a finger: the arrows, the d-pad and the stick move the focus among the buttons a
// finger could press, Enter or A presses the focused one, and a touch hides the ring again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/DrawList.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "platform/ui/Input.hpp"
#include "support/UITestScene.hpp"

using namespace engine;

namespace {

class MenuProbe final : public Component {
public:
    std::vector<int> pressed;
    void Choose(int n) { pressed.push_back(n); }
};

}  // namespace

SILKLINE_COMPONENT(MenuProbe) {
    SILKLINE_METHOD(Choose);
}

namespace {

// A column of three buttons with a fourth beside the last, and a dialog that can cover them.
struct Menu {
    uitest::Screen s;
    MenuProbe* probe = nullptr;
    GameObject* play = nullptr;
    GameObject* options = nullptr;
    GameObject* quit = nullptr;
    GameObject* link = nullptr;
    GameObject* dialog = nullptr;
    GameObject* ok = nullptr;
    Menu() {
        probe = s.rt->CreateObject("Probe")->AddComponent<MenuProbe>();
        play = Button("Play", {540, 500}, 1);
        options = Button("Options", {540, 380}, 2);
        quit = Button("Quit", {540, 260}, 3);
        link = Button("Link", {900, 260}, 4);
        dialog = s.Panel("Dialog", {0, 0}, {1280, 720});
        ok = Button("Ok", {540, 100}, 5, dialog);
        dialog->SetActive(false);
    }
    GameObject* Button(const std::string& name, Vec2 at, int n, GameObject* parent = nullptr) {
        GameObject* o = s.Panel(name, at, {200, 80}, parent);
        auto* b = o->AddComponent<UIButton>();
        b->target = probe;
        b->method = "Choose";
        b->argument.value = n;
        return o;
    }
    void Key(const char* name) { Device(DeviceKind::Key, name); }
    void Pad(const char* name) { Device(DeviceKind::Pad, name); }
    void Device(DeviceKind kind, const char* name) {
        DeviceEvent e;
        e.kind = kind;
        e.name = name;
        e.down = true;
        InjectDevice(*s.rt, e);
        e.down = false;
        InjectDevice(*s.rt, e);
        s.rt->Step();
    }
    void Stick(float x) {
        DeviceEvent e;
        e.kind = DeviceKind::Axis;
        e.name = "leftx";
        e.value = x;
        InjectDevice(*s.rt, e);
        s.rt->Step();
    }
    InputSystem& Input() { return *s.rt->GetSystem<InputSystem>(); }
    GameObject* Focused() { return Input().Navigator().Focused(); }
};

TEST(Focus, ArrowsMoveAlongTheLayoutAndEnterOrAPressesWhatIsFocused) {
    Menu m;
    EXPECT_EQ(m.Focused(), nullptr);
    // The first key only shows the focus, at the top left; nothing is pressed unseen.
    m.Key("Return");
    EXPECT_EQ(m.Focused(), m.play);
    EXPECT_TRUE(m.probe->pressed.empty());
    struct Step {
        const char* key;
        GameObject* Menu::*then;
    };
    const Step steps[] = {
        {"Down", &Menu::options}, {"Down", &Menu::quit},  {"Down", &Menu::quit},  // nothing below
        {"Right", &Menu::link},   {"Up", &Menu::options}, {"Left", &Menu::options},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.key);
        m.Key(s.key);
        EXPECT_EQ(m.Focused(), m.*s.then);
    }
    m.Key("Return");
    m.Pad("dpdown");
    m.Pad("a");
    m.Key("Keypad Enter");
    EXPECT_EQ(m.probe->pressed, (std::vector<int>{2, 3, 3}));
    // The press that chose is used up: nothing read after the menu sees it as a fresh press.
    DeviceEvent enter;
    enter.kind = DeviceKind::Key;
    enter.name = "Return";
    enter.down = true;
    InjectDevice(*m.s.rt, enter);
    m.s.rt->Step();
    EXPECT_FALSE(m.Input().Devices().KeyPressed("Return"));
    EXPECT_TRUE(m.Input().Devices().KeyHeld("Return"));
}

TEST(Focus, TheStickMovesOncePerPushAndATouchHidesTheRing) {
    Menu m;
    m.Key("Down");
    ASSERT_EQ(m.Focused(), m.play);
    m.Key("Down");
    m.Key("Down");
    ASSERT_EQ(m.Focused(), m.quit);
    m.Stick(1.0f);
    EXPECT_EQ(m.Focused(), m.link);
    m.Stick(-1.0f);  // straight through to the other side: a new push
    EXPECT_EQ(m.Focused(), m.quit);
    m.Stick(-0.9f);  // still pushed: no second move
    EXPECT_EQ(m.Focused(), m.quit);
    m.Stick(0.0f);

    // A finger elsewhere hides the ring; the next key shows it where it was, and touch works as
    // it always did.
    m.s.Tap(0, {640, 540});
    EXPECT_EQ(m.Focused(), nullptr);
    EXPECT_EQ(m.probe->pressed, (std::vector<int>{1}));
    m.Key("Up");
    EXPECT_EQ(m.Focused(), m.quit);
}

TEST(Focus, APanelOverTheMenuKeepsTheFocusAmongItsOwnButtons) {
    Menu m;
    m.Key("Down");
    m.Key("Down");
    ASSERT_EQ(m.Focused(), m.options);
    m.dialog->SetActive(true);
    m.s.rt->Step();
    // The covered button cannot keep the focus; the next key finds the dialog's own.
    EXPECT_EQ(m.Focused(), nullptr);
    m.Key("Up");
    EXPECT_EQ(m.Focused(), m.ok);
    for (const char* key : {"Up", "Left", "Right", "Down"}) {
        m.Key(key);
        EXPECT_EQ(m.Focused(), m.ok) << key;
    }
    EXPECT_EQ(FocusNavigator::Focusable(*m.s.rt), (std::vector<GameObject*>{m.ok}));
    m.dialog->SetActive(false);
    m.s.rt->Step();
    m.Key("Down");
    EXPECT_EQ(m.Focused(), m.options);  // back where it was before the dialog
}

TEST(Focus, KeysTakenByPlayMoveNothingAndHideTheRing) {
    Menu m;
    m.Key("Down");
    ASSERT_NE(m.Focused(), nullptr);
    for (int i = 0; i < 3; ++i) {
        m.Input().TakeKeys();
        m.Key(i == 0 ? "Down" : "Return");
        EXPECT_EQ(m.Focused(), nullptr);
    }
    EXPECT_TRUE(m.probe->pressed.empty());
}

TEST(Focus, TheRingIsDrawnAroundTheFocusedButton) {
    Menu m;
    auto ringAround = [&](GameObject* button) {
        DrawList list;
        BuildUIDrawList(*m.s.rt, list);
        const CanvasRect r = RectOf(*button);
        bool left = false;
        bool right = false;
        for (const DrawItem& it : list.items) {
            if (it.kind != DrawItem::Kind::Quad) continue;
            const float minX = std::min({it.corners[0].x, it.corners[1].x, it.corners[2].x, it.corners[3].x});
            const float maxX = std::max({it.corners[0].x, it.corners[1].x, it.corners[2].x, it.corners[3].x});
            const float minY = std::min({it.corners[0].y, it.corners[1].y, it.corners[2].y, it.corners[3].y});
            const float maxY = std::max({it.corners[0].y, it.corners[1].y, it.corners[2].y, it.corners[3].y});
            if (maxY < r.min.y || minY > r.Max().y) continue;
            left |= maxX <= r.min.x && maxX > r.min.x - 20;
            right |= minX >= r.Max().x && minX < r.Max().x + 20;
        }
        return left && right;
    };
    EXPECT_FALSE(ringAround(m.play));
    m.Key("Down");
    EXPECT_TRUE(ringAround(m.play));
    m.Key("Down");
    EXPECT_TRUE(ringAround(m.options));
    EXPECT_FALSE(ringAround(m.play));
}

}  // namespace
