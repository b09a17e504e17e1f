/*
 * Checks how the stored vehicle choices are applied to a gameplay scene. Each test fills the
 * controller's lists while its object is hidden, then activates it and runs a frame so that it
 * reads the stored tractor and harvester numbers. The tractor number decides which objects stay
 * active and which trolley material is used; the harvester number only picks textures for two
 * materials.
 */
#include "game/garage/VehicleSelectionController.h"

#include <memory>

#include "engine/render/MeshRenderer.h"
#include "tests/game/menus/MenusFixture.h"

namespace game {
namespace {

using menustest::MenusTest;

class VehicleSelectionControllerTest : public MenusTest {
protected:
    // A new material for each call, so textures written to it by the controller cannot carry over
    // into another test.
    static engine::AssetRef<engine::Material> OwnMaterial(const std::string& name) {
        auto material = std::make_shared<engine::Material>();
        material->SetName(name);
        return engine::AssetRef<engine::Material>(material, name);
    }
    // A reference made from a name alone, which is enough because the tests compare texture names
    // and never the images.
    static engine::AssetRef<engine::Texture> Skin(const std::string& name) {
        return engine::AssetRef<engine::Texture>(name);
    }
    TractorTyres Wheels(engine::SceneObject* parent) {
        TractorTyres t;
        t.FL = Make("FL", parent)->Handle();
        t.FR = Make("FR", parent)->Handle();
        t.RR = Make("RR", parent)->Handle();
        t.RL = Make("RL", parent)->Handle();
        return t;
    }
};

TEST_F(VehicleSelectionControllerTest, ShowsTheChosenTractorAndSkinsTheHarvester) {
    StoredKeys::Set(StoredKeys::SelectedTractor, 1);
    StoredKeys::Set(StoredKeys::SelectedHarvester, 2);
    engine::SceneObject* o = Hidden("GameController");
    auto* vsc = o->AddComponent<VehicleSelectionController>();
    // The lists run in parallel: index i stands for the same vehicle in each of them. The number
    // in each name lets the checks tell which entry was taken.
    for (int i = 0; i < 3; ++i) {
        engine::SceneObject* tractor = Make("Tractor" + std::to_string(i));
        engine::SceneObject* trolley = Make("Trolley" + std::to_string(i));
        vsc->Tractors.push_back(tractor->Handle());
        vsc->TractorTralli.push_back(trolley->Handle());
        vsc->tyres.push_back(Wheels(tractor));
        vsc->tralliTyres.push_back(Wheels(trolley));
        vsc->TralliMaterials.push_back(OwnMaterial("Trolley" + std::to_string(i)));
        vsc->Havrester.push_back(Skin("HarvesterSkin" + std::to_string(i)));
        vsc->CutterTextures.push_back(Skin("CutterSkin" + std::to_string(i)));
    }
    engine::SceneObject* bed = Make("TrolleyBed");
    bed->AddComponent<engine::MeshRenderer>();
    vsc->TralliMeshes.push_back(bed->Handle());
    vsc->harvesterMat = OwnMaterial("HarvesterBody");
    vsc->cutterMat = OwnMaterial("Cutter");
    o->SetActive(true);
    Frames(1);

    for (int i = 0; i < 3; ++i) {
        const bool chosen = i == 1;
        EXPECT_EQ(vsc->Tractors[static_cast<std::size_t>(i)].Get()->ActiveSelf(), chosen) << i;
        // Trolleys and both sets of wheels follow the tractor's index, so entries 0 and 2 must be
        // off in all four lists.
        EXPECT_EQ(vsc->TractorTralli[static_cast<std::size_t>(i)].Get()->ActiveSelf(), chosen);
        EXPECT_EQ(vsc->tyres[static_cast<std::size_t>(i)].RL.Get()->ActiveSelf(), chosen);
        EXPECT_EQ(vsc->tralliTyres[static_cast<std::size_t>(i)].FL.Get()->ActiveSelf(), chosen);
    }
    // Tractor 1 and harvester 2 differ on purpose of the check: a material or skin picked with the
    // wrong number would carry the wrong suffix.
    EXPECT_EQ(bed->GetComponent<engine::MeshRenderer>()->SharedMaterial()->Name(), "Trolley1");
    const engine::Material* body = vsc->harvesterMat.Get();
    EXPECT_EQ(body->mainTexture.Name(), "HarvesterSkin2");
    // One harvester skin goes into both texture slots of the body material, while the cutter has a
    // list of its own.
    EXPECT_EQ(body->detailTexture.Name(), "HarvesterSkin2");
    EXPECT_EQ(vsc->cutterMat.Get()->mainTexture.Name(), "CutterSkin2");
}

// Index 7 lies past the single skin, and the other lists are empty. The controller has to skip
// such entries without reading out of range, which leaves the material's texture unset.
TEST_F(VehicleSelectionControllerTest, AChoiceBeyondTheListsChangesNoSkin) {
    StoredKeys::Set(StoredKeys::SelectedHarvester, 7);
    engine::SceneObject* o = Hidden("GameController");
    auto* vsc = o->AddComponent<VehicleSelectionController>();
    vsc->harvesterMat = OwnMaterial("HarvesterBody");
    vsc->Havrester.push_back(Skin("HarvesterSkin0"));
    o->SetActive(true);
    Frames(1);
    EXPECT_FALSE(vsc->harvesterMat.Get()->mainTexture.IsSet());
}

}  // namespace
}  // namespace game
