// Ray casts, line casts and circle overlaps: ordering, the origin inside a collider, misses, layer
// masks, triggers, zero-length casts, and where mirrored and moved colliders end up.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/physics/CircleCollider.hpp"
#include "platform/physics/EdgeCollider.hpp"
#include "platform/physics/PolygonCollider.hpp"
#include "support/PhysicsTestSupport.hpp"

using namespace engine;
using namespace physicstest;

namespace {

using PhysicsQueries = PhysicsFixture;

// The boxes are made farthest first, so hits returned in creation order would fail: the list must
// be sorted by distance. The middle one is a trigger and still counts as a hit.
TEST_F(PhysicsQueries, RaycastAllReturnsEachColliderOnceNearestFirst) {
    Box("Far", {6, 0});
    Box("Near", {2, 0});
    Box("Middle", {4, 0}, Body::None, true);  // triggers are hit too
    Steps(1);
    auto hits = Physics2D::RaycastAll({0, 0}, {1, 0}, 100);
    // An assertion, not an expectation, because the lines below index three entries and a shorter
    // list would be read past its end.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].object->name, "Near");
    EXPECT_EQ(hits[1].object->name, "Middle");
    EXPECT_EQ(hits[2].object->name, "Far");
    // Each box reaches half a unit either side of its centre, so the box at x = 2 is entered at
    // 1.5, the one at 4 at 3.5 and the one at 6 at 5.5.
    EXPECT_NEAR(hits[0].distance, 1.5f, 1e-4);
    EXPECT_NEAR(hits[1].distance, 3.5f, 1e-4);
    EXPECT_NEAR(hits[2].distance, 5.5f, 1e-4);
    EXPECT_NEAR(hits[0].point.x, 1.5f, 1e-4);
    EXPECT_NEAR(hits[0].normal.x, -1, 1e-4);
    // The fraction is the distance over the cast's length: 1.5 / 100 = 0.015.
    EXPECT_NEAR(hits[0].fraction, 0.015f, 1e-5);

    // The single cast must agree with the front of the sorted list, though Near was the second box
    // made.
    auto first = Physics2D::Raycast({0, 0}, {1, 0}, 100);
    ASSERT_TRUE(first);
    EXPECT_EQ(first.object->name, "Near");
    // Short of the first box: nothing.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 1.4f));
}

// Two colliders hold the start and tie at distance zero, so creation order has to settle which one
// a single cast returns.
TEST_F(PhysicsQueries, AColliderHoldingTheOriginIsHitAtDistanceZero) {
    Box("Around", {0, 0}, Body::None, false, {2, 2});
    Box("Ahead", {3, 0});
    auto* ring = rt->CreateObject("Ring");
    ring->AddComponent<CircleCollider>()->radius = 1.5f;
    Steps(1);
    // The start is off centre in both shapes: the box spans -1 to 1 on each axis and the circle
    // has radius 1.5. A cast that reported a centre or an outline point instead of the start would
    // give another point.
    auto hit = Physics2D::Raycast({0.2f, 0.1f}, {1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.object->name, "Around");  // created first of the two holding the origin
    // Compared exactly, since nothing is measured here: the point is the start itself and the
    // normal is the reversed direction, (1, 0) giving (-1, 0).
    EXPECT_EQ(hit.distance, 0);
    EXPECT_EQ(hit.point, (Vec2{0.2f, 0.1f}));
    EXPECT_EQ(hit.normal, (Vec2{-1, 0}));

    auto all = Physics2D::RaycastAll({0.2f, 0.1f}, {1, 0}, 10);
    // The two holders come first at distance 0, in creation order, then the box ahead, whose face
    // at x = 2.5 is 2.3 from the start.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].object->name, "Around");
    EXPECT_EQ(all[1].object->name, "Ring");
    EXPECT_EQ(all[1].distance, 0);
    EXPECT_EQ(all[2].object->name, "Ahead");
}

TEST_F(PhysicsQueries, AMissHasNoColliderAndThePointZero) {
    Box("Box", {0, 5});
    Steps(1);
    // The box spans y from 4.5 to 5.5, so level rays at y = 3 and y = 1 pass under it. Neither
    // start is (0, 0), so a miss that gave its start as the hit point would be noticed.
    for (Vec2 origin : {Vec2{3, 3}, Vec2{-7, 1}}) {
        auto hit = Physics2D::Raycast(origin, {1, 0}, 10);
        EXPECT_FALSE(hit);
        EXPECT_EQ(hit.collider, nullptr);
        EXPECT_EQ(hit.object, nullptr);
        EXPECT_EQ(hit.point, (Vec2{0, 0}));
        EXPECT_TRUE(Physics2D::RaycastAll(origin, {1, 0}, 10).empty());
    }
}

// Each mask is put to the list cast, the single cast and the line cast over the same ten units,
// and the three must agree on what is seen.
TEST_F(PhysicsQueries, LayerMasksChooseWhatIsSeenAndTheMatrixDoesNot) {
    GameObject* enemy = Box("Enemy", {2, 0});
    GameObject* floor = Box("Floor", {4, 0});
    enemy->layer = rt->project.LayerIndex("Enemy");
    floor->layer = rt->project.LayerIndex("Floor");
    // Ignoring the pair stops the two from colliding with each other; a query has to find both
    // regardless, which the first row of the table checks.
    Physics2D::IgnoreCollision(enemy->GetComponent<Collider>(), floor->GetComponent<Collider>());
    Steps(1);
    // A mask holds one bit for each layer number, so layer n is seen when bit n is set.
    const int enemyMask = 1 << enemy->layer;
    const int floorMask = 1 << floor->layer;
    struct Case {
        int mask;
        // Names in the order the ray meets them. The front is also what the single casts must
        // return, and an empty list means that they must miss.
        std::vector<std::string> seen;
    };
    // Enemy stands nearer than Floor, so masking it out must uncover Floor and not end in a miss.
    // A mask of 0 sees nothing, and neither does the bit of a layer that holds no box here.
    const Case cases[] = {
        {kAllLayers, {"Enemy", "Floor"}},
        {enemyMask, {"Enemy"}},
        {floorMask, {"Floor"}},
        {~enemyMask, {"Floor"}},
        {0, {}},
        {1 << rt->project.LayerIndex("Player"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        std::vector<std::string> seen;
        for (const auto& h : Physics2D::RaycastAll({0, 0}, {1, 0}, 10, c.mask))
            seen.push_back(h.object->name);
        EXPECT_EQ(seen, c.seen);
        auto first = Physics2D::Raycast({0, 0}, {1, 0}, 10, c.mask);
        EXPECT_EQ(first ? first.object->name : "", c.seen.empty() ? "" : c.seen.front());
        // From (0, 0) to (10, 0) is the ray above written as two ends, so the same name is
        // expected.
        auto line = Physics2D::Linecast({0, 0}, {10, 0}, c.mask);
        EXPECT_EQ(line ? line.object->name : "", c.seen.empty() ? "" : c.seen.front());
    }
}

TEST_F(PhysicsQueries, ZeroLengthCastsOnlyTestTheOrigin) {
    Box("Box", {0, 0});
    Steps(1);
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {1, 0}, 0));
    // A zero vector has no direction to follow, so even with a length of 10 the cast only asks
    // whether the start is inside something.
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {0, 0}, 10));
    EXPECT_EQ(Physics2D::Linecast({0.1f, 0.1f}, {0.1f, 0.1f}).distance, 0);
    EXPECT_FALSE(Physics2D::Raycast({3, 0}, {1, 0}, 0));
    // The box's face is 2.5 away and a length of 10 would reach it in the right direction, so a
    // hit here would mean that some direction had been made up for the zero vector.
    EXPECT_FALSE(Physics2D::Raycast({3, 0}, {0, 0}, 10));
    EXPECT_FALSE(Physics2D::Linecast({3, 0}, {3, 0}));
    // A negative length finds nothing. Were its sign dropped, the ray would run 5 units towards
    // the box and meet its face at x = 0.5 after 2.5.
    EXPECT_TRUE(Physics2D::RaycastAll({3, 0}, {-1, 0}, -5).empty());
    // Not-a-number fails ordinary comparisons, so a length check written the wrong way round could
    // let it through as a long ray; here it must count as a miss.
    EXPECT_FALSE(Physics2D::Raycast({3, 0}, {-1, 0}, std::nanf("")));
    // An endless ray still finds the box.
    EXPECT_TRUE(Physics2D::Raycast({30, 0}, {-1, 0}));
}

