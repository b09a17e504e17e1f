#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/ui/Text.h"

namespace game {

// Shows the stored coin balance as a decimal number, following it every frame.
class coinsScript : public engine::Component {
    CROPLINE_COMPONENT(coinsScript, engine::Component)
public:
    engine::ComponentRef<engine::Text> coins;

    static void Bind(engine::TypeBuilder<coinsScript>& t);

protected:
    void Update() override;

private:
    std::int32_t shown_ = 0;
    std::string shownText_;
    bool hasShown_ = false;
};

}  // namespace game
