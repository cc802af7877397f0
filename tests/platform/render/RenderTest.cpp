// World drawing: what renderers put in the frame, the camera's view, visibility and screenshots.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>

#include "platform/host/Window.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/PhysicsInstall.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/DebugOverlay.hpp"
#include "platform/render/Guides.hpp"
#include "platform/render/LineRenderer.hpp"
#include "platform/render/QuadRenderer.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/Visibility.hpp"
#include "platform/storage/Storage.hpp"
#include "support/UITestScene.hpp"

using namespace engine;
using uitest::Screen;

namespace {

// Counts its view notifications.
class ViewProbe final : public Component {
public:
    // Calls in the order they arrived, so a test can compare a whole history at once and notice a
    // repeat or a gap.
    std::vector<std::string> seen;

protected:
    void OnEnterView() override { seen.emplace_back("enter"); }
    void OnLeaveView() override { seen.emplace_back("leave"); }
};

// Loads a picture as a scene would refer to it, by path and asset together. A failed load marks
// the test as failed but still returns the empty reference, so the caller goes on.
AssetRef<Sprite> Picture(Runtime& rt, const std::string& path) {
    std::string error;
    AssetRef<Sprite> ref;
    ref.path = path;
    ref.asset = rt.assets().Load<Sprite>(path, error);
    EXPECT_TRUE(ref.asset) << error;
    return ref;
}

// A runtime with one camera at the centre of the world, plus short ways to add a sprite and
// collect a frame. The component pointers it hands out are borrowed: once a test destroys an
// object, they must not be used.
struct World {
    Screen s;
    Camera* camera = nullptr;
    World() {
        GameObject* cam = s.rt->CreateObject("Main Camera");
        cam->transform.SetPosition({0, 0, -10});
        camera = cam->AddComponent<Camera>();
        camera->orthographicSize = 5;  // the view is 17.78 x 10 units
    }
    SpriteRenderer* Sprite(const std::string& name, Vec3 at,
                           const std::string& path = "sprites/terrain/ground.svg") {
        GameObject* o = s.rt->CreateObject(name);
        o->transform.SetPosition(at);
        auto* r = o->AddComponent<SpriteRenderer>();
        r->sprite = Picture(*s.rt, path);
        return r;
    }
    // Builds the draw lists for a 1280 x 720 picture without presenting them, so tests can read
    // corners and colours directly. Each call starts from empty lists.
    FrameLists Frame() {
        FrameLists f;
        s.rt->GetSystem<RenderSystem>()->BuildFrame(ComputeLetterbox(1280, 720, {1280, 720}), f);
        return f;
    }
};

TEST(RenderSprites, PicturesKnowTheirSizeWithoutADisplay) {
    Screen s;
    struct Case {
        const char* path;
        Vec2 pixels;
    };
    const Case cases[] = {{"sprites/terrain/ground.svg", {64, 64}},
                          {"sprites/terrain/platform.svg", {64, 32}},
                          {"sprites/backgrounds/sky.svg", {1280, 720}}};
    for (const Case& c : cases) {
        AssetRef<Sprite> p = Picture(*s.rt, c.path);
        ASSERT_TRUE(p) << c.path;
        EXPECT_EQ(p.Get()->pixelSize, c.pixels) << c.path;
        // Sixty-four picture pixels make one world unit, so the 64 x 32 platform is 1 unit wide
        // and half a unit high.
        EXPECT_EQ(p.Get()->WorldSize(), c.pixels / 64.0f) << c.path;
    }
    std::string error;
    // A file that is no picture must be refused with a message naming the kinds that are accepted.
    EXPECT_FALSE(s.rt->assets().Load<Sprite>("sounds/jump.wav", error));
    EXPECT_NE(error.find("pictures are .svg or .png"), std::string::npos) << error;
}

TEST(RenderSprites, SvgSizesAreReadAsTheRasteriserReadsThem) {
    Screen s;
    const std::filesystem::path root = s.dir.Path() / "svg";
    std::filesystem::create_directories(root);
    struct Case {
        const char* name;
        const char* svg;
        Vec2 pixels;  // zero: refused
    };
    // An inch is 96 pixels and a point is 1/72 of an inch, so 72pt also gives 96. With only a
    // width, the height follows the viewBox: 128 at a shape of 64 to 32 gives 64.
    const Case cases[] = {
        {"commas in the viewBox",
         R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0,0,64,64"/>)",
         {64, 64}},
        {"inches", R"(<svg xmlns="http://www.w3.org/2000/svg" width="1in" height="0.5in"/>)", {96, 48}},
        {"points and pixels", R"(<svg width="72pt" height="30px"/>)", {96, 30}},
        {"width with the viewBox's shape", R"(<svg width="128" viewBox="0 0 64 32"/>)", {128, 64}},
        {"percentages fall back on the viewBox",
         R"(<svg width="100%" height="100%" viewBox="0 0 40 20"/>)",
         {40, 20}},
        {"a prolog, a commented-out size and a namespace prefix",
         "<?xml version=\"1.0\"?>\n<!-- was <svg width=\"1\" height=\"1\"> -->\n<svg:svg "
         "xmlns:svg=\"http://www.w3.org/2000/svg\" "
         "width=\"10\" height=\"12\"/>",
         {10, 12}},
        // A size on a shape inside is not the picture's.
        {"only the outer element counts",
         R"(<svg viewBox="0 0 50 50"><rect width="8" height="9"/></svg>)",
         {50, 50}},
        {"no size", R"(<svg xmlns="http://www.w3.org/2000/svg"></svg>)", {0, 0}},
        {"a viewBox of three numbers", R"(<svg viewBox="0 0 64"/>)", {0, 0}},
        {"a negative width", R"(<svg width="-4" height="4"/>)", {0, 0}},
        {"not XML", "<svg width=\"4\" height=\"4\"", {0, 0}},
        {"another document", R"(<html width="4" height="4"/>)", {0, 0}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has a file of its own, numbered as it goes, so none can be answered from the
        // one before.
        const std::filesystem::path file = root / ("p" + std::to_string(n++) + ".svg");
        // The stream is a temporary and closes at the end of the statement, so the text is on disk
        // before the load below.
        std::ofstream(file) << c.svg;
        std::string error;
        auto p = Sprite::Load(file, error);
        if (c.pixels.x == 0) {
            EXPECT_FALSE(p);
            // Searching backwards from position 0 can match only at the start, so this asks
            // whether the message begins with the file's name.
            EXPECT_EQ(error.rfind(file.string() + ": ", 0), 0u) << error;
        } else {
            ASSERT_TRUE(p) << error;
            EXPECT_NEAR(p->pixelSize.x, c.pixels.x, 1e-3f);
            EXPECT_NEAR(p->pixelSize.y, c.pixels.y, 1e-3f);
        }
    }
}

TEST(RenderSprites, SpritesFollowTheirTransformIncludingMirroring) {
    World w;
    SpriteRenderer* r = w.Sprite("Tile", {2, 1, 0});
    // Builds a new frame on each call and takes its only item. If the list is empty, a blank item
    // is returned, so the test fails on its values without reading past the end.
    auto quad = [&] {
        FrameLists f = w.Frame();
        EXPECT_EQ(f.world.items.size(), 1u);
        return f.world.items.empty() ? DrawItem{} : f.world.items[0];
    };
    DrawItem plain = quad();
    EXPECT_EQ(plain.corners[0], (Vec2{1.5f, 0.5f}));  // one unit square centred on (2, 1)
    EXPECT_EQ(plain.corners[2], (Vec2{2.5f, 1.5f}));
    EXPECT_EQ(plain.uvs[0], (Vec2{0, 0}));
    // 64 picture pixels per unit, 72 screen pixels per unit at this zoom.
    EXPECT_EQ(plain.rasterWidth, 72);

    struct Case {
        const char* what;
        Vec3 euler;
        Vec3 scale;
        bool flipX;
        // For a picture drawn as it is this is 0, its left side; for a mirrored one it is 1, its
        // right side.
        float leftU;  // the picture coordinate drawn at the quad's world-left edge
    };
    // Each row mirrors the picture by another route, and the last uses two at once, which must
    // cancel out.
    const Case cases[] = {
        {"as drawn", {0, 0, 0}, {1, 1, 1}, false, 0},
        {"turned about y", {0, 180, 0}, {1, 1, 1}, false, 1},
        {"negative x scale", {0, 0, 0}, {-1, 1, 1}, false, 1},
        {"flipX", {0, 0, 0}, {1, 1, 1}, true, 1},
        {"flipX and turned", {0, 180, 0}, {1, 1, 1}, true, 0},
    };
    for (const Case& c : cases) {
        r->GetTransform().SetLocalEulerAngles(c.euler);
        r->GetTransform().SetLocalScale(c.scale);
        r->flipX = c.flipX;
        DrawItem it = quad();
        // Find the corner at the world-left bottom.
        std::size_t left = 0;
        // Mirroring can swap which corner is stored first, so the corner is looked up by place.
        // When two have the same x within the tolerance, the lower one wins.
        for (std::size_t i = 1; i < 4; ++i) {
            if (it.corners[i].x < it.corners[left].x - 1e-4f ||
                (std::fabs(it.corners[i].x - it.corners[left].x) < 1e-4f &&
                 it.corners[i].y < it.corners[left].y)) {
                left = i;
            }
        }
        // The sprite is mirrored about its own centre, so the quad still starts at x = 1.5 and
        // only the picture inside it turns round.
        EXPECT_NEAR(it.corners[left].x, 1.5f, 1e-4f) << c.what;
        EXPECT_NEAR(it.uvs[left].x, c.leftU, 1e-4f) << c.what;
    }
}

TEST(RenderSprites, AStillPicturesBoxFollowsEveryLaterChange) {
    // The box of a picture that stands still is kept between asks; each kind of change must reach it.
    World w;
    GameObject* holder = w.s.rt->CreateObject("Holder");
    SpriteRenderer* r = w.Sprite("Tile", {2, 1, 0});
    r->Object().SetParent(holder);
    // Asks for the box anew on each use, after checking that there is one, so each line below
    // reads what the last change left.
    auto box = [&] {
        WorldBox b;
        EXPECT_TRUE(r->Bounds(b));
        return b;
    };
    EXPECT_EQ(box().min, (Vec2{1.5f, 0.5f}));
    EXPECT_EQ(box().max, (Vec2{2.5f, 1.5f}));
    // Only the parent moves, and the sprite's own position stays (2, 1). Its world centre becomes
    // (12, 1), so its left edge goes from 1.5 to 11.5.
    holder->transform.SetPosition({10, 0, 0});  // a move above it
    EXPECT_EQ(box().min, (Vec2{11.5f, 0.5f}));
    r->drawMode = SpriteDrawMode::Tiled;  // a new size, the place unchanged
    // A tiled sprite takes its extent from size and not from its picture: 3 wide about x = 12
    // starts at 10.5. Making it 2 high then puts the top at y = 2.
    r->size = {3, 1};
    EXPECT_EQ(box().min, (Vec2{10.5f, 0.5f}));
    r->size = {3, 2};
    EXPECT_EQ(box().max, (Vec2{13.5f, 2}));
    // The local position (2, 1) is kept and now counts from the world's origin, so the box of 3 x
    // 2 starts at 2 - 1.5 = 0.5 and 1 - 1 = 0.
    r->Object().SetParent(nullptr, false);  // hung elsewhere without keeping its place
    EXPECT_EQ(box().min, (Vec2{0.5f, 0}));
    r->sprite = {};
    WorldBox none;
    // Without a picture there is no extent, so the call answers false and a box kept from earlier
    // must not be given out.
    EXPECT_FALSE(r->Bounds(none));
}

TEST(RenderSprites, TiledAndSlicedSpritesFillTheirSize) {
    World w;
    SpriteRenderer* tiled = w.Sprite("Ground", {0, 0, 0});
    tiled->drawMode = SpriteDrawMode::Tiled;
    tiled->size = {3.5f, 1};
    FrameLists f = w.Frame();
    ASSERT_EQ(f.world.items.size(), 4u);  // three whole tiles and a half
    // The strip runs from -1.75 to 1.75. The fourth tile has only half a unit left, so it is cut,
    // not squeezed: it shows the picture up to u = 0.5 and ends at the strip's edge.
    EXPECT_NEAR(f.world.items[3].uvs[1].x, 0.5f, 1e-4f);
    EXPECT_NEAR(f.world.items[3].corners[1].x, 1.75f, 1e-4f);

    tiled->drawMode = SpriteDrawMode::Sliced;
    tiled->sprite = Picture(*w.s.rt, "sprites/ui/panel.svg");
    tiled->size = {4, 3};
    f = w.Frame();
    // Four corners, four sides and a middle. The corners keep their size while the other pieces
    // take up the rest of the 4 x 3 area.
    ASSERT_EQ(f.world.items.size(), 9u);
    // The corner keeps its 32 picture pixels: half a unit.
    EXPECT_NEAR(f.world.items[0].corners[1].x - f.world.items[0].corners[0].x, 0.5f, 1e-4f);
}

// The sprites are shifted by a tenth of a unit each, so the left edge of an item tells whose it
// is: -0.5 for A, -0.4 for B and -0.3 for C.
TEST(RenderSprites, DrawingOrderFollowsSortingOrderThenCreation) {
    World w;
    SpriteRenderer* a = w.Sprite("A", {0, 0, 0});
    SpriteRenderer* b = w.Sprite("B", {0.1f, 0, 0});
    SpriteRenderer* c = w.Sprite("C", {0.2f, 0, 0});
    // The first sprite made gets the highest order and the last the lowest, so the drawing order
    // is the reverse of creation and B keeps its default in between.
    a->sortingOrder = 5;
    c->sortingOrder = -1;
    FrameLists f = w.Frame();
    ASSERT_EQ(f.world.items.size(), 3u);
    EXPECT_NEAR(f.world.items[0].corners[0].x, -0.3f, 1e-4f);  // C
    EXPECT_NEAR(f.world.items[1].corners[0].x, -0.4f, 1e-4f);  // B
    EXPECT_NEAR(f.world.items[2].corners[0].x, -0.5f, 1e-4f);  // A
    b->enabled = false;
    // A disabled renderer adds nothing to the frame; it is not drawn as an empty item.
    EXPECT_EQ(w.Frame().world.items.size(), 2u);
}

TEST(RenderLinesAndQuads, LinesAndScrollingQuadsCoverWhatTheySay) {
    World w;
    GameObject* o = w.s.rt->CreateObject("Silk");
    o->transform.SetPosition({1, 1, 0});
    auto* line = o->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(0, {0, 0, 0});
    line->SetPosition(1, {3, 0, 0});
    line->width = 0.2f;
    WorldBox box;
    ASSERT_TRUE(line->Bounds(box));
    // Points are local, so the line runs from x = 1 to 4, and half the width of 0.2 is added at
    // each end: 0.9 to 4.1.
    EXPECT_NEAR(box.min.x, 0.9f, 1e-5f);
    EXPECT_NEAR(box.max.x, 4.1f, 1e-5f);
    line->useWorldSpace = true;
    // The points are now taken as world positions, so the object's place at (1, 1) is no longer
    // added and the second point is (3, 0), not (4, 1).
    EXPECT_EQ(line->WorldPoint(1), (Vec2{3, 0}));
    line->SetPosition(7, {9, 9, 9});  // out of range: ignored
    EXPECT_EQ(line->PositionCount(), 2);

    GameObject* bg = w.s.rt->CreateObject("Mountains");
    auto* quad = bg->AddComponent<QuadRenderer>();
    quad->texture = Picture(*w.s.rt, "sprites/backgrounds/hills.svg");
    quad->size = {4, 2};
    // Below the line's default order, so the quad comes first in the frame although it was made
    // later.
    quad->sortingOrder = -10;
    quad->textureOffset = {0.25f, 0};
    FrameLists f = w.Frame();
    // A scrolled picture wraps inside the quad. The first piece shows u from 0.25 to 1 over three
    // units, from -2 to 1, and the second shows u from 0 to 0.25 over the last unit.
    ASSERT_EQ(f.world.items.size(), 3u);  // two pieces of the scrolled picture, then the line
    EXPECT_NEAR(f.world.items[0].uvs[0].x, 0.25f, 1e-5f);
    EXPECT_NEAR(f.world.items[0].corners[1].x, 1.0f, 1e-5f);  // three quarters of 4 units from -2
    EXPECT_NEAR(f.world.items[1].uvs[1].x, 0.25f, 1e-5f);

    // An outlined line: the darker rim is drawn first, wider by the rim on each side and past
    // both ends, and the bounds grow with it so the rim is not culled at the screen's edge.
    line->useWorldSpace = false;
    line->color = Color{1, 1, 1, 1};
    line->outlineWidth = 0.05f;
    line->outlineColor = Color{0.1f, 0.1f, 0.2f, 1};
    ASSERT_TRUE(line->Bounds(box));
    // The end at x = 4 gains half the width, 0.1, and the rim, 0.05.
    EXPECT_NEAR(box.max.x, 4.15f, 1e-5f);
    f = w.Frame();
    ASSERT_EQ(f.world.items.size(), 4u);
    // The first two items are the quad's pieces, so the rim and the strip are the third and
    // fourth. Both references point into this frame's list and last until it is rebuilt.
    const DrawItem& rim = f.world.items[2];
    const DrawItem& strip = f.world.items[3];
    EXPECT_EQ(rim.color, line->outlineColor);
    EXPECT_EQ(strip.color, line->color);
    // Along the line the rim goes past each end by its own width, from 1 - 0.05 to 4 + 0.05;
    // across it, half the strip's width is added too, giving 0.15 below the middle.
    EXPECT_NEAR(rim.corners[0].x, 0.95f, 1e-5f);
    EXPECT_NEAR(rim.corners[1].x, 4.05f, 1e-5f);
    EXPECT_NEAR(rim.corners[0].y, 1 - 0.15f, 1e-5f);
    EXPECT_NEAR(strip.corners[0].y, 1 - 0.1f, 1e-5f);
}

TEST(RenderCamera, TheMainCameraIsTheFirstActiveOneAndMapsTheCanvas) {
    World w;
    w.camera->GetTransform().SetPosition({10, 2, -10});
    EXPECT_EQ(Camera::Main(), w.camera);
    // The camera's own position maps to the middle of the 1280 x 720 canvas. The view is 10 units
    // high, so a unit is 72 canvas pixels and 5 units up is 360 more, with y counted upwards.
    EXPECT_EQ(w.camera->WorldToCanvas({10, 2}), (Vec2{640, 360}));
    EXPECT_EQ(w.camera->WorldToCanvas({10, 7}), (Vec2{640, 720}));  // the top edge
    Vec2 back = w.camera->CanvasToWorld({1280, 0});
    // The canvas's lower right corner is half the view away: 5 units down, and 5 x 16 / 9, about
    // 8.89, to the right.
    EXPECT_NEAR(back.x, 10 + 5 * 16.0f / 9.0f, 1e-4f);
    EXPECT_NEAR(back.y, -3, 1e-4f);
    GameObject* other = w.s.rt->CreateObject("Other Camera");
    auto* second = other->AddComponent<Camera>();
    // Switching off the object, not the camera component, is enough to hand the role to the next
    // camera.
    w.camera->Object().SetActive(false);
    EXPECT_EQ(Camera::Main(), second);
    other->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);  // none is on
    w.camera->Object().SetActive(true);
    EXPECT_EQ(Camera::Main(), w.camera);
    other->SetActive(true);
    EXPECT_EQ(Camera::Main(), w.camera);  // the first in scene order, not the last switched on
    // From here the camera pointer in World is dead, so only the second camera is used.
    w.s.rt->DestroyImmediate(&w.camera->Object());
    EXPECT_EQ(Camera::Main(), second);
}

TEST(RenderVisibility, ObjectsHearWhenTheyComeIntoAndLeaveTheView) {
    World w;
    SpriteRenderer* r = w.Sprite("Enemy", {20, 0, 0});
    // The probe sits on the sprite's own object, because view changes are told to the object whose
    // renderer is seen.
    auto* probe = r->Object().AddComponent<ViewProbe>();
    w.s.rt->Step();
    EXPECT_TRUE(probe->seen.empty());             // out of view from the start: nothing to say
    r->GetTransform().SetPosition({8.9f, 0, 0});  // its left edge pokes in at 8.4 < 8.89
    w.s.rt->Step();
    // The second step changes nothing, so it must add no second entry: only a change is told, not
    // the state at each step.
    w.s.rt->Step();
    EXPECT_EQ(probe->seen, std::vector<std::string>{"enter"});
    // The view's right edge moves to -5 + 8.89 = 3.89, short of the sprite's left edge at 8.4, so
    // moving the camera alone makes the object leave.
    w.camera->GetTransform().SetPosition({-5, 0, -10});
    w.s.rt->Step();
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"enter", "leave"}));
    w.camera->GetTransform().SetPosition({0, 0, -10});
    w.s.rt->Step();
    r->enabled = false;  // hiding the renderer takes it out of view
    w.s.rt->Step();
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"enter", "leave", "enter", "leave"}));
    r->enabled = true;
    w.s.rt->Step();
    r->Object().SetActive(false);  // switched off in view: it hears nothing now...
    w.s.rt->Step();
    r->Object().SetActive(true);  // ...and comes into view again when switched back on
    w.s.rt->Step();
    // The last two entries are both "enter": being switched off in view adds no "leave", yet the
    // object counts as out of view, so coming back is told again.
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"enter", "leave", "enter", "leave", "enter", "enter"}));
}

