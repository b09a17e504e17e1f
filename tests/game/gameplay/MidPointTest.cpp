/*
 * Checks the indicator that stands in for a distant map marker. MapPoint makes a copy of an
 * inactive MidPoint object, and the copy is placed between the controlled object and the marker,
 * with one of the two sprites enabled depending on the distance. SelectedCharacter on the hub
 * supplies the object to measure from, so the tests move that object or the marker, run a frame
 * and read the copy.
 */
#include "game/gameplay/MidPoint.h"

#include "engine/render/SpriteRenderer.h"
#include "game/gameplay/MapPoint.h"
#include "game/gameplay/SelectedCharacter.h"
#include "tests/game/gameplay/GameplayFixture.h"

namespace game {
namespace {

class MidPointTest : public gameplaytest::GameplayFixture {
protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        hub = Make("GameController");
        selected = hub->AddComponent<SelectedCharacter>();
        farmer = Make("Farmer");
        selected->SetTarget(farmer);

        marker = Make("Marker");
        markerSprite = marker->AddComponent<engine::SpriteRenderer>();
        engine::SceneObject* original = Make("Indicator", nullptr, false);
        original->AddComponent<engine::SpriteRenderer>();
        // Its sprites are left unset: the copy takes its own and the marker's.
        auto* indicator = original->AddComponent<MidPoint>();
        indicator->Distance = 10.0f;
        auto* point = marker->AddComponent<MapPoint>();
        point->MapPointMidPoint = original->Handle();
        // The copy is fetched after a frame has run. If it is missing, the fatal assertion in
        // SetUp keeps the test body from using null pointers.
        Frames(1);
        copy = point->MapPointMidPointInstance.Get();
        ASSERT_NE(copy, nullptr);
        mid = copy->GetComponent<MidPoint>();
        ownSprite = copy->GetComponent<engine::SpriteRenderer>();
    }
    void PlaceMarker(engine::Vector3 p) {
        marker->GetTransform().SetPosition(p);
        Frames(1);
    }

    engine::SceneObject *hub = nullptr, *farmer = nullptr, *marker = nullptr, *copy = nullptr;
    SelectedCharacter* selected = nullptr;
    MidPoint* mid = nullptr;
    engine::SpriteRenderer *markerSprite = nullptr, *ownSprite = nullptr;
};

TEST_F(MidPointTest, CopyPointsAtTheHubAndItsMarker) {
    EXPECT_EQ(mid->Player.Get(), hub);
    EXPECT_EQ(mid->MapPoint.Get(), marker);
    EXPECT_TRUE(copy->ActiveInHierarchy());
}

TEST_F(MidPointTest, FarMarkerShowsAsIndicatorAtTheFixedDistance) {
    // The marker is 40 away along z and Distance is 10, so the indicator lands at (5, 0, 10), on
    // the line from farmer to marker.
    farmer->GetTransform().SetPosition({5, 0, 0});
    PlaceMarker({5, 0, 40});
    EXPECT_NEAR(copy->GetTransform().Position().z, 10.0f, 1e-4f);
    EXPECT_NEAR(copy->GetTransform().Position().x, 5.0f, 1e-4f);
    EXPECT_TRUE(ownSprite->Enabled());
    EXPECT_FALSE(markerSprite->Enabled());
}

TEST_F(MidPointTest, NearMarkerShowsAsItselfAndExactlyAtDistanceAsIndicator) {
    PlaceMarker({0, 0, 9.5f});
    EXPECT_FALSE(ownSprite->Enabled());
    EXPECT_TRUE(markerSprite->Enabled());
    // The limit itself counts as far: 9.5 shows the marker, 10.0 already shows the indicator.
    PlaceMarker({0, 0, 10.0f});
    EXPECT_TRUE(ownSprite->Enabled());
    EXPECT_FALSE(markerSprite->Enabled());
}

TEST_F(MidPointTest, MarkerOnThePlayerKeepsTheIndicatorThere) {
    farmer->GetTransform().SetPosition({3, 1, 2});
    // With both at the same point there is no direction to follow, and the position must still
    // come out as the player's own.
    PlaceMarker({3, 1, 2});
    EXPECT_EQ(copy->GetTransform().Position(), (engine::Vector3{3, 1, 2}));
}

TEST_F(MidPointTest, FollowsTheNewlyControlledObject) {
    engine::SceneObject* tractor = Make("Tractor");
    tractor->GetTransform().SetPosition({0, 0, 100});
    hub->SendMessage("SetTarget", tractor->Handle());
    // The marker lies 20 behind the tractor along z, so the indicator sits at 100 - 10 = 90.
    // Measuring from the farmer would give 10 instead.
    PlaceMarker({0, 0, 80});
    EXPECT_NEAR(copy->GetTransform().Position().z, 90.0f, 1e-4f);
}

TEST_F(MidPointTest, IndicatorHidesAndShowsWithItsMarker) {
    marker->SetActive(false);
    // No frame runs in between, so the copy has to follow its marker at once.
    EXPECT_FALSE(copy->ActiveSelf());
    marker->SetActive(true);
    EXPECT_TRUE(copy->ActiveSelf());
}

}  // namespace
}  // namespace game
