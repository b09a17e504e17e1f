/*
 * Gives content a bound method to call that creates the shared iOSATTHandler when there is none
 * yet, and does nothing more.
 */
#include "game/appservices/iOSATTUIHandler.h"

#include "game/appservices/iOSATTHandler.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(iOSATTUIHandler)

void iOSATTUIHandler::Bind(engine::TypeBuilder<iOSATTUIHandler>& t) {
    t.Method("AppTrackingTransparencyCheckiOS", &iOSATTUIHandler::AppTrackingTransparencyCheckiOS);
}

void iOSATTUIHandler::AppTrackingTransparencyCheckiOS() {
    iOSATTHandler::Instance();
}

}  // namespace game
