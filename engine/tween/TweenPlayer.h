#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tween/Tween.h"

namespace engine {

enum class TweenOperation : std::int32_t {
    ScaleTo,
    ScaleFrom,
    PunchScale,
    ShakeScale,
    RotateTo,
    RotateFrom,
    PunchRotation,
    ShakeRotation,
    MoveTo,
    MoveFrom,
    LookTo,
    LookFrom,
    FadeTo,
    FadeFrom,
    ColorTo,
    ColorFrom,
};
CROPLINE_ENUM(TweenOperation, "ScaleTo", "ScaleFrom", "PunchScale", "ShakeScale", "RotateTo",
              "RotateFrom", "PunchRotation", "ShakeRotation", "MoveTo", "MoveFrom", "LookTo",
              "LookFrom", "FadeTo", "FadeFrom", "ColorTo", "ColorFrom")

// One designer-set tween on its own object, played when the object is shown (with
// `playOnEnable`) or by Play(); hiding the object stops it. `vector` is the scale,
// Euler angles, position, look point or amount; `alpha` and `color` are the fade's and
// the colour's targets. Idle animations and demo scenes use it; screens with show and
// hide animations use the game's animation events instead.
class TweenPlayer : public Component {
    CROPLINE_COMPONENT(TweenPlayer, Component)
public:
    TweenOperation operation = TweenOperation::ScaleTo;
    Vector3 vector{1, 1, 1};
    float alpha = 0.0f;
    Color color{1, 1, 1, 1};
    float time = 1.0f;
    float speed = 0.0f;
    float delay = 0.0f;
    float loopDelay = 0.0f;
    bool loopEndDelay = false;
    bool isLocal = true;
    EaseType ease = EaseType::easeOutExpo;
    bool ignoreTimeScale = false;
    LoopType loop = LoopType::none;
    bool playOnEnable = true;
    Event<> onStart;
    Event<> onComplete;

    void Play();
    void Stop();
    bool IsPlaying() { return Tween::IsRunning(id_); }

    static void Bind(TypeBuilder<TweenPlayer>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    TweenId id_ = 0;
};

}  // namespace engine
