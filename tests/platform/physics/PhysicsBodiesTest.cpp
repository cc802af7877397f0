// Rigid bodies: forces and impulses against their explicit mass, gravity scale, kinematic motion and
// switching, pose sync with the transforms (also through parents), and distance joints.
#include <cmath>

#include "platform/physics/DistanceJoint.hpp"
#include "support/PhysicsTestSupport.hpp"

using namespace engine;
using namespace physicstest;

namespace {

using PhysicsBodies = PhysicsFixture;

// Builds small scenes, advances them with Steps(n) and compares velocities and poses with values
// worked out from Step(). Most bodies come from Floating, which turns gravity off, gives an
// explicit mass and adds a half-unit box, so that a body moves by what the test itself applies;
// tests that need a fall turn gravity back on. Fields and transforms are written straight on the
// components, and a step usually follows before the result is read. Collider changes are also
// checked through Physics2D queries, which ask the physics world rather than the transform.
RigidBody* Floating(Runtime& rt, const std::string& name, Vec2 at, float mass) {
    GameObject* o = rt.CreateObject(name);
    o->transform.SetPosition({at.x, at.y, 0});
    auto* rb = o->AddComponent<RigidBody>();
    rb->gravityScale = 0;
    rb->mass = mass;
    o->AddComponent<BoxCollider>()->size = {0.5f, 0.5f};
    return rb;
}

// A force F changes the velocity by F * h / mass over one step, an impulse J by J / mass. The last
// row gives -2 / 4 = -0.5 and 8 / 4 = 2, with no step length in it.
TEST_F(PhysicsBodies, AForceActsForOneStepAndAnImpulseAtOnce) {
    struct Case {
        float mass;
        Vec2 push;
        ForceMode mode;
        Vec2 expected;
    };
    const float h = Step();
    const Case cases[] = {
        {2, {10, 0}, ForceMode::Force, {10 * h / 2, 0}},
        {0.5f, {0, 3}, ForceMode::Force, {0, 3 * h / 0.5f}},
        {2, {4, 0}, ForceMode::Impulse, {2, 0}},
        {4, {-2, 8}, ForceMode::Impulse, {-0.5f, 2}},
    };
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(i);
        // Ten units between the bodies keep this one clear of the earlier rows' boxes, which still
        // exist and go on drifting.
        RigidBody* rb = Floating(*rt, "Body" + std::to_string(i), {static_cast<float>(i) * 10, 0}, c.mass);
        ++i;
        Steps(1);
        rb->AddForce(c.push, c.mode);
        // An impulse shows in the velocity field before any step has run; a force shows there only
        // after the next step, so it is not checked here.
        if (c.mode == ForceMode::Impulse) {
            EXPECT_NEAR(rb->velocity.x, c.expected.x, 1e-5);
            EXPECT_NEAR(rb->velocity.y, c.expected.y, 1e-5);
        }
        Steps(1);
        EXPECT_NEAR(rb->velocity.x, c.expected.x, 1e-5);
        EXPECT_NEAR(rb->velocity.y, c.expected.y, 1e-5);
        Steps(1);  // a force is spent after its step
        EXPECT_NEAR(rb->velocity.x, c.expected.x, 1e-5);
        EXPECT_NEAR(rb->velocity.y, c.expected.y, 1e-5);
    }
}

TEST_F(PhysicsBodies, GravityScaleAndMassSetOnTheFieldsTakeEffect) {
    RigidBody* rb = Floating(*rt, "Faller", {0, 0}, 1);
    rb->gravityScale = 2;
    Steps(1);
    EXPECT_NEAR(rb->velocity.y, -9.81f * 2 * Step(), 1e-4);
    rb->gravityScale = 0;
    rb->velocity = {};
    rb->mass = 5;
    // This step runs with the new mass and no push. The force of 5 then has one step to act on a
    // mass of 5, giving a speed of h; with the old mass of 1 it would be 5 * h.
    Steps(1);
    rb->AddForce({5, 0});
    Steps(1);
    EXPECT_NEAR(rb->velocity.x, 5 * Step() / 5, 1e-5);
    EXPECT_EQ(rb->velocity.y, 0);
}