// The box's near face is at x = 4.5. A line ending at 4.4 stops a tenth short of it and one ending
// at 4.6 goes a tenth inside.
TEST_F(PhysicsQueries, LinecastStopsAtItsEnd) {
    Box("Box", {5, 0});
    Steps(1);
    EXPECT_FALSE(Physics2D::Linecast({0, 0}, {4.4f, 0}));
    auto hit = Physics2D::Linecast({0, 0}, {4.6f, 0});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4);
    // Cast from the far side, the line enters at 5.5 and leaves at 4.5, yet the box is listed
    // once: a hit is an entry into a collider, not each crossing of its outline.
    EXPECT_EQ(Physics2D::LinecastAll({10, 0}, {0, 0}).size(), 1u);
}

// The first two boxes are equally far from the circle's centre, so distance cannot order them and
// creation order must.
TEST_F(PhysicsQueries, CircleOverlapsFindCollidersInCreationOrder) {
    Box("First", {1.2f, 0});
    Box("Second", {-1.2f, 0}, Body::None, true);
    Box("Away", {0, 5});
    Steps(1);
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.5f), nullptr);  // 0.7 from each box
    // The nearest faces are at x = 0.7 and x = -0.7, so a radius of 0.75 reaches both boxes where
    // 0.5 reached neither.
    auto* one = Physics2D::OverlapCircle({0, 0}, 0.75f);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->Object().name, "First");
    auto all = Physics2D::OverlapCircleAll({0, 0}, 0.75f);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1]->Object().name, "Second");
    // The last argument is the layer mask; with no bit set, the two boxes just found are left out.
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, 0.75f, 0).empty());
    // The box spans y from 4.5 to 5.5, so 5.4 is inside it. The circles below start at y = 3,
    // which is 1.5 from its lower face: radius 1.4 falls short and 1.6 reaches.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 5.4f})->Object().name, "Away");
    EXPECT_EQ(Physics2D::OverlapCircle({0, 3}, 1.4f), nullptr);
    EXPECT_NE(Physics2D::OverlapCircle({0, 3}, 1.6f), nullptr);
}

