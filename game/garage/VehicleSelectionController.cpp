/*
 * Carries the garage choices into gameplay by reading two stored indexes once, in Start. The
 * tractor index selects among whole models, so ApplyTractor shows one set of objects and hides the
 * rest. The harvester index selects only textures, so ApplyHarvester repaints two shared materials
 * instead. Both use At for list access, which lets the parallel lists differ in length.
 */
#include "game/garage/VehicleSelectionController.h"

#include "engine/render/Renderer.h"
#include "game/base/MenuObjects.h"
#include "game/base/StoredKeys.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(VehicleSelectionController)

namespace {

void ShowWheels(const TractorTyres& wheels, bool shown) {
    menu::SetShown(wheels.FL, shown);
    menu::SetShown(wheels.FR, shown);
    menu::SetShown(wheels.RR, shown);
    menu::SetShown(wheels.RL, shown);
}

// Returns null for a negative index or one past the end, so callers can treat a short list as
// having no entry. The pointer refers into the vector itself and holds only while the vector is
// not resized.
template <typename T>
const T* At(const std::vector<T>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size())
               ? &list[static_cast<std::size_t>(index)]
               : nullptr;
}

// Works on the shared material, so every object drawn with it changes, not just one. Without a
// texture, the material keeps its present look.
void Skin(const engine::AssetRef<engine::Material>& material,
          const engine::AssetRef<engine::Texture>* texture) {
    if (!texture || !material.IsSet()) {
        return;
    }
    if (engine::Material* shared = engine::Material::Shared(material)) {
        shared->SetTexture("_MainTex", *texture);
        shared->SetTexture("_Detail", *texture);
    }
}

}  // namespace

void VehicleSelectionController::Bind(engine::TypeBuilder<VehicleSelectionController>& t) {
    using V = VehicleSelectionController;
    t.Field("Tractors", &V::Tractors)
        .Field("TractorTralli", &V::TractorTralli)
        .Field("tyres", &V::tyres)
        .Field("tralliTyres", &V::tralliTyres)
        .Field("TralliMeshes", &V::TralliMeshes)
        .Field("TralliMaterials", &V::TralliMaterials)
        .Field("harvesterMat", &V::harvesterMat)
        .Field("cutterMat", &V::cutterMat)
        .Field("Havrester", &V::Havrester)
        .Field("CutterTextures", &V::CutterTextures);
}

void VehicleSelectionController::Start() {
    ApplyTractor(StoredKeys::Get(StoredKeys::SelectedTractor));
    ApplyHarvester(StoredKeys::Get(StoredKeys::SelectedHarvester));
}

// The tractor list sets the range of the loop. With three tractors, two trolleys and choice 2, the
// third tractor is shown and both trolleys are hidden. A choice outside the list hides every
// tractor.
void VehicleSelectionController::ApplyTractor(int chosen) {
    for (std::size_t i = 0; i < Tractors.size(); ++i) {
        const bool shown = static_cast<int>(i) == chosen;
        menu::SetShown(Tractors[i], shown);
        if (const engine::ObjectHandle* trolley = At(TractorTralli, static_cast<int>(i))) {
            menu::SetShown(*trolley, shown);
        }
        if (const TractorTyres* wheels = At(tyres, static_cast<int>(i))) {
            ShowWheels(*wheels, shown);
        }
        // The trolley's wheels are separate objects in their own list, so they have to be switched
        // along with the trolley.
        if (const TractorTyres* wheels = At(tralliTyres, static_cast<int>(i))) {
            ShowWheels(*wheels, shown);
        }
    }
    // Looked up by the chosen index, not by the mesh: one material goes to all trolley meshes,
    // hidden ones included.
    const engine::AssetRef<engine::Material>* material = At(TralliMaterials, chosen);
    if (!material) {
        return;
    }
    for (const engine::ObjectHandle& mesh : TralliMeshes) {
        engine::SceneObject* object = mesh.Get();
        if (auto* renderer = object ? object->GetComponent<engine::Renderer>() : nullptr) {
            renderer->SetSharedMaterial(*material);
        }
    }
}

// The two lookups are independent, so a choice with a body texture but no cutter texture still
// repaints the body.
void VehicleSelectionController::ApplyHarvester(int chosen) {
    Skin(harvesterMat, At(Havrester, chosen));
    Skin(cutterMat, At(CutterTextures, chosen));
}

}  // namespace game