TEST_F(PhysicsBodies, KinematicBodiesMoveByVelocityIgnoreForcesAndSwitchBack) {
    RigidBody* rb = Floating(*rt, "Platform", {0, 0}, 2);
    // Gravity is on deliberately: the unchanged y below shows that a kinematic body ignores it
    // along with the pushes.
    rb->gravityScale = 1;
    rb->bodyType = BodyType::Kinematic;
    rb->velocity = {1, 0};
    rb->AddForce({100, 0});
    // On a dynamic body of mass 2 this impulse alone would add 100 / 2 = 50 to the speed, so the
    // later check for exactly 1 leaves no room for a partial effect.
    rb->AddForce({100, 0}, ForceMode::Impulse);
    Steps(10);
    EXPECT_NEAR(rb->Object().transform.Position().x, 10 * Step(), 1e-4);
    EXPECT_NEAR(rb->Object().transform.Position().y, 0, 1e-6);
    EXPECT_EQ(rb->velocity, (Vec2{1, 0}));

    // Frozen, as when the game pauses, then back to falling with the same explicit mass.
    rb->velocity = {};
    Steps(1);
    const Vec3 frozen = rb->Object().transform.Position();
    Steps(5);
    // Compared without tolerance: steps at zero velocity must not shift the pose even by rounding.
    EXPECT_EQ(rb->Object().transform.Position(), frozen);
    rb->SetBodyType(BodyType::Dynamic);
    rb->gravityScale = 0;
    Steps(1);
    rb->AddForce({4, 0}, ForceMode::Impulse);
    // 4 / 2 = 2 shows that the mass of 2 outlived the time spent as a kinematic body.
    EXPECT_NEAR(rb->velocity.x, 2, 1e-5);
    Steps(1);
    EXPECT_NEAR(rb->velocity.x, 2, 1e-5);
}

TEST_F(PhysicsBodies, PosesAreWrittenBackToTheTransform) {
    RigidBody* rb = Floating(*rt, "Faller", {3, 4}, 1);
    rb->gravityScale = 1;
    Steps(10);
    const Vec3 p = rb->Object().transform.Position();
    EXPECT_EQ(p.x, 3);
    EXPECT_LT(p.y, 4);
    EXPECT_NEAR(rb->Position().y, p.y, 1e-5);
    // The game moves it: the body follows before the next step.
    rb->Object().transform.SetPosition({-2, 8, 0});
    // The speed gained in the ten falling steps is cleared, so one step from rest remains.
    // Velocity is updated before position: it becomes -9.81 * h and then moves the body by -9.81 *
    // h * h, which is the drop expected below.
    rb->velocity = {};
    Steps(1);
    EXPECT_NEAR(rb->Object().transform.Position().x, -2, 1e-5);
    EXPECT_NEAR(rb->Object().transform.Position().y, 8 - 9.81f * Step() * Step(), 1e-4);
}

TEST_F(PhysicsBodies, ABodyRestingOnTheFloorHasAVerticalVelocityOfExactlyZero) {
    // The hero's landing test compares with 0 exactly, also while it runs by moving its transform.
    Box("Floor", {0, 0}, Body::None, false, {40, 1});
    GameObject* hero = Box("Hero", {0, 1.5f}, Body::Dynamic, false, {0.6f, 1.2f});
    auto* rb = hero->GetComponent<RigidBody>();
    rb->fixedRotation = true;
    // The hero's underside starts at 1.5 - 0.6 = 0.9 and the floor's top is at 0.5, so these steps
    // cover a fall of 0.4 and the settling after it.
    Steps(30);
    for (int i = 0; i < 30; ++i) {
        hero->transform.Translate({0.05f, 0, 0});
        Steps(1);
        EXPECT_EQ(rb->velocity.y, 0) << "step " << i;
    }
    // 30 moves of 0.05 add up to 1.5, so the contact with the floor neither held the hero back nor
    // pushed it on.
    EXPECT_NEAR(hero->transform.Position().x, 1.5f, 1e-4);
}

TEST_F(PhysicsBodies, SpinningBodiesTurnTheirTransform) {
    RigidBody* rb = Floating(*rt, "Wheel", {0, 0}, 1);
    rb->angularVelocity = 90;
    Steps(10);
    // Angular velocity is in degrees per second, the same unit as the Euler angles, so no
    // conversion appears here.
    EXPECT_NEAR(rb->Object().transform.EulerAngles().z, 90 * 10 * Step(), 1e-2);
    // Fixing the rotation stops the spin but keeps the angle reached; it does not turn the body
    // back to 0.
    rb->fixedRotation = true;
    Steps(5);
    EXPECT_NEAR(rb->Object().transform.EulerAngles().z, 90 * 10 * Step(), 1e-2);
}

