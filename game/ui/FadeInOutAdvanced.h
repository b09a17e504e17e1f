#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

class HDK_UIFade;

// Fades its object in after `StartDelay` seconds, out again `VisibleDuration` seconds
// later, and repeats after `FadeDuration` seconds until `Count` cycles have run (at least
// one always runs); then, with `SelfDestructAfter`, the object goes `FadeDuration` seconds
// later. The fading itself is the HDK_UIFade on the same object.
class FadeInOutAdvanced : public engine::Component {
    CROPLINE_COMPONENT(FadeInOutAdvanced, engine::Component)
public:
    float StartDelay = 1.0f;
    float VisibleDuration = 2.0f;
    float FadeDuration = 1.0f;
    bool SelfDestructAfter = false;
    std::int32_t Count = 0;

    void ShowIn();
    void ShowOut();
    void DestroySelf();
    std::int32_t CyclesDone() const { return currentCount_; }

    static void Bind(engine::TypeBuilder<FadeInOutAdvanced>& t);

protected:
    void Start() override;

private:
    engine::ComponentRef<engine::CanvasGroup> group_;
    engine::ComponentRef<HDK_UIFade> fade_;
    std::int32_t currentCount_ = 0;
};

}  // namespace game
