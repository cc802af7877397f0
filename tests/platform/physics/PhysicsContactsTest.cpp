// Which pairs of colliders touch and which callbacks they hear: solid contacts need a dynamic body,
// overlaps need a trigger and a body of any kind, and leaving the world always ends with Exit.
#include <algorithm>
#include <functional>

#include "support/PhysicsTestSupport.hpp"

using namespace engine;
using namespace physicstest;

namespace {

// Steps small scenes and compares the callbacks that the fixture logs as strings of the form
// "Receiver.Hook(Other)". Take() hands over the log and empties it, so each check sees only what
// happened since the previous one. Where whole lists are compared, order counts too: the side
// created first is listed first. A table covers the combinations of body, trigger, layer and
// ignored pair; the tests after it cover leaving, destroying, filtering and waking, where it
// matters whether a callback comes within the call itself or with the next step.
struct TouchCase {
    const char* name;
    Body bodyA;
    bool triggerA;
    Body bodyB;
    bool triggerB;
    const char* expect;  // "contact", "overlap" or "" for nothing
    // Rows that leave the layers out put both sides on the same one, so the layer matrix plays no
    // part in them.
    const char* layerA = "Default";
    const char* layerB = "Default";
    bool ignorePair = false;
};

// Each row that expects nothing differs in one respect from a row that does touch: "IgnoredPair"
// is "DynamicOnFixedSolid" plus the ignored pair, and "FixedTriggerOnFixedSolidHasNoBody" is
// "KinematicTriggerOnFixedSolid" without the body. A silent row therefore shows the effect of that
// one rule. Keep such a partner when adding rows.
const TouchCase kTouchCases[] = {
    {"DynamicOnFixedSolid", Body::Dynamic, false, Body::None, false, "contact"},
    {"DynamicOnKinematicSolid", Body::Dynamic, false, Body::Kinematic, false, "contact"},
    {"KinematicTriggerOnFixedSolid", Body::Kinematic, true, Body::None, false, "overlap"},
    {"KinematicSolidInFixedTrigger", Body::Kinematic, false, Body::None, true, "overlap"},
    {"KinematicTriggerOnKinematicSolid", Body::Kinematic, true, Body::Kinematic, false, "overlap"},
    {"KinematicTriggerOnKinematicTrigger", Body::Kinematic, true, Body::Kinematic, true, "overlap"},
    {"DynamicTriggerOnFixedTrigger", Body::Dynamic, true, Body::None, true, "overlap"},
    {"DynamicSolidInFixedTrigger", Body::Dynamic, false, Body::None, true, "overlap"},
    {"FixedTriggerOnFixedSolidHasNoBody", Body::None, true, Body::None, false, ""},
    {"KinematicSolidOnFixedSolidIsNoContact", Body::Kinematic, false, Body::None, false, ""},
    {"LayersTheMatrixKeepsApart", Body::Dynamic, false, Body::None, false, "", "NoCollisionPlayer", "Player"},
    {"LayersTheMatrixKeepsApartAlsoForTriggers", Body::Kinematic, true, Body::None, false, "", "Player",
     "NoCollisionPlayer"},
    {"IgnoredPair", Body::Dynamic, false, Body::None, false, "", "Default", "Default", true},
    {"IgnoredPairOfTriggers", Body::Kinematic, true, Body::None, false, "", "Default", "Default", true},
};

class TouchTable : public PhysicsFixture, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(TouchTable, EnterInTheFirstStepThenStayOnBothSides) {
    const TouchCase& c = GetParam();
    // A's underside is at 0.4 - 0.5 = -0.1 and B's top at 0.5, so they overlap from the start and
    // nothing has to move for the first Enter.
    GameObject* a = Box("A", {0, 0.4f}, c.bodyA, c.triggerA);
    GameObject* b = Box("B", {0, 0}, c.bodyB, c.triggerB, {4, 1});
    a->layer = rt->project.LayerIndex(c.layerA);
    b->layer = rt->project.LayerIndex(c.layerB);
    for (GameObject* o : {a, b}) {
        // A side made with Body::None has no RigidBody, hence the null check. With gravity off, a
        // dynamic A is not pulled along between the steps.
        if (auto* rb = o->GetComponent<RigidBody>()) rb->gravityScale = 0;
    }
    if (c.ignorePair) Physics2D::IgnoreCollision(a->GetComponent<Collider>(), b->GetComponent<Collider>());

    Steps(1);
    const std::string kind = c.expect;
    if (kind.empty()) {
        Steps(2);
        // The streamed part is evaluated only when the check fails, so front() is not called on an
        // empty log.
        EXPECT_TRUE(calls.empty()) << calls.front();
        return;
    }
    const std::string hook = kind == "contact" ? "Contact" : "Overlap";
    // The first step brings Enter alone; Stay begins with the second step and does not accompany
    // the Enter.
    EXPECT_EQ(Take(), (std::vector<std::string>{"A." + hook + "Enter(B)", "B." + hook + "Enter(A)"}));
    Steps(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"A." + hook + "Stay(B)", "B." + hook + "Stay(A)"}));
    EXPECT_TRUE(a->GetComponent<Collider>()->IsTouching(*b->GetComponent<Collider>()));
}

