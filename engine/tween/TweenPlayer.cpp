/*
 * Plays one tween described by the component's own fields and keeps its id so that it can be
 * stopped. Enabling may call Play, which copies the fields into TweenOptions and starts the chosen
 * operation on the owner; disabling calls Stop. Both go through id_, where 0 means there is
 * nothing to stop.
 */
#include "engine/tween/TweenPlayer.h"

namespace engine {

CROPLINE_REGISTER_COMPONENT(TweenPlayer)

void TweenPlayer::Bind(TypeBuilder<TweenPlayer>& t) {
    t.Field("operation", &TweenPlayer::operation)
        .Field("vector", &TweenPlayer::vector)
        .Field("alpha", &TweenPlayer::alpha)
        .Field("color", &TweenPlayer::color)
        .Field("time", &TweenPlayer::time)
        .Field("speed", &TweenPlayer::speed)
        .Field("delay", &TweenPlayer::delay)
        .Field("loopDelay", &TweenPlayer::loopDelay)
        .Field("loopEndDelay", &TweenPlayer::loopEndDelay)
        .Field("isLocal", &TweenPlayer::isLocal)
        .Field("ease", &TweenPlayer::ease)
        .Field("ignoreTimeScale", &TweenPlayer::ignoreTimeScale)
        .Field("loop", &TweenPlayer::loop)
        .Field("playOnEnable", &TweenPlayer::playOnEnable)
        .Field("onStart", &TweenPlayer::onStart)
        .Field("onComplete", &TweenPlayer::onComplete)
        .Method("Play", &TweenPlayer::Play)
        .Method("Stop", &TweenPlayer::Stop)
        .Method("IsPlaying", &TweenPlayer::IsPlaying);
}

void TweenPlayer::OnEnable() {
    if (playOnEnable) {
        Play();
    }
}

// Hiding ends the tween instead of pausing it, so with playOnEnable the next showing starts
// afresh, delay included.
void TweenPlayer::OnDisable() {
    Stop();
}

void TweenPlayer::Play() {
    // Must come before id_ is overwritten, or the earlier tween would run on with no id here to
    // stop it. The property stays where it was: a ScaleTo from 1 to 2 stopped at 1.5 starts again
    // from 1.5.
    Stop();
    // The options are a snapshot, so changing a field during a tween counts only from the next
    // Play.
    TweenOptions o;
    o.time = time;
    o.speed = speed;
    o.delay = delay;
    o.loopDelay = loopDelay;
    o.loopEndDelay = loopEndDelay;
    o.isLocal = isLocal;
    o.ease = ease;
    o.ignoreTimeScale = ignoreTimeScale;
    o.loop = loop;
    // The callbacks are held by the tween, so they look the component up through a reference each
    // time and do nothing once it is gone. The events themselves are not copied: listeners added
    // after Play are still called.
    ComponentRef<TweenPlayer> self(this);
    o.onStart = [self] {
        if (TweenPlayer* p = self.Get()) {
            p->onStart.Invoke();
        }
    };
    o.onComplete = [self] {
        if (TweenPlayer* p = self.Get()) {
            p->onComplete.Invoke();
        }
    };
    SceneObject& target = Owner();
    // An operation outside the enum matches no case and starts nothing; id_ then stays 0 from the
    // Stop above.
    switch (operation) {
        case TweenOperation::ScaleTo:
            id_ = Tween::ScaleTo(target, vector, o);
            break;
        case TweenOperation::ScaleFrom:
            id_ = Tween::ScaleFrom(target, vector, o);
            break;
        case TweenOperation::PunchScale:
            id_ = Tween::PunchScale(target, vector, o);
            break;
        case TweenOperation::ShakeScale:
            id_ = Tween::ShakeScale(target, vector, o);
            break;
        case TweenOperation::RotateTo:
            id_ = Tween::RotateTo(target, vector, o);
            break;
        case TweenOperation::RotateFrom:
            id_ = Tween::RotateFrom(target, vector, o);
            break;
        case TweenOperation::PunchRotation:
            id_ = Tween::PunchRotation(target, vector, o);
            break;
        case TweenOperation::ShakeRotation:
            id_ = Tween::ShakeRotation(target, vector, o);
            break;
        case TweenOperation::MoveTo:
            id_ = Tween::MoveTo(target, vector, o);
            break;
        case TweenOperation::MoveFrom:
            id_ = Tween::MoveFrom(target, vector, o);
            break;
        case TweenOperation::LookTo:
            id_ = Tween::LookTo(target, vector, o);
            break;
        case TweenOperation::LookFrom:
            id_ = Tween::LookFrom(target, vector, o);
            break;
        case TweenOperation::FadeTo:
            id_ = Tween::FadeTo(target, alpha, o);
            break;
        case TweenOperation::FadeFrom:
            id_ = Tween::FadeFrom(target, alpha, o);
            break;
        case TweenOperation::ColorTo:
            id_ = Tween::ColorTo(target, color, o);
            break;
        case TweenOperation::ColorFrom:
            id_ = Tween::ColorFrom(target, color, o);
            break;
    }
}

void TweenPlayer::Stop() {
    // Clearing the id makes a second Stop harmless. onComplete is not invoked for a tween cut
    // short here.
    if (id_ != 0) {
        Tween::Stop(id_);
        id_ = 0;
    }
}

}  // namespace engine
