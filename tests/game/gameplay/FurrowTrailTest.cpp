/*
 * Checks that furrows are switched on and off by the messages NewTrail and EndTrail, sent by name
 * to the object that carries the trail. Each start opens a new ribbon, and the earlier ones
 * remain.
 */
#include "game/gameplay/FurrowTrail.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Value.h"
#include "engine/core/World.h"
#include "engine/render/TrailRenderer.h"

namespace {

TEST(FurrowTrailTest, TheMessagesStartAndStopAFurrowThatStays) {
    engine::World world;
    engine::SceneObject* jaw = world.ActiveScene().CreateObject("Jaw");
    auto* trail = jaw->AddComponent<engine::TrailRenderer>();
    // Off from the outset, so the first ribbon can only come from the message.
    trail->emitting = false;
    jaw->AddComponent<game::FurrowTrail>();

    jaw->SendMessage("NewTrail", engine::Value());
    EXPECT_TRUE(trail->emitting);
    EXPECT_EQ(trail->RibbonCount(), 1);
    jaw->SendMessage("EndTrail", engine::Value());
    EXPECT_FALSE(trail->emitting);
    jaw->SendMessage("NewTrail", engine::Value());
    EXPECT_EQ(trail->RibbonCount(), 2);  // the first furrow is kept

    // There is nothing to compare here: the test passes if both messages return without a
    // TrailRenderer on the object.
    engine::SceneObject* bare = world.ActiveScene().CreateObject("Bare");
    bare->AddComponent<game::FurrowTrail>();
    bare->SendMessage("NewTrail", engine::Value());  // no trail: nothing happens
    bare->SendMessage("EndTrail", engine::Value());
}

}  // namespace
