/*
 * Checks the sale at the city market: a trolley that stays parked long enough is locked in place,
 * loads are taken off it, the view switches to the sale scene, and the level's coins follow after
 * a delay. The fixture shows six loads at once, so a test can see which ones the sale removes.
 * Tests feed trigger contacts directly and let game time pass. A place sells once, however the
 * sale is asked for again.
 */
#include "game/fieldwork/SellingWheat.h"

#include "engine/physics/Rigidbody.h"
#include "game/fieldwork/FieldworkHelpers.h"
#include "tests/game/fieldwork/FieldworkFixture.h"

namespace fieldworktest {
namespace {

using game::fieldwork::IsShown;
using Hub = game::GamePlayController;
using Place = game::SellingWheat;

// A transport level with every trolley load shown and the city sale point.
class SellingWheatTest : public FieldworkFixture {
protected:
    // Passing false for withBags leaves the Bags handle unset, which covers a sale point that has
    // no bags object. A test may call this again after replacing the scene, since the pointers
    // kept by the fixture are overwritten.
    void SetUpLevel(bool game::LevelInfo::*flag, bool withBags = true) {
        game::LevelInfo level;
        level.*flag = true;
        Hub(16, level);
        engine::SceneObject* o = Make("SellCityPlace");
        sale = o->AddComponent<Place>();
        sale->gController = hub;
        sale->parking = Make("Parking", o)->Handle();
        sale->stopImageObj = Make("Bar", sale->parking.Get())->Handle();
        sale->TTralliPos = Make("TractorPos")->Handle();
        // The parking marks lie away from the origin, so a vehicle moved onto them can be told
        // from one left at a default position.
        sale->TTralliPos->GetTransform().SetPosition({-20, 0, 8});
        sale->TralliPos = Make("TrolleyPos")->Handle();
        sale->TralliPos->GetTransform().SetPosition({-20, 0, 2});
        for (auto member : {&Place::Shade, &Place::sellingCamera, &Place::MainCamera,
                            &Place::UnloadButton, &Place::DisSelectButton, &Place::DriveControlls,
                            &Place::SellMan, &Place::SellPeople, &Place::tractorTralliMan}) {
            sale->*member = Make("Shown")->Handle();
        }
        if (withBags) {
            sale->Bags = Make("Bags")->Handle();
        }
        tractorBody = hub->TractorTralli->AddComponent<engine::Rigidbody>();
        trolleyBody = hub->Tralli->AddComponent<engine::Rigidbody>();
        Frames(1);
        // Switched on after the start frame, so that its disappearance can be put down to the
        // sale.
        hub->EnableArrowWithIndex(14);
        // Every load on the trolley (the hub's start hides them).
        for (auto member : {&Hub::truckAnimals, &Hub::truckAssets, &Hub::truckWheatBags,
                            &Hub::truckWoolBags, &Hub::truckMilkCartons, &Hub::truckPlants}) {
            hub->*member = Make("Load")->Handle();
        }
        trolley = Spot("TractorTralli", false);
    }
    // 5.2 s covers the 5.05 s that the parking bar needs (101 steps of 0.05 s), so about 0.15 s of
    // the wait for payment is already used up on return.
    void Park() {
        sale->OnTriggerEnter(*trolley);
        RunGameSeconds(5.2);
    }
    // Reads the saved total, so tests compare it with an earlier reading and do not assume that it
    // starts at zero.
    int Coins() const { return game::StoredKeys::Get(game::StoredKeys::TotalCoins); }

