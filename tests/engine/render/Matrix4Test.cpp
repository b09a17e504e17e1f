/*
 * Checks the matrix helpers against known answers: world matrices against the transforms they come
 * from, projections and views against points worked out by hand, and frustum culling against boxes
 * placed around a view. The tests share no state, and small tolerances, through ExpectNear for
 * vectors, absorb float rounding.
 */
#include "engine/render/Matrix4.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Frustum.h"
#include "engine/render/Renderer.h"

using engine::Matrix4;
using engine::Quaternion;
using engine::Vector3;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(Matrix4Test, WorldMatricesAgreeWithTransforms) {
    engine::World world;
    engine::SceneObject* parent = world.ActiveScene().CreateObject("Parent");
    parent->GetTransform().SetLocalPosition({1, 2, 3});
    parent->GetTransform().SetLocalEulerAngles({10, 70, -20});
    parent->GetTransform().SetLocalScale({2, 1, 0.5f});
    engine::SceneObject* child = world.ActiveScene().CreateObject("Child", parent);
    child->GetTransform().SetLocalPosition({-1, 4, 2});
    child->GetTransform().SetLocalEulerAngles({0, -30, 45});
    Matrix4 m = engine::WorldMatrix(*child);
    for (Vector3 p : {Vector3{0, 0, 0}, Vector3{1, 0, 0}, Vector3{0.5f, -2, 3}}) {
        ExpectNear(m.MultiplyPoint3x4(p), child->GetTransform().TransformPoint(p));
    }
    // The parent's uneven scale and the child's rotation give this matrix shear, so an inverse
    // that only undoes rotation, position and scale would fail here.
    Matrix4 back = m.Inverse() * m;
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(back.m[i], Matrix4::Identity().m[i], 1e-4f);
    }
}

TEST(Matrix4Test, ProjectionsMapTheClipPlanesToDepthMinusOneAndOne) {
    Matrix4 p = Matrix4::Perspective(60, 16.0f / 9.0f, 0.5f, 100);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, 0.5f}).z, -1, 1e-5f);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, 100}).z, 1, 1e-4f);
    EXPECT_GT(p.MultiplyPoint({1, 0, 5}).x, 0);  // +X is to the right
    Matrix4 o = Matrix4::Orthographic(-4, 4, -2, 2, 1, 11);
    ExpectNear(o.MultiplyPoint({4, 2, 11}), {1, 1, 1});
    // A camera's view puts it at the origin looking along +Z.
    Quaternion look = Quaternion::LookRotation({0, 0, -1});
    Matrix4 v = Matrix4::View({3, 4, 5}, look);
    ExpectNear(v.MultiplyPoint3x4({3, 4, 5}), {0, 0, 0});
    // The view looks along -Z from z = 5, so a point at z = 0 lies 5 units ahead and comes out at
    // +5.
    ExpectNear(v.MultiplyPoint3x4({3, 4, 0}), {0, 0, 5});
}

TEST(Matrix4Test, TheFrustumCullsBoxesOutsideTheView) {
    Matrix4 vp = Matrix4::Perspective(60, 1, 0.5f, 100) * Matrix4::View({}, Quaternion::Identity());
    engine::Frustum f(vp);
    EXPECT_TRUE(f.Intersects(engine::Bounds::FromCenterSize({0, 0, 10}, {1, 1, 1})));
    EXPECT_FALSE(f.Intersects(engine::Bounds::FromCenterSize({0, 0, -10}, {1, 1, 1})));  // behind
    // With a 60 degree view and an aspect of 1, the half-width at depth 10 is 10 × tan 30°, about
    // 5.8, so a box around x = 50 is well outside.
    EXPECT_FALSE(
        f.Intersects(engine::Bounds::FromCenterSize({50, 0, 10}, {1, 1, 1})));  // far right
    EXPECT_FALSE(f.Intersects(engine::Bounds::FromCenterSize({0, 0, 200}, {1, 1, 1})));  // past far
    // The box spans z from 98 to 102, so the far plane at 100 cuts through it and it must still
    // count as visible.
    EXPECT_TRUE(
        f.Intersects(engine::Bounds::FromCenterSize({0, 0, 100}, {4, 4, 4})));  // straddles it
    EXPECT_FALSE(f.Intersects(engine::Bounds{}));
}

}  // namespace
