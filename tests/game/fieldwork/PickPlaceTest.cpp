/*
 * Tests the places where a parked trolley is loaded: contact fills a bar in about five seconds,
 * then the screen goes dark, the vehicles are moved into position and the load and its sale point
 * appear. The place then switches itself off and the hub shows where to sell. The kinds of place
 * share this course and differ in load, sale point and guidance, so the tests take them from
 * tables of function and member pointers. A level record can replace the guidance for wheat bags
 * and hay.
 */
#include "game/fieldwork/PickPlace.h"

#include "game/fieldwork/AnimalsController.h"
#include "game/fieldwork/AssetsController.h"
#include "game/fieldwork/MilkTransportController.h"
#include "game/fieldwork/PlantsTransportController.h"
#include "game/fieldwork/WheatBagController.h"
#include "game/fieldwork/WoolBagsController.h"
#include "tests/game/fieldwork/FieldworkFixture.h"

namespace fieldworktest {
namespace {

using game::GamePlayController;
using PlaceMaker = game::PickPlace* (*)(engine::SceneObject*);

// Turns a component type into a plain function pointer, so a table row can name the kind of place
// to build. The result is passed on as the common base, which is what the tests work with.
template <typename T>
game::PickPlace* AddPlace(engine::SceneObject* o) {
    return o->AddComponent<T>();
}

// A transport level of one load, the hub with its fade, loads and sale points (hidden by
// its start), and the pick place with its panel, bar and vehicle positions.
class PickPlaceTest : public FieldworkFixture {
protected:
    // The member pointer picks the one transport flag to switch on; the record is otherwise left
    // at its defaults.
    game::PickPlace* Level(PlaceMaker add, bool game::LevelInfo::*flag, int levelNo) {
        game::LevelInfo level;
        level.*flag = true;
        return Level(add, level, levelNo);
    }
    game::PickPlace* Level(PlaceMaker add, const game::LevelInfo& level, int levelNo) {
        Hub(levelNo, level);
        // Created inactive, so finding it active later means that the place began the fade.
        hub->BlackOut = Make("BlackOut", nullptr, false)->Handle();
        // These are created active and hidden by the first frame below. Seeing one active after
        // that means that the place has revealed it.
        for (auto member :
             {&GamePlayController::truckAnimals, &GamePlayController::truckAssets,
              &GamePlayController::truckWheatBags, &GamePlayController::truckWoolBags,
              &GamePlayController::truckMilkCartons, &GamePlayController::truckPlants,
              &GamePlayController::SellCityPlace, &GamePlayController::SellWoolPlace}) {
            hub->*member = Make("LoadOrSalePoint")->Handle();
        }
        engine::SceneObject* o = Make("PickPlace");
        game::PickPlace* place = add(o);
        // The bar is a child of the panel and the panel a child of the place, so switching off
        // either parent hides what is below it.
        place->parking = Make("Parking", o)->Handle();
        place->stopImageObj = Make("Bar", place->parking.Get())->Handle();
        place->TTralliPos = Make("TractorPos")->Handle();
        // Tractor and trolley get different positions, and the trolley a turn of 90 degrees, so
        // swapped targets or a forgotten rotation would be noticed.
        place->TTralliPos->GetTransform().SetPosition({10, 0, 4});
        place->TralliPos = Make("TrolleyPos")->Handle();
        place->TralliPos->GetTransform().SetPosition({10, 0, -2});
        place->TralliPos->GetTransform().SetRotation(engine::Quaternion::Euler({0, 90, 0}));
        Frames(1);
        hub->SelectingVehicleHelp(0);  // the farmer drives the trolley to the spot
        trolley = Spot("TractorTralli", false);
        return place;
    }
    bool Loaded(const engine::ObjectHandle& load) const { return load->ActiveSelf(); }

