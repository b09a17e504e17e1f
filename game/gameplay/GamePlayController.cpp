/*
 * Runs one level of the gameplay scene from the stored level number to the button that leaves it.
 * Start hides the guidance, places and panels, then SetUpLevel copies the level's record into
 * SelectedLevelInfo, whose flags steer the rest. Two tables turn those flags into objective text,
 * arrows and markers: one is read at level start, the other when a vehicle is entered. The indices
 * of the last arrow and marker shown link the two, since the second stage hides what the first
 * left. Progress passes between scene loads through StoredKeys, so a button that changes level
 * must store the number before loading.
 */
#include "game/gameplay/GamePlayController.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/FrameOrder.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "game/ads/AdInitializer.h"
#include "game/base/SceneNames.h"
#include "game/base/StoredKeys.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(GamePlayController)

namespace {

// SelectingVehicle hands the same index to VehicleManager and to the entry table, so renumbering
// these constants alone would pair the guidance with the wrong vehicle.
constexpr int kTrolley = 0;
constexpr int kHarvester = 1;
constexpr int kTractor = 2;

using engine::SetShown;

// Copies position and rotation only, and leaves the object where it is when either handle is
// empty, so a level may leave a target unset.
void PlacePose(const engine::ObjectHandle& object, const engine::ObjectHandle& at) {
    engine::SceneObject* o = object.Get();
    engine::SceneObject* target = at.Get();
    if (!o || !target) {
        return;
    }
    o->GetTransform().SetPosition(target->GetTransform().Position());
    o->GetTransform().SetRotation(target->GetTransform().Rotation());
}

// What a starting-guidance row does beyond writing its text.
enum class StartAction {
    Show,             // show the arrow and the marker
    ShowOnceInStore,  // the same; in the store level the arrow is hidden again, once
    HideMarker,       // show the arrow, hide the marker
};

// The flag is a pointer to a LevelInfo member, read on the selected level through .*, so a new
// level type needs a row here and not a new branch. The arrow and marker are indices into Arrows
// and MapPoints.
struct StartRow {
    bool LevelInfo::*flag;
    const char* text;
    int arrow;
    int marker;
    StartAction action;
};

// Tested in this order; every set flag writes its text and shows its guidance without
// hiding what earlier rows showed, so the last set flag's text stays.
constexpr StartRow kStartRows[] = {
    {&LevelInfo::doesCultivates, "Go and Drive Harvester", 1, 0, StartAction::Show},
    {&LevelInfo::doesHull, "Go and Drive Tractor", 6, 3, StartAction::Show},
    {&LevelInfo::dropWheatStorageHouse, "Go and Drive Tractor Trolly", 7, 6,
     StartAction::ShowOnceInStore},
    {&LevelInfo::doesDrill, "Go and Drive Tractor", 6, 3, StartAction::Show},
    {&LevelInfo::animalsTransport, "Go and Drive Tractor Trolly", 7, 6, StartAction::Show},
    {&LevelInfo::doesWater, "Go and Drive Tractor", 6, 3, StartAction::Show},
    {&LevelInfo::doesSpray, "Go and Drive Tractor", 6, 3, StartAction::Show},
    {&LevelInfo::assetsTransport, "Go and Drive Tractor Trolly", 7, 6, StartAction::Show},
    {&LevelInfo::cultivateAndStore, "Go and Drive Harvester", 1, 6, StartAction::HideMarker},
    {&LevelInfo::wheatTransport, "Go and Drive Tractor Trolly", 7, 6, StartAction::Show},
    {&LevelInfo::woolTransport, "Go and Drive Tractor Trolly", 7, 6, StartAction::Show},
    {&LevelInfo::MilkTransport, "Go and Drive Tractor Trolly", 7, 6, StartAction::Show},
    {&LevelInfo::PlantsTransport, "Go and Drive Tractor Trolly", 7, 6, StartAction::Show},
};

// What a vehicle-entry row does beyond writing its text.
enum class EntryAction {
    Switch,          // hide the last arrow and marker, show the row's
    HarvesterStore,  // harvest-and-store: the cutter arrow, marker 0 off, harvester HUD on
    TrolleyStore,    // harvest-and-store: to the pipe (in the store level, to the house)
};

// Vehicle and flag together select a row. The marker's meaning depends on the action: Switch and
// TrolleyStore show it, HarvesterStore hides it.
struct EntryRow {
    int vehicle;
    bool LevelInfo::*flag;
    const char* text;
    int arrow;
    int marker;
    EntryAction action;
};

// Tested in this order; every row whose vehicle and flag match applies.
constexpr EntryRow kEntryRows[] = {
    {kHarvester, &LevelInfo::doesCultivates, "Attach Cutter with Harvest", 0, 1,
     EntryAction::Switch},
    {kTractor, &LevelInfo::doesHull, "Attach Blade at the back of Tractor", 5, 4,
     EntryAction::Switch},
    {kTrolley, &LevelInfo::dropWheatStorageHouse,
     "Find harvestor and take your tralli under harvestor pipe", 8, 7, EntryAction::Switch},
    {kTractor, &LevelInfo::doesDrill, "Attach Drill Machine with Tractor", 4, 9,
     EntryAction::Switch},
    {kTrolley, &LevelInfo::animalsTransport, "Find Red Spot and Load Animals in Trolly", 12, 11,
     EntryAction::Switch},
    {kTractor, &LevelInfo::doesWater, "Attach Water Tank with Tractor", 3, 12, EntryAction::Switch},
    {kTractor, &LevelInfo::doesSpray, "Attach Chemical Spray Machine with Tractor", 2, 13,
     EntryAction::Switch},
    {kTrolley, &LevelInfo::assetsTransport, "Find Red Spot and Load Hay Stock in Trolly", 11, 16,
     EntryAction::Switch},
    {kHarvester, &LevelInfo::cultivateAndStore, "Attach Cutter with Harvest", 0, 0,
     EntryAction::HarvesterStore},
    {kTrolley, &LevelInfo::cultivateAndStore,
     "Drive Trolly Under the Harvest Pipe and Fill Your Trolly with Wheat", 7, 8,
     EntryAction::TrolleyStore},
    {kTrolley, &LevelInfo::wheatTransport, "Find Red Spot and Load Wheat Bags in Trolly", 10, 18,
     EntryAction::Switch},
    {kTrolley, &LevelInfo::woolTransport, "Find Red Spot and Load Wool Bags in Trolly", 18, 24,
     EntryAction::Switch},
    {kTrolley, &LevelInfo::MilkTransport, "Go To Dairy Farm and Load Milk Cartons in Trolly", 20,
     25, EntryAction::Switch},
    {kTrolley, &LevelInfo::PlantsTransport, "Find Red Spot and Load Plants and Flowers in Trolly",
     22, 26, EntryAction::Switch},
};

// Returns null for an index outside the list, which covers every index of an empty list. The
// pointer goes into the vector itself, so use it at once and do not keep it across a change of the
// list's size.
engine::ObjectHandle* Entry(std::vector<engine::ObjectHandle>& list, int ind) {
    if (ind < 0 || static_cast<std::size_t>(ind) >= list.size()) {
        return nullptr;
    }
    return &list[static_cast<std::size_t>(ind)];
}

}  // namespace

