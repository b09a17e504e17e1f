/*
 * Starts a repeating timer whose target, LoadInter, is bound by name and has an empty body.
 */
#include "game/ads/InterFactoryManager.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(InterFactoryManager)

void InterFactoryManager::Bind(engine::TypeBuilder<InterFactoryManager>& t) {
    t.Method("LoadInter", &InterFactoryManager::LoadInter);
}

void InterFactoryManager::Start() {
    InvokeRepeating("LoadInter", repeatRate_, repeatRate_);
}

}  // namespace game