// One way of mirroring, turning or scaling an object at the origin, with the place where its box's
// offset centre should end up in the world.
struct MirrorCase {
    const char* name;
    Vec3 rotation;
    Vec3 scale;
    Vec2 offset;
    Vec2 expectedCentre;
};

// The offset is scaled first and then turned: doubling takes (1, 0) to (2, 0). The last row pins
// the order of the turns: z by 90 gives (0, 1), which y by 180 leaves alone, while y first would
// give (-1, 0) and then (0, -1). New rows need an expected centre on an axis, because the test
// casts along one.
const MirrorCase kMirrorCases[] = {
    {"Plain", {0, 0, 0}, {1, 1, 1}, {1, 0}, {1, 0}},
    {"TurnedAboutY", {0, 180, 0}, {1, 1, 1}, {1, 0}, {-1, 0}},
    {"NegativeScaleX", {0, 0, 0}, {-1, 1, 1}, {1, 0}, {-1, 0}},
    {"TurnedAboutX", {180, 0, 0}, {1, 1, 1}, {0, 1}, {0, -1}},
    {"NegativeScaleY", {0, 0, 0}, {1, -1, 1}, {0, 1}, {0, -1}},
    {"ScaledUp", {0, 0, 0}, {2, 2, 1}, {1, 0}, {2, 0}},
    {"TurnedAboutZ", {0, 0, 90}, {1, 1, 1}, {1, 0}, {0, 1}},
    {"MirroredAndTurned", {0, 180, 90}, {1, 1, 1}, {1, 0}, {0, 1}},
};

// TEST_P needs a fixture that also carries the parameter, so the physics fixture is joined here
// with GoogleTest's parameter interface.
class Mirroring : public PhysicsFixture, public ::testing::WithParamInterface<MirrorCase> {};

