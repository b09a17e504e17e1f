#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"

namespace game {

// Plays `Clip` through the mixer group `Mixer` whenever the widget on the same object is
// used: a button click, a dropdown, slider or toggle value change. On start it listens to
// whichever of those widgets the object carries and adds a flat sound player of its own
// (not playing on create); an object with none of them still gets the player, for
// ProduceSound calls wired in content.
class ButtonClickSound : public engine::Component {
    CROPLINE_COMPONENT(ButtonClickSound, engine::Component)
public:
    engine::AssetRef<engine::AudioClip> Clip;
    std::string Mixer;  // mixer group name ("Effects"); empty: straight to the master

    // Plays the sound player from the start of its clip. The argument of the overloads is
    // ignored; content calls the one without an argument.
    void ProduceSound();
    void ProduceSound(int v);
    void ProduceSound(float v);

    // The sound player made on start (null before).
    engine::AudioSource* Audio() const { return audio_.Get(); }

    static void Bind(engine::TypeBuilder<ButtonClickSound>& t);

protected:
    void Start() override;

private:
    engine::ComponentRef<engine::AudioSource> audio_;
};

}  // namespace game