// Notes its object's view changes in a log shared by several objects.
class ViewLog final : public Component {
public:
    // Borrowed from the test, which must set it before the first step, since both callbacks write
    // through it without a check.
    std::vector<std::string>* log = nullptr;

protected:
    void OnEnterView() override { log->push_back(Object().name + " enter"); }
    void OnLeaveView() override { log->push_back(Object().name + " leave"); }
};

TEST(RenderVisibility, ObjectsHearInCreationOrderOnceEachWhateverWasSwitchedBetween) {
    World w;
    std::vector<std::string> log;
    SpriteRenderer* a = w.Sprite("A", {0, 0, 0});
    // A second renderer on the same object. View changes belong to objects, so one of the two
    // being visible is enough, and both together must be told once.
    a->Object().AddComponent<SpriteRenderer>()->sprite = Picture(*w.s.rt, "sprites/terrain/ground.svg");
    SpriteRenderer* b = w.Sprite("B", {1, 0, 0});
    for (SpriteRenderer* r : {a, b}) r->Object().AddComponent<ViewLog>()->log = &log;
    auto* visibility = w.s.rt->GetSystem<VisibilitySystem>();
    a->enabled = false;  // A's second renderer still shows it
    a->Object().GetComponents<SpriteRenderer>()[1]->enabled = false;
    w.s.rt->Step();
    // Both of A's renderers are off by now, so only B is seen coming in.
    EXPECT_EQ(log, std::vector<std::string>{"B enter"});
    EXPECT_FALSE(visibility->IsInView(a->Object()));
    // Switched on again after B: A still comes before B, and once for its two renderers.
    a->Object().GetComponents<SpriteRenderer>()[1]->enabled = true;
    a->enabled = true;
    // Moves the view far to the left, so A's renderers are switched on while out of view and only
    // B has something to report. When the camera returns, both enter together and their order can
    // be checked.
    w.camera->GetTransform().SetPosition({-40, 0, -10});
    w.s.rt->Step();
    w.camera->GetTransform().SetPosition({0, 0, -10});
    w.s.rt->Step();
    EXPECT_EQ(log, (std::vector<std::string>{"B enter", "B leave", "A enter", "B enter"}));
    EXPECT_TRUE(visibility->IsInView(a->Object()));
    EXPECT_TRUE(visibility->IsInView(b->Object()));
}

