#include "engine/render/GroundLineRenderer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/render/Mesh.h"

namespace {

using engine::Vector3;

TEST(GroundLineRendererTest, LaysAFlatStripOfItsWidthAlongItsPointsInItsColour) {
    engine::World world;
    auto* line =
        world.ActiveScene().CreateObject("Guide")->AddComponent<engine::GroundLineRenderer>();
    engine::GeometrySink sink;
    line->BuildGeometry(sink, engine::RenderView{});
    EXPECT_TRUE(sink.vertices.empty());  // no points, nothing drawn
    line->points = {{0, 0, 0}, {0, 0.5f, 4}, {3, 0, 4}};
    line->width = 0.4f;
    line->lift = 0.05f;
    line->color = engine::Color{0, 1, 0, 1};
    line->BuildGeometry(sink, engine::RenderView{});
    ASSERT_EQ(sink.vertices.size(), 8u);  // a quad a leg
    EXPECT_EQ(sink.indices.size(), 12u);
    for (const engine::MeshVertex& v : sink.vertices) {
        EXPECT_EQ(v.normal, Vector3(0, 1, 0));
        EXPECT_EQ(v.color, engine::PackColor(line->color));
    }
    // The first leg runs along +z: its sides are 0.2 m either way in x, lifted 5 cm, and
    // its far end follows the point up the bank.
    EXPECT_NEAR(std::fabs(sink.vertices[0].position.x), 0.2f, 1e-5f);
    EXPECT_NEAR(sink.vertices[0].position.x, -sink.vertices[1].position.x, 1e-5f);
    EXPECT_NEAR(sink.vertices[0].position.y, 0.05f, 1e-5f);
    EXPECT_NEAR(sink.vertices[2].position.y, 0.55f, 1e-5f);
    // The second runs along +x: its sides are in z.
    EXPECT_NEAR(std::fabs(sink.vertices[4].position.z - 4.0f), 0.2f, 1e-5f);
    const engine::Bounds b = line->WorldBounds();
    EXPECT_LE(b.min.x, -0.2f);
    EXPECT_GE(b.max.x, 3.0f);
    EXPECT_GE(b.max.z, 4.2f);
}

}  // namespace