// The strings are the names by which fields and methods are reached from outside C++ code.
// "FinalGameComplete" must stay equal to the string given to Invoke, so rename both together.
// hasLevel_ is left out because SetUpLevel works it out on each start.
void GamePlayController::Bind(engine::TypeBuilder<GamePlayController>& t) {
    t.Field("LevelNo", &GamePlayController::LevelNo)
        .Field("lockFrom", &GamePlayController::lockFrom)
        .Field("SelectedLevelInfo", &GamePlayController::SelectedLevelInfo)
        .Field("SelectedVehicle", &GamePlayController::SelectedVehicle)
        .Field("track", &GamePlayController::track)
        .Field("LastSelectedArrow", &GamePlayController::LastSelectedArrow)
        .Field("LastSelectedMapPoint", &GamePlayController::LastSelectedMapPoint)
        .Field("Levels", &GamePlayController::Levels)
        .Field("coinsText", &GamePlayController::coinsText)
        .Field("GameCompleteController", &GamePlayController::GameCompleteController)
        .Field("GameOverController", &GamePlayController::GameOverController)
        .Field("PausedController", &GamePlayController::PausedController)
        .Field("OutOfFuelController", &GamePlayController::OutOfFuelController)
        .Field("ObjectiveText", &GamePlayController::ObjectiveText)
        .Field("Tralli", &GamePlayController::Tralli)
        .Field("TractorTralli", &GamePlayController::TractorTralli)
        .Field("Tractor", &GamePlayController::Tractor)
        .Field("Threshor", &GamePlayController::Threshor)
        .Field("VehiclesController", &GamePlayController::VehiclesController)
        .Field("ThreshorPositionForWheat", &GamePlayController::ThreshorPositionForWheat)
        .Field("CutterPositionForWheat", &GamePlayController::CutterPositionForWheat)
        .Field("ShadePositionForWheat", &GamePlayController::ShadePositionForWheat)
        .Field("Cutter", &GamePlayController::Cutter)
        .Field("BlackOut", &GamePlayController::BlackOut)
        .Field("AnimalsPickPlace", &GamePlayController::AnimalsPickPlace)
        .Field("AssetsPickPlace", &GamePlayController::AssetsPickPlace)
        .Field("WheatBagsPickPlace", &GamePlayController::WheatBagsPickPlace)
        .Field("WoolPickPlace", &GamePlayController::WoolPickPlace)
        .Field("MilkPickPlace", &GamePlayController::MilkPickPlace)
        .Field("PlantsPickPlace", &GamePlayController::PlantsPickPlace)
        .Field("WheatStorePlace", &GamePlayController::WheatStorePlace)
        .Field("SellCityPlace", &GamePlayController::SellCityPlace)
        .Field("SellWoolPlace", &GamePlayController::SellWoolPlace)
        .Field("truckAnimals", &GamePlayController::truckAnimals)
        .Field("truckAssets", &GamePlayController::truckAssets)
        .Field("truckWheatBags", &GamePlayController::truckWheatBags)
        .Field("truckWoolBags", &GamePlayController::truckWoolBags)
        .Field("truckMilkCartons", &GamePlayController::truckMilkCartons)
        .Field("truckPlants", &GamePlayController::truckPlants)
        .Field("tralliParticle", &GamePlayController::tralliParticle)
        .Field("Arrows", &GamePlayController::Arrows)
        .Field("MapPoints", &GamePlayController::MapPoints)
        .Field("UserNameText", &GamePlayController::UserNameText)
        .Field("GameSounds", &GamePlayController::GameSounds)
        .Field("loading", &GamePlayController::loading)
        .Field("HarvestMenu", &GamePlayController::HarvestMenu)
        .Field("HarvestStat", &GamePlayController::HarvestStat)
        .Field("HelpingArt", &GamePlayController::HelpingArt)
        .Field("Manual", &GamePlayController::Manual)
        .Field("CropMaterials", &GamePlayController::CropMaterials)
        .Field("WheatparticlesHarvester", &GamePlayController::WheatparticlesHarvester)
        .Field("WheatTexture", &GamePlayController::WheatTexture)
        .Field("RiceTexture", &GamePlayController::RiceTexture)
        .Field("CottonTexture", &GamePlayController::CottonTexture)
        .Method("EnableArrowWithIndex", &GamePlayController::EnableArrowWithIndex)
        .Method("DisableArrowWithIndex", &GamePlayController::DisableArrowWithIndex)
        .Method("HideLastSelectedArrow", &GamePlayController::HideLastSelectedArrow)
        .Method("EnableMapPointWithIndex", &GamePlayController::EnableMapPointWithIndex)
        .Method("DisableMapPointWithIndex", &GamePlayController::DisableMapPointWithIndex)
        .Method("HideLastSelectedMapPoint", &GamePlayController::HideLastSelectedMapPoint)
        .Method("ShowSpecificArrow", &GamePlayController::ShowSpecificArrow)
        .Method("HideSpecificArrow", &GamePlayController::HideSpecificArrow)
        .Method("SetObjective", &GamePlayController::SetObjective)
        .Method("SelectingVehicle", &GamePlayController::SelectingVehicle)
        .Method("SelectingVehicleHelp", &GamePlayController::SelectingVehicleHelp)
        .Method("StoppingVehicle", &GamePlayController::StoppingVehicle)
        .Method("initPlayerPosition", &GamePlayController::initPlayerPosition)
        .Method("ShowGameComplete", &GamePlayController::ShowGameComplete)
        .Method("FinalGameComplete", &GamePlayController::FinalGameComplete)
        .Method("GameOver", &GamePlayController::GameOver)
        .Method("OutOfFuel", &GamePlayController::OutOfFuel)
        .Method("PausedClick", &GamePlayController::PausedClick)
        .Method("ResumedClick", &GamePlayController::ResumedClick)
        .Method("RestartClick", &GamePlayController::RestartClick)
        .Method("NextClick", &GamePlayController::NextClick)
        .Method("HomeClick", &GamePlayController::HomeClick)
        .Method("yesClick", &GamePlayController::yesClick)
        .Method("ComeInScene", &GamePlayController::ComeInScene)
        .ExecutionOrder(engine::frame_order::kSceneHubs);
}

