#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "engine/tween/TweenOptions.h"
#include "game/ui/UIAnimationEvent.h"

namespace engine {
class CanvasGroup;
class Image;
class RawImage;
class RectTransform;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace game {

// Turns UI animation events into running tweens on its own object, and keeps the object's
// initial state (recorded once, on create) to return to: enabling or disabling the object
// stops its tweens and restores that state, so a widget never keeps a half-finished
// animation across a hide and a show. A widget with a layout rectangle is placed by its
// anchored position and size; any other object by its position, rotation and scale.
class UIAnimationEventsBase : public engine::Component {
    CROPLINE_COMPONENT(UIAnimationEventsBase, engine::Component)
public:
    // Stops the tweens and restores the initial state.
    void ResetAll();

    // The colour of the first of sprite renderer, image, raw image and text; white without.
    engine::Color GetUIComponentColor() const;
    // The alpha group's alpha, else the alpha of the first of sprite renderer, image, raw
    // image and text; -1 without any.
    float GetUIComponentAlpha() const;
    bool HasLayoutRectangle() const;

    static void Bind(engine::TypeBuilder<UIAnimationEventsBase>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void UpdateInitialValues();
    void ResetInitialValues();
    void ResetTweens();
    // Starts the event's tweens, in the order scale, look, rotate, move, fade, colour,
    // size; the first one started calls the handlers of this component named
    // `onstartCallBackMethodName` and `oncompleteCallBackMethodName` as each run starts and
    // ends (an empty name: none).
    void PlayTween(const UIAnimationEvent& Anim, const std::string& onstartCallBackMethodName,
                   const std::string& oncompleteCallBackMethodName);
    // Plays `event`, or, when none of its animations is enabled, runs its start event and
    // then the completed handler at once.
    void PlayEvent(const UIAnimationEvent& event, const std::string& startHandler,
                   const std::string& completeHandler);

    void ColorUpdate(engine::Color value);
    void FadeUpdate(float value);
    void AnchoredPositionUpdate(engine::Vector3 newPosition);
    void DeltaSizeUpdate(engine::Vector3 newSize);

private:
    engine::TweenOptions OptionsOf(const UIAnimationEvent& e) const;
    bool HasDisplayPart() const;

    engine::ComponentRef<engine::SpriteRenderer> spriteRenderer_;
    engine::ComponentRef<engine::Image> image_;
    engine::ComponentRef<engine::Text> text_;
    engine::ComponentRef<engine::RawImage> rawImage_;
    engine::ComponentRef<engine::CanvasGroup> canvasGroup_;

    engine::Vector3 InitialPosition;
    engine::Vector3 InitialScale{1, 1, 1};
    engine::Vector3 InitialRotation;
    engine::Vector3 InitialdeltaSize;
    engine::Color InitialColor{1, 1, 1, 1};
    float CanvasGroupInitialFade = 1.0f;
};

}  // namespace game
