/*
 * Fills the scroll sound of a scroll view record with the default button click and effects mixer
 * group.
 */
#include "game/ui/ZEKTUIStyleComponentScrollRect.h"

#include "game/ui/ZEKTUtility.h"

namespace game {

// The record does not derive from the selectable one, so there is no base sound to load first.
void ZEKTUIStyleComponentScrollRect::LoadFiles() {
    onValueChange.Clip = ZEKTUtility::GetButtonClickDefaultAudioClip();
    onValueChange.Mixer = ZEKTUtility::GetDefaultAudioMixerGroupEffects();
}

}  // namespace game
