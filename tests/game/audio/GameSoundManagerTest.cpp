/*
 * Checks the static clip lookup that a manager fills when its object becomes active. The registry
 * outlives any one test, so the fixture clears it on both sides.
 */
#include "game/audio/GameSoundManager.h"

#include "tests/game/audio/AudioFixture.h"

namespace game {
namespace {

class GameSoundManagerTest : public audiotest::AudioTest {
protected:
    GameSoundManagerTest() { GameSoundManager::ResetRegistry(); }
    ~GameSoundManagerTest() override { GameSoundManager::ResetRegistry(); }
};

TEST_F(GameSoundManagerTest, ClipsAreFoundByAssetNameAndTheFirstOfTwoNamesWins) {
    EXPECT_FALSE(GameSoundManager::GetClip("GlassBreak").IsSet());  // no registry yet
    engine::AssetRef<engine::AudioClip> first = Clip("Sounds/Effects/GlassBreak", 0.1f);
    engine::AssetRef<engine::AudioClip> second = Clip("GlassBreak", 0.3f);
    // Created hidden so that the clip list is complete before activation, when the manager
    // registers it.
    engine::SceneObject* o = Hidden("Sounds");
    o->AddComponent<GameSoundManager>()->clips = {first, second, Clip("Crack")};
    o->SetActive(true);
    // "Sounds/Effects/GlassBreak" and "GlassBreak" share one key, the last part of the path, and
    // the earlier entry in the list keeps it.
    EXPECT_EQ(GameSoundManager::GetClip("GlassBreak").Get(), first.Get());
    EXPECT_TRUE(GameSoundManager::GetClip("Crack").IsSet());
    EXPECT_FALSE(GameSoundManager::GetClip("Moo").IsSet());

    // The last manager created replaces the registry.
    engine::SceneObject* later = Hidden("Later");
    later->AddComponent<GameSoundManager>()->clips = {second};
    later->SetActive(true);
    EXPECT_EQ(GameSoundManager::GetClip("GlassBreak").Get(), second.Get());
    // Crack is gone, so the lists are not merged.
    EXPECT_FALSE(GameSoundManager::GetClip("Crack").IsSet());
}

}  // namespace
}  // namespace game
