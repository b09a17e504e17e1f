/*
 * Turns an animation event into engine tweens and can put the object back as it was. Awake caches
 * the drawable parts and records the starting state, which a reset writes back after stopping the
 * tweens. PlayEvent decides whether there is anything to tween; PlayTween then hands each enabled
 * property either to a ready-made engine tween or to a value tween that feeds one of the update
 * methods here. Awake has to run before a reset or a play, since both rely on what it stores.
 */
#include "game/ui/UIAnimationEventsBase.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(UIAnimationEventsBase)

void UIAnimationEventsBase::Bind(engine::TypeBuilder<UIAnimationEventsBase>& t) {
    t.Method("ResetAll", &UIAnimationEventsBase::ResetAll);
}

void UIAnimationEventsBase::Awake() {
    engine::SceneObject& o = Owner();
    spriteRenderer_ = o.GetComponent<engine::SpriteRenderer>();
    image_ = o.GetComponent<engine::Image>();
    text_ = o.GetComponent<engine::Text>();
    rawImage_ = o.GetComponent<engine::RawImage>();
    canvasGroup_ = o.GetComponent<engine::CanvasGroup>();
    // Comes after the lookups because it reads the colour and group alpha through them; run
    // earlier, it would record plain white.
    UpdateInitialValues();
}

void UIAnimationEventsBase::OnEnable() {
    // Stopping comes first: a tween still running could write over the restored values on its next
    // update.
    ResetTweens();
    ResetInitialValues();
}

void UIAnimationEventsBase::OnDisable() {
    ResetTweens();
    ResetInitialValues();
}

void UIAnimationEventsBase::ResetAll() {
    ResetTweens();
    ResetInitialValues();
}

bool UIAnimationEventsBase::HasLayoutRectangle() const {
    return Owner().GetComponent<engine::RectTransform>() != nullptr;
}

// Tells PlayTween whether fade and colour can be driven from here. It tests the same five
// references as GetUIComponentAlpha, so a true result rules out that method's -1.
bool UIAnimationEventsBase::HasDisplayPart() const {
    return spriteRenderer_ || image_ || text_ || rawImage_ || canvasGroup_;
}

// Call this only while the object is at rest: a call in the middle of an animation would make the
// half-way state the one that later resets return to.
void UIAnimationEventsBase::UpdateInitialValues() {
    const engine::Transform& t = Owner().GetTransform();
    InitialScale = t.LocalScale();
    InitialRotation = t.LocalEulerAngles();
    if (auto* rect = Owner().GetComponent<engine::RectTransform>()) {
        // InitialPosition holds an anchored position in this branch and a local position in the
        // other, so ResetInitialValues has to branch on the same condition.
        InitialPosition = {rect->anchoredPosition.x, rect->anchoredPosition.y, 0.0f};
        InitialdeltaSize = {rect->sizeDelta.x, rect->sizeDelta.y, 0.0f};
        InitialColor = GetUIComponentColor();
        if (canvasGroup_) {
            CanvasGroupInitialFade = canvasGroup_->alpha;
        }
        return;
    }
    InitialPosition = t.LocalPosition();
}

void UIAnimationEventsBase::ResetInitialValues() {
    engine::Transform& t = Owner().GetTransform();
    if (auto* rect = Owner().GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPositionNow({InitialPosition.x, InitialPosition.y});
        t.SetLocalScale(InitialScale);
        t.SetLocalEulerAngles(InitialRotation);
        rect->sizeDelta = {InitialdeltaSize.x, InitialdeltaSize.y};
        // The colour includes its alpha, so this also undoes a fade made through the colour; a
        // fade made through the group is undone separately.
        ColorUpdate(InitialColor);
        if (canvasGroup_) {
            canvasGroup_->alpha = CanvasGroupInitialFade;
        }
        return;
    }
    t.SetLocalPosition(InitialPosition);
    t.SetLocalScale(InitialScale);
    t.SetLocalEulerAngles(InitialRotation);
}

