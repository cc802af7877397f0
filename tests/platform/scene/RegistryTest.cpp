/*
 * Checks that the component registry derives a class's entry from its nearest registered base and
 * that the entry then acts on the right C++ members. The classes are declared with deliberate
 * traps: a hidden member, an overloaded method, an unregistered class in the middle and an
 * abstract base. Their registration blocks run before the tests look anything up through the one
 * shared TypeRegistry instance. The first test reads the resulting lists of fields, methods and
 * bases; the second makes objects through the factory and writes fields and invokes methods on
 * them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Registry.hpp"
#include "platform/scene/TypeBuilder.hpp"

using namespace engine;

namespace {

// A small family of classes, registered leaf first so the registry must order them itself:
// RegistryBaseCase <- RegistryUnlisted (not registered) <- RegistryLeafCase, and an abstract
// RegistryShape with one implementation.
class RegistryBaseCase : public Component {
public:
    float speed = 1.5f;
    int hits = 0;
    std::string label = "base";
    int calls = 0;
    void Touch() { ++calls; }
    void Say() { label = "base said"; }
};
// Its field must not show up in the leaf's list, and a lookup of the class by name gives null.
class RegistryUnlisted : public RegistryBaseCase {
public:
    bool unlisted = true;
};
class RegistryLeafCase final : public RegistryUnlisted {
public:
    // Hides the base's label instead of replacing it, so a leaf object holds two separate strings
    // and an entry can be bound to the wrong one.
    std::string label = "leaf";
    float reach = 3;
    int picked = 0;
    std::string pickedText;
    void Say() { label = "leaf said"; }
    void Pick(int n) { picked = n; }
    void Pick(const std::string& text) { pickedText = text; }
};
class RegistryShape : public Component {
public:
    ~RegistryShape() override = default;
    virtual float Area() const = 0;
    float scale = 2;
};
class RegistrySquare final : public RegistryShape {
public:
    float Area() const override { return side * side * scale; }
    float side = 4;
};

SILKLINE_COMPONENT(RegistryLeafCase) {
    SILKLINE_FIELD(reach);
    SILKLINE_FIELD(label);  // the leaf's own member of that name, in the base's place
    SILKLINE_RUNTIME(picked);
    SILKLINE_METHOD(Say);
    // The argument type picks the overload: int selects Pick(int), so the string version cannot be
    // reached through this entry.
    SILKLINE_METHOD(Pick, int);
}
SILKLINE_COMPONENT(RegistrySquare) {
    SILKLINE_FIELD(side);
}
SILKLINE_COMPONENT(RegistryBaseCase) {
    SILKLINE_FIELD(speed);
    SILKLINE_RUNTIME(hits);
    SILKLINE_FIELD(label);
    SILKLINE_METHOD(Touch);
    SILKLINE_METHOD(Say);
}
SILKLINE_COMPONENT(RegistryShape) {
    SILKLINE_FIELD(scale);
}

std::vector<std::string> FieldNames(const TypeInfo& type) {
    std::vector<std::string> names;
    // The suffix puts the tuned flag into the compared text, so a field registered with the wrong
    // macro fails the same comparison as a misplaced one.
    for (const auto& f : type.fields) names.push_back(f.name + (f.tuned ? "" : " (runtime)"));
    return names;
}
std::vector<std::string> MethodNames(const TypeInfo& type) {
    std::vector<std::string> names;
    for (const auto& m : type.methods) names.push_back(m.name);
    return names;
}

TEST(Registry, AComponentStartsFromItsNearestRegisteredBaseWithoutNamingIt) {
    const TypeRegistry& registry = TypeRegistry::Instance();
    const TypeInfo* base = registry.Find("RegistryBaseCase");
    const TypeInfo* leaf = registry.Find("RegistryLeafCase");
    ASSERT_NE(base, nullptr);
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(FieldNames(*base), (std::vector<std::string>{"speed", "hits (runtime)", "label"}));
    // Inherited fields first in the base's order, a name registered again stays in its place, the
    // unregistered class in between adds nothing.
    EXPECT_EQ(FieldNames(*leaf),
              (std::vector<std::string>{"speed", "hits (runtime)", "label", "reach", "picked (runtime)"}));
    EXPECT_EQ(MethodNames(*leaf), (std::vector<std::string>{"Touch", "Say", "Pick"}));
    // The direct C++ base is RegistryUnlisted, yet the entry links to the registered class above
    // it.
    EXPECT_EQ(leaf->bases, (std::vector<const TypeInfo*>{base}));
    EXPECT_TRUE(leaf->IsA(*base));
    EXPECT_FALSE(base->IsA(*leaf));
    EXPECT_EQ(registry.Find("RegistryUnlisted"), nullptr);

    const TypeInfo* shape = registry.Find("RegistryShape");
    const TypeInfo* square = registry.Find("RegistrySquare");
    ASSERT_NE(shape, nullptr);
    ASSERT_NE(square, nullptr);
    EXPECT_FALSE(shape->factory) << "an abstract class has nothing to make";
    EXPECT_TRUE(square->factory);
    EXPECT_EQ(FieldNames(*square), (std::vector<std::string>{"scale", "side"}));
    EXPECT_TRUE(square->IsA(*shape));
    EXPECT_FALSE(square->IsA(*base));
    EXPECT_TRUE(base->bases.empty());
}

TEST(Registry, InheritedAndReplacedEntriesActOnTheMembersTheyName) {
    const TypeInfo* leafType = TypeRegistry::Instance().Find("RegistryLeafCase");
    ASSERT_NE(leafType, nullptr);
    auto made = leafType->factory();
    auto& leaf = dynamic_cast<RegistryLeafCase&>(*made);
    leaf.speed = 0.25f;
    // Gives the two labels different values: an entry still bound to the base's member would write
    // "hidden" below, not "leaf".
    leaf.RegistryBaseCase::label = "hidden";
    WriteContext names;
    // 0.25 is exact in both float and double, so comparing the JSON number for equality is sound.
    EXPECT_EQ(leafType->FindField("speed")->write(leaf, names), Json(0.25));
    EXPECT_EQ(leafType->FindField("label")->write(leaf, names), Json("leaf"));

    // An empty string from invoke means success; other text is the error, as the string passed to
    // Pick shows below.
    EXPECT_EQ(leafType->FindMethod("Touch")->invoke(leaf, Json()), "");
    EXPECT_EQ(leaf.calls, 1);
    EXPECT_EQ(leafType->FindMethod("Say")->invoke(leaf, Json()), "");
    EXPECT_EQ(leaf.label, "leaf said");
    EXPECT_EQ(leaf.RegistryBaseCase::label, "hidden");

    const MethodInfo* pick = leafType->FindMethod("Pick");
    EXPECT_EQ(pick->arg, ArgKind::Int);
    EXPECT_EQ(pick->invoke(leaf, Json(7)), "");
    EXPECT_EQ(leaf.picked, 7);
    EXPECT_EQ(leaf.pickedText, "");
    EXPECT_NE(pick->invoke(leaf, Json("seven")), "");

    const TypeInfo* squareType = TypeRegistry::Instance().Find("RegistrySquare");
    auto square = squareType->factory();
    dynamic_cast<RegistrySquare&>(*square).scale = 0.5f;
    EXPECT_EQ(squareType->FindField("scale")->write(*square, names), Json(0.5));
}

}  // namespace
