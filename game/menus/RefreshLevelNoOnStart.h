#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/ui/Text.h"

namespace game {

// On start, the text of its object shows `LevelPrefix` followed by the stored
// "SelectedLevel" in decimal (the first level reads as the prefix and 0).
class RefreshLevelNoOnStart : public engine::Component {
    CROPLINE_COMPONENT(RefreshLevelNoOnStart, engine::Component)
public:
    std::string LevelPrefix = "Level ";
    engine::ComponentRef<engine::Text> Label;

    static void Bind(engine::TypeBuilder<RefreshLevelNoOnStart>& t);

protected:
    void Start() override;
};

}  // namespace game
