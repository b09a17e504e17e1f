/*
 * Checks the player behind the click sound: with a clip, the controller makes and sets up its own
 * on the same object, and without one it keeps the player it was given.
 */
#include "game/audio/SoundController.h"

#include "tests/game/audio/AudioFixture.h"

namespace game {
namespace {

class SoundControllerTest : public audiotest::AudioTest {};

TEST_F(SoundControllerTest, MakesAStoppedClickPlayerOnItsObject) {
    auto* controller = Make("SoundManager")->AddComponent<SoundController>();
    controller->ButtonAudioClip = Clip("Click");
    // Comes before the first frame, when there is no player yet, so the call has to pass without
    // effect.
    controller->PlayClick();  // nothing to play yet
    Frames(1);
    engine::AudioSource* player = controller->ButtonAudioSource.Get();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(&player->Owner(), &controller->Owner());
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FALSE(player->loop);
    EXPECT_FALSE(player->playOnAwake);
    EXPECT_EQ(player->rolloffMode, engine::AudioRolloffMode::Linear);
    EXPECT_EQ(player->outputAudioMixerGroup, "Effects");
    controller->PlayClick();
    EXPECT_TRUE(player->IsPlaying());
}

TEST_F(SoundControllerTest, WithoutAClipItKeepsTheGivenPlayer) {
    engine::SceneObject* o = Make("SoundManager");
    auto* given = o->AddComponent<engine::AudioSource>();
    auto* controller = o->AddComponent<SoundController>();
    controller->ButtonAudioSource = given;
    Frames(1);
    EXPECT_EQ(controller->ButtonAudioSource.Get(), given);
    // A count of one shows that no second player was added beside the given one.
    EXPECT_EQ(o->GetComponents<engine::AudioSource>().size(), 1u);
}

}  // namespace
}  // namespace game
