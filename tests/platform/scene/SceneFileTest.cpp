// Scene and template files: building, templates with overrides, references, and every error.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/object/SceneManager.hpp"
#include "platform/scene/SceneFile.hpp"
#include "platform/scene/TypeBuilder.hpp"
#include "platform/script/Report.hpp"
#include "support/SceneFixtures.hpp"  // IWYU pragma: keep

using namespace engine;
using namespace scenefixtures;

namespace scenefixtures {

// The walker template holds no component of this type, so an entry for it in a scene has nothing
// to merge into and must be added.
class FixtureMarker final : public Component {
public:
    int count = 0;
};

// Files name the members by these words, and the error for an unknown one lists them in this
// order.
SILKLINE_ENUM(FixtureMode, Save, Dynamic, Off)

SILKLINE_COMPONENT(FixtureWalker) {
    SILKLINE_FIELD(speedMove);
    SILKLINE_FIELD(Hp);
    // Reports write this field too, so the round trip further down has to leave it out when it
    // builds a scene entry from a report.
    SILKLINE_RUNTIME(hpCurrent);
    SILKLINE_FIELD(isBoss);
    SILKLINE_FIELD(title);
    SILKLINE_FIELD(size);
    SILKLINE_FIELD(offset);
    SILKLINE_FIELD(color);
    SILKLINE_FIELD(mode);
    // The reference fields take different texts: this one a path to an object, partner a path with
    // a component type after the colon, and objBullet either a template file or an object of the
    // scene.
    SILKLINE_FIELD(tfLimitLeft);
    SILKLINE_FIELD(partner);
    SILKLINE_FIELD(objBullet);
    SILKLINE_FIELD(sprite);
    SILKLINE_FIELD(listPoints);
    SILKLINE_FIELD(listSpeeds);
    // A registered method can be named as a button's operation; the suggestion for the misspelt
    // "LossHpp" comes from this name.
    SILKLINE_METHOD(LossHp);
    SILKLINE_METHOD(Reset);
}
SILKLINE_COMPONENT(FixtureShield) {
    SILKLINE_FIELD(timeEffect);
    SILKLINE_FIELD(owner);
    SILKLINE_FIELD(tfTip);
}
SILKLINE_COMPONENT(FixtureMarker) {
    SILKLINE_FIELD(count);
}

}  // namespace scenefixtures

namespace {

// The references are relative on purpose: ":FixtureWalker" means the object itself,
// "..:FixtureWalker" its parent and "Tip" a child. Each copy therefore has to resolve them within
// itself. The root carries two shields, which lets a scene test "index" and the error for merging
// twice into the first.
const char* kWalkerTemplate = R"({"format": "silkline-scene/1", "objects": [
  {"name": "Walker", "layer": "Enemy", "tag": "Character", "position": [1, 2],
   "components": [
     {"type": "FixtureWalker", "speedMove": 2, "Hp": 20, "title": "walker", "mode": "Dynamic",
      "color": "#ff000080", "listSpeeds": [1, 2.5]},
     {"type": "FixtureShield", "timeEffect": 4, "owner": ":FixtureWalker"},
     {"type": "FixtureShield", "timeEffect": 5}],
   "children": [
     {"name": "Shield", "components": [{"type": "FixtureShield", "owner": "..:FixtureWalker", "tfTip": "Tip"}],
      "children": [{"name": "Tip", "position": [0.5, 0]}]},
     {"name": "Eye"}]}]})";

// SetUp runs before each test, so any test here can name templates/walker.json without writing it
// first.
struct SceneFiles : SceneTest {
    void SetUp() override {
        SceneTest::SetUp();
        Write("templates/walker.json", kWalkerTemplate);
    }
};

