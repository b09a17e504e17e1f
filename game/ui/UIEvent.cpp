/*
 * Once enabled, plays the sound if possible and calls the listeners either way.
 */
#include "game/ui/UIEvent.h"

namespace game {

void UIEvent::Run() const {
    if (!enabled) {
        return;
    }
    if (AudioSource.enabled) {
        if (engine::AudioSource* player = Source.Get()) {
            player->Play();
        }
    }
    Event.Invoke();
}

}  // namespace game