TEST_P(Mirroring, AnOffsetBoxFollowsTheObjectsMirroringAfterItChanges) {
    const MirrorCase& m = GetParam();
    GameObject* o = rt->CreateObject("Mirrored");
    auto* box = o->AddComponent<BoxCollider>();
    box->size = {0.5f, 0.5f};
    box->offset = m.offset;
    // This step runs while the object is still plain, so the change below has to update a collider
    // that has already been stepped.
    Steps(1);
    // Changed after the collider is in the world: the next step reshapes it.
    o->transform.SetLocalEulerAngles(m.rotation);
    o->transform.SetLocalScale(m.scale);
    Steps(1);
    // A ray along the axis of the expected centre passes through it.
    const Vec2 e = m.expectedCentre;
    const bool alongX = std::fabs(e.y) < 1e-6f;
    // The ray starts 20 units out on the negative side and runs 40, so it passes the expected
    // centre whether that lies at 1, at 2 or at -1.
    auto hit = alongX ? Physics2D::Raycast({-20, 0}, {1, 0}, 40) : Physics2D::Raycast({0, -20}, {0, 1}, 40);
    ASSERT_TRUE(hit);
    // Half of the 0.5 box, scaled: the doubled row gives 0.5, so its face is expected at 2 - 0.5 =
    // 1.5. Using the scale of the world axis holds because the rows turned about z have unit
    // scale.
    const float half = 0.25f * std::fabs(alongX ? m.scale.x : m.scale.y);
    if (alongX) {
        EXPECT_NEAR(hit.point.x, e.x - half, 1e-4);
    } else {
        EXPECT_NEAR(hit.point.y, e.y - half, 1e-4);
    }
    // And nothing is left where the box would be unmirrored, unless that is the same place.
    const Vec2 before = m.offset;
    // The plain row's centre does not move, so it skips this check. The scaled row moves by 1, and
    // its box from 1.5 to 2.5 no longer holds the old centre at 1.
    if ((before - e).Length() > 0.5f) {
        EXPECT_EQ(Physics2D::OverlapPoint(before), nullptr);
    }
    EXPECT_EQ(Physics2D::OverlapPoint(e), box);
}

// The row's name becomes part of the test's name. GoogleTest wants those unique and made of
// letters, digits or underscores, so the names in the table have no spaces.
INSTANTIATE_TEST_SUITE_P(Physics, Mirroring, ::testing::ValuesIn(kMirrorCases),
                         [](const auto& p) { return std::string(p.param.name); });

// The collider sits on a child and the body on its parent, so turning the parent alone has to
// carry the collider across.
TEST_F(PhysicsQueries, ChildCollidersFollowAMirroredParentBody) {
    GameObject* hero = rt->CreateObject("Hero");
    auto* rb = hero->AddComponent<RigidBody>();
    // Without gravity the body stays at the origin through the steps, and the points tested below
    // stay valid.
    rb->gravityScale = 0;
    GameObject* feeler = rt->CreateObject("Feeler", hero);
    feeler->transform.SetLocalPosition({1, 0, 0});
    auto* c = feeler->AddComponent<CircleCollider>();
    c->radius = 0.2f;
    c->trigger = true;
    Steps(1);
    // The child has no body of its own; its collider belongs to the one found above it.
    EXPECT_EQ(c->AttachedRigidBody(), rb);
    EXPECT_EQ(Physics2D::OverlapPoint({1, 0}), c);
    // Half a turn about y takes the child's place from (1, 0) to (-1, 0), so the old spot must be
    // empty and the mirrored one filled.
    hero->transform.SetLocalEulerAngles({0, 180, 0});
    Steps(1);
    EXPECT_EQ(Physics2D::OverlapPoint({1, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({-1, 0}), c);
    auto hit = Physics2D::Raycast({-1, 0.5f}, {0, -1}, 2);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.rigidbody, rb);
    EXPECT_EQ(hit.object, feeler);
    // A hit names two things when a body is involved: the object is the one holding the collider,
    // the child, while the transform is that of the body's object, the parent.
    EXPECT_EQ(hit.transform, &hero->transform);
}

TEST_F(PhysicsQueries, PolygonsAndEdgesCanBeHit) {
    GameObject* l = rt->CreateObject("L");
    // A concave L: cut into pieces, hit as one collider.
    l->AddComponent<PolygonCollider>()->points = {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};
    GameObject* ground = rt->CreateObject("Ground");
    // The right-hand edge climbs from -2 to -1 over ten units, so at x = 5 the ground is at -1.5,
    // which the downward ray must report.
    ground->AddComponent<EdgeCollider>()->points = {{-10, -2}, {0, -2}, {10, -1}};
    GameObject* flat = rt->CreateObject("Flat");
    flat->transform.SetPosition({0, 10, 0});
    flat->AddComponent<PolygonCollider>()->points = {{0, 0}, {1, 0}, {2, 0}};  // no area: no shape
    Steps(1);
    // Inside the shape's bounding box and its convex hull's reach, but outside the outline, so a
    // polygon tested only by its box would answer wrongly here.
    EXPECT_EQ(Physics2D::OverlapPoint({2, 2}), nullptr);  // the notch of the L
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 2.5f})->Object().name, "L");
    // At x = 2 the ray enters the foot at y = 1 and meets the ground at -1.8. Two hits also mean
    // that the pieces of the L were not listed separately.
    EXPECT_EQ(Physics2D::RaycastAll({2, 5}, {0, -1}, 10).size(), 2u);  // the L's foot, then the ground
    auto down = Physics2D::Raycast({5, 5}, {0, -1}, 10);
    ASSERT_TRUE(down);
    EXPECT_EQ(down.object, ground);
    EXPECT_NEAR(down.point.y, -1.5f, 1e-4);
    // Edges are hit from both sides.
    auto up = Physics2D::Raycast({5, -5}, {0, 1}, 10);
    ASSERT_TRUE(up);
    EXPECT_EQ(up.object, ground);
    // This ray runs along the three points of Flat, from x = -1 to 4 at y = 10. Points on one line
    // enclose nothing, so there is nothing to hit.
    EXPECT_FALSE(Physics2D::Raycast({-1, 10}, {1, 0}, 5));
}