    Place* sale = nullptr;
    engine::Rigidbody* tractorBody = nullptr;
    engine::Rigidbody* trolleyBody = nullptr;
    engine::Collider* trolley = nullptr;
};

TEST_F(SellingWheatTest, StartHidesTheSaleScene) {
    SetUpLevel(&game::LevelInfo::wheatTransport);
    for (const auto* hidden :
         {&sale->parking, &sale->sellingCamera, &sale->SellMan, &sale->SellPeople, &sale->Bags}) {
        EXPECT_FALSE(IsShown(*hidden));
    }
    EXPECT_TRUE(IsShown(sale->Shade));
}

TEST_F(SellingWheatTest, ArrivalSellsTheLoadsAndCompletesThreeAndAHalfSecondsLater) {
    SetUpLevel(&game::LevelInfo::wheatTransport);
    const int coins = Coins();
    Park();
    EXPECT_FALSE(ArrowShown(14));
    for (auto* body : {tractorBody, trolleyBody}) {
        EXPECT_TRUE(body->IsKinematic());
    }
    EXPECT_EQ(hub->TractorTralli->GetTransform().Position(), engine::Vector3(-20, 0, 8));
    EXPECT_EQ(hub->Tralli->GetTransform().Position(), engine::Vector3(-20, 0, 2));
    EXPECT_TRUE(IsShown(sale->sellingCamera));
    EXPECT_FALSE(IsShown(sale->MainCamera));
    EXPECT_TRUE(IsShown(sale->UnloadButton));
    EXPECT_FALSE(IsShown(sale->Shade));
    // These four are hidden even though the level's flag is for wheat alone; the milk cartons and
    // plants checked next are left as they were.
    for (auto member :
         {&Hub::truckAssets, &Hub::truckWheatBags, &Hub::truckWoolBags, &Hub::truckAnimals}) {
        EXPECT_FALSE(IsShown(hub->*member));
    }
    EXPECT_TRUE(IsShown(hub->truckMilkCartons));
    EXPECT_TRUE(IsShown(hub->truckPlants));
    EXPECT_FALSE(IsShown(sale->DriveControlls));
    EXPECT_FALSE(IsShown(sale->DisSelectButton));  // the driver cannot get out here
    EXPECT_EQ(Objective(), "Congratulations . . . Level Upgraded ");
    EXPECT_TRUE(IsShown(sale->Bags));
    EXPECT_TRUE(IsShown(sale->SellMan));
    EXPECT_TRUE(IsShown(sale->SellPeople));
    EXPECT_FALSE(IsShown(sale->tractorTralliMan));

    // The sale was made at about 5.05 s, so payment is due near 8.55 s. This wait ends at 8.4 s
    // and the next one at 8.8 s.
    RunGameSeconds(3.2);
    EXPECT_EQ(Coins(), coins);
    RunGameSeconds(0.4);
    EXPECT_EQ(Coins(), coins + game::GamePlayController::CoinsPerLevel);

    // A second parking or a press of the scene button sells nothing more.
    RunGameSeconds(1.1);
    // A scale of 1 keeps game time moving, so a second payment would have time to arrive and be
    // noticed.
    engine::Time::SetTimeScale(1.0f);
    sale->SellWheats();
    // The exit comes first so that the next contact is a fresh arrival, as when a driver leaves
    // and returns.
    sale->OnTriggerExit(*trolley);
    Park();
    RunGameSeconds(5);
    EXPECT_EQ(Coins(), coins + game::GamePlayController::CoinsPerLevel);
}

TEST_F(SellingWheatTest, SellerAndBagsOnlyForWheatBagsAndWool) {
    // The bags need both a seller and a Bags object, so the wool row, built without bags, expects
    // the man but no bags.
    struct Case {
        bool game::LevelInfo::*flag;
        bool withBags;
        bool seller;
    };
    for (const Case& c : {Case{&game::LevelInfo::wheatTransport, true, true},
                          Case{&game::LevelInfo::woolTransport, false, true},
                          Case{&game::LevelInfo::animalsTransport, true, false},
                          Case{&game::LevelInfo::MilkTransport, true, false}}) {
        SetUpLevel(c.flag, c.withBags);
        Park();
        EXPECT_EQ(IsShown(sale->SellMan), c.seller);
        EXPECT_EQ(IsShown(sale->Bags), c.seller && c.withBags);
        EXPECT_TRUE(IsShown(sale->SellPeople));
        EXPECT_FALSE(IsShown(sale->tractorTralliMan));
        // Clears this case's objects, so the next SetUpLevel builds on an empty scene and no
        // earlier hub or sale point takes part.
        world.ReplaceActiveScene(std::make_unique<engine::Scene>("Empty"));
    }
}

}  // namespace
}  // namespace fieldworktest
