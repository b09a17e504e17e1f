/*
 * Puts a TurnDeviceNotice through a series of screen sizes, running one frame after each change
 * and comparing the panel's active state with the expected one. It then adds a second notice and
 * checks that Instance still refers to the first.
 */
#include "game/ui/TurnDeviceNotice.h"

#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "game/menus/FrameworkFixture.h"

namespace game {
namespace {

using frameworktest::FrameworkTest;

// The notice covers the game exactly while the screen stands upright, and only one notice
// lives in a run.
TEST_F(FrameworkTest, TurnDeviceNoticeCoversTheGameWhileTheScreenIsUpright) {
    engine::SceneObject* host = Create("TurnDeviceNotice");
    engine::SceneObject* panel = Create("Panel", host);
    panel->SetActive(false);
    auto* notice = host->AddComponent<TurnDeviceNotice>();
    notice->Panel = panel->Handle();
    // Covered means taller than wide: 405x720 is covered, while the square 720x720 is not. The
    // sizes go upright and back, so both showing and hiding are exercised.
    const struct {
        int width, height;
        bool covered;
    } cases[] = {{1280, 720, false}, {405, 720, true},  {390, 844, true},
                 {844, 390, false},  {720, 720, false}, {1280, 720, false}};
    for (const auto& c : cases) {
        engine::Screen::Set(c.width, c.height);
        Frame();
        EXPECT_EQ(panel->ActiveSelf(), c.covered) << c.width << "x" << c.height;
    }
    engine::SceneObject* second = Create("Second");
    second->AddComponent<TurnDeviceNotice>();
    Frame();
    EXPECT_EQ(TurnDeviceNotice::Instance.Get(), notice);
    engine::Screen::Set(1280, 720);
}

}  // namespace
}  // namespace game
