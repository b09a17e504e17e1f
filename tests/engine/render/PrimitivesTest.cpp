/*
 * Checks the generated meshes by their geometry instead of stored copies: indices in range,
 * winding that agrees with the normals, unit normals and bounds that match the requested size.
 * Further tests check that equal descriptions share a mesh and that terrain vertices follow the
 * height function for their seed.
 */
#include "engine/render/Primitives.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::MeshShape;
using engine::MeshShapeDesc;
using engine::Vector3;

namespace {

TEST(PrimitivesTest, EveryShapeIsWellFormedFacesOutAndFillsItsSize) {
    const MeshShape shapes[] = {MeshShape::Box,     MeshShape::Cylinder, MeshShape::Sphere,
                                MeshShape::Cone,    MeshShape::Plane,    MeshShape::Quad,
                                MeshShape::Terrain, MeshShape::Cross,    MeshShape::Roof};
    for (MeshShape shape : shapes) {
        // The three sizes differ, so a shape that swaps two axes fails the bounds checks below.
        MeshShapeDesc d{shape, {2, 3, 4}, 12, {1, 1}, 3};
        auto mesh = engine::Primitives::Make(d);
        const char* name = CroplineEnumInfo(shape).NameOf(static_cast<int>(shape))->c_str();
        ASSERT_FALSE(mesh->indices.empty()) << name;
        ASSERT_EQ(mesh->indices.size() % 3, 0u) << name;
        // This has to be a fatal check, because the triangle loop below uses these indices on the
        // vertices without testing them again.
        for (std::uint32_t i : mesh->indices) {
            ASSERT_LT(i, mesh->vertices.size()) << name;
        }
        // Front faces wind counter-clockwise on screen in the left-handed world: the plain
        // cross product of their edges points against their normals.
        for (std::size_t t = 0; t < mesh->indices.size(); t += 3) {
            const auto& a = mesh->vertices[mesh->indices[t]];
            const auto& b = mesh->vertices[mesh->indices[t + 1]];
            const auto& c = mesh->vertices[mesh->indices[t + 2]];
            Vector3 face = Vector3::Cross(b.position - a.position, c.position - a.position);
            if (face.SquaredLength() < 1e-10f) {
                continue;  // a sliver at a pole
            }
            // For example, corners (0,0,0), (1,0,0), (0,1,0) have the cross product (0,0,1); with
            // normals of (0,0,-1) the dot product is -3, which passes. Adding up the three normals
            // lets smooth shading tilt each one a little.
            EXPECT_LT(Vector3::Dot(face, a.normal + b.normal + c.normal), 0.0f)
                << name << " triangle " << t / 3;
        }
        for (const auto& v : mesh->vertices) {
            EXPECT_NEAR(v.normal.Length(), 1.0f, 1e-3f) << name;
        }
        Vector3 size = mesh->GetBounds().Size();
        EXPECT_NEAR(size.x, 2, 0.05f) << name;
        // Width is checked for each shape, but height is left open for Plane, Terrain and Quad,
        // and depth for Quad.
        if (shape != MeshShape::Plane && shape != MeshShape::Terrain && shape != MeshShape::Quad) {
            EXPECT_NEAR(size.y, 3, 0.05f) << name;
        }
        if (shape != MeshShape::Quad) {
            EXPECT_NEAR(size.z, 4, 0.05f) << name;
        }
    }
}

TEST(PrimitivesTest, EqualDescriptionsShareOneMesh) {
    MeshShapeDesc d{MeshShape::Cylinder, {1, 2, 1}, 16, {1, 1}, 0};
    EXPECT_EQ(engine::Primitives::Get(d), engine::Primitives::Get(d));
    MeshShapeDesc other = d;
    // The segment count has to be part of what tells descriptions apart, or a caller would get a
    // mesh of the wrong detail.
    other.segments = 17;
    EXPECT_NE(engine::Primitives::Get(d), engine::Primitives::Get(other));
}

TEST(PrimitivesTest, TerrainVerticesLieOnItsHeightFunctionAndSeedsDiffer) {
    MeshShapeDesc d{MeshShape::Terrain, {100, 10, 100}, 8, {1, 1}, 5};
    auto mesh = engine::Primitives::Make(d);
    // Both start far beyond any height expected here, so the first vertex replaces them.
    float lo = 1e9f, hi = -1e9f;
    for (const auto& v : mesh->vertices) {
        EXPECT_NEAR(v.position.y, engine::Primitives::TerrainHeight(d, v.position.x, v.position.z),
                    1e-5f);
        lo = std::min(lo, v.position.y);
        hi = std::max(hi, v.position.y);
    }
    // The lower limit rules out flat ground, and the upper one is the description's height of 10.
    EXPECT_GT(hi - lo, 0.5f);
    EXPECT_LE(hi - lo, 10.0f);
    MeshShapeDesc other = d;
    other.seed = 6;
    EXPECT_NE(engine::Primitives::TerrainHeight(d, 10, 10),
              engine::Primitives::TerrainHeight(other, 10, 10));
}

}  // namespace
