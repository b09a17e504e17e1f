#pragma once

#include "engine/tween/EaseType.h"
#include "engine/tween/LoopType.h"
#include "game/ui/AnimationColor.h"
#include "game/ui/AnimationFade.h"
#include "game/ui/AnimationLook.h"
#include "game/ui/AnimationMove.h"
#include "game/ui/AnimationRotate.h"
#include "game/ui/AnimationScale.h"
#include "game/ui/AnimationSize.h"
#include "game/ui/UIAnimationEnums.h"
#include "game/ui/UIEvent.h"

namespace game {

// One designer-described UI animation moment: which properties to animate (each of the
// seven descriptors that is enabled), for how long or how fast, after which delay, with
// which curve and loop, and what to run as it starts and completes.
struct UIAnimationEvent {
    CROPLINE_RECORD(UIAnimationEvent)
public:
    bool enabled = true;
    bool foldout = false;  // authoring display state
    float Time = 1.0f;     // seconds, with timeBase time
    float Speed = 1.0f;    // with timeBase speed
    TimeBase timeBase = TimeBase::time;
    float StartDelay = 0.0f;
    bool LoopEndDelay = false;  // ping-pong: wait LoopDelay before each backward run too
    bool isLocal = true;
    float LoopDelay = 0.0f;
    bool IgnoreTimeScale = false;
    engine::EaseType easeType = engine::EaseType::easeOutExpo;
    bool isLoopEditable = true;  // authoring: whether designers may change loopType
    engine::LoopType loopType = engine::LoopType::none;
    AnimationScale Scale;
    AnimationLook Look;
    AnimationMove Move;
    AnimationSize sizeDelta;
    AnimationRotate Rotate;
    AnimationFade Fade;
    AnimationColor ColorAnim;
    UIEvent OnCompleteEvent;
    UIEvent OnStartEvent;

    void SetLoopEditable(bool isEditable) { isLoopEditable = isEditable; }
    bool isAnyAnimationEnabled() const {
        return Scale.enabled || Look.enabled || Move.enabled || sizeDelta.enabled ||
               Rotate.enabled || Fade.enabled || ColorAnim.enabled;
    }
    void OnAnimationStarted() const { OnStartEvent.Run(); }
    void OnAnimationCompleted() const { OnCompleteEvent.Run(); }

    static void Bind(engine::TypeBuilder<UIAnimationEvent>& t) {
        using E = UIAnimationEvent;
        t.Field("enabled", &E::enabled)
            .Field("foldout", &E::foldout)
            .Field("Time", &E::Time)
            .Field("Speed", &E::Speed)
            .Field("timeBase", &E::timeBase)
            .Field("StartDelay", &E::StartDelay)
            .Field("LoopEndDelay", &E::LoopEndDelay)
            .Field("isLocal", &E::isLocal)
            .Field("LoopDelay", &E::LoopDelay)
            .Field("IgnoreTimeScale", &E::IgnoreTimeScale)
            .Field("easeType", &E::easeType)
            .Field("isLoopEditable", &E::isLoopEditable)
            .Field("loopType", &E::loopType)
            .Field("Scale", &E::Scale)
            .Field("Look", &E::Look)
            .Field("Move", &E::Move)
            .Field("sizeDelta", &E::sizeDelta)
            .Field("Rotate", &E::Rotate)
            .Field("Fade", &E::Fade)
            .Field("ColorAnim", &E::ColorAnim)
            .Field("OnCompleteEvent", &E::OnCompleteEvent)
            .Field("OnStartEvent", &E::OnStartEvent);
    }
};

}  // namespace game