TEST_F(SceneFiles, ATemplateWithOverridesLoadsAsWritten) {
    // Object A exercises the merge rules together: changed fields, a component chosen by index, a
    // new component, a child matched by name and a new child. B changes nothing but its active
    // flag, which makes it the control for the template's own values.
    Start(R"({"name": "Level", "children": [
      {"name": "Limits", "children": [{"name": "Left", "position": [-5, 0]}]},
      {"name": "A", "template": "templates/walker.json", "position": [12, 1.5], "rotation": [0, 180, 0],
       "components": [
         {"type": "FixtureWalker", "speedMove": 3, "tfLimitLeft": "../Limits/Left", "partner": "/Level/B:FixtureWalker"},
         {"type": "FixtureShield", "index": 2, "timeEffect": 9},
         {"type": "FixtureMarker", "count": 4}],
       "children": [
         {"name": "Shield", "components": [{"type": "FixtureShield", "timeEffect": 7}]},
         {"name": "Hat", "scale": [2, 2]}]},
      {"name": "B", "template": "templates/walker.json", "active": false}]})");

    GameObject* a = rt->FindObject("/Level/A");
    ASSERT_NE(a, nullptr);
    // Layer and tag appear only in the template. The layer is held as an index into the project's
    // layers, the tag as its text.
    EXPECT_EQ(a->layer, rt->project.LayerIndex("Enemy"));
    EXPECT_EQ(a->tag, "Character");
    // The position is replaced as a whole: the template's [1, 2] gives way to [12, 1.5], and a
    // missing third number becomes z = 0.
    EXPECT_EQ(a->transform.LocalPosition(), (Vec3{12, 1.5f, 0}));
    EXPECT_NEAR(a->transform.LocalEulerAngles().y, 180, 1e-4);

    auto* walker = a->GetComponent<FixtureWalker>();
    ASSERT_NE(walker, nullptr);
    EXPECT_FLOAT_EQ(walker->speedMove, 3);  // the override
    EXPECT_EQ(walker->Hp, 20);              // the template's
    EXPECT_EQ(walker->title, "walker");
    EXPECT_EQ(walker->mode, FixtureMode::Dynamic);
    EXPECT_FLOAT_EQ(walker->color.r, 1);
    // The last two digits are the alpha: 0x80 is 128, so 128 / 255, about 0.502.
    EXPECT_NEAR(walker->color.a, 128.0 / 255, 1e-6);
    EXPECT_EQ(walker->listSpeeds, (std::vector<float>{1, 2.5f}));
    // "../Limits/Left" starts at A, goes up to Level and down again, so the override reaches an
    // object outside the template's copy.
    EXPECT_EQ(walker->tfLimitLeft.Get(), rt->FindObject("/Level/Limits/Left"));
    // B stands after A in the file, so references can only be resolved once all objects exist.
    EXPECT_EQ(walker->partner.Get(), Get<FixtureWalker>("/Level/B"));
    EXPECT_EQ(walker->created, 1);
    // No file sets hpCurrent; it equals Hp once the component has been created.
    EXPECT_EQ(walker->hpCurrent, 20);

    // "index" counts from one among components of the same type, so 2 is shields[1]. The walker
    // entry before them does not count, and shields[0] keeps the template's 4.
    auto shields = a->GetComponents<FixtureShield>();
    ASSERT_EQ(shields.size(), 2u);
    EXPECT_FLOAT_EQ(shields[0]->timeEffect, 4);
    EXPECT_FLOAT_EQ(shields[1]->timeEffect, 9);  // "index": 2 merged into the second
    EXPECT_EQ(shields[0]->owner.Get(), walker);
    ASSERT_NE(a->GetComponent<FixtureMarker>(), nullptr);
    EXPECT_EQ(a->GetComponent<FixtureMarker>()->count, 4);

    // Children merge by name; the others are added after the template's.
    ASSERT_EQ(a->Children().size(), 3u);
    EXPECT_EQ(a->Children()[0]->name, "Shield");
    EXPECT_EQ(a->Children()[1]->name, "Eye");
    EXPECT_EQ(a->Children()[2]->name, "Hat");
    EXPECT_EQ(a->Children()[2]->transform.LocalScale(), (Vec3{2, 2, 1}));
    // This entry gave only timeEffect, and it merged into the shield the template's child already
    // had.
    auto* childShield = Get<FixtureShield>("/Level/A/Shield");
    ASSERT_NE(childShield, nullptr);
    EXPECT_FLOAT_EQ(childShield->timeEffect, 7);

    // B keeps the template's values and is switched off, so nothing of it was created.
    GameObject* b = rt->FindObject("/Level/B");
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->ActiveSelf());
    EXPECT_FLOAT_EQ(b->GetComponent<FixtureWalker>()->speedMove, 2);
    EXPECT_EQ(b->GetComponent<FixtureWalker>()->created, 0);
    EXPECT_EQ(b->transform.LocalPosition(), (Vec3{1, 2, 0}));

    // The template itself is no object of the scene.
    EXPECT_EQ(rt->FindObject("/Walker"), nullptr);
}