TEST_F(PhysicsQueries, RaysCastSideBySideOrIntoAListAnswerAsThePlainCast) {
    // A cluttered corner: a concave polygon in pieces, a chain whose edges meet under the rays, a
    // zone holding some starts, a circle, overlapping boxes, a moving body and a layer of its own.
    rt->CreateObject("L")->AddComponent<PolygonCollider>()->points = {{0, 0}, {3, 0}, {3, 1},
                                                                      {1, 1}, {1, 3}, {0, 3}};
    rt->CreateObject("Ground")->AddComponent<EdgeCollider>()->points = {
        {-10, -2}, {0, -2}, {1, -1}, {10, -1}};
    Box("Zone", {0.5f, 0.5f}, Body::None, true, {6, 6});
    Box("A", {4, 2});
    Box("B", {4.25f, 2.25f});
    // Layer 3 is given to this box alone, so the mask that clears bit 3 changes the answers near
    // it.
    Box("Other", {-1.5f, 1}, Body::None, false, {1, 4})->layer = 3;
    GameObject* ball = rt->CreateObject("Ball");
    ball->transform.SetPosition({-3, 0.5f, 0});
    ball->AddComponent<CircleCollider>()->radius = 0.75f;
    GameObject* cart = Box("Cart", {2, 4}, Body::Kinematic);
    cart->GetComponent<RigidBody>()->velocity = {-3, -1};
    // The cart has travelled for eight steps by now, so the casts meet a body that is no longer
    // where it was made.
    Steps(8);

    // The colliders holding a start, by each collider's own point test: what a cast of no length
    // answers, whatever the tree holds.
    std::vector<Collider*> colliders;
    for (Component* comp : rt->AllComponents()) {
        if (auto* c = dynamic_cast<Collider*>(comp)) colliders.push_back(c);
    }
    // Ordered by serial number because a cast of no length lists its ties that way, and the lists
    // are compared entry by entry below.
    std::sort(colliders.begin(), colliders.end(),
              [](const Collider* a, const Collider* b) { return a->Serial() < b->Serial(); });
    // The expected answer worked out without any cast: each enabled layer bit is checked and the
    // collider's own point test is asked, in serial order.
    auto holding = [&](Vec2 p, int mask) {
        std::vector<Collider*> out;
        for (Collider* c : colliders) {
            if (((mask >> c->Object().layer) & 1) != 0 && c->OverlapPoint(p)) out.push_back(c);
        }
        return out;
    };
    // The last one is slanted but still of unit length, as 0.36 + 0.64 = 1, so the lengths below
    // mean the same in each direction.
    const Vec2 directions[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0.6f, -0.8f}};
    const float lengths[] = {0.0f, 0.05f, 3.0f};
    const int masks[] = {kAllLayers, ~(1 << 3), 0};
    // Both result holders are reused for the whole search, so a cast that added to a list instead
    // of replacing it would fail the size checks on the next pass.
    std::vector<RaycastHit> single;
    std::vector<std::vector<RaycastHit>> together(3);
    int compared = 0;
    int met = 0;
    // Half steps are exact in binary, so the grid does not drift: 16 rows of 20 starts, many of
    // them right on edges and corners.
    for (float y = -3; y <= 4.5f; y += 0.5f) {
        for (float x = -4.5f; x <= 5; x += 0.5f) {
            // Three starts a hair over a third of a unit apart, as the hero's feelers stand.
            const Vec2 starts[] = {{x, y}, {x + 0.35f, y + 0.01f}, {x + 0.7f, y}};
            for (Vec2 d : directions) {
                for (float length : lengths) {
                    for (int mask : masks) {
                        Physics2D::RaycastAll(starts, d, length, mask, together);
                        for (int i = 0; i < 3; ++i) {
                            SCOPED_TRACE(::testing::Message()
                                         << "start (" << starts[i].x << ", " << starts[i].y << ") way ("
                                         << d.x << ", " << d.y << ") length " << length << " mask " << mask);
                            // The one-ray list form answers from the same look; the plain form walks.
                            Physics2D::RaycastAll(starts[i], d, length, mask, single);
                            const std::vector<RaycastHit> alone =
                                Physics2D::RaycastAll(starts[i], d, length, mask);
                            // A zero length leaves only the colliders around the start, so the
                            // plain cast can be checked against the point tests and not just
                            // against the other casts.
                            if (length == 0.0f) {
                                std::vector<Collider*> held;
                                for (const RaycastHit& h : alone) held.push_back(h.collider);
                                EXPECT_EQ(held, holding(starts[i], mask));
                            }
                            // The sizes are asserted before the entries are walked, since the loop
                            // indexes all three lists by the length of the plain one.
                            ASSERT_EQ(single.size(), alone.size());
                            ASSERT_EQ(together[i].size(), alone.size());
                            for (std::size_t k = 0; k < alone.size(); ++k) {
                                EXPECT_EQ(together[i][k].collider, alone[k].collider);
                                EXPECT_EQ(together[i][k].rigidbody, alone[k].rigidbody);
                                EXPECT_EQ(together[i][k].transform, alone[k].transform);
                                // Floats are compared for equality, not nearness: the forms have
                                // to give the very same numbers, so callers can swap one for
                                // another without a change in behaviour.
                                EXPECT_EQ(together[i][k].point, alone[k].point);
                                EXPECT_EQ(together[i][k].normal, alone[k].normal);
                                EXPECT_EQ(together[i][k].distance, alone[k].distance);
                                EXPECT_EQ(together[i][k].fraction, alone[k].fraction);
                                EXPECT_EQ(single[k].collider, alone[k].collider);
                                EXPECT_EQ(single[k].point, alone[k].point);
                                EXPECT_EQ(single[k].normal, alone[k].normal);
                                EXPECT_EQ(single[k].distance, alone[k].distance);
                            }
                            met += static_cast<int>(alone.size());
                            ++compared;
                        }
                    }
                }
            }
        }
    }
    // The corner was searched, not missed.
    EXPECT_GT(compared, 10000);
    EXPECT_GT(met, compared / 2);
}

