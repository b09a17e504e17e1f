/*
 * Runs the main loop offscreen with small frame callbacks and checks when it stops, what it
 * returns and what screenshot it writes. A run ends when the frame count is reached, when the
 * callback returns false or when a quit is requested, and these return 0. A screenshot asked for
 * with nothing drawn makes the run return 1.
 */
#include "engine/platform/MainLoop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageData.h"
#include "engine/render/RenderSystem.h"

namespace {

// A count of -1 sets no limit, so the callback has to end such a run itself.
engine::WindowOptions Options(int frames) {
    engine::WindowOptions o;
    o.offscreen = true;
    o.width = 96;
    o.height = 64;
    o.frames = frames;
    o.fixedFrameTime = 0.02f;
    return o;
}

TEST(MainLoopTest, RunsTheFramesAskedWithTheFixedTimeAndWritesTheLastOne) {
    auto file = std::filesystem::temp_directory_path() / "cropline-mainloop-test" / "shot.png";
    // Removes the picture of an earlier run, which could otherwise pass for this one's.
    std::filesystem::remove(file);
    engine::WindowOptions o = Options(3);
    o.screenshot = file.string();
    engine::RenderSystem renderer;
    std::unique_ptr<engine::World> world;
    int frames = 0;
    float total = 0;
    int rc = engine::RunWindowed(o, [&](float dt) {
        // The world is made in the first frame, when the loop is already running, and is kept
        // outside the lambda so that later frames use the same one.
        if (!world) {
            world = std::make_unique<engine::World>();
            world->AddSystem(renderer);
            auto* cam = world->ActiveScene().CreateObject("Camera")->AddComponent<engine::Camera>();
            cam->clearFlags = engine::CameraClearFlags::SolidColor;
            cam->backgroundColor = {0, 1, 0, 1};
        }
        ++frames;
        total += dt;
        world->Frame(dt);
        return true;
    });
    // The renderer is taken out while both still exist, before the world is destroyed.
    world->RemoveSystem(renderer);
    world.reset();
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(frames, 3);
    EXPECT_FLOAT_EQ(total, 0.06f);
    EXPECT_EQ(engine::MainLoop::FrameCount(), 3);
    engine::ImageData shot;
    std::string error;
    ASSERT_TRUE(engine::ImageData::LoadFile(file, shot, error)) << error;
    EXPECT_EQ(shot.width, 96);
    EXPECT_EQ(shot.height, 64);
    engine::Color c = shot.Pixel(10, 10);
    // The camera clears to green and nothing else is in the scene, so a green pixel shows that the
    // file holds the rendered frame.
    EXPECT_GT(c.g, 0.95f);
    EXPECT_LT(c.r, 0.05f);
}

TEST(MainLoopTest, StopsWhenTheFrameSaysSoOrQuitIsRequested) {
    int frames = 0;
    // Returns true for frame 1 and false for frame 2, so exactly two frames run.
    EXPECT_EQ(engine::RunWindowed(Options(-1), [&](float) { return ++frames < 2; }), 0);
    EXPECT_EQ(frames, 2);
    frames = 0;
    EXPECT_EQ(engine::RunWindowed(Options(100),
                                  [&](float) {
                                      if (++frames == 4) {
                                          engine::MainLoop::RequestQuit();
                                      }
                                      // Still true in the fourth frame, so it is the quit request
                                      // alone that ends the run, well before 100 frames.
                                      return true;
                                  }),
              0);
    EXPECT_EQ(frames, 4);
}

TEST(MainLoopTest, AScreenshotWithNothingDrawnFailsTheRun) {
    engine::WindowOptions o = Options(1);
    o.screenshot =
        (std::filesystem::temp_directory_path() / "cropline-mainloop-test" / "none.png").string();
    EXPECT_EQ(engine::RunWindowed(o, [](float) { return true; }), 1);
    EXPECT_NE(engine::Log::Find("nothing was drawn", true), nullptr);
}

}  // namespace
