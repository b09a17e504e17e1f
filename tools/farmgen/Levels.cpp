/*
 * Turns a table of thirty missions into the scene JSON that drives them, and builds the service
 * objects those missions rely on. Each table row and its position pass through Level, which writes
 * the mission's flags, target, start place and on-screen guidance. Hub gathers the results into
 * the GameController object and adds the scene paths its components need. Services returns a
 * separate list of root objects, several of which Hub names by path, so the names in the two
 * functions have to agree. Both only read constant tables and return new values, so they can be
 * called in either order.
 */
#include <map>
#include <string>
#include <vector>

#include "Farm.h"
#include "Layout.h"

namespace farmgen {
namespace {

// The mission objects of the farm, by path.
const char* kHarvestCrops = "/Fields/HarvestCrops";
const char* kRiverCrops = "/Fields/RiverCrops";
const char* kPloughOne = "/Fields/PloughOneLand";
// A row of kLevels that names a Both object takes kHullBoth or kCountBoth as its target, and the
// other field rows take kHullOne or kCountOne. Change object and target together.
const char* kPloughBoth = "/Fields/PloughBothLands";
const char* kSowOne = "/Fields/SowOneLand";
const char* kSowBoth = "/Fields/SowBothLands";
const char* kWaterOne = "/Fields/WaterOneLand";
const char* kWaterBoth = "/Fields/WaterBothLands";
// One land serves all four spraying levels: wheat at index 6, rice at 13, cotton at 20 and 26. The
// crop shown comes from the level's Crop key, not from a different object.
const char* kSprayLand = "/Fields/SprayLand";

// Targets: a harvest or count level needs target + 1 spots (the target is met on the spot
// after it), every land has more than that; a plough target is km/h × seconds on the land.
constexpr int kCountOne = 40;    // of 54 spots on one land, 60 plants on a harvest field
// With the target met on the spot after it, 45 spots are needed. One land has 32, so at least 13
// must come from the other. A value below 32 would let a player finish on a single land.
constexpr int kCountBoth = 44;   // of 2 × 32 spots: both lands must be worked
// The product of speed and time: 15 km/h × 60 s = 900. Driving at half the speed takes twice as
// long.
constexpr int kHullOne = 900;    // about a minute at 15 km/h
constexpr int kHullBoth = 1400;  // about a minute and a half over the two lands
constexpr float kLevelFuel = 6;  // each vehicle's tank: 600 s of driving

// The kind selects the case in Level, and so the keys written and the start place. That switch has
// no default: a new kind without a case would still compile, but its level would carry no mission
// flag and would start at the trolley.
enum Kind {
    Harvest,
    Plough,
    Grain,
    Sow,
    Animals,
    Water,
    Spray,
    Hay,
    HarvestStore,
    WheatBags,
    Wool,
    Milk,
    Plants
};

// One mission as written in the table. It has no number of its own: its position in kLevels is its
// index, which several lookups below depend on.
struct LevelRow {
    Kind kind;
    const char* object;  // the level's field or crop, if any
    // The unit follows the kind: crop spots for harvesting, sowing, watering and spraying, km/h ×
    // seconds for ploughing. The carrying and selling kinds have 0 here, and Level does not write
    // it.
    int target;
    const char* text;
    // Left out of a row, this stays null and Level writes no TransportPosition. Only the plants
    // level at index 22 sets it.
    const char* transport = nullptr;  // where the sale point moves, if anywhere
};

// Indices count from 0, so the first row is level 0. Inserting or moving a row shifts every later
// index, and CropOf, CutterMapPointOf, kStoreLevel, kHandHintsLevel, the guidance maps and the 10
// to 13 range in Level must then be adjusted too. With fewer than 30 rows, the remainder would be
// zero-filled Harvest rows with a null object.
const LevelRow kLevels[30] = {
    {Harvest, kHarvestCrops, kCountOne, "Harvest the wheat field with the harvester"},
    {Plough, kPloughOne, kHullOne, "Plough the land with the tractor"},
    {Grain, nullptr, 0, "Carry the harvester's grain to the storage house"},
    {Sow, kSowOne, kCountOne, "Sow wheat on the bare land"},
    {Animals, nullptr, 0, "Take the animals to the city market"},
    {Water, kWaterOne, kCountOne, "Water the young wheat"},
    {Spray, kSprayLand, kCountOne, "Spray the crop against pests"},
    {Hay, nullptr, 0, "Sell the hay in the city"},
    {HarvestStore, nullptr, kCountOne, "Harvest the wheat, fill the trolley and store the grain"},
    {WheatBags, nullptr, 0, "Sell the wheat bags in the city"},
    {Plough, kPloughBoth, kHullBoth, "Plough two lands"},
    {Sow, kSowBoth, kCountBoth, "Sow rice in both lands"},
    {Water, kWaterBoth, kCountBoth, "Water the rice in both fields"},
    {Spray, kSprayLand, kCountOne, "Spray the rice field"},
    {Harvest, kRiverCrops, kCountOne, "Harvest the rice"},
    {Wool, nullptr, 0, "Sell the wool to the wool buyers"},
    {Plough, kPloughOne, kHullOne, "Plough the land for cotton"},
    {Sow, kSowOne, kCountOne, "Sow cotton on the bare land"},
    {Milk, nullptr, 0, "Deliver milk cartons from the dairy farm"},
    {Water, kWaterOne, kCountOne, "Water the young cotton"},
    {Spray, kSprayLand, kCountOne, "Spray the cotton against pests"},
    {Harvest, kHarvestCrops, kCountOne, "Harvest the cotton"},
    {Plants, nullptr, 0, "Sell flowers and plants in the nearby town", "/Places/SalePointTown"},
    {Plough, kPloughBoth, kHullBoth, "Plough both lands"},
    {Sow, kSowBoth, kCountBoth, "Sow cotton in both lands"},
    {Water, kWaterBoth, kCountBoth, "Water the cotton in both fields"},
    {Spray, kSprayLand, kCountOne, "Spray the cotton field"},
    {Harvest, kRiverCrops, kCountOne, "Harvest the cotton by the river"},
    {Wool, nullptr, 0, "Sell wool to the buyers in town"},
    {Milk, nullptr, 0, "Deliver milk cartons to the city"},
};

// Wheat below level 10, rice for 11 to 15, cotton for 10 and from 16 on.
const char* CropOf(int index) {
    if (index < 10) {
        return "Wheat";
    }
    // Index 10 fails both tests and so falls to cotton, between the last wheat level, 9, and the
    // first rice level, 11.
    return index >= 11 && index <= 15 ? "Rice" : "Cotton";
}

// The map marker that leads a harvest level's harvester to its crop once the cutter is on.
int CutterMapPointOf(int index) {
    // Levels 0 and 21 both cut kHarvestCrops, so they share marker 2.
    if (index == 0 || index == 21) {
        return 2;
    }
    // Levels 14 and 27 both cut kRiverCrops, so they share marker 23. The indices repeat what the
    // table says and must follow it if a harvest row moves.
    return index == 14 || index == 27 ? 23 : 17;
}

// The harvest-and-store level whose trolley leads on to the storage house.
constexpr int kStoreLevel = 8;

// The level whose very first play shows the hand hints.
constexpr int kHandHintsLevel = 0;

// What one mission step shows in a level: objective, arrow, map marker (-1: none) and a
// debug line.
struct Guidance {
    // A plain pointer, not a copy of the text. The entries here point at string literals, which
    // live as long as the program.
    const char* objective;
    int arrow;
    // Zero would be a real marker number, so "none" has to be negative.
    int marker = -1;
    const char* debugLine = nullptr;
};

// Leaves out MapPoint and DebugLine when they are unset instead of writing -1 or null, while
// Objective and Arrow are always present. For level 3 this gives an objective, arrow 16 and marker
// 10, with no debug line.
J GuidanceJson(const Guidance& g) {
    J j;
    j["Objective"] = g.objective;
    j["Arrow"] = g.arrow;
    if (g.marker >= 0) {
        j["MapPoint"] = g.marker;
    }
    if (g.debugLine) {
        j["DebugLine"] = g.debugLine;
    }
    return j;
}

const char* kSprayObjective = "Go and Spray Chemicals on Your Crops for Pest Control";

// Attaching the level's implement to the tractor: every plough, sowing and watering level
// of the table; the spraying levels are all led alike (marker 22 by the river, else 15).
const std::map<int, Guidance> kAttach = {
    {1, {"Now Plough Your Fields", 16, 5, "Level No 1 Hull Button Clicked"}},
    {16, {"Now Plough Your Fields", 16, 5, "Level No 1 Hull Button Clicked"}},
    {10,
     {"Congratulations. You Have Acquired Another Land. Now Plough On Both Lands", 16, 19,
      "Level No 10 Hull Button Clicked"}},
    {23,
     {"Congratulations. You Have Acquired Another Land. Now Plough On Both Lands", 16, 19,
      "Level No 10 Hull Button Clicked"}},
    {3, {"Now Start Sowing Your Field", 16, 10}},
    {11, {"Plant Rice Seeds In Both Lands With Drill Machine", 16, 20}},
    {17, {"Plant Cotton Seeds In your Land With Drill Machine", 16, 20}},
    {24, {"Plant Cotton Seeds In Both Lands With Drill Machine", 16, 20}},
    {5, {"Spray Water on Your Crops", 16, 14}},
    {19, {"Spray Water on Your Crops", 16, 14}},
    {12, {"Spray Water on Both Fields", 16, 21}},
    {25, {"Spray Water on Both Fields", 16, 21}},
    {13, {kSprayObjective, 16, 22}},
    {26, {kSprayObjective, 16, 22}},
};
// The fallback for spraying levels without an entry in kAttach, which are 6 and 20. Levels 13 and
// 26 have their own entries and never reach it.
const Guidance kSprayAttach = {kSprayObjective, 16, 15};

// Where loaded wheat bags and hay are sent instead of the city market, by level.
const std::map<int, Guidance> kWheatBagsSale = {
    {16, {"Sell Your Rice Bags to John", 14}},
    {17, {"Sell Your Rice Bags to the Rice Mill", 15}},
    {18, {"Sell Your Rice Bags to the Black Market in Hill Area", 15}},
    {19, {"Sell Your rice to hill market", 15}},
};
// Looked up by index alone, like the wheat bag entries above. Level 19 is in both maps, so it gets
// both a WheatBagsGuidance and a HayGuidance key.
const std::map<int, Guidance> kHaySale = {
    {19, {"Sell Your Hay Stock to the Hill Market", 15}},
};

// Writes the keys particular to the kind first, then those common to every level, then the extras
// chosen by index. The JSON type keeps insertion order, so the order of the assignments is also
// the order of keys in the generated file.
J Level(const LevelRow& r, int index) {
    J l;
    // The carrying and selling kinds keep this start beside the tractor with trolley. The kinds
    // that harvest or work a field replace it in their case.
    const char* start = "/Places/StartTrolley";
    switch (r.kind) {
        case Harvest:
            // The object must not be null here, nor in the Plough, Sow, Water and Spray cases,
            // because the assignment builds a string from the pointer. Rows of other kinds may
            // leave it null, as their cases do not read it.
            l["Crops"] = r.object;
            l["doesCultivates"] = true;
            l["MinCropsToCultivate"] = r.target;
            start = "/Places/StartHarvester";
            break;
        case HarvestStore:
            // The standing wheat is always on the farm; the level counts what is cut of it.
            l["MinCropsToCultivate"] = r.target;
            // Grain sets this same flag, so cultivateAndStore is what marks the level as
            // harvesting and storing in one.
            l["dropWheatStorageHouse"] = true;
            l["cultivateAndStore"] = true;
            start = "/Places/StartHarvester";
            break;
        case Plough:
            l["Field"] = r.object;
            l["doesHull"] = true;
            // Despite the key's name this is not a plain time but the km/h × seconds product
            // described at the targets.
            l["MinHullTime"] = r.target;
            start = "/Places/StartTractor";
            break;
        case Grain:
            l["dropWheatStorageHouse"] = true;
            break;
        case Sow:
            l["EmptyCrops"] = r.object;
            l["doesDrill"] = true;
            l["MinCropsToDrill"] = r.target;
            start = "/Places/StartTractor";
            break;
        case Water:
            l["MudGreenCrops"] = r.object;
            l["doesWater"] = true;
            l["MinCropsToWater"] = r.target;
            start = "/Places/StartTractor";
            break;
        case Spray:
            l["GreenCrops"] = r.object;
            l["doesSpray"] = true;
            l["MinCropsToSpray"] = r.target;
            start = "/Places/StartTractor";
            break;
        case Animals:
            l["animalsTransport"] = true;
            break;
        case Hay:
            l["assetsTransport"] = true;
            break;
        case WheatBags:
            l["wheatTransport"] = true;
            break;
        case Wool:
            l["woolTransport"] = true;
            break;
        case Milk:
            l["MilkTransport"] = true;
            break;
        case Plants:
            l["PlantsTransport"] = true;
            break;
    }
    l["playerPosition"] = start;
    l["LevelFuel"] = kLevelFuel;
    l["LevelText"] = r.text;
    if (r.transport) {
        l["TransportPosition"] = r.transport;
    }
    // Written for every kind, including the transport levels that work no field.
    l["Crop"] = CropOf(index);
    // HarvestStore is not included: that level gets TrolleyLeadsToStore below instead of a cutter
    // marker.
    if (r.kind == Harvest) {
        l["CutterMapPoint"] = CutterMapPointOf(index);
    }
    // Tested by index rather than by kind, so kStoreLevel must move along with the HarvestStore
    // row.
    if (index == kStoreLevel) {
        l["TrolleyLeadsToStore"] = true;
    }
    // On the way of levels 10 to 13 the HideArrow trigger also shows arrow 17.
    if (index >= 10 && index <= 13) {
        l["HideArrowShowsNext"] = true;
    }
    if (index == kHandHintsLevel) {
        l["ShowsHandHints"] = true;
    }
    // The level's own entry is tried before the spraying fallback. In the reverse order, levels 13
    // and 26 would lose marker 22 and get 15. Levels that are neither in the map nor spraying get
    // no AttachGuidance key.
    if (auto a = kAttach.find(index); a != kAttach.end()) {
        l["AttachGuidance"] = GuidanceJson(a->second);
    } else if (r.kind == Spray) {
        l["AttachGuidance"] = GuidanceJson(kSprayAttach);
    }
    if (auto w = kWheatBagsSale.find(index); w != kWheatBagsSale.end()) {
        l["WheatBagsGuidance"] = GuidanceJson(w->second);
    }
    if (auto h = kHaySale.find(index); h != kHaySale.end()) {
        l["HayGuidance"] = GuidanceJson(h->second);
    }
    return l;
}

// Numbers the paths from 0 to n - 1: a count of 24 with "/Arrows/Arrow" gives Arrow0 to Arrow23.
// Starting from an explicit array means that a count of 0 yields an empty list rather than null.
J Paths(const std::string& prefix, int n) {
    J a = J::array();
    for (int i = 0; i < n; ++i) {
        a.push_back(prefix + std::to_string(i));
    }
    return a;
}

}  // namespace

// Builds the single GameController object with its three components. The highest arrow and marker
// numbers used by the level data, 17 and 23, must stay within the 24 arrow paths and 27 map point
// paths listed here.
J Hub() {
    J levels = J::array();
    // This bound repeats the size of kLevels. Raising it alone would read past the table, and
    // raising only the table would drop the added levels.
    for (int i = 0; i < 30; ++i) {
        levels.push_back(Level(kLevels[i], i));
    }
    J gc = Obj("GameController");
    Comp(gc, "GamePlayController",
         {{"Levels", levels},
          {"coinsText", "/Canvas/CompletePanel/Reward"},
          {"GameCompleteController", "/Canvas/CompletePanel"},
          {"GameOverController", "/Canvas/GameOverPanel"},
          {"PausedController", "/Canvas/PausedPanel"},
          {"OutOfFuelController", "/Canvas/OutOfFuelPanel"},
          {"ObjectiveText", "/Canvas/Hud/Objective/Text"},
          {"Tralli", "/Trolley"},
          {"TractorTralli", "/TractorTralli"},
          {"Tractor", "/Tractor"},
          {"Threshor", "/Harvester"},
          {"VehiclesController", "/VehiclesController"},
          {"ThreshorPositionForWheat", "/Places/ThreshorPositionForWheat"},
          {"CutterPositionForWheat", "/Places/CutterPositionForWheat"},
          {"ShadePositionForWheat", "/Places/ShadePositionForWheat"},
          {"Cutter", "/Machines/Cutter"},
          {"BlackOut", "/Canvas/BlackOut"},
          {"AnimalsPickPlace", "/Places/AnimalsPickPlace"},
          {"AssetsPickPlace", "/Places/AssetsPickPlace"},
          {"WheatBagsPickPlace", "/Places/WheatBagsPickPlace"},
          {"WoolPickPlace", "/Places/WoolPickPlace"},
          {"MilkPickPlace", "/Places/MilkPickPlace"},
          {"PlantsPickPlace", "/Places/PlantsPickPlace"},
          {"WheatStorePlace", "/Places/WheatStorePlace"},
          {"SellCityPlace", "/Places/SellCityPlace"},
          {"SellWoolPlace", "/Places/SellWoolPlace"},
          {"truckAnimals", "/Trolley/BackSide/Loads/Animals"},
          {"truckAssets", "/Trolley/BackSide/Loads/Hay"},
          {"truckWheatBags", "/Trolley/BackSide/Loads/WheatBags"},
          {"truckWoolBags", "/Trolley/BackSide/Loads/WoolBags"},
          {"truckMilkCartons", "/Trolley/BackSide/Loads/MilkCartons"},
          {"truckPlants", "/Trolley/BackSide/Loads/Plants"},
          {"tralliParticle", "/Trolley/BackSide/Loads/GrainParticle"},
          {"Arrows", Paths("/Arrows/Arrow", 24)},
          {"MapPoints", Paths("/MapPoints/MapPoint", 27)},
          {"UserNameText", "/Farmer/Name"},
          {"GameSounds", "/GameSounds"},
          {"loading", "/Canvas/Loading"},
          {"HarvestMenu", "/Canvas/Hud/HarvestMenu"},
          {"HarvestStat", "/Canvas/Hud/HarvestStat"},
          {"HelpingArt", "/Canvas/HelpingArt"},
          {"Manual", "/Canvas/Manual"},
          {"CropMaterials", J::array({"FarmCrop", "FarmCropYoung", "FarmCropWatered",
                                      "FarmCropPest", "FarmCropSprayed", "FarmCropSown"})},
          {"WheatparticlesHarvester", "FarmGrainParticles"},
          {"WheatTexture", "Wheat"},
          {"RiceTexture", "Rice"},
          {"CottonTexture", "Cotton"}});
    // The double braces matter for a single field: they make an object with one key. With single
    // braces the JSON library would build an array of two strings.
    Comp(gc, "SelectedCharacter", {{"SCharacter", "/Farmer"}});
    // The key hints for pedals and buttons are children named KeyHint, but those for steering are
    // siblings of the arrows, named SteerLeftKey and SteerRightKey.
    Comp(gc, "DesktopControls",
         {{"GetInButton", "/Canvas/Hud/GetIn"},
          {"GetOutButton", "/Canvas/Hud/GetOut"},
          {"PauseButton", "/Canvas/Hud/Pause"},
          {"ResumeButton", "/Canvas/PausedPanel/Resume"},
          {"LeftArrow", "/Canvas/Hud/DriveControls/SteerLeft"},
          {"RightArrow", "/Canvas/Hud/DriveControls/SteerRight"},
          {"Tutorial", "/Canvas/Tutorial"},
          {"KeyHints",
           J::array({"/Canvas/Hud/GetIn/KeyHint", "/Canvas/Hud/GetOut/KeyHint",
                     "/Canvas/Hud/Pause/KeyHint", "/Canvas/Hud/DriveControls/Accelerate/KeyHint",
                     "/Canvas/Hud/DriveControls/Brake/KeyHint",
                     "/Canvas/Hud/DriveControls/SteerLeftKey",
                     "/Canvas/Hud/DriveControls/SteerRightKey"})}});
    return gc;
}

// Returns an array of six root objects. Each push_back stores a copy, so an object must be
// complete before it is added; later changes to the local variable would not reach the result.
J Services() {
    J all = J::array();
    J vc = Obj("VehiclesController");
    // The vehicles are listed as trolley tractor, harvester, tractor, the same order as in the
    // recovery and farmer lists below.
    Comp(vc, "VehicleManager",
         {{"vehicles", J::array({"/TractorTralli", "/Harvester", "/Tractor"})},
          {"chaseCamera", "/DrivingCamera"}});
    Comp(vc, "StandardInput", {{"steerAxis", ""}});
    all.push_back(vc);

    // A vehicle that tips over or gets out of the farm is set back on its wheels.
    J recovery = Obj("VehicleRecovery");
    // The labels match the vehicles by position, so both lists must be reordered together. The
    // bounds lie 4 m outside the farm's border, x from -134 to 214 and z from -94 to 174, so a
    // vehicle pressed against the fence is still inside. Y is 0 in both corners, so the box
    // describes only ground extents.
    Comp(recovery, "VehicleRecovery",
         {{"vehicles", J::array({"/TractorTralli", "/Harvester", "/Tractor"})},
          {"labels", J::array({"tractor and trolley", "harvester", "tractor"})},
          {"notice", "/Canvas/Hud/Notice"},
          {"boundsMin", Vec({kFarmMinX - 4, 0, kFarmMinZ - 4})},
          {"boundsMax", Vec({kFarmMaxX + 4, 0, kFarmMaxZ + 4})}});
    all.push_back(recovery);

    // The scene places the farmer where level 0 starts; every level also carries its own
    // playerPosition. From here the harvester is about 8.1 m away, within the
    // minDistanceFromVehicle of 10 below, while the tractor is about 21 m away. Moving a start or
    // a vehicle needs this distance checked again.
    J farmer = Obj("Farmer", kStartHarvester);
    farmer["template"] = "FarmerPlayer";
    // Two overrides on the template, one for each component type. Both name the same JoyStick
    // object, so a change to that path is needed in both.
    farmer["overrides"] =
        J::array({{{"path", ""},
                   {"type", "FarmerController"},
                   {"fields",
                    {{"vehicles", J::array({"/TractorTralli", "/Harvester", "/Tractor"})},
                     {"HarvestIcon", "/Canvas/Hud/Icons/HarvestIcon"},
                     {"TractorIcon", "/Canvas/Hud/Icons/TractorIcon"},
                     {"TractorTralliIcon", "/Canvas/Hud/Icons/TractorTralliIcon"},
                     {"Maincamera", "/DrivingCamera"},
                     {"Dude", "."},
                     {"minDistanceFromVehicle", 10},
                     {"SelectButton", "/Canvas/Hud/GetIn"},
                     {"DisSelectButton", "/Canvas/Hud/GetOut"},
                     {"GamePlayController", "/GameController"},
                     {"DriveController", "/Canvas/Hud/DriveControls"},
                     {"JoyStick", "/Canvas/Hud/JoyStick"},
                     {"TractorTralliMan", "/TractorTralli/Driver"},
                     {"HarvestMan", "/Harvester/Driver"},
                     {"TractorMan", "/Tractor/Driver"},
                     {"TractorFuel", "/Canvas/Hud/TractorFuel"},
                     {"ThresherFuel", "/Canvas/Hud/ThresherFuel"},
                     {"TractorTralliFuel", "/Canvas/Hud/TractorTralliFuel"}}}},
                  {{"path", ""},
                   {"type", "ThirdPersonController"},
                   {"fields", {{"JoyStick", "/Canvas/Hud/JoyStick"}}}}});
    all.push_back(farmer);

    // The garage's choices: the tractor with trolley and the tractor show the chosen skin,
    // the harvester and its cutter take the chosen paint.
    J skins = Obj("VehicleSkins");
    // Tractors lists the three skins Model0 to Model2 of the tractor with trolley. The trolley
    // materials and the harvester and cutter textures also come in threes.
    Comp(skins, "VehicleSelectionController",
         {{"Tractors", Paths("/TractorTralli/Model", 3)},
          {"TralliMeshes",
           J::array({"/Trolley/BackSide/Bed", "/Trolley/BackSide/SideL", "/Trolley/BackSide/SideR",
                     "/Trolley/BackSide/Front", "/Trolley/BackSide/Back"})},
          {"TralliMaterials", J::array({"FarmTrolleyRed", "FarmTrolleyGreen", "FarmTrolleyBlue"})},
          {"harvesterMat", "FarmHarvesterPaint"},
          {"cutterMat", "FarmCutterPaint"},
          {"Havrester", J::array({"HarvesterYellow", "HarvesterRed", "HarvesterGreen"})},
          {"CutterTextures", J::array({"HarvesterYellow", "HarvesterRed", "HarvesterGreen"})}});
    // The lone tractor needs a second controller because each has just one Tractors list. This
    // object sits under VehicleSkins, so it does not clash with the vehicle at the root path
    // "/Tractor".
    J second = Obj("Tractor");
    Comp(second, "VehicleSelectionController", {{"Tractors", Paths("/Tractor/Model", 3)}});
    // Child takes its own copy, so the component has to be added to this object first, and the
    // parent may only be pushed to the list afterwards.
    Child(skins, second);
    all.push_back(skins);

    J sounds = Obj("GameSounds");
    // The object's name must remain GameSounds, since Hub refers to it as "/GameSounds". With
    // playOnAwake off, the click is not heard as the scene starts.
    Comp(sounds, "AudioSource",
         {{"clip", "Sounds/Effects/Clicks/ClickSound"},
          {"playOnAwake", false},
          {"outputAudioMixerGroup", "Effects"}});
    all.push_back(sounds);

    J ads = Obj("GameplayADManager");
    // The timed in-play ad comes only after a quarter of an hour in one level, longer than
    // a first play-through of any level takes, and then every ten minutes.
    Comp(ads, "GameplayADManager",
         {{"gameplayADTemplate", "template:AdGameplayCountdown"},
          {"firstAdShowingTime", 900},
          {"AdShowingTime", 600}});
    all.push_back(ads);
    return all;
}

}  // namespace farmgen
