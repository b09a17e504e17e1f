#include "game/gameplay/HitchGuide.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/BoxCollider.h"
#include "engine/render/GroundLineRenderer.h"
#include "engine/vehicles/VehicleController.h"
#include "tests/engine/vehicles/VehicleRig.h"
#include "tests/game/fieldwork/FieldworkFixture.h"

namespace game {
namespace {

using engine::Vector3;

// A tractor with a hitch reach behind it, and an implement lying 14 m behind it with its
// hitch point on its front edge, as the farm has them.
class HitchGuideTest : public fieldworktest::FieldworkFixture {
protected:
    void SetUp() override {
        FieldworkFixture::SetUp();
        UsePhysics();
        vehiclerig::MakeGround(world.ActiveScene());
        tractor = vehiclerig::MakeTractor(world.ActiveScene(), "Tractor", {0, 1.05f, 0});
        engine::SceneObject* reach = Make("Hitch", tractor.object);
        reach->GetTransform().SetLocalPosition({0, -0.3f, -2.2f});
        auto* box = reach->AddComponent<engine::BoxCollider>();
        box->SetSize({2.6f, 1.6f, 3.2f});
        box->SetTrigger(true);
        implement = Make("Plough");
        implement->GetTransform().SetPosition({0, 0, -14});
        auto* zone = implement->AddComponent<engine::BoxCollider>();
        zone->SetSize({3.2f, 1.4f, 2.6f});
        zone->SetCenter({0, 0.7f, 0});
        zone->SetTrigger(true);
        Make("HitchPoint", implement)->GetTransform().SetLocalPosition({0, 0.3f, 1.3f});
        engine::SceneObject* g = Make("HitchGuide", tractor.object);
        line = g->AddComponent<engine::GroundLineRenderer>();
        guide = g->AddComponent<HitchGuide>();
        guide->vehicle = tractor.vehicle;
        guide->reach = reach->Handle();
        guide->targets = {implement->Handle()};
        guide->showWithin = 8.0f;
        Frames(30);
    }
    // Runs frames until `done` holds (at most `limit`); whether it came to hold.
    bool FramesUntil(const std::function<bool()>& done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (done()) {
                return true;
            }
            Frames(1);
        }
        return done();
    }
    float Gap() const {
        return std::fabs(tractor.object->GetTransform().Position().z - 2.2f + 12.7f);
    }
    vehiclerig::Rig tractor;
    engine::SceneObject* implement = nullptr;
    engine::GroundLineRenderer* line = nullptr;
    HitchGuide* guide = nullptr;
};

TEST_F(HitchGuideTest, BackingUpItShowsAmberNearThenGreenInReachAndGoesDrivingOff) {
    EXPECT_FALSE(guide->Shown());  // standing, 10.5 m off
    EXPECT_FALSE(line->Enabled());
    tractor.vehicle->SetInput(0, 0, 1, 0);  // brake at a standstill: backs up
    ASSERT_TRUE(FramesUntil([&] { return guide->Shown(); }));
    EXPECT_LT(Gap(), 8.3f);
    EXPECT_GT(Gap(), 6.0f) << "it shows as soon as the implement is near, not late";
    EXPECT_FALSE(guide->Aligned());
    EXPECT_TRUE(line->Enabled());
    EXPECT_EQ(line->color, guide->notAligned);
    ASSERT_EQ(line->points.size(), 2u);
    // From the hitch to the implement's hitch point, on the ground.
    EXPECT_NEAR(line->points[1].z, -12.7f, 0.05f);
    EXPECT_NEAR(line->points[1].y, 0.0f, 0.05f);
    EXPECT_NEAR(line->points[0].z, tractor.object->GetTransform().Position().z - 2.2f, 0.3f);

    ASSERT_TRUE(FramesUntil([&] { return guide->Aligned(); }));
    EXPECT_EQ(line->color, guide->aligned);
    EXPECT_EQ(guide->Target(), implement);
    tractor.vehicle->SetInput(0, 0, 0, 0);  // let go: it stops, and the guide stays up
    Frames(120);
    EXPECT_TRUE(guide->Shown());
    EXPECT_TRUE(guide->Aligned());

    tractor.vehicle->SetInput(0, 1, 0, 0);  // driving away forwards: gone at once
    ASSERT_TRUE(FramesUntil([&] { return tractor.vehicle->ForwardSpeed() > 1.0f; }));
    EXPECT_FALSE(guide->Shown());
    EXPECT_FALSE(line->Enabled());
}

TEST_F(HitchGuideTest, NoLineToAnImplementHitchedToTheTractorOrForADriverOut) {
    implement->SetParent(tractor.object, true);  // hitched
    tractor.vehicle->SetInput(0, 0, 1, 0);
    Frames(240);
    EXPECT_FALSE(guide->Shown());
    implement->SetParent(nullptr, true);  // dropped off close behind it: shown again
    implement->GetTransform().SetPosition(tractor.object->GetTransform().Position() +
                                          Vector3{0, -1.05f, -8.0f});
    ASSERT_TRUE(FramesUntil([&] { return guide->Shown(); }, 30));
    tractor.vehicle->SetControlEnabled(false);  // the farmer gets out
    Frames(2);
    EXPECT_FALSE(guide->Shown());
}

}  // namespace
}  // namespace game