TEST_F(SceneFiles, ReferencesInsideATemplatePointIntoEachCopy) {
    // Neither object overrides anything, so a reference that leads into the other copy or back to
    // the template can only come from the copying itself.
    Start(
        R"({"name": "A", "template": "templates/walker.json"}, {"name": "B", "template": "templates/walker.json"})");
    for (const char* name : {"/A", "/B"}) {
        SCOPED_TRACE(name);
        auto* walker = Get<FixtureWalker>(name);
        auto* shield = Get<FixtureShield>(std::string(name) + "/Shield");
        ASSERT_NE(shield, nullptr);
        EXPECT_EQ(shield->owner.Get(), walker);
        EXPECT_EQ(shield->tfTip.Get(), rt->FindObject(std::string(name) + "/Shield/Tip"));
        // GetComponent returns the first of the two shields, the one whose owner is
        // ":FixtureWalker" on the same object.
        EXPECT_EQ(rt->FindObject(name)->GetComponent<FixtureShield>()->owner.Get(), walker);
    }
    // Guards the checks above: if both names led to one walker, they would pass without showing
    // separate copies.
    EXPECT_NE(Get<FixtureWalker>("/A"), Get<FixtureWalker>("/B"));

    // Spawned copies of the same template are remapped the same way.
    GameObject* t = LoadTemplateFile(*rt, "templates/walker.json", errors);
    ASSERT_NE(t, nullptr) << ::testing::PrintToString(errors);
    EXPECT_EQ(LoadTemplateFile(*rt, "templates/walker.json", errors), t);  // built once
    // The loaded template is not live and only serves as the source, so it can be spawned from
    // repeatedly.
    EXPECT_FALSE(t->IsLive());
    GameObject* c1 = rt->Spawn(*t);
    GameObject* c2 = rt->Spawn(*t);
    EXPECT_EQ(c1->FindChild("Shield")->GetComponent<FixtureShield>()->owner.Get(),
              c1->GetComponent<FixtureWalker>());
    EXPECT_EQ(c2->FindChild("Shield")->GetComponent<FixtureShield>()->owner.Get(),
              c2->GetComponent<FixtureWalker>());
    // Spawning creates the copy's components at once; no frame is stepped before this check.
    EXPECT_EQ(c1->GetComponent<FixtureWalker>()->created, 1);
    EXPECT_EQ(TemplateFileOf(*rt, *t), "templates/walker.json");
}

TEST_F(SceneFiles, FieldsTakeEveryKindOfValue) {
    // The file ends in a newline, while the loaded text is expected without it.
    Write("sprites/walker.txt", "a walker picture\n");
    Write("templates/bullet.json",
          R"({"format": "silkline-scene/1", "objects": [{"name": "Bullet", "tag": "Bullet"}]})");
    // One object covers the short and long forms: a single rotation number turns about z, a
    // two-number offset gets z = 0, and "." refers to the object itself. Pool is inactive, yet
    // references to it and its child must still resolve.
    Start(R"({"name": "Pool", "active": false, "children": [{"name": "Bullet"}]},
      {"name": "W", "rotation": 90, "position": [1, 2, 3],
       "components": [{"type": "FixtureWalker", "isBoss": true, "size": [2, 3], "offset": [1, 2],
         "color": "#336699", "mode": "Off", "objBullet": "templates/bullet.json", "sprite": "sprites/walker.txt",
         "listPoints": ["/Pool", "/Pool/Bullet", null], "partner": null, "tfLimitLeft": "."},
         {"type": "FixtureWalker", "objBullet": "/Pool/Bullet", "enabled": false}]})");
    GameObject* w = rt->FindObject("/W");
    ASSERT_NE(w, nullptr);
    EXPECT_NEAR(w->transform.LocalEulerAngles().z, 90, 1e-4);
    EXPECT_EQ(w->transform.LocalPosition(), (Vec3{1, 2, 3}));
    auto walkers = w->GetComponents<FixtureWalker>();
    ASSERT_EQ(walkers.size(), 2u);
    FixtureWalker& first = *walkers[0];
    EXPECT_TRUE(first.isBoss);
    EXPECT_EQ(first.size, (Vec2{2, 3}));
    EXPECT_EQ(first.offset, (Vec3{1, 2, 0}));
    // 0x66 is 102, so green is 0.4. With six digits and no alpha given, the alpha is 1.
    EXPECT_NEAR(first.color.g, 0x66 / 255.0, 1e-6);
    EXPECT_FLOAT_EQ(first.color.a, 1);
    EXPECT_EQ(first.mode, FixtureMode::Off);
    ASSERT_TRUE(first.objBullet);
    // A template path yields a template object, while the second walker's "/Pool/Bullet" yields
    // the scene's own object through the same field.
    EXPECT_TRUE(first.objBullet.Get()->IsTemplate());
    EXPECT_EQ(first.objBullet.Get()->tag, "Bullet");
    ASSERT_TRUE(first.sprite);
    EXPECT_EQ(first.sprite.Get()->text, "a walker picture");
    EXPECT_EQ(first.sprite.path, "sprites/walker.txt");
    // The null in the list keeps its place as an empty reference; dropping it would leave two
    // entries and shift any that followed.
    ASSERT_EQ(first.listPoints.size(), 3u);
    EXPECT_EQ(first.listPoints[0].Get(), rt->FindObject("/Pool"));
    EXPECT_EQ(first.listPoints[1].Get(), rt->FindObject("/Pool/Bullet"));
    EXPECT_EQ(first.listPoints[2].Get(), nullptr);
    EXPECT_EQ(first.tfLimitLeft.Get(), w);
    EXPECT_EQ(walkers[1]->objBullet.Get(), rt->FindObject("/Pool/Bullet"));
    EXPECT_FALSE(walkers[1]->Enabled());
    // A disabled component exists and has its fields filled in, but it is not created, even though
    // its object is active.
    EXPECT_EQ(walkers[1]->created, 0);
}

// An empty expected list does not mean success: it marks the text that is not JSON, where the loop
// checks only the start of the message.
struct ErrorCase {
    const char* name;
    std::string text;  // the whole scene file
    std::vector<std::string> expected;
};

