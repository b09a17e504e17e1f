/*
 * Copies the heading and text held by AdInitializer into the notice once, at start; closing resets
 * the time scale and destroys the object that owns this component.
 */
#include "game/dialogues/InformationDialogueHandler.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/ads/AdInitializer.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(InformationDialogueHandler)

void InformationDialogueHandler::Bind(engine::TypeBuilder<InformationDialogueHandler>& t) {
    t.Field("Text", &InformationDialogueHandler::Text)
        .Field("Heading", &InformationDialogueHandler::Heading)
        .Method("DoneInformation", &InformationDialogueHandler::DoneInformation);
}

void InformationDialogueHandler::Start() {
    // Either reference may be unset; that part then keeps the wording it already had.
    if (engine::Text* text = Text.Get()) {
        text->text = AdInitializer::InformationDialogueText;
    }
    if (engine::Text* heading = Heading.Get()) {
        heading->text = AdInitializer::InformationDialogueHeading;
    }
}

void InformationDialogueHandler::DoneInformation() {
    // Set to 1 outright, whatever the scale was before.
    engine::Time::SetTimeScale(1.0f);
    engine::World::Current().Destroy(Owner());
}

}  // namespace game