// The reference is static and outlives any one controller, so each new one replaces the last;
// RestartClick and NextClick load the gameplay scene again and depend on this.
void GamePlayController::Awake() {
    instance = this;
}

// The order matters: first everything optional is hidden, then the level number is read, then
// SetUpLevel shows what that level needs. Hiding after SetUpLevel would wipe out its work.
void GamePlayController::Start() {
    for (const engine::ObjectHandle& marker : MapPoints) {
        SetShown(marker, false);
    }
    for (const engine::ObjectHandle& arrow : Arrows) {
        SetShown(arrow, false);
    }

    // The stored value acts as a mute flag: 0 gives full volume and any other value gives silence.
    engine::AudioListener::SetVolume(StoredKeys::Get(StoredKeys::GameSounds) != 0 ? 0.0f : 1.0f);

    SetShown(loading, false);
    // Shown at each start of the scene; yesClick and ComeInScene take it down again.
    SetShown(HelpingArt, true);

    // The stored number replaces whatever value the field had in the scene, and SetUpLevel below
    // relies on it.
    LevelNo = StoredKeys::Get(StoredKeys::LevelNo);
    if (engine::TextMesh* name = UserNameText.Get()) {
        name->SetText(StoredKeys::Get(StoredKeys::UserName));
    }

    // Pointers are listed so that no handle is copied. SetUpLevel shows the pick-up places and the
    // shade again where the level asks for them; the truck loads, the sale places, WheatStorePlace
    // and tralliParticle are not shown again by this class.
    for (const engine::ObjectHandle* place : {&WheatBagsPickPlace,    &truckWheatBags,
                                              &truckWoolBags,         &truckPlants,
                                              &truckMilkCartons,      &tralliParticle,
                                              &AssetsPickPlace,       &SellCityPlace,
                                              &SellWoolPlace,         &WheatStorePlace,
                                              &truckAssets,           &AnimalsPickPlace,
                                              &WoolPickPlace,         &MilkPickPlace,
                                              &PlantsPickPlace,       &truckAnimals,
                                              &ShadePositionForWheat, &OutOfFuelController,
                                              &GameOverController,    &GameCompleteController,
                                              &PausedController}) {
        SetShown(*place, false);
    }

    // SetUpLevel must come first, because ApplyCropKind takes the crop from the SelectedLevelInfo
    // that it fills.
    SetUpLevel();
    ApplyCropKind();
}