std::string Objects(const std::string& objects) {
    return SceneTest::SceneText(objects);
}
// Puts the fields after the type in one walker on an object W, which is why the paths in these
// messages start with /W/FixtureWalker. The caller passes the inside of a JSON object, without
// braces.
std::string Walker(const std::string& fields) {
    return Objects(R"({"name": "W", "components": [{"type": "FixtureWalker", )" + fields + "}]}");
}

TEST_F(SceneFiles, EachKindOfErrorNamesFilePathAndProblem) {
    // Errors of the scene text itself start with this prefix. An error inside a template file
    // starts with that template's path instead.
    const std::string f = "scenes/test.json: ";
    // The lists are compared whole, so wording, count and order all matter. Where a template file
    // is missing, two errors are due: first the template's own, then the scene's at the object or
    // field that asked for it. Suggestions appear only for near misses: "Enemies" brings up
    // "Enemy", while "Hero" gets none. An object without a usable name has no path, so its errors
    // fall back to its place in the list, as in objects[0].
    const std::vector<ErrorCase> cases = {
        {"unknown type",
         Objects(R"({"name": "W", "components": [{"type": "FixtureWalkr"}]})"),
         {f + "/W/FixtureWalkr: unknown component type (did you mean \"FixtureWalker\"?)"}},
        {"unknown field",
         Walker(R"("speedMov": 2)"),
         {f + "/W/FixtureWalker.speedMov: unknown field (did you mean \"speedMove\"?)"}},
        {"wrong type",
         Walker(R"("speedMove": "fast")"),
         {f + "/W/FixtureWalker.speedMove: expected a number, got \"fast\""}},
        {"fraction for a whole number",
         Walker(R"("Hp": 2.5)"),
         {f + "/W/FixtureWalker.Hp: expected a whole number that fits, got 2.5"}},
        {"number too big",
         Walker(R"("Hp": 1e30)"),
         {f + "/W/FixtureWalker.Hp: expected a whole number that fits, got 1e+30"}},
        {"unknown member",
         Walker(R"("mode": "Fast")"),
         {f + "/W/FixtureWalker.mode: expected one of Save Dynamic Off, got \"Fast\""}},
        {"bad colour",
         Walker(R"("color": "#12")"),
         {f + "/W/FixtureWalker.color: expected a colour \"#rrggbb\" or \"#rrggbbaa\", got \"#12\""}},
        {"list expected",
         Walker(R"("listSpeeds": 3)"),
         {f + "/W/FixtureWalker.listSpeeds: expected a list, got 3"}},
        {"wrong element",
         Walker(R"("listSpeeds": [1, "x"])"),
         {f + "/W/FixtureWalker.listSpeeds: expected a number, got \"x\""}},
        {"object to nothing",
         Walker(R"("tfLimitLeft": "../Nowhere")"),
         {f + "/W/FixtureWalker.tfLimitLeft: \"../Nowhere\" names no object of this file"}},
        {"absolute path to nothing",
         Walker(R"("tfLimitLeft": "/Level/Walker")"),
         {f + "/W/FixtureWalker.tfLimitLeft: \"/Level/Walker\" names no object of this file"}},
        {"component not there",
         Walker(R"("partner": "/W:FixtureShield")"),
         {f + "/W/FixtureWalker.partner: \"/W\" has no FixtureShield"}},
        {"component of another kind",
         Objects(
             R"({"name": "W", "components": [{"type": "FixtureShield"}, {"type": "FixtureWalker", "partner": "/W:FixtureShield"}]})"),
         {f + "/W/FixtureWalker.partner: the component there is not of the expected kind"}},
        {"unknown type in a reference",
         Walker(R"("partner": "/W:Nothing")"),
         {f + "/W/FixtureWalker.partner: unknown component type \"Nothing\""}},
        {"missing asset",
         Walker(R"("sprite": "sprites/none.txt")"),
         {f + "/W/FixtureWalker.sprite: missing asset \"sprites/none.txt\""}},
        {"asset outside assets",
         Walker(R"("sprite": "../secret.txt")"),
         {f + "/W/FixtureWalker.sprite: asset path \"../secret.txt\" must stay inside assets/"}},
        {"missing template file",
         Objects(R"({"name": "W", "template": "templates/none.json"})"),
         {"templates/none.json: missing template file",
          f + "/W.template: the template \"templates/none.json\" does not load"}},
        {"template outside assets",
         Objects(R"({"name": "W", "template": "/etc/passwd"})"),
         {f + "/W.template: template path \"/etc/passwd\" must stay inside assets/"}},
        {"template field to a missing file",
         Walker(R"("objBullet": "templates/gone.json")"),
         {"templates/gone.json: missing template file",
          f + "/W/FixtureWalker.objBullet: the template \"templates/gone.json\" does not load"}},
        {"unknown layer",
         Objects(R"({"name": "W", "layer": "Enemies"})"),
         {f + "/W.layer: expected a layer of the project, got \"Enemies\" (did you mean \"Enemy\"?)"}},
        {"unknown tag",
         Objects(R"({"name": "W", "tag": "Hero"})"),
         {f + "/W.tag: expected a tag of the project, got \"Hero\""}},
        {"short position",
         Objects(R"({"name": "W", "position": [1]})"),
         {f + "/W.position: expected two or three numbers, got a list of 1"}},
        {"bad rotation",
         Objects(R"({"name": "W", "rotation": [0, 180]})"),
         {f + "/W.rotation: expected three angles in degrees or one for z, got a list of 2"}},
        {"unknown object key",
         Objects(R"({"name": "W", "posittion": [1, 2]})"),
         {f + "/W.posittion: unknown key (did you mean \"position\"?)"}},
        {"two roots of one name",
         Objects(R"({"name": "W"}, {"name": "W"})"),
         {f + "/W: two objects of the scene root have this name; names are unique among siblings"}},
        {"two children of one name",
         Objects(R"({"name": "P", "children": [{"name": "C"}, {"name": "C"}]})"),
         {f + "/P/C: two children of /P have this name; names are unique among siblings"}},
        {"no name", Objects(R"({"components": []})"), {f + "objects[0]: missing \"name\""}},
        {"name with a slash",
         Objects(R"({"name": "a/b"})"),
         {f + "objects[0].name: expected a name without '/' or ':', got \"a/b\""}},
        {"no type",
         Objects(R"({"name": "W", "components": [{"speedMove": 1}]})"),
         {f + "/W.components[0]: missing \"type\""}},
        {"index past the template",
         Objects(
             R"({"name": "W", "template": "templates/walker.json", "components": [{"type": "FixtureShield", "index": 3}]})"),
         {f +
          "/W/FixtureShield.index: there is no FixtureShield number 3 to merge into (the template has 2)"}},
        {"two entries into one component",
         Objects(
             R"({"name": "W", "template": "templates/walker.json", "components": [{"type": "FixtureShield"}, {"type": "FixtureShield"}]})"),
         {f + "/W/FixtureShield: two entries merge into this component; give the second an \"index\""}},
        {"button bound to an unknown operation",
         Objects(R"({"name": "W", "components": [{"type": "FixtureWalker"},
                   {"type": "UIButton", "target": "/W:FixtureWalker", "method": "LossHpp"}]})"),
         {f + "/W/UIButton.method: FixtureWalker has no operation \"LossHpp\" (did you mean \"LossHp\"?)"}},
        {"unknown format",
         R"({"format": "silkline-scene/9", "objects": []})",
         {f + "format: unknown format \"silkline-scene/9\"; this game reads \"silkline-scene/1\""}},
        {"no format",
         R"({"objects": []})",
         {f + "format: missing; this file must say \"format\": \"silkline-scene/1\""}},
        {"unknown top key",
         R"({"format": "silkline-scene/1", "objects": [], "object": []})",
         {f + "object: unknown key (did you mean \"objects\"?)"}},
        {"not JSON", "{\"format\": \"silkline-scene/1\",\n  \"objects\": [,]}", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The list belongs to the fixture and is shared by all cases, so each one starts empty to
        // be compared with its own errors alone.
        errors.clear();
        // The text goes straight to the builder; the file name passed along serves the messages,
        // and nothing is written to disk for it.
        auto scene = BuildSceneFromText(*rt, c.text, "scenes/test.json", "Test", 0, errors);
        EXPECT_EQ(scene, nullptr);
        if (c.expected.empty()) {
            ASSERT_EQ(errors.size(), 1u);
            // Only the beginning is compared, since the rest is the parser's own wording. The
            // position is that of the stray comma: on the second line two spaces, "objects" in
            // quotes, the colon, a space and the bracket fill columns 1 to 14, so the comma is at
            // 15.
            EXPECT_EQ(errors[0].rfind("scenes/test.json: line 2, column 15: not valid JSON", 0), 0u)
                << errors[0];
        } else {
            EXPECT_EQ(errors, c.expected);
        }
    }
}