TEST_F(PhysicsBodies, AParentsMoveCarriesAChildsBody) {
    struct Case {
        const char* name;
        BodyType type;
    };
    for (const Case& c : {Case{"kinematic", BodyType::Kinematic}, Case{"dynamic", BodyType::Dynamic}}) {
        SCOPED_TRACE(c.name);
        GameObject* parent = rt->CreateObject(std::string("Parent-") + c.name);
        GameObject* child = Box("Child", {1, 0}, Body::None, false, {1, 1}, parent);
        auto* rb = child->AddComponent<RigidBody>();
        rb->bodyType = c.type;
        rb->gravityScale = 0;
        Steps(1);
        // The child's local (1, 0) now lies at (11, 5) in the world. The body has to take that
        // over, whether it is kinematic or dynamic.
        parent->transform.SetPosition({10, 5, 0});
        Steps(1);
        EXPECT_NEAR(rb->Position().x, 11, 1e-4);
        EXPECT_NEAR(rb->Position().y, 5, 1e-4);
        // The query checks that the shape itself moved, not just the position the body reports;
        // the next line checks that nothing stayed behind.
        EXPECT_EQ(Physics2D::OverlapPoint({11, 5}), child->GetComponent<Collider>());
        EXPECT_EQ(Physics2D::OverlapPoint({1, 0}), nullptr);
        // Both rows use the same places, so a child left over from the first could answer the
        // second row's queries.
        rt->DestroyImmediate(parent);
    }
}

TEST_F(PhysicsBodies, ReparentingMovesAColliderOntoTheNewBody) {
    RigidBody* cart = Floating(*rt, "Cart", {0, 0}, 1);
    GameObject* cargo = rt->CreateObject("Cargo");
    cargo->transform.SetPosition({0, 1, 0});
    auto* box = cargo->AddComponent<BoxCollider>();
    Steps(1);
    EXPECT_EQ(box->AttachedRigidBody(), nullptr);
    cargo->SetParent(&cart->Object());
    Steps(1);
    EXPECT_EQ(box->AttachedRigidBody(), cart);
    cart->velocity = {5, 0};
    Steps(10);
    // The cargo sits at local x = 0 under the cart, so its world x is the distance the cart has
    // covered: 10 steps at speed 5.
    EXPECT_NEAR(cargo->transform.Position().x, 10 * 5 * Step(), 1e-3);
    EXPECT_EQ(Physics2D::OverlapPoint(cargo->transform.Position().XY()), box);
    cargo->SetParent(nullptr);
    Steps(1);
    EXPECT_EQ(box->AttachedRigidBody(), nullptr);
    // Losing its body, a collider stays where it was as a fixed one.
    GameObject* rider = Box("Rider", {20, 0}, Body::Dynamic);
    rider->GetComponent<RigidBody>()->gravityScale = 0;
    Steps(1);
    // Only the component goes; the object and its collider stay, so the collider has to find its
    // place in the world without a body.
    rt->DestroyImmediate(rider->GetComponent<RigidBody>());
    Steps(1);
    EXPECT_EQ(rider->GetComponent<Collider>()->AttachedRigidBody(), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({20, 0}), rider->GetComponent<Collider>());
}

TEST_F(PhysicsBodies, AColliderThatStoodStillFollowsEveryLaterChange) {
    // A still collider is passed over cheaply step after step; each kind of change must still
    // reach it: a move two parents up, its own shape, a body's move after it was hung under it.
    GameObject* root = rt->CreateObject("Root");
    GameObject* mid = rt->CreateObject("Mid", root);
    GameObject* post = Box("Post", {0, 0}, Body::None, false, {1, 1}, mid);
    auto* box = post->GetComponent<BoxCollider>();
    Steps(5);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), box);
    root->transform.SetPosition({4, 0, 0});
    Steps(1);
    EXPECT_EQ(Physics2D::OverlapPoint({4, 0}), box);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    Steps(5);
    box->size = {3, 1};
    Steps(1);
    // With a width of 3 the right edge is at 4 + 1.5 = 5.5. With the old width of 1 it was at 4.5,
    // so this point is hit only if the new size arrived.
    EXPECT_EQ(Physics2D::OverlapPoint({5.4f, 0}), box);
    Steps(5);
    RigidBody* cart = Floating(*rt, "Cart", {4, 0}, 1);
    Steps(1);
    post->SetParent(&cart->Object());  // the world pose kept: only the parents differ
    Steps(1);
    EXPECT_EQ(box->AttachedRigidBody(), cart);
    cart->velocity = {5, 0};
    Steps(10);
    EXPECT_EQ(Physics2D::OverlapPoint(post->transform.Position().XY()), box);
    // The box's left edge stood at 4 - 1.5 = 2.5 before the ride, so (3, 0) was inside it and is
    // free only if the shape travelled with the cart.
    EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), nullptr);
}

