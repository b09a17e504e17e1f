/*
 * Fills in the notice at start and closes it through Done, where both buttons end; closed_ makes
 * the closing steps run once.
 */
#include "game/dialogues/PrivacyPolicyHandler.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/ads/AdInitializer.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(PrivacyPolicyHandler)

void PrivacyPolicyHandler::Bind(engine::TypeBuilder<PrivacyPolicyHandler>& t) {
    t.Field("Text", &PrivacyPolicyHandler::Text)
        .Method("Done", &PrivacyPolicyHandler::Done)
        .Method("PrivacyButtonPress", &PrivacyPolicyHandler::PrivacyButtonPress);
}

void PrivacyPolicyHandler::Start() {
    if (engine::Text* text = Text.Get()) {
        text->text = AdInitializer::PrivacyDialogueText;
    }
}

void PrivacyPolicyHandler::Done() {
    if (closed_) {
        return;  // a second press in the frame before the notice is gone
    }
    // Set before the steps below, so that a repeated press cannot start the two services again.
    closed_ = true;
    engine::Time::SetTimeScale(1.0f);
    engine::World::Current().Destroy(Owner());
    AdInitializer::AppTrackingTransparencyCheckiOS();
    AdInitializer::InitializeNotificationsHandler();
}

void PrivacyPolicyHandler::PrivacyButtonPress() {
    // Done has its own guard, but without this one a late press would still open the policy.
    if (closed_) {
        return;
    }
    AdInitializer::PrivacyPolicyButtonPress();
    Done();
}

}  // namespace game