void UIAnimationEventsBase::ResetTweens() {
    // The stop is addressed to the whole object, not just to tweens started by this component.
    engine::Tween::StopAll(Owner());
}

engine::Color UIAnimationEventsBase::GetUIComponentColor() const {
    if (spriteRenderer_) {
        return spriteRenderer_->color;
    }
    if (image_) {
        return image_->color;
    }
    if (rawImage_) {
        return rawImage_->color;
    }
    if (text_) {
        return text_->color;
    }
    return engine::Color::White();
}

float UIAnimationEventsBase::GetUIComponentAlpha() const {
    if (canvasGroup_) {
        return canvasGroup_->alpha;
    }
    if (spriteRenderer_) {
        return spriteRenderer_->color.a;
    }
    if (image_) {
        return image_->color.a;
    }
    if (rawImage_) {
        return rawImage_->color.a;
    }
    if (text_) {
        return text_->color.a;
    }
    // Lies outside the 0 to 1 alpha range, so callers can tell "no part" from "fully transparent".
    return -1.0f;
}

void UIAnimationEventsBase::ColorUpdate(engine::Color value) {
    if (spriteRenderer_) {
        spriteRenderer_->color = value;
    } else if (image_) {
        image_->color = value;
    } else if (text_) {
        text_->color = value;
    } else if (rawImage_) {
        rawImage_->color = value;
    }
}

// The group takes precedence here and in GetUIComponentAlpha, so with a group present the part's
// own colour alpha is left alone.
void UIAnimationEventsBase::FadeUpdate(float value) {
    if (canvasGroup_) {
        canvasGroup_->alpha = value;
    } else if (spriteRenderer_) {
        spriteRenderer_->color.a = value;
    } else if (text_) {
        text_->color.a = value;
    } else if (image_) {
        image_->color.a = value;
    } else if (rawImage_) {
        rawImage_->color.a = value;
    }
}

// Takes a three-part vector because the value tween in PlayTween produces one; z is dropped.
void UIAnimationEventsBase::AnchoredPositionUpdate(engine::Vector3 newPosition) {
    if (auto* rect = Owner().GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPositionNow({newPosition.x, newPosition.y});
    }
}

void UIAnimationEventsBase::DeltaSizeUpdate(engine::Vector3 newSize) {
    if (auto* rect = Owner().GetComponent<engine::RectTransform>()) {
        rect->sizeDelta = {newSize.x, newSize.y};
    }
}

// Copies the event's timing into tween options, filling either speed or time and zeroing the other
// so that they can't compete. With Time 1, Speed 3 and timeBase speed, the result is speed 3 and
// time 0; with timeBase time it is time 1 and speed 0.
engine::TweenOptions UIAnimationEventsBase::OptionsOf(const UIAnimationEvent& e) const {
    engine::TweenOptions o;
    if (e.timeBase == TimeBase::speed) {
        o.speed = e.Speed;
        o.time = 0.0f;
    } else {
        o.time = e.Time;
        o.speed = 0.0f;
    }
    o.delay = e.StartDelay;
    o.loopDelay = e.LoopDelay;
    o.loopEndDelay = e.LoopEndDelay;
    o.isLocal = e.isLocal;
    o.ease = e.easeType;
    o.ignoreTimeScale = e.IgnoreTimeScale;
    o.loop = e.loopType;
    return o;
}

void UIAnimationEventsBase::PlayEvent(const UIAnimationEvent& event,
                                      const std::string& startHandler,
                                      const std::string& completeHandler) {
    if (event.isAnyAnimationEnabled()) {
        PlayTween(event, startHandler, completeHandler);
        return;
    }
    // No tween exists to trigger the handlers, so the start event is run directly. The completed
    // handler is still called by name because a subclass may do more there than run the event, as
    // the button does when it restarts its loop.
    event.OnAnimationStarted();
    CallMethod(completeHandler);
}