TEST_F(SceneFiles, EveryErrorOfAFileIsFoundInOnePass) {
    auto scene = Build(
        R"({"name": "A", "layer": "Nope", "components": [{"type": "FixtureWalker", "Hp": "x", "partner": "/B:FixtureWalker"}]},
      {"name": "B", "children": [{"name": "C", "components": [{"type": "Missing"}]}]})");
    EXPECT_EQ(scene, nullptr);
    // The four are the unknown layer, the text given for Hp, the partner on B, which has no
    // walker, and the unknown type on C. A bad reference is thus reported even when other values
    // in the file already failed.
    EXPECT_EQ(errors.size(), 4u) << ::testing::PrintToString(errors);
    // A broken template's errors come with the scene's, once, however many objects use it.
    Write("templates/bad.json", R"({"format": "silkline-scene/1", "objects": [{"name": "Bad", "tag": 3}]})");
    scene = Build(
        R"({"name": "A", "template": "templates/bad.json"}, {"name": "B", "template": "templates/bad.json"})");
    EXPECT_EQ(scene, nullptr);
    // Two objects ask for the broken template, but its own error must appear once.
    EXPECT_EQ(std::count(errors.begin(), errors.end(),
                         "templates/bad.json: /Bad.tag: expected a tag of the project, got 3"),
              1);
    // One error from the template plus one for each of A and B, whose template does not load. The
    // four errors of the first build are gone, so Build starts with a fresh list.
    EXPECT_EQ(errors.size(), 3u) << ::testing::PrintToString(errors);
}