// A saved picture, read back for its pixels.
class Png final {
public:
    explicit Png(const std::filesystem::path& file) {
        // If the file cannot be read the surface stays null, which Loaded reports; tests must ask
        // that before reading a pixel.
        if (SDL_Surface* loaded = IMG_Load(file.string().c_str())) {
            // Converted to a known layout of 32 bits a pixel, whatever the file holds, so that At
            // can read whole numbers. The loaded surface is a separate one and is freed here.
            surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(loaded);
        }
    }
    // SDL ignores a null surface, so a picture that failed to load needs no check.
    ~Png() { SDL_FreeSurface(surface_); }
    // The object owns its surface, and a copy would free it a second time.
    Png(const Png&) = delete;
    Png& operator=(const Png&) = delete;
    [[nodiscard]] bool Loaded() const { return surface_ != nullptr; }
    [[nodiscard]] int Width() const { return surface_ != nullptr ? surface_->w : 0; }
    // 0xRRGGBB
    [[nodiscard]] std::uint32_t At(int x, int y) const {
        // The pitch is a row's length in bytes and may include padding, so it is divided by 4 to
        // step in pixels and the width is not used. The mask drops the alpha byte. The point must
        // lie inside the picture.
        return static_cast<const std::uint32_t*>(surface_->pixels)[y * (surface_->pitch / 4) + x] & 0xffffffu;
    }

private:
    SDL_Surface* surface_ = nullptr;
};

