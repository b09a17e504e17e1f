/*
 * Checks materials made in code and materials loaded from content. The first tests set colours and
 * textures by name and read them back through fields and getters, and show that a clone is
 * independent. The asset tests build a small content folder, point ContentPaths at it and load
 * materials by name through AssetRef or Resources. Loaded assets are cached for the whole process,
 * so the cache has to be emptied whenever the folder changes.
 */
#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/io/ContentPaths.h"
#include "engine/scene/Resources.h"

using engine::Color;
using engine::Material;

namespace {

TEST(MaterialTest, NamedColoursAndTexturesReachTheirFields) {
    Material m;
    m.SetColor("_Color", {1, 0, 0, 0.5f});
    m.SetColor("_EmissionColor", {0, 0.2f, 0, 1});
    m.SetColor("_TintColor", {1, 0.4392157f, 0, 1});
    EXPECT_EQ(m.color, Color(1, 0, 0, 0.5f));
    EXPECT_FLOAT_EQ(m.Alpha(), 0.5f);
    EXPECT_EQ(m.emission, Color(0, 0.2f, 0, 1));
    EXPECT_TRUE(m.HasColor("_TintColor"));
    EXPECT_EQ(m.TintColor(), Color(1, 0.4392157f, 0, 1));
    EXPECT_FALSE(m.HasColor("_Glow"));
    // An unknown name reads as all zeros, the same as a colour set to zero; HasColor is what tells
    // the two apart.
    EXPECT_EQ(m.GetColor("_Glow"), Color(0, 0, 0, 0));
    m.SetColor("_TintColor", {1, 1, 1, 1});
    // Setting a name again replaces its entry. "_Color" and "_EmissionColor" went to fields of
    // their own and do not appear in this list.
    EXPECT_EQ(m.colors.size(), 1u);

    engine::ImageData px;
    px.width = px.height = 1;
    px.pixels = {10, 20, 30, 255};
    std::shared_ptr<const engine::Texture> a = engine::Texture::FromImage("A", px);
    // The same pixels under another name but a separate object, so the pointer checks below can
    // tell which texture a slot holds.
    std::shared_ptr<const engine::Texture> b = engine::Texture::FromImage("B", px);
    m.SetTexture("_MainTex", a);
    m.SetTexture("_Detail", b);
    m.SetTexture("_BumpMap", a);
    EXPECT_EQ(m.MainTexture(), a.get());
    // Set as "_Detail" and read as "_DetailTex": both names lead to the same slot.
    EXPECT_EQ(m.GetTexture("_DetailTex"), b.get());
    EXPECT_EQ(m.GetTexture("_BumpMap"), a.get());
    EXPECT_EQ(m.GetTexture("_Other"), nullptr);
}

TEST(MaterialTest, ACloneChangesAlone) {
    Material m;
    m.SetColor("_TintColor", {0, 1, 0, 1});
    auto copy = m.Clone();
    copy->SetColor("_TintColor", {1, 0, 0, 1});
    EXPECT_EQ(m.TintColor(), Color(0, 1, 0, 1));
    // The clone gets an id of its own, so anything that keys on the id sees two materials.
    EXPECT_NE(copy->Id(), m.Id());
}

// Materials from content: data assets by name, and the built-in ones.
class MaterialAssetTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() / "cropline-material-test";
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "assets");
        std::filesystem::create_directories(root / "textures");
        // Has to come before SetOverride: Root still names the real content folder here, and
        // afterwards it would name the new, empty one.
        std::filesystem::copy_file(engine::ContentPaths::Root() / "textures" / "Wheat.png",
                                   root / "textures" / "Wheat.png");
        engine::ContentPaths::SetOverride(root);
        // A material cached by an earlier test would otherwise be returned for the same name, and
        // the files written here would not be read.
        engine::Resources::ClearCache();
    }
    void TearDown() override {
        engine::ContentPaths::SetOverride({});
        engine::Resources::ClearCache();
        std::filesystem::remove_all(root);
    }
    // The file name without its extension is the asset's name, so Write("Crop", ...) is what
    // AssetRef("Crop") loads.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(root / "assets" / (name + ".json")) << text;
    }
    std::filesystem::path root;
};

TEST_F(MaterialAssetTest, LoadsByNameAndIsSharedByEveryReference) {
    Write("Crop",
          R"({ "type": "Material", "fields": { "mainTexture": "Wheat", "renderMode": "Cutout",
        "color": [1, 0.9, 0.8], "colors": [ { "name": "_TintColor", "value": "#FF7000" } ] } })");
    engine::AssetRef<Material> a("Crop"), b("Crop");
    ASSERT_TRUE(a.Get()) << "the asset loads";
    // Compares addresses: both references must hold the same object, not two equal ones.
    EXPECT_EQ(a.Get(), b.Get());
    EXPECT_EQ(a->renderMode, engine::RenderMode::Cutout);
    // The green part of #FF7000 is hexadecimal 70, so 112 / 255, about 0.439.
    EXPECT_NEAR(a->TintColor().g, 0x70 / 255.0f, 1e-3f);
    ASSERT_NE(a->MainTexture(), nullptr);
    EXPECT_EQ(a->MainTexture()->Width(), 128);
    // Changes the one cached object, so b sees the new colour too. A change meant for one user
    // alone needs Clone instead.
    Material::Shared(a)->SetColor("_Color", {0, 0, 1, 1});
    EXPECT_EQ(b->color, Color(0, 0, 1, 1));
}

TEST_F(MaterialAssetTest, BuiltInNamesAndBadContent) {
    // No asset file was written for these names, so they can only come from the engine itself.
    engine::AssetRef<Material> cutout("Builtin/LitCutout"), add("Builtin/Additive");
    ASSERT_TRUE(cutout.Get());
    EXPECT_EQ(cutout->renderMode, engine::RenderMode::Cutout);
    EXPECT_TRUE(cutout->doubleSided);
    EXPECT_TRUE(add->unlit);
    engine::ContentError error;
    EXPECT_FALSE(engine::Resources::TryLoad(Material::StaticType(), "Builtin/Shiny", error));
    Write("Broken", R"({ "type": "Material", "fields": { "renderMode": "Glowing" } })");
    EXPECT_FALSE(engine::Resources::TryLoad(Material::StaticType(), "Broken", error));
    // The message must name both the file and the field, so whoever edits the content can find the
    // wrong value.
    EXPECT_NE(error.ToText().find("Broken.json"), std::string::npos);
    EXPECT_NE(error.ToText().find("renderMode"), std::string::npos);
}

TEST_F(MaterialAssetTest, AMissingTextureIsReportedOnceNotEveryFrame) {
    Write("Lost", R"({ "type": "Material", "fields": { "mainTexture": "NoSuchPicture" } })");
    engine::AssetRef<Material> m("Lost");
    // A missing texture does not stop the material itself from loading.
    ASSERT_TRUE(m.Get());
    // Taken after the material has loaded, so only lines logged by the MainTexture calls below are
    // counted. Five calls must leave exactly one line, which means the failed lookup is
    // remembered.
    const std::uint64_t before = engine::Log::LastSequence();
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_EQ(m->MainTexture(), nullptr);
    }
    int errors = 0;
    for (const auto& line : engine::Log::Captured()) {
        if (line.sequence > before && line.text.find("NoSuchPicture") != std::string::npos) {
            ++errors;
        }
    }
    EXPECT_EQ(errors, 1);
}

}  // namespace
