/*
 * Checks how the sound helpers create their shared object and look up default clips and mixer
 * groups. Every source added by name becomes a child of one SoundManager object. The lookups read
 * from temporary content: with nothing put in they give empty results, and with one mixer asset
 * they search its groups by name.
 */
#include "game/ui/ZEKTUtility.h"

#include <gtest/gtest.h>

#include "UIFrameworkTestKit.h"
#include "engine/core/Log.h"
#include "game/ui/ZEKTUISoundEffectSelectable.h"

namespace {

class ZEKTUtilityTest : public uifw::WorldTest {
protected:
    uifw::TempContent content;
};

TEST_F(ZEKTUtilityTest, TheSharedSoundObjectIsMadeOnce) {
    engine::SceneObject* first = game::ZEKTUtility::GetSoundManagerObject();
    EXPECT_EQ(first->Name(), "SoundManager");
    EXPECT_EQ(game::ZEKTUtility::GetSoundManagerObject(), first);
    engine::AudioSource* click = game::ZEKTUtility::AddAudioSourceWithName("Click");
    EXPECT_EQ(click->Owner().Parent(), first);
    EXPECT_EQ(click->Owner().Name(), "Click");
}

TEST_F(ZEKTUtilityTest, MissingDefaultsGiveEmptyReferences) {
    EXPECT_FALSE(game::ZEKTUtility::GetButtonClickDefaultAudioClip().IsSet());
    EXPECT_EQ(game::ZEKTUtility::GetDefaultAudioMixerGroupEffects(), "");
    EXPECT_TRUE(engine::Log::Find("No Audio Mixer Found", false));
    game::ZEKTUISoundEffectSelectable sound;
    sound.LoadFiles();
    EXPECT_FALSE(sound.eventSoundSource.Clip.IsSet());
    EXPECT_FALSE(engine::Log::Find("Clip ", true));
}

TEST_F(ZEKTUtilityTest, TheMixerGroupLookupTakesTheFirstMatch) {
    // The asset is called Music but its first group is Effects, so the two lookups show that the
    // group name decides. Voices matches neither group and gives an empty string.
    content.Put("assets/Sounds/AudioMixer/Music.json",
                R"({"type": "AudioMixer", "fields": {"groups": [
                    {"name": "Effects"}, {"name": "Music", "volumeParameter": "MusicVolume"}]}})");
    EXPECT_EQ(game::ZEKTUtility::GetDefaultAudioMixerGroupEffects(), "Effects");
    EXPECT_EQ(game::ZEKTUtility::GetDefaultAudioMixerGroupMusic(), "Music");
    EXPECT_EQ(game::ZEKTUtility::GetDefaultAudioMixerGroupWithGroupName("Voices"), "");
}

}  // namespace
