// The physics components as level designers write them in scene files.
#include "platform/physics/CapsuleCollider.hpp"
#include "platform/physics/DistanceJoint.hpp"
#include "platform/physics/EdgeCollider.hpp"
#include "platform/physics/PolygonCollider.hpp"
#include "platform/scene/SceneFile.hpp"
#include "support/PhysicsTestSupport.hpp"

using namespace engine;
using namespace physicstest;

namespace {

using PhysicsSceneFile = PhysicsFixture;

// One object for each kind of component under test. The monkey's joint names its other end by
// object path and component type, and Hidden has a collider that is off from the start.
const char* kRopeScene = R"({"format": "silkline-scene/1", "objects": [
  {"name": "Anchor", "position": [0, 4],
   "components": [{"type": "RigidBody", "bodyType": "Kinematic"}, {"type": "CircleCollider", "radius": 0.25}]},
  {"name": "Monkey", "position": [0, 2.5], "layer": "Enemy",
   "components": [
     {"type": "RigidBody", "mass": 2, "gravityScale": 0.5, "fixedRotation": true},
     {"type": "CapsuleCollider", "size": [1, 0.5], "direction": "Horizontal", "offset": [0, 0.1], "trigger": true},
     {"type": "DistanceJoint", "connectedBody": "/Anchor:RigidBody", "distance": 1.5}]},
  {"name": "Ground", "components": [{"type": "EdgeCollider", "points": [[-5, 0], [5, 0]]}]},
  {"name": "Hidden", "position": [3, 3],
   "components": [{"type": "PolygonCollider", "points": [[0, 0], [1, 0], [0, 1]], "enabled": false}]}]})";

TEST_F(PhysicsSceneFile, ComponentsReadTheirFieldsAndTakePartInTheWorld) {
    std::vector<std::string> errors;
    auto scene = BuildSceneFromText(*rt, kRopeScene, "scenes/rope.json", "Rope", 0, errors);
    // On failure the first error is shown; the empty check keeps front from being called on an
    // empty list.
    ASSERT_TRUE(scene) << (errors.empty() ? "" : errors.front());
    // The built scene is handed over before any lookup, since the lookups by path go through the
    // runtime.
    rt->ReplaceActiveScene(std::move(scene));
    GameObject* monkey = rt->FindObject("/Monkey");
    ASSERT_NE(monkey, nullptr);
    auto* rb = monkey->GetComponent<RigidBody>();
    EXPECT_EQ(rb->mass, 2);
    EXPECT_EQ(rb->gravityScale, 0.5f);
    EXPECT_TRUE(rb->fixedRotation);
    EXPECT_EQ(rt->FindObject("/Anchor")->GetComponent<RigidBody>()->bodyType, BodyType::Kinematic);
    auto* capsule = monkey->GetComponent<CapsuleCollider>();
    EXPECT_EQ(capsule->direction, CapsuleDirection::Horizontal);
    EXPECT_TRUE(capsule->trigger);
    auto* rope = monkey->GetComponent<DistanceJoint>();
    // The path in the file has become a pointer to the anchor's actual body.
    EXPECT_EQ(rope->connectedBody.Get(), rt->FindObject("/Anchor")->GetComponent<RigidBody>());
    EXPECT_TRUE(rope->IsConnected());
    EXPECT_FALSE(rt->FindObject("/Hidden")->GetComponent<PolygonCollider>()->enabled);

    Steps(50);
    // The monkey starts at 2.5, already 1.5 below the anchor, so the rope has to hold it there for
    // fifty steps under gravity. The margin leaves room for a little stretch.
    EXPECT_NEAR(Vec2::Distance(rb->Position(), {0, 4}), 1.5f, 0.02f);
    // A horizontal capsule 1 wide and 0.5 high, its offset lifted with it.
    const Vec2 centre = rb->Position() + Vec2{0, 0.1f};
    // Half the length is 0.5, so 0.45 along it is inside; half the height is 0.25, so 0.3 above is
    // outside. A capsule laid the other way would fail here.
    EXPECT_EQ(Physics2D::OverlapPoint(centre + Vec2{0.45f, 0}), capsule);
    EXPECT_EQ(Physics2D::OverlapPoint(centre + Vec2{0, 0.3f}), nullptr);
    EXPECT_EQ(Physics2D::Raycast({2, 5}, {0, -1}, 10).object, rt->FindObject("/Ground"));
    // From the object at (3, 3) this is local (0.2, 0.2), within the triangle as 0.2 + 0.2 is less
    // than 1, so only the switch can be hiding it.
    EXPECT_EQ(Physics2D::OverlapPoint({3.2f, 3.2f}), nullptr);  // disabled in the file
    rt->FindObject("/Hidden")->GetComponent<PolygonCollider>()->enabled = true;
    // Switching the collider on is enough for the query to find it, with no step between.
    EXPECT_NE(Physics2D::OverlapPoint({3.2f, 3.2f}), nullptr);
}

TEST_F(PhysicsSceneFile, BadValuesAreErrorsNamingTheField) {
    const char* bad = R"({"format": "silkline-scene/1", "objects": [
      {"name": "Crate", "components": [{"type": "RigidBody", "bodyType": "Floating"},
                                       {"type": "BoxCollider", "enabled": "yes"}]}]})";
    std::vector<std::string> errors;
    EXPECT_FALSE(BuildSceneFromText(*rt, bad, "scenes/bad.json", "Bad", 0, errors));
    // Both mistakes are reported from one build, so reading carries on past the first. The order
    // follows the components in the file.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("scenes/bad.json: /Crate/RigidBody.bodyType"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("BoxCollider.enabled"), std::string::npos) << errors[1];
}

}  // namespace
