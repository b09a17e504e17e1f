#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// A link button's target: Links(address) opens the address in the system browser. Only web
// and store addresses are opened (the platform's opener refuses anything else).
class SocialLinks : public engine::Component {
    CROPLINE_COMPONENT(SocialLinks, engine::Component)
public:
    void Links(std::string str);

    static void Bind(engine::TypeBuilder<SocialLinks>& t);
};

}  // namespace game
