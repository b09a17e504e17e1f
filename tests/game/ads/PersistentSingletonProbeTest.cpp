/*
 * Checks that one probe survives changes of scene and that asking for the instance creates one
 * when none exists. The fixture replaces the active scene and runs a frame after each change, so
 * that the arriving objects can start and a surplus probe can be removed before anything is
 * counted. The last test covers the two buttons that lead back to the menu.
 */
#include "game/ads/PersistentSingletonProbe.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "game/ads/AdsTestEnvironment.h"
#include "game/ads/AdsTestSceneHandler.h"
#include "game/ads/PersistentSingletonProbeButtons.h"
#include "game/base/StoredKeys.h"

namespace game {
namespace {

using namespace adstest;

class PersistentSingletonProbeFixture : public AdsTest {
protected:
    // The ad test scene comes (again): a fresh scene whose own probe is created with it.
    void VisitTestScene() {
        auto scene = std::make_unique<engine::Scene>("AdsTestScene");
        scene->CreateObject("Probe")->AddComponent<PersistentSingletonProbe>();
        world.ReplaceActiveScene(std::move(scene));
        world.Frame(kFrame);
    }
    void VisitMenu() {
        world.ReplaceActiveScene(std::make_unique<engine::Scene>("MainMenu"));
        world.Frame(kFrame);
    }
    // Searches the whole world, the persistent scene included, so a duplicate is found wherever it
    // lives.
    int Probes() {
        return static_cast<int>(world.FindObjectsOfType<PersistentSingletonProbe>().size());
    }
};

TEST_F(PersistentSingletonProbeFixture, ReturningToTheTestSceneTwiceKeepsASingleProbe) {
    VisitTestScene();
    PersistentSingletonProbe* first = &PersistentSingletonProbe::Instance();
    // The probe has left the scene that created it; otherwise replacing that scene would destroy
    // it too.
    EXPECT_EQ(first->Owner().GetScene(), &world.PersistentScene());
    VisitMenu();
    VisitTestScene();
    VisitMenu();
    VisitTestScene();
    EXPECT_EQ(Probes(), 1);
    EXPECT_EQ(&PersistentSingletonProbe::Instance(), first);
    // Three visits create three probes, yet the line appears once, so the two later ones never
    // reached that step.
    EXPECT_EQ(
        LinesStartingWith("This Will Get Called One Time Only, No Matter What Happens").size(), 1u);
}

TEST_F(PersistentSingletonProbeFixture, TheInstanceIsMadeWhenNoneLives) {
    auto* buttons = world.ActiveScene()
                        .CreateObject("Buttons")
                        ->AddComponent<PersistentSingletonProbeButtons>();
    EXPECT_TRUE(buttons->CallMethod("GetInstance"));
    EXPECT_EQ(Probes(), 1);
    EXPECT_EQ(PersistentSingletonProbe::Instance().Owner().Name(), "PersistentSingletonProbe");
    buttons->GetInstance();
    EXPECT_EQ(Probes(), 1);
}

TEST_F(PersistentSingletonProbeFixture, TheWayBackGoesToTheMainMenuThroughTheLoadingScene) {
    engine::SceneObject* buttons = world.ActiveScene().CreateObject("Buttons");
    auto* back = buttons->AddComponent<AdsTestSceneHandler>();
    auto* probeBack = buttons->AddComponent<PersistentSingletonProbeButtons>();
    // The casts give both pointers one type, which the braced list needs for its elements.
    for (engine::Component* c :
         {static_cast<engine::Component*>(back), static_cast<engine::Component*>(probeBack)}) {
        // Overwritten before each pass, so the second button cannot pass on the name the first one
        // stored.
        StoredKeys::Set(StoredKeys::ZEKTSceneToLoadName, "");
        EXPECT_TRUE(c->CallMethod(c == back ? "BackButtonPressed" : "GoToMainMenuButtonPressed"));
        EXPECT_EQ(StoredKeys::Get(StoredKeys::ZEKTSceneToLoadName), "MainMenu");
    }
}

}  // namespace
}  // namespace game