TEST_F(SceneFiles, TemplatesThatIncludeEachOtherAreRefused) {
    // A names B as a child and B names A, so loading either would never end without a check on the
    // chain of files being loaded.
    Write(
        "templates/a.json",
        R"({"format": "silkline-scene/1", "objects": [{"name": "A", "children": [{"template": "templates/b.json"}]}]})");
    Write(
        "templates/b.json",
        R"({"format": "silkline-scene/1", "objects": [{"name": "B", "children": [{"template": "templates/a.json"}]}]})");
    auto scene = Build(R"({"name": "X", "template": "templates/a.json"})");
    EXPECT_EQ(scene, nullptr);
    // Searches the list instead of comparing it whole, because the files and the scene that wanted
    // the refused template may add errors of their own. The chain in the message ends with the
    // file it began with.
    bool found = std::any_of(errors.begin(), errors.end(), [](const std::string& e) {
        return e ==
               "templates/a.json: templates include each other: templates/a.json -> templates/b.json -> "
               "templates/a.json";
    });
    EXPECT_TRUE(found) << ::testing::PrintToString(errors);
}

TEST_F(SceneFiles, DeepNestingIsAnErrorNotACrash) {
    // Builds 101 nested objects: the first one, a hundred opened inside it, then a matching "}]"
    // for each and a last brace for the outermost. They can share one name because names need to
    // differ only among siblings.
    std::string objects = R"({"name": "N")";
    for (int i = 0; i < 100; ++i) objects += R"(, "children": [{"name": "N")";
    for (int i = 0; i < 100; ++i) objects += "}]";
    objects += "}";
    auto scene = Build(objects);
    EXPECT_EQ(scene, nullptr);
    // Exactly one error: the levels below the limit must not each add another.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("objects nested deeper than 64 levels"), std::string::npos);
}

TEST_F(SceneFiles, ProjectScenesLoadByNameInTheBackground) {
    std::string objects;
    // Each entry brings the template's four objects and their components, which makes the scene
    // large enough that loading cannot finish in a frame or two.
    for (int i = 0; i < 450; ++i) {
        if (i > 0) objects += ",";
        objects += R"({"name": "W)" + std::to_string(i) + R"(", "template": "templates/walker.json"})";
    }
    Write("scenes/test.json", SceneText(objects));
    auto load = rt->scenes().LoadSceneAsync("Test");
    std::vector<float> progress;
    // The limit of 20 frames turns a load that never finishes into a failed assertion below
    // instead of a hanging test.
    for (int frame = 0; frame < 20 && !load->isDone; ++frame) {
        rt->Step();
        progress.push_back(load->progress);
    }
    ASSERT_TRUE(load->isDone);
    EXPECT_FALSE(load->failed) << ::testing::PrintToString(load->errors);
    EXPECT_GE(progress.size(), 4u);  // the work was spread over frames
    // Equal neighbours pass as sorted, so progress may stand still for a frame but must not go
    // back.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(rt->scenes().ActiveSceneName(), "Test");
    EXPECT_EQ(rt->scenes().ActiveBuildIndex(), 0);
    // W449 is the last object of the file; its walker being created shows that the whole scene was
    // started, not just its first part.
    EXPECT_EQ(Get<FixtureWalker>("/W449")->created, 1);

    // A broken scene does not start: its errors are logged and the running scene stays.
    Write("scenes/broken.json", SceneText(R"({"name": "X", "layer": 5})"));
    // The direct load reports failure by its return value and puts the errors in the log, while
    // the background load below keeps them on the object it returned.
    EXPECT_FALSE(rt->scenes().LoadScene("Broken"));
    EXPECT_TRUE(rt->log.Contains("scenes/broken.json: /X.layer: expected a layer of the project, got 5"));
    EXPECT_EQ(rt->scenes().ActiveSceneName(), "Test");
    auto failed = rt->scenes().LoadSceneAsync("Broken");
    for (int frame = 0; frame < 5 && !failed->isDone; ++frame) rt->Step();
    // A failed load still counts as done, so code that waits for isDone must also look at failed
    // before using the scene.
    EXPECT_TRUE(failed->isDone);
    EXPECT_TRUE(failed->failed);
    EXPECT_EQ(failed->errors.size(), 1u);
    // An object of the earlier scene is still found after both failed loads.
    EXPECT_NE(rt->FindObject("/W0"), nullptr);
}