// Leaves hasLevel_ true and SelectedLevelInfo filled when LevelNo is an index of Levels. With any
// other number all level fields end up hidden, an error is logged and the method returns before
// any guidance or placing.
void GamePlayController::SetUpLevel() {
    // Every other level's field is hidden first, so a field that several levels share is
    // still shown in each of them.
    for (std::size_t i = 0; i < Levels.size(); ++i) {
        // The index is cast to int, not LevelNo to an unsigned type, so a negative LevelNo matches
        // no entry and every field is hidden.
        if (static_cast<int>(i) != LevelNo) {
            SetShown(Levels[i].Field, false);
        }
    }
    if (LevelNo >= 0 && static_cast<std::size_t>(LevelNo) < Levels.size()) {
        SetShown(Levels[static_cast<std::size_t>(LevelNo)].Field, true);
    }
    hasLevel_ = LevelNo >= 0 && static_cast<std::size_t>(LevelNo) < Levels.size();
    if (!hasLevel_) {
        engine::Log::Error("GamePlayController on " + Owner().Path() + ": level " +
                           std::to_string(LevelNo) + " has no entry in Levels (" +
                           std::to_string(Levels.size()) + " levels); nothing is set up");
        // Clears any record set in the scene, so later readers see a default one and not the flags
        // of some other level.
        SelectedLevelInfo = LevelInfo{};
        return;
    }
    // This is a copy: later changes to SelectedLevelInfo do not reach the entry in Levels.
    SelectedLevelInfo = Levels[static_cast<std::size_t>(LevelNo)];
    // This text lasts only for a level with no flag in kStartRows, because StartingGuidance writes
    // over it straight away.
    SetObjective(SelectedLevelInfo.LevelText);

    StartingGuidance();

    const LevelInfo& level = SelectedLevelInfo;
    // With the wheat drop alone, the harvester and its cutter are moved to prepared spots under
    // the shade. When cultivateAndStore is set as well, they stay where the scene put them, since
    // the player is then sent to drive the harvester.
    if (level.dropWheatStorageHouse && !level.cultivateAndStore) {
        PlacePose(Threshor, ThreshorPositionForWheat);
        PlacePose(Cutter, CutterPositionForWheat);
        SetShown(ShadePositionForWheat, true);
    }

    // The transport flags are tested one by one, without else, so a level with several of them
    // shows several pick-up places.
    if (level.animalsTransport) {
        SetShown(AnimalsPickPlace, true);
    }
    if (level.assetsTransport) {
        SetShown(AssetsPickPlace, true);
    }
    if (level.wheatTransport) {
        SetShown(WheatBagsPickPlace, true);
    }
    if (level.woolTransport) {
        SetShown(WoolPickPlace, true);
    }
    if (level.MilkTransport) {
        SetShown(MilkPickPlace, true);
    }
    if (level.PlantsTransport) {
        SetShown(PlantsPickPlace, true);
    }
    // One sale place is moved per level, and wool decides which: a level with both wool and milk
    // moves SellWoolPlace and leaves SellCityPlace alone. Moving does not show it; Start has
    // hidden both.
    if (level.AnyTransport() && level.TransportPosition.Get()) {
        PlacePose(level.woolTransport ? SellWoolPlace : SellCityPlace, level.TransportPosition);
    }
}

