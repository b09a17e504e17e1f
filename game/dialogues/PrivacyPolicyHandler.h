#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/ui/Text.h"

namespace game {

// The privacy notice: shows the schedule's text; closing it (either button) restores the
// time scale, removes the notice and starts the tracking-consent and notification services,
// which the start-up holds back while the notice is due.
class PrivacyPolicyHandler : public engine::Component {
    CROPLINE_COMPONENT(PrivacyPolicyHandler, engine::Component)
public:
    engine::ComponentRef<engine::Text> Text;

    void Done();
    // Opens the privacy policy address, then closes the notice.
    void PrivacyButtonPress();

    static void Bind(engine::TypeBuilder<PrivacyPolicyHandler>& t);

protected:
    void Start() override;

private:
    bool closed_ = false;
};

}  // namespace game