TEST_F(SceneFiles, LiveFieldsAreWrittenLikeFileValues) {
    Start(
        R"({"name": "A", "components": [{"type": "FixtureWalker"}]}, {"name": "B", "components": [{"type": "FixtureWalker"}]})");
    auto* a = Get<FixtureWalker>("/A");
    const TypeInfo* type = a->Type();
    ASSERT_NE(type, nullptr);
    // WriteFieldNow returns an empty string on success and the problem otherwise. The value is
    // JSON, as in a file, and goes through the same kinds of conversion: a number, a component
    // path, an enum word.
    EXPECT_EQ(WriteFieldNow(*rt, *a, *type->FindField("Hp"), 5), "");
    EXPECT_EQ(a->Hp, 5);
    EXPECT_EQ(WriteFieldNow(*rt, *a, *type->FindField("partner"), "/B:FixtureWalker"), "");
    EXPECT_EQ(a->partner.Get(), Get<FixtureWalker>("/B"));
    // The path is relative to the component's own object. The message has no file prefix and does
    // not say "of this file", because the search runs in the live scene.
    EXPECT_EQ(WriteFieldNow(*rt, *a, *type->FindField("tfLimitLeft"), "../Nowhere"),
              "\"../Nowhere\" names no object");
    EXPECT_EQ(WriteFieldNow(*rt, *a, *type->FindField("mode"), "Dynamic"), "");
    EXPECT_EQ(a->mode, FixtureMode::Dynamic);

    std::string error;
    EXPECT_EQ(FindComponentByRef(*rt, "/B:FixtureWalker", nullptr, error), Get<FixtureWalker>("/B"));
    // Without a type after the path, the object's walker is the component found.
    EXPECT_EQ(FindComponentByRef(*rt, "/B", nullptr, error), Get<FixtureWalker>("/B"));
    // B has a single walker, so number 2 gives null and fills in the error text.
    EXPECT_EQ(FindComponentByRef(*rt, "/B:FixtureWalker#2", nullptr, error), nullptr);
    EXPECT_EQ(error, "\"/B\" has no FixtureWalker#2");
}

}  // namespace

namespace {

TEST_F(SceneFiles, ReportsWriteValuesAsSceneFilesDo) {
    Write("templates/bullet.json", R"({"format": "silkline-scene/1", "objects": [{"name": "Bullet"}]})");
    // "tfLimitLeft" is given relative to A, while the report is expected to write the absolute
    // path "/A/B". The second walker on A exists so that the report needs a numbered key.
    const std::string fields =
        R"({"type": "FixtureWalker", "speedMove": 0.1, "Hp": 7, "mode": "Dynamic", "color": "#336699",
        "objBullet": "templates/bullet.json", "partner": "/A/B:FixtureWalker", "tfLimitLeft": "B",
        "size": [2, 3], "listSpeeds": [0.3, 1]})";
    Start(
        R"({"name": "A", "components": [)" + fields +
        R"(, {"type": "FixtureWalker"}], "children": [{"name": "B", "components": [{"type": "FixtureWalker"}]}]})");
    ReportWriteContext context(*rt);
    Json a = ObjectValues(*rt, *rt->FindObject("/A"), context);
    const Json& w = a["components"]["FixtureWalker"];
    // Comparing the dumped text matters here: 0.1f widened to a double would print as
    // 0.10000000149011612.
    EXPECT_EQ(w["speedMove"].dump(), "0.1");  // the float's shortest text
    EXPECT_EQ(w["Hp"], 7);
    EXPECT_EQ(w["mode"], "Dynamic");
    // The report writes the alpha even when the file left it out, as ff for a colour of six
    // digits.
    EXPECT_EQ(w["color"], "#336699ff");
    EXPECT_EQ(w["objBullet"], "templates/bullet.json");
    EXPECT_EQ(w["partner"], "/A/B:FixtureWalker");
    EXPECT_EQ(w["tfLimitLeft"], "/A/B");
    // The whole number 1 comes out as 1.0 because the list holds floats.
    EXPECT_EQ(w["listSpeeds"].dump(), "[0.3,1.0]");
    EXPECT_TRUE(w["sprite"].is_null());
    // The first component of a type has the plain type name as its key, and later ones get a
    // number, counted from one.
    EXPECT_TRUE(a["components"].contains("FixtureWalker#2"));
    EXPECT_EQ(a["layer"], "Default");

    // What a report writes reads back into a scene file to the same values.
    Json entry = Json::object({{"type", "FixtureWalker"}});
    // Skips hpCurrent, the runtime field, and nulls such as the unset sprite, so that the entry
    // holds just the tuned values that were set.
    for (const auto& [key, value] : w.items()) {
        if (key != "hpCurrent" && !value.is_null()) entry[key] = value;
    }
    // The new scene's root is C, so the absolute paths written for A would name no object there.
    entry["partner"] = "/C/B:FixtureWalker";
    entry["tfLimitLeft"] = "/C/B";
    auto scene = Build(R"({"name": "C", "components": [)" + entry.dump() +
                       R"(], "children": [{"name": "B", "components": [{"type": "FixtureWalker"}]}]})");
    ASSERT_TRUE(scene) << ::testing::PrintToString(errors);
    // The report is a JSON value of its own and w refers into it, so both stay usable after the
    // scene they describe is replaced.
    rt->ReplaceActiveScene(std::move(scene));
    Json c = ObjectValues(*rt, *rt->FindObject("/C"), context)["components"]["FixtureWalker"];
    // The two paths differ by the root's name and hpCurrent was never passed on. Copying these
    // three over limits the comparison to the values that made the round trip.
    c["partner"] = w["partner"];
    c["tfLimitLeft"] = w["tfLimitLeft"];
    c["hpCurrent"] = w["hpCurrent"];
    EXPECT_EQ(c, w);
}

}  // namespace