// Walks the whole table without stopping at the first match. A level with doesCultivates and
// wheatTransport shows arrows 1 and 7 and markers 0 and 6, ends with the trolley text, and leaves
// 7 and 6 recorded as the last ones.
void GamePlayController::StartingGuidance() {
    for (const StartRow& row : kStartRows) {
        if (!(SelectedLevelInfo.*row.flag)) {
            continue;
        }
        SetObjective(row.text);
        EnableArrowWithIndex(row.arrow);
        switch (row.action) {
            case StartAction::Show:
                EnableMapPointWithIndex(row.marker);
                break;
            case StartAction::ShowOnceInStore:
                EnableMapPointWithIndex(row.marker);
                // track makes the hiding happen once per controller. The arrow's index stays in
                // LastSelectedArrow even though the arrow is hidden.
                if (SelectedLevelInfo.TrolleyLeadsToStore && !track) {
                    DisableArrowWithIndex(row.arrow);
                    track = true;
                }
                break;
            case StartAction::HideMarker:
                // Hiding does not record the marker, so LastSelectedMapPoint keeps its earlier
                // value, which is 0 when no other row has shown one.
                DisableMapPointWithIndex(row.marker);
                break;
        }
    }
}

// Cotton breaks out of the switch to share the white result with any value outside the enum, so
// the function returns a colour on every path.
engine::Color GamePlayController::ParticleTint(CropKind kind) {
    switch (kind) {
        case CropKind::Wheat:
            // The fractions are 8-bit channels divided by 255: 112 / 255 = 0.4392157, so this is
            // 255, 112, 0. The rice tint below is 155, 184, 73 in the same way.
            return {1.0f, 0.4392157f, 0.0f, 1.0f};
        case CropKind::Rice:
            return {0.6078431f, 0.7215686f, 0.2862745f, 1.0f};
        case CropKind::Cotton:
            break;
    }
    return {1.0f, 1.0f, 1.0f, 1.0f};
}

