// The widget gallery drawn by the real game binary offscreen: probes at known places of
// the screenshot must show each widget's colour (llvmpipe differs by a few levels).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/ImageData.h"

namespace {

// One pixel to look at, with the colour expected there in 0 to 255 and a name for the failure
// message.
struct Probe {
    const char* what;
    int x, y;
    int r, g, b;
};

TEST(WidgetGalleryScreenshot, ShowsEveryWidgetAtItsPlace) {
    // File names are joined straight onto this, so it has to end in a separator.
    std::string dir = ::testing::TempDir();
    std::string shot = dir + "gallery.png";
    // The dummy drivers let the game run without a display or sound device. Its output is thrown
    // away, so a failure shows the command to run by hand.
    std::string cmd = std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ") +
                      CROPLINE_CROPLINE_BINARY +
                      " --offscreen --scene WidgetGallery --frames 30 --screenshot " + shot +
                      " --data-dir " + dir + "gallery-data --fresh-data > /dev/null 2>&1";
    // A failed run stops the test here, before a picture left by an earlier run could be read.
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    engine::ImageData image;
    std::string error;
    ASSERT_TRUE(engine::ImageData::LoadFile(shot, image, error)) << error;
    // The probe positions and the row length of 1280 below hold for this size alone.
    ASSERT_EQ(image.width, 1280);
    ASSERT_EQ(image.height, 720);
    const Probe probes[] = {
        {"background", 640, 700, 0x1e, 0x2a, 0x22},
        {"Play button", 70, 200, 0x5f, 0xae, 0x4f},
        {"slider fill", 100, 335, 0xe6, 0xb3, 0x3a},
        {"simple image", 520, 225, 0x5f, 0xae, 0x4f},
        {"filled vertical image", 760, 255, 0x4a, 0x8a, 0xc8},
        {"radial 90 image", 480, 340, 0x8b, 0x5a, 0x36},
        {"raw image", 500, 495, 0x4a, 0x8a, 0xc8},
        {"input field", 330, 480, 0xf3, 0xea, 0xd6},
        {"wheat toggle", 60, 595, 0xe6, 0xb3, 0x3a},
        {"scroll view row badge", 922, 186, 0xe6, 0xb3, 0x3a},
        {"rotating tween square", 1050, 550, 0x4a, 0x8a, 0xc8},
    };
    for (const Probe& p : probes) {
        // Four bytes a pixel, row after row: (70, 200) starts at (200 * 1280 + 70) * 4 = 1024280.
        const std::uint8_t* px = &image.pixels[(static_cast<std::size_t>(p.y) * 1280 + p.x) * 4];
        // With 12 levels to spare, 0x5f (95) passes from 83 to 107.
        EXPECT_NEAR(px[0], p.r, 12) << p.what;
        EXPECT_NEAR(px[1], p.g, 12) << p.what;
        EXPECT_NEAR(px[2], p.b, 12) << p.what;
    }
}

}  // namespace
