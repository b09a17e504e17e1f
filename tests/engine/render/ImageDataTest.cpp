/*
 * Checks that pictures survive being written and read, that textures are found by plain name and
 * that failures say what was wrong. The named textures, "Grass" and "Marker", come from the
 * content folder, so their sizes here must match those files. The last test asks the user
 * interface's picture source for size and alpha, with no graphics context set up.
 */
#include "engine/render/ImageData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/io/ContentPaths.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIImageSource.h"

namespace {

TEST(ImageDataTest, PngRoundTripKeepsEveryPixel) {
    engine::ImageData img;
    img.width = 3;
    img.height = 2;
    // 3 x 2 pixels at four bytes each make 24.
    img.pixels.assign(24, 0);
    img.SetPixel(0, 0, {1, 0, 0, 1});
    img.SetPixel(2, 1, {0, 0.5f, 1, 0.25f});
    auto file = std::filesystem::temp_directory_path() / "cropline-image-test.png";
    std::string error;
    ASSERT_TRUE(img.WritePng(file, error)) << error;
    engine::ImageData back;
    ASSERT_TRUE(engine::ImageData::LoadFile(file, back, error)) << error;
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    // Compares the stored values and not the colours passed in, so rounding 0.5 to a byte plays no
    // part.
    EXPECT_EQ(back.pixels, img.pixels);
    // Reading outside the picture gives a clear colour.
    EXPECT_EQ(back.Pixel(-1, 0), engine::Color::Clear());
}

TEST(ImageDataTest, LoadsTexturesByNameAndNamesTheProblem) {
    engine::ImageData img;
    std::string error;
    ASSERT_TRUE(engine::ImageData::Load("Grass", img, error)) << error;
    EXPECT_EQ(img.width, 256);
    EXPECT_FALSE(engine::ImageData::Load("NoSuchTexture", img, error));
    EXPECT_NE(error.find("NoSuchTexture"), std::string::npos);
    // A name that climbs out of the texture folder is refused as a name, with a message of its
    // own, and is not reported as a missing file.
    EXPECT_FALSE(engine::ImageData::Load("../fonts/DejaVuSans", img, error));
    EXPECT_NE(error.find("not a texture name"), std::string::npos);
    EXPECT_FALSE(engine::ImageData::Load("/etc/passwd", img, error));
    // Starts like a PNG signature, so looking at the first four bytes alone would accept it.
    const std::string junk = "\x89PNG but not really";
    EXPECT_FALSE(engine::ImageData::Decode(reinterpret_cast<const std::uint8_t*>(junk.data()),
                                           junk.size(), img, error));
    EXPECT_NE(error.find("not a readable image"), std::string::npos);
}

TEST(ImageDataTest, TheUiReadsSizesAndAlphaWithoutGl) {
    int w = 0, h = 0;
    ASSERT_TRUE(engine::UIImageSource::Size("Marker", w, h));
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 64);
    float alpha = -1;
    // The place is given as fractions of the size: 0.5 is the middle, and 0.01 of 64 pixels is
    // 0.64, inside the very first pixel.
    ASSERT_TRUE(engine::UIImageSource::Alpha("Marker", 0.5f, 0.5f, alpha));
    EXPECT_GT(alpha, 0.9f);  // the marker's middle
    ASSERT_TRUE(engine::UIImageSource::Alpha("Marker", 0.01f, 0.01f, alpha));
    EXPECT_LT(alpha, 0.1f);  // its clear corner
    EXPECT_FALSE(engine::UIImageSource::Size("NoSuchTexture", w, h));
}

}  // namespace