// Runs even when the level has no record; the crop then comes from the default LevelInfo.
void GamePlayController::ApplyCropKind() {
    const CropKind kind = SelectedLevelInfo.Crop;
    // Anything other than wheat or rice falls through to the cotton texture, in line with
    // ParticleTint, where it gets white.
    const engine::AssetRef<engine::Texture>& texture =
        kind == CropKind::Wheat ? WheatTexture
                                : (kind == CropKind::Rice ? RiceTexture : CottonTexture);
    for (const engine::AssetRef<engine::Material>& ref : CropMaterials) {
        // An entry that yields no material is skipped, and the rest of the list is still textured.
        if (engine::Material* material = engine::Material::Shared(ref)) {
            material->SetMainTexture(texture);
        }
    }
    if (WheatparticlesHarvester.IsSet()) {
        if (engine::Material* particles = engine::Material::Shared(WheatparticlesHarvester)) {
            particles->SetColor("_TintColor", ParticleTint(kind));
        }
    }
}

// --- Guidance ---

void GamePlayController::EnableArrowWithIndex(int ind) {
    // The index is recorded only when it lies inside the list, so a wrong index cannot displace
    // the arrow that HideLastSelectedArrow has to find.
    if (engine::ObjectHandle* arrow = Entry(Arrows, ind)) {
        SetShown(*arrow, true);
        LastSelectedArrow = ind;
    }
}

void GamePlayController::DisableArrowWithIndex(int ind) {
    if (engine::ObjectHandle* arrow = Entry(Arrows, ind)) {
        SetShown(*arrow, false);
    }
}

void GamePlayController::HideLastSelectedArrow() {
    // The value is -1 until an arrow has been enabled, and there is nothing to hide then.
    if (LastSelectedArrow >= 0) {
        DisableArrowWithIndex(LastSelectedArrow);
    }
}

void GamePlayController::EnableMapPointWithIndex(int ind) {
    // Works as EnableArrowWithIndex does, with its own record, so arrows and markers can be
    // switched independently.
    if (engine::ObjectHandle* marker = Entry(MapPoints, ind)) {
        SetShown(*marker, true);
        LastSelectedMapPoint = ind;
    }
}

void GamePlayController::DisableMapPointWithIndex(int ind) {
    if (engine::ObjectHandle* marker = Entry(MapPoints, ind)) {
        SetShown(*marker, false);
    }
}

void GamePlayController::HideLastSelectedMapPoint() {
    // Needs no test for a first call: the record starts at 0, and hiding marker 0 when Start has
    // already hidden it changes nothing.
    DisableMapPointWithIndex(LastSelectedMapPoint);
}

void GamePlayController::ShowSpecificArrow() {
    EnableArrowWithIndex(17);
}

void GamePlayController::HideSpecificArrow() {
    DisableArrowWithIndex(16);
}

void GamePlayController::SetObjective(const std::string& text) {
    // Without a text object the objective is dropped silently and the caller carries on with its
    // guidance.
    if (engine::Text* objective = ObjectiveText.Get()) {
        objective->SetText(text);
    }
}

// Each hide must come before its enable, because enabling overwrites the recorded index and the
// old arrow would then stay on screen. Entering the harvester in a doesCultivates level hides
// arrow 1 and shows 0, then hides marker 0 and shows 1. If the old and new index are equal, this
// order also leaves the item visible.
void GamePlayController::SwitchGuidance(int arrow, int marker) {
    HideLastSelectedArrow();
    EnableArrowWithIndex(arrow);
    HideLastSelectedMapPoint();
    EnableMapPointWithIndex(marker);
}

// --- Farmer and vehicles ---

