/*
 * Runs the gradient over small meshes and compares vertex colours, since the effect works by
 * tinting vertices. One test goes through the directions on a single quad; the other compares a
 * gradient spread over the whole rectangle with one restarted for each quad, and checks that the
 * tint multiplies the colour already there.
 */
#include "engine/ui/effects/UIGradient.h"

#include <gtest/gtest.h>

#include "EffectMeshes.h"
#include "engine/ui/Image.h"

namespace {

using engine::Color;
using engine::GradientDirection;

const Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kGreen{0, 1, 0, 1}, kBlack{0, 0, 0, 1};

// The tolerance takes up rounding in the interpolation; `where` names the failing corner.
void ExpectColor(Color c, Color want, const char* where) {
    EXPECT_NEAR(c.r, want.r, 1e-4) << where;
    EXPECT_NEAR(c.g, want.g, 1e-4) << where;
    EXPECT_NEAR(c.b, want.b, 1e-4) << where;
    EXPECT_NEAR(c.a, want.a, 1e-4) << where;
}

TEST(UIGradientTest, CornerColoursByDirection) {
    // Quad corners: bottom left, top left, top right, bottom right.
    struct Case {
        GradientDirection direction;
        float rotation;
        Color corners[4];
    };
    // Vertical puts color1 at the top, while an angle of 90 puts it at the bottom. Diagonal uses
    // all four colours: color1 top left, color2 top right, color3 bottom left and color4 bottom
    // right.
    const Case cases[] = {
        {GradientDirection::Horizontal, 0, {kRed, kRed, kBlue, kBlue}},
        {GradientDirection::Vertical, 0, {kBlue, kRed, kRed, kBlue}},
        {GradientDirection::Angle, 90, {kRed, kBlue, kBlue, kRed}},
        {GradientDirection::Diagonal, 0, {kGreen, kRed, kBlue, kBlack}},
    };
    for (const Case& c : cases) {
        engine::Image graphic;
        engine::UIGradient g;
        g.direction = c.direction;
        g.rotation = c.rotation;
        g.color1 = kRed;
        g.color2 = kBlue;
        g.color3 = kGreen;
        g.color4 = kBlack;
        engine::UIMesh mesh = effecttest::Quad();
        g.ModifyMesh(mesh, effecttest::QuadRect(), graphic);
        for (int i = 0; i < 4; ++i) {
            ExpectColor(mesh.vertices[static_cast<std::size_t>(i)].color, c.corners[i],
                        ("direction " + std::to_string(static_cast<int>(c.direction)) + " corner " +
                         std::to_string(i))
                            .c_str());
        }
    }
}

TEST(UIGradientTest, SplitGivesEveryQuadTheWholeGradient) {
    engine::Image graphic;
    engine::UIGradient g;
    g.color1 = kRed;
    g.color2 = kBlue;
    g.gradientStyle = engine::GradientStyle::Split;
    engine::UIMesh mesh;
    mesh.AddRect(0, 0, 10, 10, {0, 0}, {1, 1}, {1, 1, 1, 1});
    mesh.AddRect(20, 0, 30, 10, {0, 0}, {1, 1}, {1, 1, 1, 1});
    g.ModifyMesh(mesh, {0, 0, 30, 10}, graphic);
    // Vertices 4 to 7 are the second quad. Across the whole rectangle its left edge, at 20 of 30,
    // would already be two thirds blue; split, it starts again at pure red.
    ExpectColor(mesh.vertices[4].color, kRed, "second quad's left");
    ExpectColor(mesh.vertices[7].color, kBlue, "second quad's right");
    // The vertex's own colour is multiplied, not replaced.
    engine::UIMesh half = effecttest::Quad(0.5f, {0.5f, 0.5f, 0.5f, 1});
    g.gradientStyle = engine::GradientStyle::Rect;
    g.ModifyMesh(half, effecttest::QuadRect(), graphic);
    ExpectColor(half.vertices[0].color, {0.5f, 0, 0, 0.5f}, "tinted");
}

}  // namespace