    engine::Collider* trolley = nullptr;
};

// One row describes a kind of place in full. Load and sale point are pointers to hub members,
// because the objects themselves are created anew for each test.
struct PlaceCase {
    const char* name;
    PlaceMaker add;
    bool game::LevelInfo::*flag;
    engine::ObjectHandle GamePlayController::*load;
    engine::ObjectHandle GamePlayController::*salePoint;
    const char* objective;
    int arrow;
    int marker;  // -1: the marker shown last stays shown
};

// Wool is the one load with a sale point of its own, and animals the one load that also moves the
// map marker, to 11.
const PlaceCase kPlaces[] = {
    {"Animals", &AddPlace<game::AnimalsController>, &game::LevelInfo::animalsTransport,
     &GamePlayController::truckAnimals, &GamePlayController::SellCityPlace,
     "Sell Your Animals to the City Market", 13, 11},
    {"WheatBags", &AddPlace<game::WheatBagController>, &game::LevelInfo::wheatTransport,
     &GamePlayController::truckWheatBags, &GamePlayController::SellCityPlace,
     "Sell Your Wheat Bags to the City Market", 13, -1},
    {"WoolBags", &AddPlace<game::WoolBagsController>, &game::LevelInfo::woolTransport,
     &GamePlayController::truckWoolBags, &GamePlayController::SellWoolPlace,
     "Sell Your Wool Bags to the City Market", 19, -1},
    {"Milk", &AddPlace<game::MilkTransportController>, &game::LevelInfo::MilkTransport,
     &GamePlayController::truckMilkCartons, &GamePlayController::SellCityPlace,
     "Sell Your Milk Cartons to the City Market", 21, -1},
    {"Plants", &AddPlace<game::PlantsTransportController>, &game::LevelInfo::PlantsTransport,
     &GamePlayController::truckPlants, &GamePlayController::SellCityPlace,
     "Sell Flowers and Plants in nearby town", 23, -1},
    {"Hay", &AddPlace<game::AssetsController>, &game::LevelInfo::assetsTransport,
     &GamePlayController::truckAssets, &GamePlayController::SellCityPlace,
     "Sell Your Hay Stock to the City Market", 13, -1},
};

class EveryPickPlace : public PickPlaceTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(EveryPickPlace, ParkingLoadsOnceBehindTheFadeAndPointsToTheSalePoint) {
    const PlaceCase& c = GetParam();
    game::PickPlace* place = Level(c.add, c.flag, 5);
    hub->EnableMapPointWithIndex(2);  // the marker recorded last
    place->OnTriggerEnter(*trolley);
    // The bar grows by about 0.2 a second, so at 4.99 seconds it is just short of full. The 0.07
    // seconds added next bring the time to 5.06, past the end.
    RunGameSeconds(4.99);
    EXPECT_TRUE(place->Owner().ActiveSelf());
    EXPECT_TRUE(place->parking->ActiveSelf());
    EXPECT_FALSE(hub->BlackOut->ActiveSelf());

