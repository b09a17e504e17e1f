#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/render/Material.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "engine/ui/Text.h"
#include "engine/vehicles/VehicleManager.h"
#include "game/gameplay/LevelInfo.h"

namespace game {

// The hub of the gameplay scene, on the object named "GameController". On start it sets
// the level up from the stored level number (its field, the objective text and the first
// arrows and map markers, the harvester and sale points for the level type, the crop
// textures), and it owns every way a level ends: complete, out of fuel, pause, resume,
// restart, next level and home. The mission components find it, read the selected level
// from it and call it to change the objective, the guidance and to complete the level. Its
// start runs before theirs and the farmer's.
//
// Vehicle index everywhere: 0 tractor with trolley, 1 harvester, 2 tractor.
class GamePlayController : public engine::Component {
    CROPLINE_COMPONENT(GamePlayController, engine::Component)
public:
    // The controller of the running scene (set on create).
    static inline engine::ComponentRef<GamePlayController> instance;

    // --- Run-time state ---
    std::int32_t LevelNo = 0;
    std::int32_t lockFrom = 0;
    LevelInfo SelectedLevelInfo;
    engine::ObjectHandle SelectedVehicle;  // the vehicle driven now, or none
    bool track = false;
    std::int32_t LastSelectedArrow = -1;    // -1: none shown yet
    std::int32_t LastSelectedMapPoint = 0;  // starts at marker 0

    // --- Designer-set ---
    std::vector<LevelInfo> Levels;
    engine::ComponentRef<engine::Text> coinsText;
    engine::ObjectHandle GameCompleteController;
    engine::ObjectHandle GameOverController;
    engine::ObjectHandle PausedController;
    engine::ObjectHandle OutOfFuelController;
    engine::ComponentRef<engine::Text> ObjectiveText;
    engine::ObjectHandle Tralli;
    engine::ObjectHandle TractorTralli;
    engine::ObjectHandle Tractor;
    engine::ObjectHandle Threshor;
    engine::ComponentRef<engine::VehicleManager> VehiclesController;
    engine::ObjectHandle ThreshorPositionForWheat;
    engine::ObjectHandle CutterPositionForWheat;
    engine::ObjectHandle ShadePositionForWheat;
    engine::ObjectHandle Cutter;
    engine::ObjectHandle BlackOut;
    engine::ObjectHandle AnimalsPickPlace;
    engine::ObjectHandle AssetsPickPlace;
    engine::ObjectHandle WheatBagsPickPlace;
    engine::ObjectHandle WoolPickPlace;
    engine::ObjectHandle MilkPickPlace;
    engine::ObjectHandle PlantsPickPlace;
    engine::ObjectHandle WheatStorePlace;
    engine::ObjectHandle SellCityPlace;
    engine::ObjectHandle SellWoolPlace;
    engine::ObjectHandle truckAnimals;
    engine::ObjectHandle truckAssets;
    engine::ObjectHandle truckWheatBags;
    engine::ObjectHandle truckWoolBags;
    engine::ObjectHandle truckMilkCartons;
    engine::ObjectHandle truckPlants;
    engine::ObjectHandle tralliParticle;
    std::vector<engine::ObjectHandle> Arrows;     // entries 0..23
    std::vector<engine::ObjectHandle> MapPoints;  // entries 0..26
    engine::ComponentRef<engine::TextMesh> UserNameText;
    // The sound controller's object; its first sound player is the button click.
    engine::ObjectHandle GameSounds;
    engine::ObjectHandle loading;
    engine::ObjectHandle HarvestMenu;
    engine::ObjectHandle HarvestStat;
    engine::ObjectHandle HelpingArt;
    engine::ObjectHandle Manual;
    std::vector<engine::AssetRef<engine::Material>> CropMaterials;
    engine::AssetRef<engine::Material> WheatparticlesHarvester;
    engine::AssetRef<engine::Texture> WheatTexture;
    engine::AssetRef<engine::Texture> RiceTexture;
    engine::AssetRef<engine::Texture> CottonTexture;

    // --- Guidance ---
    // Shows arrow `ind` and records it as the last arrow. An empty entry or an index
    // outside the list does nothing.
    void EnableArrowWithIndex(int ind);
    // Hides arrow `ind`; the last arrow stays recorded.
    void DisableArrowWithIndex(int ind);
    // Hides the last recorded arrow; nothing when none has been shown.
    void HideLastSelectedArrow();
    void EnableMapPointWithIndex(int ind);
    void DisableMapPointWithIndex(int ind);
    // Hides the last recorded marker (marker 0 before any was shown).
    void HideLastSelectedMapPoint();
    void ShowSpecificArrow();  // arrow 17
    void HideSpecificArrow();  // arrow 16
    void SetObjective(const std::string& text);

    // --- Farmer and vehicles ---
    // The farmer got into vehicle `index`: the vehicle kit drives it, guidance follows.
    void SelectingVehicle(int index);
    void SelectingVehicleHelp(int index);
    // The farmer got out: the kit stops driving the vehicle its standard input drives.
    void StoppingVehicle();
    // Puts `player` at the selected level's start position and rotation.
    void initPlayerPosition(engine::SceneObject* player);

    // --- Outcomes and buttons ---
    void ShowGameComplete();
    void FinalGameComplete();
    void GameOver();
    void OutOfFuel();
    void PausedClick();
    void ResumedClick();
    void RestartClick();
    void NextClick();
    void HomeClick();
    void yesClick();
    void ComeInScene();

    // The harvester's grain particle tint for a crop kind.
    static engine::Color ParticleTint(CropKind kind);
    // True when the level list has a record for the selected level.
    bool HasSelectedLevel() const { return hasLevel_; }

    static constexpr int CoinsPerLevel = 300;
    static constexpr float EndPanelTimeScale = 0.000001f;
    static constexpr float PauseTimeScale = 0.0000001f;

    static void Bind(engine::TypeBuilder<GamePlayController>& t);

protected:
    void Awake() override;
    void Start() override;

private:
    void SetUpLevel();
    void StartingGuidance();
    void ApplyCropKind();
    void PlayButtonSound();
    void SwitchGuidance(int arrow, int marker);

    bool hasLevel_ = false;
};

}  // namespace game