// GoogleTest accepts only letters, digits and underscores in these names and needs them to be
// unique, so every row's name has to keep to that.
INSTANTIATE_TEST_SUITE_P(Physics, TouchTable, ::testing::ValuesIn(kTouchCases),
                         [](const auto& p) { return std::string(p.param.name); });

using PhysicsContacts = PhysicsFixture;

TEST_F(PhysicsContacts, MovingApartGivesExitOnBothSidesInThatStep) {
    GameObject* a = Box("A", {0, 0.4f}, Body::Kinematic, true);
    Box("B", {0, 0});
    Steps(2);
    Take();
    a->transform.SetPosition({10, 0, 0});
    Steps(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"A.OverlapExit(B)", "B.OverlapExit(A)"}));
    // Exit is given once; further steps apart stay silent.
    Steps(2);
    EXPECT_TRUE(calls.empty());
}

TEST_F(PhysicsContacts, LeavingTheWorldDuringAnOverlapGivesExitOnBothSidesAtOnce) {
    struct Way {
        const char* name;
        // A plain function pointer, so the lambdas below cannot capture anything and get the
        // runtime and the object as arguments.
        void (*leave)(Runtime&, GameObject&);
        bool backAgain;
    };
    const Way ways[] = {
        {"deactivate", [](Runtime&, GameObject& o) { o.SetActive(false); }, true},
        {"disable collider", [](Runtime&, GameObject& o) { o.GetComponent<Collider>()->enabled = false; },
         true},
        {"destroy at once", [](Runtime& r, GameObject& o) { r.DestroyImmediate(&o); }, false},
        {"deactivate parent", [](Runtime&, GameObject& o) { o.Parent()->SetActive(false); }, true},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // Every row hangs A under a holder so that the last way has a parent to deactivate. The
        // holder is not moved, so A's local position is also its world position.
        GameObject* holder = rt->CreateObject(std::string("Holder-") + way.name);
        GameObject* a = Box("A", {0, 0.4f}, Body::Kinematic, true, {1, 1}, holder);
        GameObject* b = Box("B", {0, 0});
        Steps(2);
        Take();
        way.leave(*rt, *a);
        // No step runs between leaving and this check: both Exits must be delivered within the
        // call that takes A out.
        EXPECT_EQ(Take(), (std::vector<std::string>{"A.OverlapExit(B)", "B.OverlapExit(A)"}));
        Steps(2);
        EXPECT_TRUE(calls.empty());
        if (way.backAgain) {
            // All three switches are set whichever way was used, so one block serves every row
            // that can return. The boxes never moved, so a new Enter must follow in the next step.
            holder->SetActive(true);
            a->SetActive(true);
            a->GetComponent<Collider>()->enabled = true;
            Steps(1);
            EXPECT_EQ(Take(), (std::vector<std::string>{"A.OverlapEnter(B)", "B.OverlapEnter(A)"}));
        }
        // In the rows that came back the boxes still overlap, so this logs Exits again; the Take()
        // below drops them. Both objects must go, since the next row uses the same places.
        rt->DestroyImmediate(holder);
        rt->DestroyImmediate(b);
        Take();
    }
}

TEST_F(PhysicsContacts, DestroyingGivesExitWhenTheObjectGoesAtTheEndOfTheFrame) {
    Box("Floor", {0, 0}, Body::None, false, {10, 1});
    // The crate's underside is at 0.95 - 0.5 = 0.45, just below the floor's top at 0.5, so contact
    // begins in the first step.
    GameObject* crate = Box("Crate", {0, 0.95f}, Body::Dynamic);
    Steps(2);
    ASSERT_EQ(Take(), (std::vector<std::string>{"Floor.ContactEnter(Crate)", "Crate.ContactEnter(Floor)",
                                                "Floor.ContactStay(Crate)", "Crate.ContactStay(Floor)"}));
    // Destroy only marks the crate: nothing is heard until the frame that Steps(1) runs has ended,
    // in contrast to DestroyImmediate.
    rt->Destroy(crate);
    EXPECT_TRUE(calls.empty());
    Steps(1);
    // The step of that frame still saw the crate; it leaves when the frame ends.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Floor.ContactStay(Crate)", "Crate.ContactStay(Floor)",
                                                "Floor.ContactExit(Crate)", "Crate.ContactExit(Floor)"}));
    Steps(2);
    EXPECT_TRUE(calls.empty());
}

