// World and local poses, Euler angles in [0, 360), mirroring and re-parenting.
#include <gtest/gtest.h>

#include "platform/object/Runtime.hpp"
#include "support/RuntimeFixture.hpp"

using namespace engine;

namespace {

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

using Transforms = testsupport::RuntimeFixture;

TEST_F(Transforms, MirroringByRotationAndScaleFlipsAxes) {
    struct Case {
        Vec3 euler;
        Vec3 scale;
        Vec3 right;         // rotation only
        Vec3 localXMapsTo;  // where the local point (1, 0, 0) lands, scale included
    };
    const Case cases[] = {
        {{0, 0, 0}, {1, 1, 1}, {1, 0, 0}, {1, 0, 0}},   {{0, 180, 0}, {1, 1, 1}, {-1, 0, 0}, {-1, 0, 0}},
        {{180, 0, 0}, {1, 1, 1}, {1, 0, 0}, {1, 0, 0}}, {{0, 0, 90}, {1, 1, 1}, {0, 1, 0}, {0, 1, 0}},
        {{0, 0, 0}, {-1, 1, 1}, {1, 0, 0}, {-1, 0, 0}},
    };
    for (const auto& c : cases) {
        auto* o = rt->CreateObject("O");
        o->transform.SetLocalEulerAngles(c.euler);
        o->transform.SetLocalScale(c.scale);
        ExpectNear(o->transform.Right(), c.right);
        ExpectNear(o->transform.TransformPoint({1, 0, 0}), c.localXMapsTo);
    }
    auto* flipY = rt->CreateObject("FlipY");
    flipY->transform.SetLocalEulerAngles({180, 0, 0});
    ExpectNear(flipY->transform.Up(), {0, -1, 0});
}

TEST_F(Transforms, EulerAnglesAreReportedInZeroTo360) {
    auto* o = rt->CreateObject("O");
    o->transform.SetLocalEulerAngles({-90, 360, 725});
    ExpectNear(o->transform.LocalEulerAngles(), {270, 0, 5});
    auto* parent = rt->CreateObject("P");
    parent->transform.SetLocalEulerAngles({0, 0, 350});
    auto* child = rt->CreateObject("C", parent);
    child->transform.SetLocalEulerAngles({0, 0, 20});
    ExpectNear(child->transform.EulerAngles(), {0, 0, 10});
    child->transform.SetEulerAngles({0, 0, -30});
    ExpectNear(child->transform.LocalEulerAngles(), {0, 0, 340});
}

TEST_F(Transforms, ChildFollowsAMirroredParent) {
    auto* parent = rt->CreateObject("Hero");
    parent->transform.SetPosition({10, 0, 0});
    auto* muzzle = rt->CreateObject("Muzzle", parent);
    muzzle->transform.SetLocalPosition({1, 0.5f, 0});
    ExpectNear(muzzle->transform.Position(), {11, 0.5f, 0});
    parent->transform.SetLocalEulerAngles({0, 180, 0});
    ExpectNear(muzzle->transform.Position(), {9, 0.5f, 0});
    ExpectNear(muzzle->transform.Right(), {-1, 0, 0});
    parent->transform.SetLocalEulerAngles({0, 0, 0});
    parent->transform.SetLocalScale({-2, 1, 1});
    ExpectNear(muzzle->transform.Position(), {8, 0.5f, 0});
    ExpectNear(muzzle->transform.LossyScale(), {-2, 1, 1});
}

TEST_F(Transforms, ReparentingKeepsTheWorldPose) {
    auto* a = rt->CreateObject("A");
    a->transform.SetPosition({5, 5, 0});
    a->transform.SetLocalEulerAngles({0, 0, 90});
    a->transform.SetLocalScale({2, 2, 1});
    auto* b = rt->CreateObject("B");
    b->transform.SetPosition({6, 7, 0});
    b->transform.SetLocalEulerAngles({0, 0, 30});
    b->SetParent(a);
    ExpectNear(b->transform.Position(), {6, 7, 0});
    ExpectNear(b->transform.EulerAngles(), {0, 0, 30});
    ExpectNear(b->transform.LossyScale(), {1, 1, 1});
    ExpectNear(b->transform.LocalEulerAngles(), {0, 0, 300});
    EXPECT_EQ(b->Path(), "/A/B");
    b->SetParent(nullptr);
    ExpectNear(b->transform.Position(), {6, 7, 0});
    EXPECT_EQ(b->Path(), "/B");
    // Without keeping the pose, the local values stay and the world pose follows the new parent.
    b->SetParent(a, false);
    ExpectNear(b->transform.LocalPosition(), {6, 7, 0});
    // A cycle is refused.
    a->SetParent(b);
    EXPECT_EQ(a->Parent(), nullptr);
}

TEST_F(Transforms, WorldPosesFollowEveryChangeAboveThemBetweenReads) {
    // World forms are kept between reads, so each kind of change above an object must reach it.
    GameObject* root = rt->CreateObject("Root");
    GameObject* mid = rt->CreateObject("Mid", root);
    GameObject* leaf = rt->CreateObject("Leaf", mid);
    mid->transform.SetLocalPosition({1, 0, 0});
    leaf->transform.SetLocalPosition({1, 0, 0});
    ExpectNear(leaf->transform.Position(), {2, 0, 0});
    root->transform.SetLocalPosition({0, 5, 0});
    ExpectNear(leaf->transform.Position(), {2, 5, 0});
    root->transform.SetLocalScale({2, 2, 2});
    ExpectNear(leaf->transform.Position(), {4, 5, 0});
    ExpectNear(leaf->transform.LossyScale(), {2, 2, 2});
    root->transform.SetLocalEulerAngles({0, 0, 90});
    ExpectNear(leaf->transform.Position(), {0, 9, 0});
    EXPECT_NEAR(leaf->transform.EulerAngles().z, 90, 1e-3);
    // Only the middle's rotation read, then the middle moved: the leaf's pose must follow it.
    (void)mid->transform.Rotation();
    mid->transform.SetLocalPosition({2, 0, 0});
    ExpectNear(leaf->transform.Position(), {0, 11, 0});
    ExpectNear(leaf->transform.TransformPoint({1, 0, 0}), {0, 13, 0});
    // Hung elsewhere without keeping the world pose, then back under the middle.
    leaf->SetParent(nullptr, false);
    ExpectNear(leaf->transform.Position(), {1, 0, 0});
    leaf->SetParent(mid, false);
    ExpectNear(leaf->transform.Position(), {0, 11, 0});
    // Kept where it is while hung under the root; the middle's moves no longer carry it.
    leaf->SetParent(root);
    ExpectNear(leaf->transform.Position(), {0, 11, 0});
    mid->transform.SetLocalPosition({5, 0, 0});
    ExpectNear(leaf->transform.Position(), {0, 11, 0});
    ExpectNear(mid->transform.Position(), {0, 15, 0});
    // A copy starts from its own poses.
    GameObject* copy = rt->Spawn(*root, {10, 0, 0}, Quat{});
    ExpectNear(copy->transform.Find("Mid")->Position(), {20, 0, 0});
}

}  // namespace
