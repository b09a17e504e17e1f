/*
 * Gives a widget's sound record its default clip and mixer group, leaving volume, pitch and the
 * other settings as they were.
 */
#include "game/ui/ZEKTUISoundEffectSelectable.h"

#include "engine/core/Log.h"
#include "game/ui/ZEKTUtility.h"

namespace game {

void ZEKTUISoundEffectSelectable::LoadFiles() {
    eventSoundSource.Clip = ZEKTUtility::GetButtonClickDefaultAudioClip();
    eventSoundSource.Mixer = ZEKTUtility::GetDefaultAudioMixerGroupEffects();
    // Without a clip, the mixer group is still set.
    if (const engine::AudioClip* clip = eventSoundSource.Clip.Get()) {
        engine::Log::Debug("Clip " + clip->Name());
    }
}

}  // namespace game