// Destroys the object it overlaps, at once, from inside the callback.
class Crusher final : public Component {
protected:
    // This ends the overlap while its Enter is still being handed out, so the step must not use
    // the destroyed collider afterwards.
    void OnOverlapEnter(Collider& other) override { Runtime::Get().DestroyImmediate(&other.Object()); }
};

TEST_F(PhysicsContacts, ACallbackMayDestroyTheOtherSide) {
    GameObject* crusher = Box("Crusher", {0, 0.4f}, Body::Kinematic, true);
    crusher->AddComponent<Crusher>();
    GameObject* victim = Box("Victim", {0, 0});
    // The handle becomes empty when the object is destroyed; the raw pointer must not be used
    // after the step.
    Handle<GameObject> gone(victim);
    Steps(1);
    EXPECT_TRUE(gone.IsEmpty());
    // The crusher heard of the victim, and its leaving; the victim never got a Stay.
    const auto got = Take();
    EXPECT_EQ(std::count(got.begin(), got.end(), "Crusher.OverlapEnter(Victim)"), 1);
    EXPECT_EQ(std::count(got.begin(), got.end(), "Crusher.OverlapExit(Victim)"), 1);
    // The crusher was created first and hears first, so the victim is gone before its own Enter
    // would be due.
    EXPECT_EQ(std::count(got.begin(), got.end(), "Victim.OverlapEnter(Crusher)"), 0);
    Steps(2);
    EXPECT_TRUE(calls.empty());
}

TEST_F(PhysicsContacts, SolidContactCarriesPointsWithNormalsFacingTheReceiver) {
    struct Normals final : Component {
        // NOLINTNEXTLINE: a test probe
        std::vector<Vec2> seen;
        void OnContactEnter(const Contact& k) override {
            for (const auto& p : k.points) seen.push_back(p.normal);
            // The contact names the receiver's own collider here; the opposite side is in
            // otherCollider and otherObject.
            EXPECT_EQ(k.collider, Object().GetComponent<Collider>());
            EXPECT_EQ(k.otherObject, &k.otherCollider->Object());
        }
    };
    GameObject* floor = Box("Floor", {0, 0}, Body::None, false, {10, 1});
    GameObject* crate = Box("Crate", {0, 1.2f}, Body::Dynamic);
    auto* fromFloor = floor->AddComponent<Normals>();
    auto* fromCrate = crate->AddComponent<Normals>();
    Steps(30);
    ASSERT_FALSE(fromCrate->seen.empty());
    ASSERT_FALSE(fromFloor->seen.empty());
    // The normal points from the other object towards the receiver: up for the crate standing on
    // the floor, down for the floor beneath it.
    EXPECT_NEAR(fromCrate->seen.front().y, 1, 1e-4);
    EXPECT_NEAR(fromFloor->seen.front().y, -1, 1e-4);
}

TEST_F(PhysicsContacts, ChangingTheLayerAtRunTimeLetsABodyPassThrough) {
    Box("Floor", {0, 0}, Body::None, false, {10, 1});
    GameObject* enemy = Box("Enemy", {0, 1.5f}, Body::Dynamic);
    enemy->layer = rt->project.LayerIndex("Player");
    Steps(60);
    // Floor top 0.5 plus half the enemy's height, 0.5.
    EXPECT_NEAR(enemy->transform.Position().y, 1.0f, 0.03f);  // resting on the floor
    // The floor joins the layer the matrix keeps away from the player.
    rt->FindObject("/Floor")->layer = rt->project.LayerIndex("NoCollisionPlayer");
    // Drops the Enter and Stays of the landing, so an Exit found later belongs to the layer
    // change.
    Take();
    Steps(30);
    // Below 0 the enemy's centre has passed the middle of the floor, so it really fell through.
    // Only the floor's layer was changed, yet the body resting on it has to notice.
    EXPECT_LT(enemy->transform.Position().y, 0.0f);
    const auto got = Take();
    EXPECT_NE(std::find(got.begin(), got.end(), "Enemy.ContactExit(Floor)"), got.end());
}

TEST_F(PhysicsContacts, TheLayerMatrixComesFromTheProjectAndCanChange) {
    const int player = rt->project.LayerIndex("Player");
    const int ghost = rt->project.LayerIndex("NoCollisionPlayer");
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(player, ghost));
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(ghost, player));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(player, player));
    // Set in one order and read in the other: the matrix has a single answer for a pair of layers.
    Physics2D::IgnoreLayerCollision(player, 0);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(0, player));
    Physics2D::IgnoreLayerCollision(player, 0, false);
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(0, player));
}

