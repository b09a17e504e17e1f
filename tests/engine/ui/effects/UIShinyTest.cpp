/*
 * Tests the shine in two halves: ModifyMesh, which brightens vertices inside a band and cuts the
 * quad where the band ends, and Advance, which moves the band by changing effectFactor. The mesh
 * test leaves the factor at its default, with the band in the middle.
 */
#include "engine/ui/effects/UIShiny.h"

#include <gtest/gtest.h>

#include "EffectMeshes.h"
#include "engine/ui/Image.h"

namespace {

TEST(UIShinyTest, TheBandLightsTheMiddleAndCutsTheGeometryAtItsEdges) {
    engine::Image graphic;
    engine::UIShiny shine;
    shine.rotation = 0;  // moving left to right: the band stands upright
    shine.width = 0.4f;
    shine.softness = 0.5f;
    shine.brightness = 0.5f;
    shine.gloss = 0;
    engine::UIMesh mesh = effecttest::Quad(1.0f, {0.5f, 0.5f, 0.5f, 1});
    shine.ModifyMesh(mesh, effecttest::QuadRect(), graphic);
    // An uncut quad has six indices.
    EXPECT_GT(mesh.indices.size(), 6u);  // cut at the band's edges
    float brightest = 0;
    bool edgesUntouched = true;
    for (const engine::UIVertex& v : mesh.vertices) {
        brightest = std::max(brightest, v.color.r);
        if (v.position.x <= -25 || v.position.x >= 25) {
            edgesUntouched = edgesUntouched && v.color.r == 0.5f;
        }
    }
    EXPECT_NEAR(brightest, 0.75f, 1e-4);  // 0.5 × (1 + brightness)
    EXPECT_TRUE(edgesUntouched);
    // Before the area the band lights nothing and cuts nothing.
    shine.effectFactor = 0;
    engine::UIMesh before = effecttest::Quad(1.0f, {0.5f, 0.5f, 0.5f, 1});
    shine.ModifyMesh(before, effecttest::QuadRect(), graphic);
    EXPECT_EQ(before.indices.size(), 6u);
    EXPECT_EQ(before.vertices[2].color.r, 0.5f);
}

TEST(UIShinyTest, SweepsInItsDurationAndWaitsItsLoopDelay) {
    engine::UIShiny shine;  // 2 s sweeps, 1 s apart
    struct Step {
        float advance;
        float factor;
    };
    // The steps add up on one object. After 2 s the sweep is done; the next 0.5 s falls in the
    // pause and stays at 1; the last 1 s uses up the other half of the pause and 0.5 s of a new 2
    // s sweep, giving 0.25.
    for (Step s : {Step{1.0f, 0.5f}, Step{1.0f, 1.0f}, Step{0.5f, 1.0f}, Step{1.0f, 0.25f}}) {
        shine.Advance(s.advance);
        EXPECT_NEAR(shine.effectFactor, s.factor, 1e-4);
    }
    engine::UIShiny once;
    once.loop = false;
    // Longer than one sweep, so without looping the factor stops at 1.
    once.Advance(5);
    EXPECT_EQ(once.effectFactor, 1.0f);
    once.play = false;
    once.effectFactor = 0.3f;
    once.Advance(1);
    EXPECT_EQ(once.effectFactor, 0.3f);
}

}  // namespace