TEST_F(PhysicsQueries, SideBySideCastsSeeCollidersThatCameMovedOrLeftSinceTheLastCast) {
    // Casts near each other share what they learnt of the world until it changes; every change
    // between two casts, within a step or across one, must be seen by the next.
    GameObject* post = Box("Post", {2, 0});
    // Its near face is at 11.5, past the six units the casts reach, so it stays unseen until it
    // moves.
    GameObject* cart = Box("Cart", {12, 0}, Body::Kinematic);
    Steps(1);
    const Vec2 starts[] = {{0, 0}, {0, 0.3f}};
    std::vector<std::vector<RaycastHit>> hits(2);
    using Hit = std::pair<std::string, float>;
    // Casts both rays and sums up the first one's nearest hit. The full lists stay behind in hits,
    // which the loop further down reads after calling this.
    auto first = [&]() -> Hit {
        Physics2D::RaycastAll(starts, {1, 0}, 6, kAllLayers, hits);
        if (hits[0].empty()) return {"", 0.0f};
        return {hits[0].front().object->name, hits[0].front().distance};
    };
    EXPECT_EQ(first(), (Hit{"Post", 1.5f}));
    // No step comes between making the box and casting, so what the last cast learnt has to be
    // dropped at once. Its face at 0.5 is now nearer than the post's at 1.5.
    GameObject* near = Box("Near", {1, 0});
    EXPECT_EQ(first(), (Hit{"Near", 0.5f}));
    near->GetComponent<Collider>()->enabled = false;
    EXPECT_EQ(first(), (Hit{"Post", 1.5f}));
    // With Near switched off and the post destroyed, nothing is left within reach; a remembered
    // hit would point to a destroyed object.
    rt->DestroyImmediate(post);
    EXPECT_EQ(first(), (Hit{"", 0.0f}));
    // A body the steps bring in from beyond the casts: each step's casts find it where the plain
    // cast does.
    cart->GetComponent<RigidBody>()->velocity = {-20, 0};
    int metCart = 0;
    for (int i = 0; i < 40; ++i) {
        SCOPED_TRACE(i);
        Steps(1);
        const std::vector<RaycastHit> alone = Physics2D::RaycastAll(starts[0], {1, 0}, 6, kAllLayers);
        // The call to first must come before the comparisons, as it refills hits for this step.
        if (first().first == "Cart") ++metCart;
        ASSERT_EQ(hits[0].size(), alone.size());
        for (std::size_t k = 0; k < alone.size(); ++k) {
            EXPECT_EQ(hits[0][k].collider, alone[k].collider);
            EXPECT_EQ(hits[0][k].distance, alone[k].distance);
        }
    }
    // Guards against a loop in which the cart went by unseen and empty lists were compared with
    // empty lists.
    EXPECT_GT(metCart, 3);
}