TEST_F(PhysicsContacts, UnignoringAPairLetsItTouchAgain) {
    GameObject* a = Box("A", {0, 0.4f}, Body::Kinematic, true);
    GameObject* b = Box("B", {0, 0});
    auto* ca = a->GetComponent<Collider>();
    auto* cb = b->GetComponent<Collider>();
    Steps(1);
    Take();
    Physics2D::IgnoreCollision(ca, cb);
    EXPECT_TRUE(Physics2D::GetIgnoreCollision(cb, ca));
    Steps(1);
    // Ignoring a pair that already overlaps ends the overlap in the next step, as if the boxes had
    // parted. Lifting it gives a fresh Enter although neither box moved.
    EXPECT_EQ(Take(), (std::vector<std::string>{"A.OverlapExit(B)", "B.OverlapExit(A)"}));
    Physics2D::IgnoreCollision(ca, cb, false);
    Steps(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"A.OverlapEnter(B)", "B.OverlapEnter(A)"}));
}

TEST_F(PhysicsContacts, ASolidKinematicBodyHearsFixedTriggersAsTheyComeChangeAndMove) {
    // The fixed triggers a kinematic body can meet are kept from step to step; each change to them
    // must reach it.
    Box("Cart", {0, 0.4f}, Body::Kinematic);
    GameObject* gate = Box("Gate", {0, 0}, Body::None, false, {4, 1});
    auto* gateBox = gate->GetComponent<Collider>();
    auto changes = [&] {
        std::vector<std::string> out;
        for (const std::string& c : Take()) {
            // A trigger that goes on overlapping sends Stay in each step, which would hide the
            // single change being tested.
            if (c.find("Stay") == std::string::npos) out.push_back(c);
        }
        return out;
    };
    Steps(2);
    EXPECT_TRUE(changes().empty());  // two solids without a dynamic body do not touch
    struct Change {
        const char* name;
        std::function<void()> make;
        std::vector<std::string> heard;
    };
    // The changes build on each other, so their order matters: the flag, for example, arrives
    // while the gate is an overlapping trigger, and only the flag may be reported.
    const Change steps[] = {
        {"made a trigger",
         [&] { gateBox->trigger = true; },
         {"Cart.OverlapEnter(Gate)", "Gate.OverlapEnter(Cart)"}},
        {"moved away",
         [&] {
             gate->transform.SetPosition({10, 0, 0});
         },
         {"Cart.OverlapExit(Gate)", "Gate.OverlapExit(Cart)"}},
        {"moved back",
         [&] {
             gate->transform.SetPosition({0, 0, 0});
         },
         {"Cart.OverlapEnter(Gate)", "Gate.OverlapEnter(Cart)"}},
        {"a new trigger",
         [&] {
             // Half a unit across and 0.4 up from the cart, so the two unit boxes overlap at once.
             Box("Flag", {0.5f, 0.8f}, Body::None, true);
         },
         {"Cart.OverlapEnter(Flag)", "Flag.OverlapEnter(Cart)"}},
        {"made solid again",
         [&] { gateBox->trigger = false; },
         {"Cart.OverlapExit(Gate)", "Gate.OverlapExit(Cart)"}},
        {"switched off",
         [&] { rt->FindObject("/Flag")->GetComponent<Collider>()->enabled = false; },
         {"Cart.OverlapExit(Flag)", "Flag.OverlapExit(Cart)"}},
        {"switched on",
         [&] { rt->FindObject("/Flag")->GetComponent<Collider>()->enabled = true; },
         {"Cart.OverlapEnter(Flag)", "Flag.OverlapEnter(Cart)"}},
    };
    for (const Change& c : steps) {
        SCOPED_TRACE(c.name);
        c.make();
        Steps(1);
        EXPECT_EQ(changes(), c.heard);
        Steps(1);
        // Each change is reported once; the step after it brings no second Enter or Exit.
        EXPECT_TRUE(changes().empty());
    }
}

TEST_F(PhysicsContacts, AFixedColliderMovedNextToASleepingBodyWakesItAndOnlyThen) {
    Box("Floor", {0, 0}, Body::None, false, {10, 1});
    GameObject* crate = Box("Crate", {0, 1}, Body::Dynamic);
    GameObject* far = Box("Far", {20, 5});
    GameObject* near = Box("Near", {-3, 5});
    auto* rb = crate->GetComponent<RigidBody>();
    // The crate starts exactly on the floor, with its underside at 0.5, and gets time enough to
    // fall asleep.
    Steps(120);
    ASSERT_FALSE(rb->IsAwake());
    far->transform.SetPosition({22, 5, 0});
    Steps(1);
    EXPECT_FALSE(rb->IsAwake());
    // The left edge comes to 1.05 - 0.5 = 0.55 and the crate's right edge is at 0.5. The gap of
    // 0.05 means that nearness alone must wake it, while the move out at x = 22 did not.
    near->transform.SetPosition({1.05f, 1, 0});  // beside the crate, not yet touching it
    Steps(1);
    EXPECT_TRUE(rb->IsAwake());
}

}  // namespace
