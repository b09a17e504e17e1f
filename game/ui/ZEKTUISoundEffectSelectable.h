#pragma once

#include "game/ui/ZEKTUISoundEffectAudioSource.h"

namespace game {

// The sound an interactive widget plays when it is used (click, value change).
struct ZEKTUISoundEffectSelectable {
    CROPLINE_RECORD(ZEKTUISoundEffectSelectable)
public:
    ZEKTUISoundEffectAudioSource eventSoundSource = ZEKTUISoundEffectAudioSource::Embedded();

    // Authoring: sets the default click clip and the "Effects" mixer group, and logs
    // "Clip " with the clip's name when a clip was found.
    void LoadFiles();

    static void Bind(engine::TypeBuilder<ZEKTUISoundEffectSelectable>& t) {
        t.Field("eventSoundSource", &ZEKTUISoundEffectSelectable::eventSoundSource);
    }
};

}  // namespace game
