#pragma once

#include <vector>

#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/garage/TractorTyres.h"

namespace game {

// Applies the garage's choices in the gameplay scene on start: of the tractor models only
// the chosen one ("SelectedTractor") is shown, with its trolley and wheels, and every
// trolley mesh takes that tractor's trolley material; the harvester keeps its model and
// takes the chosen skin ("SelectedHarvester"): the body and cutter materials' main and
// detail textures. Entries missing for the chosen index are skipped.
class VehicleSelectionController : public engine::Component {
    CROPLINE_COMPONENT(VehicleSelectionController, engine::Component)
public:
    std::vector<engine::ObjectHandle> Tractors;
    std::vector<engine::ObjectHandle> TractorTralli;
    std::vector<TractorTyres> tyres;
    std::vector<TractorTyres> tralliTyres;
    std::vector<engine::ObjectHandle> TralliMeshes;  // objects with a renderer
    std::vector<engine::AssetRef<engine::Material>> TralliMaterials;
    engine::AssetRef<engine::Material> harvesterMat;
    engine::AssetRef<engine::Material> cutterMat;
    std::vector<engine::AssetRef<engine::Texture>> Havrester;
    std::vector<engine::AssetRef<engine::Texture>> CutterTextures;

    static void Bind(engine::TypeBuilder<VehicleSelectionController>& t);

protected:
    void Start() override;

private:
    void ApplyTractor(int chosen);
    void ApplyHarvester(int chosen);
};

}  // namespace game
