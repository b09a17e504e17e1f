#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/TypeBuilder.h"
#include "game/gameplay/LevelGuidance.h"

namespace game {

// The crop grown on the fields of a level.
enum class CropKind { Wheat, Rice, Cotton };
CROPLINE_ENUM(CropKind, "Wheat", "Rice", "Cotton")

// One level of the farm, as the designer sets it; the gameplay controller holds one per
// level, the list index being the level number. The mission flags say what the level asks
// for; several may be set at once (a harvest that is then stored). The field order is the
// order content lists them in.
struct LevelInfo {
    CROPLINE_RECORD(LevelInfo)

    // Standing crop of a harvest level.
    engine::ObjectHandle Crops;
    // Harvest: cut MinCropsToCultivate crop spots with the harvester.
    bool doesCultivates = false;
    float MinCropsToCultivate = 0.0f;
    // The field of a plough level; also the field shown while this level is played.
    engine::ObjectHandle Field;
    // Plough: speed × time accumulated while ploughing reaches MinHullTime.
    bool doesHull = false;
    float MinHullTime = 0.0f;
    // Grain: fill the trolley under the harvester's pipe and store the grain.
    bool dropWheatStorageHouse = false;
    // Bare field of a sowing level.
    engine::ObjectHandle EmptyCrops;
    bool doesDrill = false;
    float MinCropsToDrill = 0.0f;
    bool animalsTransport = false;
    // Young crop of a watering level.
    engine::ObjectHandle MudGreenCrops;
    bool doesWater = false;
    float MinCropsToWater = 0.0f;
    // Crop of a spraying level.
    engine::ObjectHandle GreenCrops;
    bool doesSpray = false;
    float MinCropsToSpray = 0.0f;
    // Hay transport.
    bool assetsTransport = false;
    // Harvest with the harvester, then pipe the grain into the trolley and store it.
    bool cultivateAndStore = false;
    bool wheatTransport = false;
    bool woolTransport = false;
    bool MilkTransport = false;
    bool PlantsTransport = false;
    // Where the farmer stands at the start (its position and rotation).
    engine::ObjectHandle playerPosition;
    // Kept for content; fuel is set on each vehicle.
    float LevelFuel = 0.0f;
    // Objective shown first, before the mission's own texts replace it.
    std::string LevelText;
    // Where the sale point of a transport level stands; none keeps the scene's place.
    engine::ObjectHandle TransportPosition;
    // The crop on the fields while this level is played (textures and grain colour).
    CropKind Crop = CropKind::Wheat;
    // The map marker shown once the harvester's cutter is attached in a harvest level.
    std::int32_t CutterMapPoint = 17;
    // Harvest-and-store guidance through the trolley: its first arrow is hidden once at the
    // start, and getting into it leads on to the storage house (arrow 9).
    bool TrolleyLeadsToStore = false;
    // The HideArrow trigger on the way also shows the next arrow (17).
    bool HideArrowShowsNext = false;
    // The hand hints show on the very first gameplay start when it is this level.
    bool ShowsHandHints = false;
    // What attaching the level's implement to the tractor shows; none: the objective and
    // guidance stay.
    LevelGuidance AttachGuidance;
    // Guidance after loading wheat bags or hay that replaces the pick place's own arrow and
    // objective (its MapPoint is not used).
    LevelGuidance WheatBagsGuidance;
    LevelGuidance HayGuidance;

    // True when any of the six goods transport missions is set.
    bool AnyTransport() const;

    static void Bind(engine::TypeBuilder<LevelInfo>& t);
};

}  // namespace game