void GamePlayController::SelectingVehicle(int index) {
    engine::Log::Debug("Selecting vehicle " + std::to_string(index));
    // A missing manager skips only the driving part; the guidance below still moves on.
    if (engine::VehicleManager* manager = VehiclesController.Get()) {
        manager->SelectVehicle(index);
    }
    SelectingVehicleHelp(index);
}

// Applies each matching row in table order and can be called alone to set the guidance without
// selecting a vehicle. For a trolley level with animals and wool, the first row shows arrow 12 and
// marker 11, then the second replaces them with 18 and 24, so the wool text stays. A vehicle that
// matches no row leaves everything as it was.
void GamePlayController::SelectingVehicleHelp(int index) {
    for (const EntryRow& row : kEntryRows) {
        if (row.vehicle != index || !(SelectedLevelInfo.*row.flag)) {
            continue;
        }
        switch (row.action) {
            case EntryAction::Switch:
                SwitchGuidance(row.arrow, row.marker);
                SetObjective(row.text);
                break;
            case EntryAction::HarvesterStore:
                SetObjective(row.text);
                HideLastSelectedArrow();
                EnableArrowWithIndex(row.arrow);
                // Here the row's marker is switched off, not on. Unlike SwitchGuidance, this case
                // does not touch the last recorded marker.
                DisableMapPointWithIndex(row.marker);
                SetShown(HarvestMenu, true);
                SetShown(HarvestStat, true);
                break;
            case EntryAction::TrolleyStore:
                SetObjective(row.text);
                HideLastSelectedArrow();
                EnableArrowWithIndex(row.arrow);
                EnableMapPointWithIndex(row.marker);
                // In a store level the pipe text and arrow just set are replaced at once. The
                // literal 7 has to equal the row's arrow, or the pipe arrow would stay lit beside
                // arrow 9. Afterwards 9 is the recorded arrow, so the next switch hides the right
                // one.
                if (SelectedLevelInfo.TrolleyLeadsToStore) {
                    SetObjective(
                        "Leave Harvestor and Drive Tractor Trolly Towards Wheat Storage House");
                    DisableArrowWithIndex(7);
                    EnableArrowWithIndex(9);
                }
                // The two harvester panels were shown on entering the harvester and are taken down
                // now that the trolley is driven.
                SetShown(HarvestMenu, false);
                SetShown(HarvestStat, false);
                break;
        }
    }
}

void GamePlayController::StoppingVehicle() {
    if (engine::VehicleManager* manager = VehiclesController.Get()) {
        manager->DisableDrivenVehicle();
    }
}

void GamePlayController::initPlayerPosition(engine::SceneObject* player) {
    // hasLevel_ turns true only in SetUpLevel, so a call made before this controller's Start
    // leaves the player where it is.
    if (!hasLevel_ || !player) {
        return;
    }
    PlacePose(player->Handle(), SelectedLevelInfo.playerPosition);
}

// --- Outcomes and buttons ---

void GamePlayController::ShowGameComplete() {
    // Adds the reward on each call, so call it once per finished level: 1200 stored coins become
    // 1500. The total is stored and committed before the delayed panel, so the reward does not
    // depend on FinalGameComplete running.
    const std::int32_t coins = StoredKeys::Get(StoredKeys::TotalCoins) + CoinsPerLevel;
    StoredKeys::Set(StoredKeys::TotalCoins, coins);
    engine::PreferenceStore::CommitProgress();
    engine::Log::Debug("Coins now are = " + std::to_string(coins));
    // The method is found by its registered name, one second later.
    Invoke("FinalGameComplete", 1.0f);
}