    RunGameSeconds(0.07);  // the 101st step
    EXPECT_FALSE(place->Owner().ActiveSelf());
    EXPECT_TRUE(hub->BlackOut->ActiveSelf());
    // Load and sale point must still be hidden although the screen is dark and the vehicles have
    // moved; they appear within the next 0.1 seconds, behind the fade.
    EXPECT_FALSE(Loaded(hub->*c.load));
    EXPECT_FALSE(Loaded(hub->*c.salePoint));
    EXPECT_EQ(hub->TractorTralli->GetTransform().Position(), engine::Vector3(10, 0, 4));
    EXPECT_EQ(hub->Tralli->GetTransform().Position(), engine::Vector3(10, 0, -2));
    // Compared with a tolerance because the angle is computed back from a quaternion.
    EXPECT_NEAR(hub->Tralli->GetTransform().Rotation().EulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(Objective(), c.objective);
    EXPECT_EQ(ShownArrows(), 1);
    EXPECT_TRUE(ArrowShown(c.arrow));
    // A row without a marker must leave marker 2 shown; a row with one must replace it.
    if (c.marker >= 0) {
        EXPECT_FALSE(MarkerShown(2));
        EXPECT_TRUE(MarkerShown(c.marker));
    } else {
        EXPECT_TRUE(MarkerShown(2));
    }
    // Compares two truth values: the collider's name is logged exactly for the row that moves the
    // marker, and must be absent for the others.
    EXPECT_EQ(Logged("name " + trolley->Owner().Name()), c.marker >= 0);

    RunGameSeconds(0.1);
    EXPECT_TRUE(Loaded(hub->*c.load));
    EXPECT_TRUE(Loaded(hub->*c.salePoint));
    RunGameSeconds(2.0);
    EXPECT_FALSE(place->Owner().ActiveSelf());  // serves once
    // Compares member pointers, so exactly the load of this row is expected to be visible and the
    // other five hidden.
    for (auto other : {&GamePlayController::truckAnimals, &GamePlayController::truckAssets,
                       &GamePlayController::truckWheatBags, &GamePlayController::truckWoolBags,
                       &GamePlayController::truckMilkCartons, &GamePlayController::truckPlants}) {
        EXPECT_EQ(Loaded(hub->*other), other == c.load);
    }
}

// The row's name becomes part of the test name, so it must be unique and consist of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Loads, EveryPickPlace, ::testing::ValuesIn(kPlaces),
                         [](const ::testing::TestParamInfo<PlaceCase>& param) {
                             return std::string(param.param.name);
                         });

TEST_F(PickPlaceTest, LeavingBeforeTheBarIsFullLoadsNothingAndReenteringStartsFromZero) {
    game::PickPlace* place =
        Level(&AddPlace<game::WheatBagController>, &game::LevelInfo::wheatTransport, 3);
    place->OnTriggerEnter(*trolley);
    RunGameSeconds(4.0);
    // Four seconds at 0.2 a second give 0.8. The tolerance leaves room for a step more or less.
    EXPECT_NEAR(place->parkingScale, 0.8f, 0.015f);
    place->OnTriggerExit(*trolley);
    EXPECT_FALSE(place->parking->ActiveSelf());
    RunGameSeconds(2.0);
    EXPECT_TRUE(place->Owner().ActiveSelf());
    EXPECT_FALSE(hub->truckWheatBags->ActiveSelf());
    EXPECT_FALSE(hub->BlackOut->ActiveSelf());

    // The trolley returns with the bar at 0 again: half a second gives 0.1, where a resumed bar
    // would stand near 0.9.
    place->OnTriggerEnter(*trolley);
    RunGameSeconds(0.5);
    EXPECT_NEAR(place->parkingScale, 0.1f, 0.015f);
    // The visible bar is the image's x scale, which must follow the counted value.
    EXPECT_NEAR(place->stopImageObj->GetTransform().LocalScale().x, place->parkingScale, 1e-6f);
    // Now 4.9 seconds since re-entry, still short of the five needed. The last 0.3 make 5.2,
    // enough for the bar and the short delay before the bags appear.
    RunGameSeconds(4.4);
    EXPECT_TRUE(place->Owner().ActiveSelf());  // a resumed bar would have filled by now
    RunGameSeconds(0.3);
    EXPECT_FALSE(place->Owner().ActiveSelf());
    EXPECT_TRUE(hub->truckWheatBags->ActiveSelf());
}

// Place and guidance field are chosen separately, so a row can give a place guidance meant for
// another kind.
struct LevelGuidanceCase {
    PlaceMaker add;
    bool game::LevelInfo::*flag;
    game::LevelGuidance game::LevelInfo::*guidance;  // the record field the level gives
    int arrow;
    const char* objective;
};

// Arrows 14 and 15 occur in none of the places' own guidance, so the arrow shown tells which
// guidance was used.
const game::LevelGuidance kToJohn{"Sell Your Rice Bags to John", 14, -1, ""};
const game::LevelGuidance kToHill{"Sell Your Hay Stock to the Hill Market", 15, -1, ""};

// A level record's guidance for wheat bags or hay replaces that place's own; any other
// place keeps its own.
const LevelGuidanceCase kLevelCases[] = {
    {&AddPlace<game::AssetsController>, &game::LevelInfo::assetsTransport,
     &game::LevelInfo::HayGuidance, 15, "Sell Your Hay Stock to the Hill Market"},
    {&AddPlace<game::AssetsController>, &game::LevelInfo::assetsTransport,
     &game::LevelInfo::WheatBagsGuidance, 13, "Sell Your Hay Stock to the City Market"},
    {&AddPlace<game::WheatBagController>, &game::LevelInfo::wheatTransport,
     &game::LevelInfo::WheatBagsGuidance, 14, "Sell Your Rice Bags to John"},
    {&AddPlace<game::WheatBagController>, &game::LevelInfo::wheatTransport,
     &game::LevelInfo::HayGuidance, 13, "Sell Your Wheat Bags to the City Market"},
    {&AddPlace<game::AnimalsController>, &game::LevelInfo::animalsTransport,
     &game::LevelInfo::WheatBagsGuidance, 13, "Sell Your Animals to the City Market"},
};

// Shares its name with the record type, which is why that type is written as game::LevelGuidance
// here.
class LevelGuidance : public PickPlaceTest,
                      public ::testing::WithParamInterface<LevelGuidanceCase> {};

TEST_P(LevelGuidance, LeavesOnlyTheLevelsArrow) {
    const LevelGuidanceCase& c = GetParam();
    game::LevelInfo level;
    level.*c.flag = true;
    // The text follows the record field, not the place. In the row with a hay place and wheat
    // guidance, the record says arrow 14, but the place must ignore it and show its own 13.
    level.*c.guidance = c.guidance == &game::LevelInfo::HayGuidance ? kToHill : kToJohn;
    game::PickPlace* place = Level(c.add, level, 19);
    place->OnTriggerEnter(*trolley);
    RunGameSeconds(5.2);
    EXPECT_EQ(Objective(), c.objective);
    // Counting the arrows catches the place's own arrow left on beside the level's.
    EXPECT_EQ(ShownArrows(), 1);
    EXPECT_TRUE(ArrowShown(c.arrow));
}

// No name function is given, so these cases are told apart by their index in the table.
INSTANTIATE_TEST_SUITE_P(ByRecord, LevelGuidance, ::testing::ValuesIn(kLevelCases));

}  // namespace
}  // namespace fieldworktest
