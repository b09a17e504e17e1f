/*
 * Looks up the objective line in the farm's HUD, with a fixed placeholder when the object or its
 * text component is absent.
 */
#include "tests/game/gameplay/TestFarmFixture.h"

#include "engine/ui/Text.h"

namespace gameplaytest {

std::string TestFarmFixture::Objective() const {
    engine::SceneObject* o = FindAny("/Canvas/Hud/Objective/Text");
    auto* text = o ? o->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : std::string("<no objective text>");
}

}  // namespace gameplaytest
