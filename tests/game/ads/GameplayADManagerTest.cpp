/*
 * Checks when and where the gameplay ad manager places copies of its countdown template. The
 * manager's start, run by the first frame, begins the waits; after that the tests advance time and
 * count the copies in the active scene. The template lives in a separate scene, so it is not
 * counted as a copy.
 */
#include "game/ads/GameplayADManager.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/ads/AdsTestEnvironment.h"

namespace game {
namespace {

using namespace adstest;

class GameplayADManagerTest : public AdsTest {
protected:
    GameplayADManager* MakeManager() {
        engine::SceneObject* countdown = templates.CreateObject("Countdown");
        engine::SceneObject* holder = world.ActiveScene().CreateObject("GameplayAds");
        holder->GetTransform().SetPosition(engine::Vector3(1, 2, 3));
        holder->GetTransform().SetEulerAngles(engine::Vector3(0, 90, 0));
        auto* manager = holder->AddComponent<GameplayADManager>();
        manager->gameplayADTemplate = countdown->Handle();
        manager->firstAdShowingTime = 2.0f;
        manager->AdShowingTime = 3.0f;
        return manager;
    }
    // Finds copies by name among the root's direct children, so a copy that is renamed or placed
    // under another object would be missed.
    std::vector<engine::SceneObject*> Copies() {
        std::vector<engine::SceneObject*> out;
        for (const auto& child : world.ActiveScene().Root().Children()) {
            if (child->Name() == "Countdown") {
                out.push_back(child.get());
            }
        }
        return out;
    }
    engine::Scene templates{"templates"};  // not live, as the template library's
};

TEST_F(GameplayADManagerTest, PlacesTheCountdownAfterTheFirstWaitThenAtEveryInterval) {
    GameplayADManager* manager = MakeManager();
    world.Frame(kFrame);  // its start: the waits count from here
    Run(1.75);
    EXPECT_TRUE(Copies().empty());
    EXPECT_FALSE(manager->firstAdShown);
    // Completes the first wait of 2 s. With the interval of 3 s, copies appear at 2, 5 and 8 s.
    Run(0.25);
    ASSERT_EQ(Copies().size(), 1u);
    EXPECT_TRUE(manager->firstAdShown);
    const engine::Transform& placed = Copies()[0]->GetTransform();
    EXPECT_NEAR((placed.Position() - engine::Vector3(1, 2, 3)).Length(), 0.0f, 1e-5f);
    EXPECT_NEAR(placed.EulerAngles().y, 90.0f, 1e-3f);
    Run(2.75);
    EXPECT_EQ(Copies().size(), 1u);
    Run(0.25);
    EXPECT_EQ(Copies().size(), 2u);
    Run(3.0);
    EXPECT_EQ(Copies().size(), 3u);
}

TEST_F(GameplayADManagerTest, ThePausedGameHoldsTheTimer) {
    MakeManager();
    world.Frame(kFrame);
    Run(1.0);
    // A nearly stopped clock stands for the pause: 60 s at this scale add 0.000006 s of game time,
    // so the second run of 1 s is what completes the 2 s wait.
    engine::Time::SetTimeScale(1e-7f);
    Run(60.0);
    EXPECT_TRUE(Copies().empty());
    engine::Time::SetTimeScale(1.0f);
    Run(1.0);
    EXPECT_EQ(Copies().size(), 1u);
}

}  // namespace
}  // namespace game
