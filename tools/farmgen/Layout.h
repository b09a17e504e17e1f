#pragma once

// Where everything on the farm stands. The yard is at the origin, vehicles face north
// (+z); the fields lie north of the yard in a grid with wide grass lanes between them, the
// pick places south of the main road, the storage house west and the town east. Every
// place is on flat open ground and reachable in straight legs from the yard.

#include <string>
#include <vector>

#include "Json.h"

namespace farmgen {

// Vehicles in the yard, 24 m apart or more so the farmer is only ever in reach of one; the
// tractor with trolley stands furthest west, with room to turn out onto the yard lane and
// the main road without swinging its trolley round the parked harvester.
constexpr V3 kTractorTralliPos{-36, 0, 0};
constexpr V3 kHarvesterPos{0, 0, 0};
constexpr V3 kTractorPos{24, 0, 0};
constexpr float kTrolleyOffset = -4.6f;  // the trolley's centre behind its tractor

// The farmer's start behind each vehicle, a little to its right, facing north: in reach
// of that vehicle only.
constexpr V3 kStartTrolley{-32, 1, -8};
constexpr V3 kStartHarvester{4, 1, -7};
constexpr V3 kStartTractor{28, 1, -7};

// Implements lying free behind the yard, each in line behind a parking slot so the tractor
// can back straight onto it; the cutter in front of the harvester.
constexpr V3 kCutterPos{0, 0, 11};
constexpr V3 kPloughPos{24, 0, -12};
constexpr V3 kDrillPos{38, 0, -12};
constexpr V3 kWaterTankPos{52, 0, -12};
constexpr V3 kSprayerPos{66, 0, -12};

// The farm's border, fenced and walled: nothing that drives or walks leaves it.
constexpr float kFarmMinX = -130, kFarmMaxX = 210;
constexpr float kFarmMinZ = -90, kFarmMaxZ = 170;

constexpr float kMainRoadZ = -28;  // east-west road south of the yard
constexpr float kRoadWidth = 10;

// Grain work: the harvester waits under a shade west of the yard; the storage house is
// further west.
constexpr V3 kThreshorForWheat{-62, 0, -2};
constexpr V3 kCutterForWheat{-62, 0, 6.5f};
constexpr V3 kStoragePlace{-112, 0, -2};  // parking spot in front of the storage house
constexpr V3 kStorageHouse{-112, 0, 16};

// Sale points in town (east) and the wool buyers north of it.
constexpr V3 kSellCity{150, 0, -28};
constexpr V3 kSellWool{150, 0, 30};
constexpr V3 kSellTown{110, 0, 95};  // the second market, used by some transport levels

// Pick places (red spots) south of the main road.
constexpr V3 kAnimalsPick{-80, 0, -58};
constexpr V3 kAssetsPick{-48, 0, -58};
constexpr V3 kWheatBagsPick{-16, 0, -58};
constexpr V3 kPlantsPick{16, 0, -58};
constexpr V3 kMilkPick{50, 0, -58};
constexpr V3 kWoolPick{84, 0, -58};

// A rectangular plot: centre, size across (x) and along (z) its rows.
struct Plot {
    std::string name;
    V3 centre;
    float width = 26;
    float length = 32;
};

// Grid of plots north of the yard: columns at x = -90, -30, 30, 90; rows at z = 50, 95, 140.
inline const Plot kHarvestStanding{"StandingWheat", {-90, 0, 50}};  // always standing
inline const Plot kHarvestA{"HarvestField", {-30, 0, 50}};
inline const Plot kHarvestB{"RiverField", {-30, 0, 95}};
inline const Plot kWaterA{"GreenField", {30, 0, 50}};
inline const Plot kWaterB{"GreenFieldNorth", {30, 0, 95}};
inline const Plot kPloughA{"PloughLand", {90, 0, 50}};
inline const Plot kPloughB{"PloughLandNorth", {90, 0, 95}};
inline const Plot kSowA{"BareLand", {-90, 0, 95}};
inline const Plot kSowB{"BareLandNorth", {-90, 0, 140}};
inline const Plot kSprayA{"PestField", {30, 0, 140}};

// Crop spot rows: the spots of one row lie along z, rows side by side across x.
struct Rows {
    int rows = 6;
    int perRow = 9;
    float rowSpacing = 3.6f;
    float spotSpacing = 3.0f;
};
constexpr Rows kHarvestRows{5, 12, 4.5f, 2.4f};  // 60 plants, the cutter is 5 m wide
constexpr Rows kSingleRows{6, 9, 3.6f, 3.0f};    // 54 spots on one land
constexpr Rows kHalfRows{4, 8, 3.6f, 3.0f};      // 32 spots on each of two lands

}  // namespace farmgen
