/*
 * Checks the texture registry: textures made from images in memory are registered by name, then
 * looked up directly, through the UI image source and through an asset reference. The registry is
 * reached by static calls and outlives a single test, so the fixture takes the names out again
 * afterwards.
 */
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include "engine/core/AssetRef.h"
#include "engine/core/Log.h"
#include "engine/ui/UIImageSource.h"

namespace {

engine::ImageData Solid(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    engine::ImageData img;
    img.width = width;
    img.height = height;
    // Four bytes a pixel with full alpha, so the buffer ends up width * height * 4 bytes long.
    for (int i = 0; i < width * height; ++i) {
        img.pixels.insert(img.pixels.end(), {r, g, b, 255});
    }
    return img;
}

class TextureRegistryTest : public ::testing::Test {
protected:
    // Runs after each test, so a name may not be registered at this point, or may already have
    // been removed by the test itself.
    void TearDown() override {
        engine::Texture::Unregister("Runtime/Icon");
        engine::Texture::Unregister("Runtime/Ref");
    }
};

TEST_F(TextureRegistryTest, ARegisteredTextureIsFoundByNameEvenAfterAFailedLookup) {
    // Asked for before it exists (a layout pass before the download finished): null, logged.
    EXPECT_EQ(engine::Texture::Find("Runtime/Icon"), nullptr);
    EXPECT_NE(engine::Log::Find("Runtime/Icon", true), nullptr);

    auto icon = engine::Texture::FromImage("Runtime/Icon", Solid(4, 2, 255, 0, 0));
    // Read after FromImage, so the change seen below comes from Register and not from making the
    // texture.
    std::uint64_t before = engine::Texture::RegistryVersion();
    ASSERT_TRUE(engine::Texture::Register(icon));
    EXPECT_NE(engine::Texture::RegistryVersion(), before);
    // The earlier miss must not be remembered: the same name now gives this exact object.
    EXPECT_EQ(engine::Texture::Find("Runtime/Icon").get(), icon.get());
    int w = 0, h = 0;
    ASSERT_TRUE(engine::UIImageSource::Size("Runtime/Icon", w, h));
    EXPECT_EQ(w, 4);
    EXPECT_EQ(h, 2);

    // A second registration under the name replaces the first.
    auto replacement = engine::Texture::FromImage("Runtime/Icon", Solid(8, 8, 0, 0, 255));
    ASSERT_TRUE(engine::Texture::Register(replacement));
    EXPECT_EQ(engine::Texture::Find("Runtime/Icon").get(), replacement.get());

    engine::Texture::Unregister("Runtime/Icon");
    EXPECT_EQ(engine::Texture::Find("Runtime/Icon"), nullptr);
    // The UI source answered for this name a moment ago, so it must not hold on to the old size.
    EXPECT_FALSE(engine::UIImageSource::Size("Runtime/Icon", w, h));
}

TEST_F(TextureRegistryTest, MaterialReferencesByNameReachRegisteredTextures) {
    auto picture = engine::Texture::FromImage("Runtime/Ref", Solid(2, 2, 0, 255, 0));
    ASSERT_TRUE(engine::Texture::Register(picture));
    engine::AssetRef<engine::Texture> ref("Runtime/Ref");
    EXPECT_EQ(ref.Get(), picture.get());
}

TEST_F(TextureRegistryTest, NamelessOrNullTexturesAreRefused) {
    EXPECT_FALSE(engine::Texture::Register(nullptr));
    EXPECT_FALSE(engine::Texture::Register(engine::Texture::FromImage("", Solid(1, 1, 0, 0, 0))));
    EXPECT_EQ(engine::Texture::Find(""), nullptr);
}

}  // namespace