TEST_F(PhysicsQueries, SolidCastsAnswerAsTheFirstSolidOfTheWholeCast) {
    // Coins and zones on the way, a rock and a mist holding starts, a wall of a layer of its own,
    // and two ledges level with each other, the later one met first by the tree.
    Box("Coin", {2, 0}, Body::None, true);
    Box("Wall", {4, 0});
    Box("Rock", {0, 5}, Body::None, false, {2, 2});
    Box("Mist", {0, -5}, Body::None, true, {2, 2});
    Box("Floor", {0, -8});
    Box("Other", {-4, 0})->layer = 3;
    Box("LedgeFirst", {0, 10});
    Box("LedgeSecond", {0.5f, 10}, Body::None, false, {3, 1});
    Box("Cart", {8, 6}, Body::Kinematic);
    Steps(2);

    // The whole cast's first solid hit: what the probes and the shadow read before.
    auto firstSolid = [](Vec2 origin, Vec2 d, float length, int mask) {
        // The list is sorted nearest first, so the first entry that is not a trigger is the
        // nearest solid one.
        for (const RaycastHit& h : Physics2D::RaycastAll(origin, d, length, mask)) {
            if (!h.collider->trigger) return h;
        }
        // A default hit stands for a miss, so the fields can be compared even when nothing solid
        // was met.
        return RaycastHit{};
    };
    // Runs one cast both ways, compares the whole hit and the yes-or-no form, then returns the hit
    // so callers can check it against known values too.
    auto expectSame = [&](Vec2 origin, Vec2 d, float length, int mask) {
        const RaycastHit want = firstSolid(origin, d, length, mask);
        const RaycastHit got = Physics2D::RaycastSolid(origin, d, length, mask);
        EXPECT_EQ(got.collider, want.collider);
        EXPECT_EQ(got.rigidbody, want.rigidbody);
        EXPECT_EQ(got.object, want.object);
        EXPECT_EQ(got.transform, want.transform);
        EXPECT_EQ(got.point, want.point);
        EXPECT_EQ(got.normal, want.normal);
        EXPECT_EQ(got.distance, want.distance);
        EXPECT_EQ(got.fraction, want.fraction);
        EXPECT_EQ(Physics2D::RaycastHitsSolid(origin, d, length, mask), want.collider != nullptr);
        return got;
    };

    struct Case {
        const char* what;
        Vec2 origin;
        Vec2 direction;
        float length;
        int mask;
        const char* nearest;  // "": no solid hit
        float distance;
    };
    const int notThree = ~(1 << 3);
    // Distances run to the near face: the wall at 4 is met at 3.5, and a length of exactly 3.5
    // still counts. Both ledges have their underside at 9.5, which is 1.5 above the start at 8, so
    // the tie goes to the one made first.
    const Case cases[] = {
        {"a coin in front of the wall", {0, 0}, {1, 0}, 10, kAllLayers, "Wall", 3.5f},
        {"only the coin within reach", {0, 0}, {1, 0}, 2, kAllLayers, "", 0},
        {"the wall exactly at the end", {0, 0}, {1, 0}, 3.5f, kAllLayers, "Wall", 3.5f},
        {"starting inside the rock", {0, 5}, {1, 0}, 10, kAllLayers, "Rock", 0},
        {"inside the rock, no length", {0, 5}, {1, 0}, 0, kAllLayers, "Rock", 0},
        {"starting inside the mist, the floor below", {0, -5}, {0, -1}, 10, kAllLayers, "Floor", 2.5f},
        {"starting inside the mist, nothing else", {0, -5}, {0, -1}, 1, kAllLayers, "", 0},
        {"the other layer seen", {0, 0}, {-1, 0}, 10, kAllLayers, "Other", 3.5f},
        {"the other layer left out", {0, 0}, {-1, 0}, 10, notThree, "", 0},
        {"no layers at all", {0, 5}, {1, 0}, 10, 0, "", 0},
        {"two ledges level: the earlier made", {0, 8}, {0, 1}, 5, kAllLayers, "LedgeFirst", 1.5f},
        {"a moving body", {8, 3}, {0, 1}, 5, kAllLayers, "Cart", 2.5f},
        {"a miss", {20, 20}, {1, 0}, 5, kAllLayers, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RaycastHit got = expectSame(c.origin, c.direction, c.length, c.mask);
        // A miss has no object to ask for a name, so it is turned into the empty string that the
        // table uses.
        EXPECT_EQ(got.collider != nullptr ? got.object->name : std::string(), c.nearest);
        EXPECT_NEAR(got.distance, c.distance, 1e-4);
    }

    // And everywhere about the scene, every way, so ties and edges the table misses are met too.
    int met = 0;
    // This grid has 81 rows of 29 starts, and its quarter and half steps land exactly on many box
    // faces, where rounding or a tie could split the two ways apart.
    for (float y = -9; y <= 11; y += 0.25f) {
        for (float x = -5; x <= 9; x += 0.5f) {
            for (Vec2 d : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}, Vec2{0.6f, -0.8f}}) {
                for (float length : {0.0f, 1.0f, 6.0f}) {
                    for (int mask : {kAllLayers, notThree}) {
                        SCOPED_TRACE(::testing::Message() << "start (" << x << ", " << y << ") way (" << d.x
                                                          << ", " << d.y << ") length " << length);
                        if (expectSame({x, y}, d, length, mask).collider != nullptr) ++met;
                    }
                }
            }
        }
    }
    EXPECT_GT(met, 1000);
}