TEST(Screenshot, AnOffscreenPictureShowsTheSceneAndTheScreens) {
    Screen s(PresentationMode::Offscreen);
    GameObject* cam = s.rt->CreateObject("Main Camera");
    auto* camera = cam->AddComponent<Camera>();
    camera->backgroundColor = {0, 0, 1, 1};  // blue sky
    GameObject* block = s.rt->CreateObject("Block");
    auto* quad = block->AddComponent<QuadRenderer>();
    quad->size = {2, 2};  // a red square of 144 screen pixels in the middle
    quad->color = {1, 0, 0, 1};
    GameObject* tile = s.rt->CreateObject("Tile");
    tile->transform.SetPosition({-6, 0, 0});
    tile->transform.SetLocalScale({2, 2, 1});
    auto* sprite = tile->AddComponent<SpriteRenderer>();
    sprite->sprite = Picture(*s.rt, "sprites/ui/white.svg");
    sprite->color = {0, 1, 0, 1};                          // tinted green
    GameObject* bar = s.Panel("Bar", {0, 0}, {1280, 40});  // a white strip along the bottom
    bar->GetComponent<UIImage>()->color = {1, 1, 1, 1};
    GameObject* label = s.rt->CreateObject("Label", s.canvas);
    auto* r = label->AddComponent<UIRect>();
    // Anchor and pivot are both at the top middle, so the label hangs from the canvas's top edge:
    // 100 pixels down and 300 to either side.
    r->anchorMin = r->anchorMax = {0.5f, 1};
    r->pivot = {0.5f, 1};
    r->size = {600, 100};
    label->AddComponent<UIText>()->text = "Silkline";
    s.rt->Step();

    std::filesystem::path file = s.dir.Path() / "shot.png";
    std::string error;
    ASSERT_TRUE(RenderScreenshot(*s.rt, file, error)) << error;
    Png png(file);
    ASSERT_TRUE(png.Loaded());
    ASSERT_EQ(png.Width(), 1280);
    // Picture rows count downwards from the top while the canvas counts upwards, which is why the
    // bar along the bottom is looked for at row 715 below.
    EXPECT_EQ(png.At(640, 360), 0xff0000u);           // the red square
    EXPECT_EQ(png.At(100, 100), 0x0000ffu);           // sky
    EXPECT_EQ(png.At(640, 715), 0xffffffu);           // the UI strip, over the world, at the bottom
    // Six units left of the middle at 72 pixels a unit is column 208, the centre of the tile.
    EXPECT_EQ(png.At(640 - 6 * 72, 360), 0x00ff00u);  // the tinted picture
    // Some text was drawn in the label's box at the top.
    int inked = 0;
    for (int x = 440; x < 840; x += 2) {
        // Behind the label lies plain blue sky, so a sample of another colour must come from the
        // text. Every second pixel is read each way, 6,000 in all, and only a few need ink,
        // whatever the font's exact shapes.
        for (int y = 20; y < 80; y += 2) inked += png.At(x, y) != 0x0000ffu ? 1 : 0;
    }
    EXPECT_GT(inked, 20);

    // A folder that cannot be made (a file stands where it would go), and paths that are not
    // regular files: refused, said so, and left as they were.
    const auto blocker = s.dir.Path() / "taken";
    std::ofstream(blocker) << "a file";
    // The folder in this path is the ordinary file written above, so it can be neither made nor
    // entered.
    EXPECT_FALSE(RenderScreenshot(*s.rt, blocker / "shot.png", error));
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    // Emptied before each attempt, so the message of an earlier refusal cannot satisfy the next
    // check.
    error.clear();
    EXPECT_FALSE(RenderScreenshot(*s.rt, "/dev/null", error));
    EXPECT_NE(error.find("/dev/null is a device"), std::string::npos) << error;
    const auto link = s.dir.Path() / "link.png";
    std::filesystem::create_symlink(blocker, link);
    error.clear();
    EXPECT_FALSE(RenderScreenshot(*s.rt, link, error));
    EXPECT_NE(error.find("is a symbolic link"), std::string::npos) << error;
    // The link is still a link and its target still holds its text, so the picture was written
    // neither over the link nor through it.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(Storage::ReadFile(blocker), "a file");
}

}  // namespace

