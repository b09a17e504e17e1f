#pragma once

#include "engine/core/Component.h"

namespace game {

// Watcher of the privacy notice: places it once the start-up has found it due.
class PrivacyPolicyCheck : public engine::Component {
    CROPLINE_COMPONENT(PrivacyPolicyCheck, engine::Component)
public:
    engine::ObjectHandle PrivacyDialogue;          // the template
    engine::ObjectHandle PrivacyDialogueInstance;  // the placed copy

    static void Bind(engine::TypeBuilder<PrivacyPolicyCheck>& t);

protected:
    void Update() override;
};

}  // namespace game