TEST_F(PhysicsBodies, ADistanceJointHoldsAndCanBeHungOnAnotherAnchor) {
    RigidBody* first = Floating(*rt, "First", {0, 3}, 1);
    RigidBody* second = Floating(*rt, "Second", {4, 3}, 1);
    // Kinematic anchors stay in place, so the rope's pull shows in the monkey alone.
    first->bodyType = BodyType::Kinematic;
    second->bodyType = BodyType::Kinematic;
    GameObject* monkey = rt->CreateObject("Monkey");
    monkey->transform.SetPosition({0, 1, 0});
    auto* rb = monkey->AddComponent<RigidBody>();
    rb->mass = 1;
    monkey->AddComponent<CircleCollider>()->radius = 0.2f;
    auto* rope = monkey->AddComponent<DistanceJoint>();
    // The monkey starts at y = 1 under an anchor at y = 3, so the rope is already at its length
    // and only has to hold against gravity.
    rope->distance = 2;
    rope->connectedBody = first;
    Steps(1);
    ASSERT_TRUE(rope->IsConnected());
    Steps(100);
    auto dist = [&](RigidBody* anchor) { return Vec2::Distance(rb->Position(), anchor->Position()); };
    EXPECT_NEAR(dist(first), 2, 0.02);
    EXPECT_NEAR(rb->Position().x, 0, 0.02);  // hangs straight down

    // Connect takes hold without a step, unlike the connectedBody field above. The second anchor
    // is about 4.47 away (4 across, 2 up), so the joint must also draw the monkey in to 2.
    rope->Connect(second);
    EXPECT_TRUE(rope->IsConnected());
    Steps(150);
    // The monkey may still be swinging here, so only the distance is checked, and more loosely
    // than before.
    EXPECT_NEAR(dist(second), 2, 0.05);

    // Switched off, the monkey falls freely.
    rope->enabled = false;
    EXPECT_FALSE(rope->IsConnected());
    const float before = rb->velocity.y;
    Steps(20);
    // Twenty steps of plain gravity; any pull left in the rope would show as a difference.
    EXPECT_NEAR(rb->velocity.y, before - 9.81f * 20 * Step(), 1e-3);
}

TEST_F(PhysicsBodies, AJointWaitsForItsAnchorToComeBack) {
    RigidBody* anchor = Floating(*rt, "Anchor", {0, 3}, 1);
    anchor->bodyType = BodyType::Kinematic;
    RigidBody* hanging = Floating(*rt, "Hanging", {0, 1}, 1);
    auto* rope = hanging->Object().AddComponent<DistanceJoint>();
    rope->distance = 2;
    rope->connectedBody = anchor;
    Steps(1);
    ASSERT_TRUE(rope->IsConnected());
    // The joint lets go inside this call, before a step runs. Coming back takes a step, but
    // connectedBody does not have to be set again.
    anchor->Object().SetActive(false);
    EXPECT_FALSE(rope->IsConnected());
    Steps(1);
    EXPECT_FALSE(rope->IsConnected());
    anchor->Object().SetActive(true);
    Steps(1);
    EXPECT_TRUE(rope->IsConnected());
    rt->DestroyImmediate(&anchor->Object());
    // A step with the anchor destroyed must run through and leave the joint unconnected.
    Steps(1);
    EXPECT_FALSE(rope->IsConnected());
}

TEST_F(PhysicsBodies, ABodyThatLeavesLeavesItsCollidersStandingAsFixedOnes) {
    // A body knows its own colliders, including one whose shape has no area and so no fixture.
    GameObject* crate = Box("Crate", {0, 0}, Body::Dynamic);
    auto* flat = crate->AddComponent<BoxCollider>();
    flat->size = {0, 1};
    GameObject* lid = Box("Lid", {0, 1}, Body::None, false, {1, 1}, crate);
    Box("Other", {5, 0}, Body::Dynamic);  // a second body, so the list has a neighbour to keep
    auto* body = crate->GetComponent<RigidBody>();
    Steps(1);
    // The lid has no body of its own and belongs to the crate's through its parent.
    ASSERT_EQ(lid->GetComponent<BoxCollider>()->AttachedRigidBody(), body);
    ASSERT_EQ(flat->AttachedRigidBody(), body);
    rt->DestroyImmediate(body);
    Steps(1);
    for (Collider* c :
         {static_cast<Collider*>(crate->GetComponent<BoxCollider>()), static_cast<Collider*>(flat),
          static_cast<Collider*>(lid->GetComponent<BoxCollider>())}) {
        EXPECT_EQ(c->AttachedRigidBody(), nullptr);
        // This holds for the flat box as well, even though it has no fixture.
        EXPECT_TRUE(c->InWorld());
    }
    const Vec3 at = crate->transform.Position();
    Steps(10);  // fixed now: nothing falls
    EXPECT_EQ(crate->transform.Position(), at);
    // At y = 1 the ray passes above the crate, whose top is near 0.5, so only the lid can be hit.
    auto hit = Physics2D::Raycast({-3, 1}, {1, 0}, 6);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.object, lid);
    // The neighbour must still be found after the crate's body was taken out of the list.
    EXPECT_EQ(Physics2D::Raycast({3, 0}, {1, 0}, 5).object, rt->FindObject("/Other"));
}

}  // namespace