namespace {

// Two walkers on one object: a reference to the second is told apart from one to the first, in
// reports as in scene files.
TEST_F(SceneFiles, AReferenceToTheSecondOfATypeKeepsItsNumber) {
    // The shield between the two walkers matters: the second walker is the third component of
    // Pair, so a number that counted all components would find the wrong one or none. The two
    // walkers are told apart by Hp.
    const std::string objects = R"(
      {"name": "Pair", "components": [{"type": "FixtureWalker", "Hp": 1}, {"type": "FixtureShield"},
                                      {"type": "FixtureWalker", "Hp": 2}]},
      {"name": "Guard", "components": [
        {"type": "FixtureShield", "owner": "/Pair:FixtureWalker#2"},
        {"type": "FixtureShield", "owner": "/Pair:FixtureWalker"},
        {"type": "FixtureShield", "owner": "/Pair:FixtureWalker#1"}]})";
    Start(objects);
    GameObject* pair = rt->FindObject("/Pair");
    GameObject* guard = rt->FindObject("/Guard");
    ASSERT_NE(pair, nullptr);
    ASSERT_NE(guard, nullptr);
    std::vector<int> owners;
    for (const auto& c : guard->Components()) {
        auto* shield = dynamic_cast<FixtureShield*>(c.get());
        // Hp identifies the walker that was reached, and 0 stands for no shield or no owner, a
        // value neither walker has.
        owners.push_back(shield != nullptr && shield->owner.Get() != nullptr ? shield->owner->Hp : 0);
    }
    // "#2" reaches the second walker; no number and "#1" both mean the first.
    EXPECT_EQ(owners, (std::vector<int>{2, 1, 1}));

    ReportWriteContext context(*rt);
    const Json shields = ObjectValues(*rt, *guard, context)["components"];
    EXPECT_EQ(shields["FixtureShield"]["owner"], "/Pair:FixtureWalker#2");
    EXPECT_EQ(shields["FixtureShield#2"]["owner"], "/Pair:FixtureWalker");
    // The file said "#1", but the report leaves the number out for the first, so one walker has
    // one written form.
    EXPECT_EQ(shields["FixtureShield#3"]["owner"], "/Pair:FixtureWalker");
    EXPECT_TRUE(ObjectValues(*rt, *pair, context)["components"].contains("FixtureWalker#2"));

    // The written reference reads back to the same walker in a scene file and in a live write.
    const std::string written = shields["FixtureShield"]["owner"].get<std::string>();
    // Pair is built here without the shield in between, and "#2" must still find the walker whose
    // Hp is 2.
    Start(
        R"({"name": "Pair", "components": [{"type": "FixtureWalker", "Hp": 1}, {"type": "FixtureWalker", "Hp": 2}]},
             {"name": "Guard", "components": [{"type": "FixtureShield", "owner": ")" +
        written + R"("}]})");
    // Looked up again, because the objects found earlier belong to the scene before this one.
    auto* shield = Get<FixtureShield>("/Guard");
    ASSERT_NE(shield, nullptr);
    ASSERT_NE(shield->owner.Get(), nullptr);
    EXPECT_EQ(shield->owner->Hp, 2);
    // Clears the reference first; otherwise the owner loaded from the file would hide a live write
    // that did nothing.
    shield->owner.Reset();
    EXPECT_EQ(WriteFieldNow(*rt, *shield, *shield->Type()->FindField("owner"), written), "");
    ASSERT_NE(shield->owner.Get(), nullptr);
    EXPECT_EQ(shield->owner->Hp, 2);

    // A number past the last walker there is an error naming it.
    EXPECT_FALSE(Build(R"({"name": "Pair", "components": [{"type": "FixtureWalker"}]},
                          {"name": "Guard", "components": [{"type": "FixtureShield", "owner": "/Pair:FixtureWalker#2"}]})"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("\"/Pair\" has no FixtureWalker number 2"), std::string::npos) << errors[0];
}

}  // namespace
