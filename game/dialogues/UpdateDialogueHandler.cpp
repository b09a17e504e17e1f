/*
 * Shows the prompt's text from start and closes it through Done, which both buttons reach and
 * which acts only once.
 */
#include "game/dialogues/UpdateDialogueHandler.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/ads/AdInitializer.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(UpdateDialogueHandler)

void UpdateDialogueHandler::Bind(engine::TypeBuilder<UpdateDialogueHandler>& t) {
    t.Field("UpdateText", &UpdateDialogueHandler::UpdateText)
        .Method("Done", &UpdateDialogueHandler::Done)
        .Method("NotNowButtonPressed", &UpdateDialogueHandler::NotNowButtonPressed)
        .Method("UpdateButtonPress", &UpdateDialogueHandler::UpdateButtonPress);
}

void UpdateDialogueHandler::Start() {
    if (engine::Text* text = UpdateText.Get()) {
        text->text = AdInitializer::UpdateDialogueText;
    }
}

void UpdateDialogueHandler::Done() {
    // The owner may still receive a press after Destroy has been asked for; closed_ makes that
    // press do nothing.
    if (closed_) {
        return;
    }
    closed_ = true;
    engine::Time::SetTimeScale(1.0f);
    engine::World::Current().Destroy(Owner());
}

void UpdateDialogueHandler::UpdateButtonPress() {
    // Checked here as well as in Done, so a press after closing does not open the store page.
    if (closed_) {
        return;
    }
    AdInitializer::RateUsButtonPress();
    Done();
}

}  // namespace game
