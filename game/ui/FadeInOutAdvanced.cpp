/*
 * Runs a show and hide cycle as a chain of delayed calls. Start schedules ShowIn, ShowIn schedules
 * ShowOut, and ShowOut goes round again, schedules DestroySelf or lets the chain end. Without an
 * HDK_UIFade the timing still runs and only the fades are skipped.
 */
#include "game/ui/FadeInOutAdvanced.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/sceneflow/HDK_UIFade.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(FadeInOutAdvanced)

void FadeInOutAdvanced::Bind(engine::TypeBuilder<FadeInOutAdvanced>& t) {
    using F = FadeInOutAdvanced;
    t.Field("StartDelay", &F::StartDelay)
        .Field("VisibleDuration", &F::VisibleDuration)
        .Field("FadeDuration", &F::FadeDuration)
        .Field("SelfDestructAfter", &F::SelfDestructAfter)
        .Field("Count", &F::Count)
        .Method("ShowIn", &F::ShowIn)
        .Method("ShowOut", &F::ShowOut)
        .Method("DestroySelf", &F::DestroySelf);
}

void FadeInOutAdvanced::Start() {
    group_ = Owner().GetComponent<engine::CanvasGroup>();
    fade_ = Owner().GetComponent<HDK_UIFade>();
    Invoke("ShowIn", StartDelay);
}

void FadeInOutAdvanced::ShowIn() {
    if (HDK_UIFade* fade = fade_.Get()) {
        fade->FadeIn();
    }
    Invoke("ShowOut", VisibleDuration);
}

void FadeInOutAdvanced::ShowOut() {
    if (HDK_UIFade* fade = fade_.Get()) {
        fade->FadeOut();
    }
    // Counted before the test: with Count 2 the first ShowOut sees 1 < 2 and repeats, the second
    // sees 2 < 2 and stops.
    ++currentCount_;
    if (currentCount_ < Count) {
        Invoke("ShowIn", FadeDuration);
    } else if (SelfDestructAfter) {
        Invoke("DestroySelf", FadeDuration);
    }
}

void FadeInOutAdvanced::DestroySelf() {
    engine::World::Current().Destroy(Owner());
}

}  // namespace game
