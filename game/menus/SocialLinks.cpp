/*
 * Hands the string it receives unchanged to the platform's opener and keeps no state between
 * calls.
 */
#include "game/menus/SocialLinks.h"

#include "engine/platform/links/UrlOpener.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(SocialLinks)

void SocialLinks::Bind(engine::TypeBuilder<SocialLinks>& t) {
    t.Method("Links", &SocialLinks::Links);
}

void SocialLinks::Links(std::string str) {
    engine::UrlOpener::Open(str);
}

}  // namespace game
