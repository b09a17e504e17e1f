/*
 * Ties the level record to the names its content uses, and answers whether a level is a goods
 * transport. The record holds plain data with no checks of its own, so flags and their minimum
 * amounts are taken as they are given.
 */
#include "game/gameplay/LevelInfo.h"

namespace game {

// The grain storing flags, dropWheatStorageHouse and cultivateAndStore, are not counted: a level
// that sets only those gives false, while one that adds woolTransport gives true. A new goods flag
// has to be added here as well as in Bind.
bool LevelInfo::AnyTransport() const {
    return animalsTransport || assetsTransport || wheatTransport || woolTransport ||
           MilkTransport || PlantsTransport;
}

void LevelInfo::Bind(engine::TypeBuilder<LevelInfo>& t) {
    // The chain follows the declaration order of the struct, which is also the order of the
    // content, so a new field belongs at the same place in both. Each string repeats its member's
    // spelling, mixed capitals included; renaming a member in C++ alone can leave the string, and
    // the content, as they are.
    t.Field("Crops", &LevelInfo::Crops)
        .Field("doesCultivates", &LevelInfo::doesCultivates)
        .Field("MinCropsToCultivate", &LevelInfo::MinCropsToCultivate)
        .Field("Field", &LevelInfo::Field)
        .Field("doesHull", &LevelInfo::doesHull)
        .Field("MinHullTime", &LevelInfo::MinHullTime)
        .Field("dropWheatStorageHouse", &LevelInfo::dropWheatStorageHouse)
        .Field("EmptyCrops", &LevelInfo::EmptyCrops)
        .Field("doesDrill", &LevelInfo::doesDrill)
        .Field("MinCropsToDrill", &LevelInfo::MinCropsToDrill)
        .Field("animalsTransport", &LevelInfo::animalsTransport)
        .Field("MudGreenCrops", &LevelInfo::MudGreenCrops)
        .Field("doesWater", &LevelInfo::doesWater)
        .Field("MinCropsToWater", &LevelInfo::MinCropsToWater)
        .Field("GreenCrops", &LevelInfo::GreenCrops)
        .Field("doesSpray", &LevelInfo::doesSpray)
        .Field("MinCropsToSpray", &LevelInfo::MinCropsToSpray)
        .Field("assetsTransport", &LevelInfo::assetsTransport)
        .Field("cultivateAndStore", &LevelInfo::cultivateAndStore)
        .Field("wheatTransport", &LevelInfo::wheatTransport)
        .Field("woolTransport", &LevelInfo::woolTransport)
        .Field("MilkTransport", &LevelInfo::MilkTransport)
        .Field("PlantsTransport", &LevelInfo::PlantsTransport)
        .Field("playerPosition", &LevelInfo::playerPosition)
        .Field("LevelFuel", &LevelInfo::LevelFuel)
        .Field("LevelText", &LevelInfo::LevelText)
        .Field("TransportPosition", &LevelInfo::TransportPosition)
        .Field("Crop", &LevelInfo::Crop)
        .Field("CutterMapPoint", &LevelInfo::CutterMapPoint)
        .Field("TrolleyLeadsToStore", &LevelInfo::TrolleyLeadsToStore)
        .Field("HideArrowShowsNext", &LevelInfo::HideArrowShowsNext)
        .Field("ShowsHandHints", &LevelInfo::ShowsHandHints)
        .Field("AttachGuidance", &LevelInfo::AttachGuidance)
        .Field("WheatBagsGuidance", &LevelInfo::WheatBagsGuidance)
        .Field("HayGuidance", &LevelInfo::HayGuidance);
}

}  // namespace game