// Each enabled property gets a tween of its own with the same timing, all started within this
// call. The current value is read here, at the start, so callers that want to animate from the
// initial state must reset first.
void UIAnimationEventsBase::PlayTween(const UIAnimationEvent& Anim,
                                      const std::string& onstartCallBackMethodName,
                                      const std::string& oncompleteCallBackMethodName) {
    engine::SceneObject& o = Owner();
    const engine::TweenOptions common = OptionsOf(Anim);
    bool handlersGiven = false;
    // The first tween started carries the handlers; the others run without.
    auto options = [&]() {
        // Call this only in the branch that really starts a tween, and once for each: a call made
        // in advance would use up the handlers. With scale and fade enabled, the scale tween gets
        // them and the fade tween gets none, so a run reports its start and end once instead of
        // twice.
        engine::TweenOptions opts = common;
        if (!handlersGiven) {
            handlersGiven = true;
            engine::ComponentRef<UIAnimationEventsBase> self(this);
            if (!onstartCallBackMethodName.empty()) {
                // The name is copied into the callback because the parameter is a reference, often
                // to a temporary string that is gone when the tween calls back. The component is
                // looked up again on each call and skipped if the reference yields null.
                opts.onStart = [self, name = onstartCallBackMethodName] {
                    if (UIAnimationEventsBase* s = self.Get()) {
                        s->CallMethod(name);
                    }
                };
            }
            if (!oncompleteCallBackMethodName.empty()) {
                opts.onComplete = [self, name = oncompleteCallBackMethodName] {
                    if (UIAnimationEventsBase* s = self.Get()) {
                        s->CallMethod(name);
                    }
                };
            }
        }
        return opts;
    };
    auto isFrom = [](const Animation& a) { return a.Method == AnimationMethod::From; };
    auto* rect = o.GetComponent<engine::RectTransform>();
    engine::ComponentRef<UIAnimationEventsBase> self(this);

    if (Anim.Scale.enabled) {
        // Punch and shake take the configured vector as it is; Method matters only when there is
        // no effect.
        switch (Anim.Scale.ScaleEffect) {
            case AnimationEffect::Punch:
                engine::Tween::PunchScale(o, Anim.Scale.Scale, options());
                break;
            case AnimationEffect::Shake:
                engine::Tween::ShakeScale(o, Anim.Scale.Scale, options());
                break;
            case AnimationEffect::None:
                if (isFrom(Anim.Scale)) {
                    engine::Tween::ScaleFrom(o, Anim.Scale.Scale, options());
                } else {
                    engine::Tween::ScaleTo(o, Anim.Scale.Scale, options());
                }
                break;
        }
    }
    if (Anim.Look.enabled) {
        if (isFrom(Anim.Look)) {
            engine::Tween::LookFrom(o, Anim.Look.Look, options());
        } else {
            engine::Tween::LookTo(o, Anim.Look.Look, options());
        }
    }
    if (Anim.Rotate.enabled) {
        switch (Anim.Rotate.RotateEffect) {
            case AnimationEffect::Punch:
                engine::Tween::PunchRotation(o, Anim.Rotate.Rotate, options());
                break;
            case AnimationEffect::Shake:
                engine::Tween::ShakeRotation(o, Anim.Rotate.Rotate, options());
                break;
            case AnimationEffect::None:
                if (isFrom(Anim.Rotate)) {
                    engine::Tween::RotateFrom(o, Anim.Rotate.Rotate, options());
                } else {
                    engine::Tween::RotateTo(o, Anim.Rotate.Rotate, options());
                }
                break;
        }
    }
    if (Anim.Move.enabled) {
        if (rect) {
            // A widget with a rectangle is placed by its anchored position, so the move runs as a
            // value tween through AnchoredPositionUpdate. The current position is taken before any
            // jump, since a From move needs it as its destination.
            const engine::Vector3 current{rect->anchoredPosition.x, rect->anchoredPosition.y,
                                          o.GetTransform().LocalPosition().z};
            auto update = [self](engine::Vector3 v) {
                if (UIAnimationEventsBase* s = self.Get()) {
                    s->AnchoredPositionUpdate(v);
                }
            };
            if (isFrom(Anim.Move)) {
                // From a resting place of (0, 0) with Move (0, -200), the widget jumps to -200 at
                // once and then travels back to 0.
                AnchoredPositionUpdate(Anim.Move.Move);
                engine::Tween::Value(o, Anim.Move.Move, current, options(), update);
            } else {
                engine::Tween::Value(o, current, Anim.Move.Move, options(), update);
            }
        } else if (isFrom(Anim.Move)) {
            engine::Tween::MoveFrom(o, Anim.Move.Move, options());
        } else {
            engine::Tween::MoveTo(o, Anim.Move.Move, options());
        }
    }
    if (Anim.Fade.enabled) {
        // Without a part to write to, the engine's own fade is applied to the object instead.
        if (!HasDisplayPart()) {
            if (isFrom(Anim.Fade)) {
                engine::Tween::FadeFrom(o, Anim.Fade.Alpha, options());
            } else {
                engine::Tween::FadeTo(o, Anim.Fade.Alpha, options());
            }
        } else {
            const float current = GetUIComponentAlpha();
            auto update = [self](float v) {
                if (UIAnimationEventsBase* s = self.Get()) {
                    s->FadeUpdate(v);
                }
            };
            if (isFrom(Anim.Fade)) {
                // With Alpha 0 on a part now at 1, the part turns transparent here, without
                // waiting for the tween's first update, and the tween then runs from 0 to 1.
                FadeUpdate(Anim.Fade.Alpha);
                engine::Tween::Value(o, Anim.Fade.Alpha, current, options(), update);
            } else {
                engine::Tween::Value(o, current, Anim.Fade.Alpha, options(), update);
            }
        }
    }
    if (Anim.ColorAnim.enabled) {
        if (!HasDisplayPart()) {
            if (isFrom(Anim.ColorAnim)) {
                engine::Tween::ColorFrom(o, Anim.ColorAnim.Color, options());
            } else {
                engine::Tween::ColorTo(o, Anim.ColorAnim.Color, options());
            }
        } else {
            // Saved before the From branch overwrites it. ColorUpdate assigns the whole colour, so
            // the target's alpha is applied along with its red, green and blue.
            const engine::Color current = GetUIComponentColor();
            auto update = [self](engine::Color v) {
                if (UIAnimationEventsBase* s = self.Get()) {
                    s->ColorUpdate(v);
                }
            };
            if (isFrom(Anim.ColorAnim)) {
                ColorUpdate(Anim.ColorAnim.Color);
                engine::Tween::Value(o, Anim.ColorAnim.Color, current, options(), update);
            } else {
                engine::Tween::Value(o, current, Anim.ColorAnim.Color, options(), update);
            }
        }
    }
    // Size exists only on a layout rectangle, so this step depends on one.
    if (Anim.sizeDelta.enabled && rect) {
        const engine::Vector3 current{rect->sizeDelta.x, rect->sizeDelta.y, 0.0f};
        // Widened to three parts to suit the value tween; DeltaSizeUpdate ignores the zero z.
        const engine::Vector3 target{Anim.sizeDelta.Size.x, Anim.sizeDelta.Size.y, 0.0f};
        auto update = [self](engine::Vector3 v) {
            if (UIAnimationEventsBase* s = self.Get()) {
                s->DeltaSizeUpdate(v);
            }
        };
        if (isFrom(Anim.sizeDelta)) {
            // The present size is already held in current, so jumping to the target here doesn't
            // lose the size to return to.
            DeltaSizeUpdate(target);
            engine::Tween::Value(o, target, current, options(), update);
        } else {
            engine::Tween::Value(o, current, target, options(), update);
        }
    }
}

}  // namespace game
