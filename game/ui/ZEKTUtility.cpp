/*
 * Finds or creates the shared sound object, hangs named audio sources under it, and looks up the
 * packaged default clips and mixer groups. No results are cached, so each call searches or loads
 * again. Missing content comes back as an empty reference or string, which callers have to check
 * for.
 */
#include "game/ui/ZEKTUtility.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/Resources.h"

namespace game {

engine::SceneObject* ZEKTUtility::GetSoundManagerObject() {
    engine::World& world = engine::World::Current();
    if (engine::SceneObject* found = world.FindObject(SoundManagerName)) {
        return found;
    }
    return world.ActiveScene().CreateObject(SoundManagerName);
}

engine::AudioSource* ZEKTUtility::AddAudioSourceWithName(const std::string& name) {
    engine::SceneObject* manager = GetSoundManagerObject();
    // The child is created in the manager's own scene, which need not be the active one when the
    // manager was found rather than made. Names are not checked, so calling twice with one name
    // makes two children.
    engine::SceneObject* holder = manager->GetScene()->CreateObject(name, manager);
    return holder->AddComponent<engine::AudioSource>();
}

namespace {
engine::AssetRef<engine::AudioClip> PackagedClip(const char* path) {
    engine::ContentError error;
    // The cast is unchecked; it holds because the load asks for the same type. The error detail is
    // not passed on.
    auto clip = std::static_pointer_cast<const engine::AudioClip>(
        engine::Resources::TryLoad(engine::AudioClip::StaticType(), path, error));
    return clip ? engine::AssetRef<engine::AudioClip>(clip, path)
                : engine::AssetRef<engine::AudioClip>();
}
}  // namespace

engine::AssetRef<engine::AudioClip> ZEKTUtility::GetButtonClickDefaultAudioClip() {
    return PackagedClip(ButtonClickClipPath);
}

engine::AssetRef<engine::AudioClip> ZEKTUtility::GetBackgroundMusicDefaultAudioClip() {
    return PackagedClip(BackgroundMusicClipPath);
}

std::string ZEKTUtility::GetDefaultAudioMixerGroupWithGroupName(const std::string& name) {
    engine::ContentError error;
    auto mixer = std::static_pointer_cast<const engine::AudioMixer>(
        engine::Resources::TryLoad(engine::AudioMixer::StaticType(), AudioMixerPath, error));
    if (!mixer) {
        engine::Log::Debug("No Audio Mixer Found");
        return {};
    }
    std::vector<std::string> groups = mixer->FindMatchingGroups(name);
    // When several groups match, the mixer's own order decides.
    return groups.empty() ? std::string() : groups.front();
}

std::string ZEKTUtility::GetDefaultAudioMixerGroupEffects() {
    return GetDefaultAudioMixerGroupWithGroupName("Effects");
}

std::string ZEKTUtility::GetDefaultAudioMixerGroupMusic() {
    return GetDefaultAudioMixerGroupWithGroupName("Music");
}

}  // namespace game
