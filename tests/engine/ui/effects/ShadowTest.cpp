/*
 * Checks how the shadow effects rewrite a mesh, by calling ModifyMesh directly on a 100×40 quad
 * without a canvas or renderer. The vertex order matters throughout: shadow copies go in front of
 * the graphic's own vertices, four to a quad, so fixed offsets into the array pick out each copy.
 */
#include "engine/ui/effects/Shadow.h"

#include <gtest/gtest.h>

#include "EffectMeshes.h"
#include "engine/ui/Image.h"
#include "engine/ui/effects/Outline.h"

namespace {

TEST(ShadowTest, OneCopyBeneathInTheShadowColour) {
    engine::Image graphic;
    engine::Shadow shadow;
    shadow.effectDistance = {3, -5};
    engine::UIMesh mesh = effecttest::Quad(0.5f);
    shadow.ModifyMesh(mesh, effecttest::QuadRect(), graphic);
    ASSERT_EQ(mesh.vertices.size(), 8u);
    ASSERT_EQ(mesh.indices.size(), 12u);
    // The copy comes first, so the graphic is drawn over it.
    EXPECT_EQ(mesh.vertices[0].position, (engine::Vector2{-47, -25}));
    // The default shadow alpha of 0.5 is multiplied by the graphic's 0.5. With useGraphicAlpha
    // off, below, the 0.5 stands alone.
    EXPECT_EQ(mesh.vertices[0].color, (engine::Color{0, 0, 0, 0.25f}));
    EXPECT_EQ(mesh.vertices[4].position, (engine::Vector2{-50, -20}));
    EXPECT_EQ(mesh.indices[0], 0u);
    EXPECT_EQ(mesh.indices[6], 4u);
    shadow.useGraphicAlpha = false;
    mesh = effecttest::Quad(0.5f);
    shadow.ModifyMesh(mesh, effecttest::QuadRect(), graphic);
    EXPECT_EQ(mesh.vertices[0].color.a, 0.5f);
}

TEST(ShadowTest, AnOutlineIsFourShadowsOnTheDiagonals) {
    engine::Image graphic;
    engine::Outline outline;
    outline.effectDistance = {2, 2};
    engine::UIMesh mesh = effecttest::Quad();
    outline.ModifyMesh(mesh, effecttest::QuadRect(), graphic);
    // Four copies and the graphic make five quads of four vertices.
    ASSERT_EQ(mesh.vertices.size(), 20u);
    const engine::Vector2 corner{-50, -20};
    const engine::Vector2 expected[4] = {{2, 2}, {2, -2}, {-2, 2}, {-2, -2}};
    for (int copy = 0; copy < 4; ++copy) {
        // Every fourth vertex is the bottom left corner of the next copy.
        EXPECT_EQ(mesh.vertices[static_cast<std::size_t>(copy) * 4].position,
                  corner + expected[copy]);
    }
    EXPECT_TRUE(outline.Type().IsA(engine::Shadow::StaticType()));
}

}  // namespace
