/*
 * Fills the sounds of an input field record with the default button click and effects mixer group.
 */
#include "game/ui/ZEKTUIStyleComponentInputField.h"

#include "game/ui/ZEKTUtility.h"

namespace game {

void ZEKTUIStyleComponentInputField::LoadFiles() {
    // This method hides the base LoadFiles, which is not virtual, so the selectable sound has to
    // be filled from here too.
    Sound.LoadFiles();
    onEndEdit.Clip = ZEKTUtility::GetButtonClickDefaultAudioClip();
    onEndEdit.Mixer = ZEKTUtility::GetDefaultAudioMixerGroupEffects();
}

}  // namespace game