void GamePlayController::FinalGameComplete() {
    // Reads the stored value afresh, so the field's earlier content has no part in the decision
    // below.
    lockFrom = StoredKeys::Get(StoredKeys::LockFrom);
    const std::int32_t totalLevels = StoredKeys::Get(StoredKeys::TotalLevels);
    // Unlocks one more level only when the newest open level, or a later one, was played and it is
    // not the last. With lockFrom 3 and 10 levels, finishing level 3 stores 4, replaying level 2
    // changes nothing, and level 9 fails the test 9 < 9.
    if (LevelNo >= lockFrom && LevelNo < totalLevels - 1) {
        ++lockFrom;
        StoredKeys::Set(StoredKeys::LockFrom, lockFrom);
        engine::PreferenceStore::CommitProgress();
    }
    if (engine::Text* text = coinsText.Get()) {
        // Appends to the label's present text, so a label reading "+" becomes "+300".
        text->SetText(text->text + std::to_string(CoinsPerLevel));
    }
    SetShown(GameCompleteController, true);
    // Slows scaled time a million times without making it exactly zero. NextClick, RestartClick
    // and HomeClick set it back to 1.
    engine::Time::SetTimeScale(EndPanelTimeScale);
    AdInitializer::ShowGameCompleteScreenAdd();
    AdInitializer::LogLevelCompleteEvent(std::string(StoredKeys::LevelNo.name));
}

void GamePlayController::GameOver() {
    SetShown(GameOverController, true);
    Invoke("FinalGameComplete", 1.0f);
}

// Ends the level at once, with no delay, and changes neither the coins nor the unlocked level.
void GamePlayController::OutOfFuel() {
    SetShown(OutOfFuelController, true);
    engine::Time::SetTimeScale(EndPanelTimeScale);
    AdInitializer::ShowGameFaillScreenAdd();
    AdInitializer::LogLevelFailEvent(std::string(StoredKeys::LevelNo.name));
}

void GamePlayController::PausedClick() {
    PlayButtonSound();
    // A scale ten times smaller than the one for the end panels, and again not zero; ResumedClick
    // returns it to 1.
    engine::Time::SetTimeScale(PauseTimeScale);
    SetShown(PausedController, true);
    AdInitializer::ShowGamePausedAdd();
}

void GamePlayController::ResumedClick() {
    PlayButtonSound();
    engine::Time::SetTimeScale(1.0f);
    SetShown(PausedController, false);
}

void GamePlayController::RestartClick() {
    // The stored level number is left alone, so the controller in the reloaded scene reads the
    // same level again.
    SetShown(loading, true);
    PlayButtonSound();
    // Restored before the load because Start does not set the time scale itself.
    engine::Time::SetTimeScale(1.0f);
    engine::SceneManager::LoadScene(std::string(SceneNames::GamePlay));
}

void GamePlayController::NextClick() {
    SetShown(loading, true);
    PlayButtonSound();
    engine::Time::SetTimeScale(1.0f);
    // Never past the last level, and never below level 0 when the level count is unknown.
    const std::int32_t last = StoredKeys::Get(StoredKeys::TotalLevels) - 1;
    // With 10 levels last is 9, so level 3 goes to 4 and level 9 stays at 9. With a stored count
    // of 0, last is -1, the minimum is -1 and the outer maximum lifts it to 0.
    LevelNo = std::max(0, std::min(LevelNo + 1, last));
    engine::Log::Debug("Starting Level No " + std::to_string(LevelNo) + " On Next Button Click");
    // Must come before the load: the next scene's controller knows the level only from this key.
    StoredKeys::Set(StoredKeys::LevelNo, LevelNo);
    engine::SceneManager::LoadScene(std::string(SceneNames::GamePlay));
}

void GamePlayController::HomeClick() {
    SetShown(loading, true);
    PlayButtonSound();
    engine::Time::SetTimeScale(1.0f);
    engine::SceneManager::LoadScene(std::string(SceneNames::LevelSelection));
    AdInitializer::ShowBackToMainMenuScreenAdd();
}

void GamePlayController::yesClick() {
    SetShown(HelpingArt, false);
    SetShown(Manual, true);
}

// Closes the help picture without opening Manual, which is where it differs from yesClick.
void GamePlayController::ComeInScene() {
    SetShown(HelpingArt, false);
}

// A missing sound object or audio source means no click sound and nothing more, so the buttons
// work without either.
void GamePlayController::PlayButtonSound() {
    engine::SceneObject* sounds = GameSounds.Get();
    if (!sounds) {
        return;
    }
    if (engine::AudioSource* click = sounds->GetComponent<engine::AudioSource>()) {
        click->Play();
    }
}

}  // namespace game
