#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRef.h"
#include "engine/core/Event.h"
#include "game/ui/ZEKTUISoundEffectAudioSource.h"

namespace game {

// What happens as a UI animation starts or completes: a sound and a designer-wired
// listener list. Of the sound record only `enabled` counts here; `Source` is the player.
struct UIEvent {
    CROPLINE_RECORD(UIEvent)
public:
    bool enabled = false;
    bool foldOut = false;  // authoring display state
    ZEKTUISoundEffectAudioSource AudioSource = ZEKTUISoundEffectAudioSource::Embedded();
    engine::ComponentRef<engine::AudioSource> Source;
    engine::Event<> Event;

    // Nothing unless enabled; then the sound (when on and a player is set) from the start
    // of its clip, then every call of the listener list.
    void Run() const;

    static void Bind(engine::TypeBuilder<UIEvent>& t) {
        t.Field("enabled", &UIEvent::enabled)
            .Field("foldOut", &UIEvent::foldOut)
            .Field("AudioSource", &UIEvent::AudioSource)
            .Field("Source", &UIEvent::Source)
            .Field("Event", &UIEvent::Event);
    }
};

}  // namespace game
