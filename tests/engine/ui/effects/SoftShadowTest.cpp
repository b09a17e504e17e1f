/*
 * Tests the soft shadow on a single quad, both outside the graphic and inset. The blur is made of
 * stacked translucent layers, so the checks look at their order, their combined alpha and how far
 * they reach. The colour rules are tested apart, through ShadowColorOver, with no mesh.
 */
#include "engine/ui/effects/SoftShadow.h"

#include <cmath>

#include <gtest/gtest.h>

#include "EffectMeshes.h"
#include "engine/ui/Image.h"

namespace {

TEST(SoftShadowTest, OutsideLayersFallDownwardAndAddUpToTheShadowAlpha) {
    engine::Image graphic;
    engine::SoftShadow soft;  // 90°, 8 away, size 32, black at 0.3
    EXPECT_NEAR(soft.Offset().x, 0.0f, 1e-5);
    EXPECT_NEAR(soft.Offset().y, -8.0f, 1e-5);
    engine::UIMesh mesh = effecttest::Quad();
    soft.ModifyMesh(mesh, effecttest::QuadRect(), graphic);
    // Four vertices to a layer, less the one quad that is the graphic.
    const std::size_t layers = mesh.vertices.size() / 4 - 1;
    ASSERT_GT(layers, 8u);
    // The first layer is the widest ring, the graphic itself the last quad.
    EXPECT_EQ(mesh.vertices.back().color, (engine::Color{1, 1, 1, 1}));
    const float a = mesh.vertices[0].color.a;
    // Stacked layers of alpha a let (1 - a)^layers of the background through, so the middle, where
    // all overlap, must come to the shadow's own 0.3.
    EXPECT_NEAR(1.0f - std::pow(1.0f - a, static_cast<float>(layers)), 0.3f, 1e-4);
    EXPECT_EQ(mesh.vertices[0].color.r, 0.0f);  // Black bleed
    float lowest = 0;
    for (std::size_t i = 0; i < layers * 4; ++i) {
        lowest = std::min(lowest, mesh.vertices[i].position.y);
    }
    // The quad's bottom edge, lowered by the offset of 8 and widened by the size of 32: -60.
    EXPECT_NEAR(lowest, -20.0f - 8.0f - 32.0f, 1e-3);
}

TEST(SoftShadowTest, ColourComesFromTheBleedMode) {
    engine::SoftShadow soft;
    soft.color = {0.2f, 0.4f, 0.6f, 0.5f};
    const engine::Color caster{0.5f, 0.5f, 1.0f, 0.5f};
    soft.bleedMode = engine::ColorBleedMode::ImageColor;
    // Channel by channel: 0.2 × 0.5, 0.4 × 0.5 and 0.6 × 1, with alpha 0.5 × 0.5.
    EXPECT_EQ(soft.ShadowColorOver(caster), (engine::Color{0.1f, 0.2f, 0.6f, 0.25f}));
    soft.ignoreCasterColor = true;
    soft.useCasterAlpha = false;
    EXPECT_EQ(soft.ShadowColorOver(caster), (engine::Color{0.2f, 0.4f, 0.6f, 0.5f}));
    soft.bleedMode = engine::ColorBleedMode::White;
    EXPECT_EQ(soft.ShadowColorOver(caster), (engine::Color{1, 1, 1, 0.5f}));
}

TEST(SoftShadowTest, InsideBandsLieOverTheGraphicWithinItsRectangle) {
    engine::Image graphic;
    engine::SoftShadow soft;
    soft.inset = true;
    soft.size = 8;
    engine::UIMesh mesh = effecttest::Quad();
    soft.ModifyMesh(mesh, effecttest::QuadRect(), graphic);
    ASSERT_GT(mesh.vertices.size(), 4u);
    EXPECT_EQ(mesh.vertices[0].color, (engine::Color{1, 1, 1, 1}));  // the graphic first
    EXPECT_EQ(mesh.sections.back().texture.kind, engine::UITexture::Kind::White);
    // The first four vertices are the graphic; everything after them belongs to the bands.
    for (std::size_t i = 4; i < mesh.vertices.size(); ++i) {
        EXPECT_TRUE(effecttest::QuadRect().Contains(mesh.vertices[i].position));
    }
}

}  // namespace