TEST_F(PhysicsQueries, RaysOfTheLastStepAreKeptForTheOverlay) {
    Box("Box", {2, 0});
    struct Prober final : Component {
        // Casts from inside the physics step, where game code would: one ray that meets the box,
        // one passing above it at y = 3, and a circle that ends half a unit short of its face.
        void OnPhysicsStep() override {
            (void)Physics2D::Raycast({0, 0}, {1, 0}, 5);
            (void)Physics2D::Raycast({0, 3}, {1, 0}, 5);
            (void)Physics2D::OverlapCircle({0, 0}, 1);
        }
    };
    rt->CreateObject("Prober")->AddComponent<Prober>();
    // Nothing is kept while the overlay is off: a level casts thousands of rays a second.
    Steps(2);
    EXPECT_TRUE(Physics2D::DebugRays().empty());
    EXPECT_TRUE(Physics2D::DebugCircles().empty());
    Physics2D::SetCastRecording(true);
    Steps(2);
    auto rays = Physics2D::DebugRays();
    // Two steps ran and each casts two rays, so a record that was not emptied between steps would
    // hold four.
    ASSERT_EQ(rays.size(), 2u);
    EXPECT_TRUE(rays[0].hit);
    EXPECT_NEAR(rays[0].hitPoint.x, 1.5f, 1e-4);
    // The ray is kept with its full end, start plus direction times length, even though it was
    // stopped at 1.5; the hit point is stored beside it.
    EXPECT_EQ(rays[0].to, (Vec2{5, 0}));
    EXPECT_FALSE(rays[1].hit);
    ASSERT_EQ(Physics2D::DebugCircles().size(), 1u);
    EXPECT_FALSE(Physics2D::DebugCircles()[0].hit);
    // Outlines come from the colliders and not from the casts: the one box gives four corners, and
    // it has no body.
    auto outlines = Physics2D::DebugOutlines();
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_EQ(outlines[0].points.size(), 4u);
    EXPECT_TRUE(outlines[0].closed);
    EXPECT_FALSE(outlines[0].hasBody);
}

}  // namespace