namespace {

class GuideProbe final : public Component {
protected:
    // Draws during the callback, the one place where guides are kept: the same kind of call made
    // from the test body below is dropped.
    void OnDrawGuides() override { guides::Circle({1, 1}, 0.5f, {1, 0, 1, 1}); }
};

TEST(RenderOverlay, TheOverlayCollectsGuidesOnlyWhenSwitchedOn) {
    World w;
    // The probe is there before the first frame, so the empty lists show that the switch keeps its
    // circle out, not a missing drawer.
    w.s.rt->CreateObject("Probe")->AddComponent<GuideProbe>();
    guides::Line({0, 0}, {1, 1});  // outside the overlay's pass: dropped
    FrameLists off = w.Frame();
    EXPECT_TRUE(off.overlayWorld.items.empty());
    EXPECT_TRUE(off.overlayUi.items.empty());
    w.s.rt->GetSystem<DebugOverlay>()->Toggle();
    FrameLists on = w.Frame();
    ASSERT_EQ(on.overlayWorld.items.size(), 32u);  // the circle's segments
    for (const DrawItem& it : on.overlayWorld.items) {
        // Strokes have some thickness, so a segment's corner lies slightly off the circle; the
        // margin of 0.05 allows for that.
        EXPECT_NEAR(Vec2::Distance(it.corners[0], {1, 1}), 0.5f, 0.05f);
        EXPECT_EQ(it.color, (Color{1, 0, 1, 1}));
    }
    bool saysFrameTime = false;
    // Looks for the unit anywhere in the overlay's text and leaves the number alone, since a
    // measured time differs from run to run.
    for (const DrawItem& it : on.overlayUi.items) saysFrameTime |= it.text.find(" ms") != std::string::npos;
    EXPECT_TRUE(saysFrameTime);
}

TEST(RenderSprites, PngPicturesLoadAndBrokenFilesAreRefusedWithTheirName) {
    Screen s;
    std::filesystem::path root = s.dir.Path() / "assets";
    std::filesystem::create_directories(root / "sprites");
    // Made here with sides that differ, so a width and height read the wrong way round would show.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 48, 20, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_EQ(IMG_SavePNG(surface, (root / "sprites" / "strip.png").string().c_str()), 0);
    SDL_FreeSurface(surface);
    {
        // The temporary streams close at the end of their statements, so both files are complete
        // before they are loaded.
        std::ofstream(root / "sprites" / "broken.png") << "not a picture";
        std::ofstream(root / "sprites" / "nosize.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\"></svg>";
    }
    std::string error;
    auto png = Sprite::Load(root / "sprites" / "strip.png", error);
    ASSERT_TRUE(png) << error;
    EXPECT_EQ(png->pixelSize, (Vec2{48, 20}));
    EXPECT_FALSE(png->isSvg);
    for (const char* bad : {"broken.png", "nosize.svg"}) {
        error.clear();
        EXPECT_FALSE(Sprite::Load(root / "sprites" / bad, error)) << bad;
        // The message has to name the file that failed; the text was cleared first, so the name
        // cannot be left over from the previous one.
        EXPECT_NE(error.find(bad), std::string::npos) << error;
    }
}

}  // namespace

namespace {

TEST(RenderOverlay, ColliderOutlinesAreDrawnWhereTheCollidersAre) {
    World w;
    // Physics is installed before the collider is added and before the step, as the overlay takes
    // its outlines from the physics world.
    InstallPhysics(*w.s.rt);
    GameObject* floor = w.s.rt->CreateObject("Floor");
    floor->transform.SetPosition({3, -2, 0});
    // A unit box stretched to four units about x = 3 spans 1 to 5, and about y = -2 it spans -2.5
    // to -1.5.
    floor->transform.SetLocalScale({4, 1, 1});
    floor->AddComponent<BoxCollider>();
    w.s.rt->Step();
    w.s.rt->GetSystem<DebugOverlay>()->enabled = true;
    FrameLists f = w.Frame();
    ASSERT_EQ(f.overlayWorld.items.size(), 4u);  // the box's four sides
    // Starts from a corner that was drawn, not from zero: a box begun at (0, 0) would keep 0 as
    // its left side and top, though the outline lies right of and below it.
    WorldBox around{f.overlayWorld.items[0].corners[0], f.overlayWorld.items[0].corners[0]};
    for (const DrawItem& it : f.overlayWorld.items) {
        for (Vec2 p : it.corners) {
            around.min = {std::min(around.min.x, p.x), std::min(around.min.y, p.y)};
            around.max = {std::max(around.max.x, p.x), std::max(around.max.y, p.y)};
        }
    }
    // The strokes are two screen pixels wide: 2/72 of a unit at this zoom.
    EXPECT_NEAR(around.min.x, 1 - 1.0f / 72, 1e-3f);
    EXPECT_NEAR(around.max.x, 5 + 1.0f / 72, 1e-3f);
    EXPECT_NEAR(around.min.y, -2.5f - 1.0f / 72, 1e-3f);
    EXPECT_NEAR(around.max.y, -1.5f + 1.0f / 72, 1e-3f);
}

}  // namespace
