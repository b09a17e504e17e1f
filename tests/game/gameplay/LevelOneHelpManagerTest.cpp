/*
 * Checks that the hand hints appear on the very first gameplay start or not at all. StartScene
 * plays one such start: it rebuilds the scene but leaves the preference store alone, so the
 * IsFirstTime value left by one start decides what the next one shows. The tests vary the stored
 * level between starts.
 */
#include "game/gameplay/LevelOneHelpManager.h"

#include <vector>

#include "game/base/StoredKeys.h"
#include "game/gameplay/GamePlayController.h"
#include "tests/game/gameplay/GameplayFixture.h"

namespace game {
namespace {

class LevelOneHelpManagerTest : public gameplaytest::GameplayFixture {
protected:
    // One gameplay start: a fresh scene with the hub (which reads the stored level) of three
    // levels, the first of which shows the hints, the hints and the manager, one frame run.
    void StartScene() {
        world.ReplaceActiveScene(std::make_unique<engine::Scene>("GamePlay"));
        auto* hub = Make("GameController")->AddComponent<GamePlayController>();
        hub->Levels.resize(3);
        hub->Levels[0].ShowsHandHints = true;
        // The old pointers belong to the scene just replaced, so they must go before new hints are
        // added.
        hints.clear();
        // The host stays hidden while handImages is filled, so the manager does not come to life
        // with an incomplete list.
        engine::SceneObject* host = Make("Help", nullptr, false);
        auto* help = host->AddComponent<LevelOneHelpManager>();
        for (int i = 0; i < 3; ++i) {
            hints.push_back(Make("Hand" + std::to_string(i)));
            help->handImages.push_back(hints.back()->Handle());
        }
        host->SetActive(true);
        Frames(1);
    }
    bool AnyHintShown() const {
        for (engine::SceneObject* h : hints) {
            if (h->ActiveSelf()) {
                return true;
            }
        }
        return false;
    }
    std::vector<engine::SceneObject*> hints;
};

TEST_F(LevelOneHelpManagerTest, FirstStartInLevelZeroShowsTheHintsOnce) {
    StartScene();
    EXPECT_TRUE(AnyHintShown());
    EXPECT_EQ(StoredKeys::Get(StoredKeys::IsFirstTime), 1);
    world.FindObjectOfType<LevelOneHelpManager>()->hideCurrnetHelpImage(hints[1]);
    EXPECT_FALSE(hints[1]->ActiveSelf());
    StartScene();
    EXPECT_FALSE(AnyHintShown());
}

TEST_F(LevelOneHelpManagerTest, FirstStartInAnotherLevelMeansNoHintsEver) {
    StoredKeys::Set(StoredKeys::LevelNo, 2);
    StartScene();
    EXPECT_FALSE(AnyHintShown());
    EXPECT_EQ(StoredKeys::Get(StoredKeys::IsFirstTime), 1);
    // Level 0 does show hints, but the flag stored by the start in level 2 still keeps them
    // hidden.
    StoredKeys::Set(StoredKeys::LevelNo, 0);
    StartScene();
    EXPECT_FALSE(AnyHintShown());
}

}  // namespace
}  // namespace game
