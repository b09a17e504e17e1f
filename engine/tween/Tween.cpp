/*
 * Keeps one list of running tweens and moves them all on once per Advance. The public functions
 * fill in a Running record and pass it to Add, which gives it an id; Step then takes it through a
 * delay and a run, and EndRun either finishes it or sets up the next repetition. User callbacks
 * run in the middle of this and may add or stop tweens, so a stopped tween is only marked dead,
 * and the entries are erased at the end of Advance.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenColorTargets.h"

namespace engine {
namespace {

// The kind decides which fields of Running hold the two ends of the run and how Apply blends them.
enum class Kind : std::uint8_t {
    Scale,
    PunchScale,
    ShakeScale,
    Look,
    Rotate,
    PunchRotation,
    ShakeRotation,
    Move,
    Fade,
    Tint,
    ValueFloat,
    ValueVector3,
    ValueColor,
};

// A new tween is in Delay even when its delay is 0, so its first run begins inside Advance and not
// in the call that made it.
enum class Phase : std::uint8_t { Delay, Running };

// Reaching the end of a wait or a run within this many seconds counts as reaching it, so
// that frame times summed in floats land on the boundary they aim at.
constexpr double kTimeEpsilon = 1e-6;
// Phase changes one tween may make in one frame; zero-length runs would loop forever.
constexpr int kMaxStepsPerFrame = 64;

struct Running {
    TweenId id = 0;
    ObjectHandle target;
    Kind kind = Kind::Scale;
    TweenOptions options;
    // True for the "From" functions: the given value is where the run starts, and the value found
    // on the object is where it ends.
    bool fromOperation = false;
    bool captured = false;  // start and end values known
    bool started = false;   // the first run has begun
    // False on the return leg of a pingPong, when Apply gets 1 - p.
    bool forward = true;
    // Ends the tween for Step, Count and IsRunning at once; the record itself stays until Advance
    // sweeps the list.
    bool dead = false;
    Phase phase = Phase::Delay;
    double wait = 0.0;     // game seconds left in a delay
    double elapsed = 0.0;  // seconds into the current run
    // Seconds, set by FixDuration when the first run begins and kept for the repetitions. With 0 a
    // run ends in the frame in which it starts.
    double duration = 0.0;
    // What the caller gave: the end of a "To", the start of a "From", a punch's amount.
    Vector3 given;
    Color givenColor;
    float givenAlpha = 0.0f;
    // The run's two ends.
    Vector3 from, to;
    Quaternion fromRotation, toRotation;
    float fromValue = 0.0f, toValue = 0.0f;
    Color fromColor, toColor;
    // Goes by index with colorFrom and colorTo, which Capture fills in the same order.
    std::vector<TweenColorTargets::Target> colorTargets;
    std::vector<Color> colorFrom, colorTo;  // per renderer
    std::function<void(float)> onFloat;
    std::function<void(Vector3)> onVector;
    std::function<void(Color)> onColor;
    // The tween's own jitter sequence, so shakes running side by side do not disturb each other's
    // numbers.
    std::uint64_t rng = 0;
};

struct State {
    // Held by pointer so that a Running& in use stays valid when a callback adds a tween and the
    // vector moves its storage.
    std::vector<std::unique_ptr<Running>> tweens;
    TweenId lastId = 0;
    bool deterministic = false;
    std::uint64_t seed = 1;
    std::uint64_t madeSinceSeed = 0;
};

State& S() {
    static State s;
    return s;
}

std::uint64_t SplitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// Uniform in [-1, 1).
float Jitter(std::uint64_t& state) {
    // Keeps the top 24 bits, which a float holds exactly. 0 gives -1, 2^23 gives 0, and the
    // largest value stays just below 1.
    return static_cast<float>(SplitMix(state) >> 40) / static_cast<float>(1u << 23) - 1.0f;
}

// Brings an angle into [-180, 180). fmod keeps the sign of its input, hence the added turn: -340
// becomes -160, then 200, then 20. An exact half turn comes out as -180.
float WrapAngle(float degrees) {
    float a = std::fmod(degrees + 180.0f, 360.0f);
    if (a < 0.0f) {
        a += 360.0f;
    }
    return a - 180.0f;
}

// The shorter way round on each axis by itself: from 350 to 10 degrees gives +20 and not -340.
Vector3 ShortTurn(Vector3 from, Vector3 to) {
    return {WrapAngle(to.x - from.x), WrapAngle(to.y - from.y), WrapAngle(to.z - from.z)};
}

Vector3 LerpVector(Vector3 a, Vector3 b, float e) {
    return a + (b - a) * e;
}

Color LerpColor(Color a, Color b, float e) {
    return {a.r + (b.r - a.r) * e, a.g + (b.g - a.g) * e, a.b + (b.b - a.b) * e,
            a.a + (b.a - a.a) * e};
}

float ColorDistance(Color a, Color b) {
    float dr = b.r - a.r, dg = b.g - a.g, db = b.b - a.b, da = b.a - a.a;
    return std::sqrt(dr * dr + dg * dg + db * db + da * da);
}

// The transform property a vector tween drives. Scale is always the local scale; rotation
// (as Euler angles) and position follow the tween's isLocal.
enum class Channel : std::uint8_t { Scale, Rotation, Position };

Channel ChannelOf(Kind kind) {
    switch (kind) {
        case Kind::Scale:
        case Kind::PunchScale:
        case Kind::ShakeScale:
            return Channel::Scale;
        case Kind::Rotate:
        case Kind::PunchRotation:
        case Kind::ShakeRotation:
            return Channel::Rotation;
        // Of the kinds passed in here, only Move ends up in this case.
        default:
            return Channel::Position;
    }
}

Vector3 Read(const Transform& t, Channel c, bool local) {
    if (c == Channel::Scale) {
        return t.LocalScale();
    }
    if (c == Channel::Rotation) {
        return local ? t.LocalEulerAngles() : t.EulerAngles();
    }
    return local ? t.LocalPosition() : t.Position();
}

void Write(Transform& t, Channel c, bool local, Vector3 v) {
    if (c == Channel::Scale) {
        t.SetLocalScale(v);
    } else if (c == Channel::Rotation) {
        local ? t.SetLocalEulerAngles(v) : t.SetEulerAngles(v);
    } else {
        local ? t.SetLocalPosition(v) : t.SetPosition(v);
    }
}

Quaternion FacingRotation(const Transform& t, Vector3 point) {
    Vector3 dir = point - t.Position();
    // A point within about a millionth of a unit gives no direction to look in, so the object
    // keeps its present rotation.
    if (dir.SquaredLength() < 1e-12f) {
        return t.Rotation();
    }
    return Quaternion::LookRotation(dir.Normalized(), Vector3::Up());
}

// Fixes both ends of the run. "To": from the property's current value to the given one.
// "From": the property jumps to the given value, and the run goes back to where it was.
// Punches and shakes keep the current value as their rest and the given one as amount.
void Capture(Running& r, SceneObject& o) {
    Transform& t = o.GetTransform();
    const bool local = r.options.isLocal;
    const bool from = r.fromOperation;
    switch (r.kind) {
        case Kind::Scale:
        case Kind::Rotate:
        case Kind::Move: {
            const Channel c = ChannelOf(r.kind);
            // "To" tweens get here when their delay is over, so they start from wherever the
            // object is by then. "From" tweens get here from Add, before any delay.
            Vector3 current = Read(t, c, local);
            r.from = from ? r.given : current;
            r.to = from ? current : r.given;
            if (from) {
                Write(t, c, local, r.given);
            }
            break;
        }
        case Kind::PunchScale:
        case Kind::ShakeScale:
        case Kind::PunchRotation:
        case Kind::ShakeRotation:
            r.from = Read(t, ChannelOf(r.kind), local);
            r.to = r.given;
            break;
        case Kind::Look: {
            Quaternion current = t.Rotation();
            // The facing is worked out once, from the object's position now; the tween does not
            // follow if the object moves later. It is a world rotation, so isLocal plays no part.
            Quaternion facing = FacingRotation(t, r.given);
            r.fromRotation = from ? facing : current;
            r.toRotation = from ? current : facing;
            if (from) {
                t.SetRotation(facing);
            }
            break;
        }
        case Kind::Fade:
        case Kind::Tint:
            r.colorTargets = TweenColorTargets::Find(o);
            r.colorFrom.clear();
            r.colorTo.clear();
            for (const auto& target : r.colorTargets) {
                Color current = target.Read();
                Color given = r.givenColor;
                // A fade keeps each target's own red, green and blue and changes only the alpha.
                if (r.kind == Kind::Fade) {
                    given = current;
                    given.a = r.givenAlpha;
                }
                r.colorFrom.push_back(from ? given : current);
                r.colorTo.push_back(from ? current : given);
                if (from) {
                    target.Write(given);
                }
            }
            break;
        case Kind::ValueFloat:
        case Kind::ValueVector3:
        case Kind::ValueColor:
            break;  // given by the caller
    }
    r.captured = true;
}

// The length of the run in the property's own unit, needed only when the caller gave a speed. For
// punches and shakes it is the size of the amount, since they return to where they began.
double Distance(const Running& r) {
    switch (r.kind) {
        case Kind::Scale:
        case Kind::Move:
        case Kind::ValueVector3:
            return (r.to - r.from).Length();
        case Kind::Rotate:
            // Combines the short turns of the three axes: turns of 30 and 40 degrees count as 50.
            return ShortTurn(r.from, r.to).Length();
        case Kind::PunchScale:
        case Kind::ShakeScale:
        case Kind::PunchRotation:
        case Kind::ShakeRotation:
            return r.to.Length();
        case Kind::Look:
            return Quaternion::Angle(r.fromRotation, r.toRotation);
        case Kind::Fade:
        case Kind::Tint: {
            // The targets share one duration, so the one with the furthest to go sets it. With no
            // targets the distance is 0, and a fade given a speed ends at once.
            float most = 0.0f;
            for (std::size_t i = 0; i < r.colorFrom.size(); ++i) {
                most = std::max(most, r.kind == Kind::Fade
                                          ? std::fabs(r.colorTo[i].a - r.colorFrom[i].a)
                                          : ColorDistance(r.colorFrom[i], r.colorTo[i]));
            }
            return most;
        }
        case Kind::ValueFloat:
            return std::fabs(r.toValue - r.fromValue);
        case Kind::ValueColor:
            return ColorDistance(r.fromColor, r.toColor);
    }
    return 0.0;
}

void FixDuration(Running& r) {
    // A speed above 0 overrides the time: 10 units at speed 5 take 2 seconds. A negative time
    // counts as 0.
    if (r.options.speed > 0.0f) {
        r.duration = Distance(r) / static_cast<double>(r.options.speed);
    } else {
        r.duration = std::max(0.0, static_cast<double>(r.options.time));
    }
}

// Writes the property at fraction `p` (0..1) of a forward run.
void Apply(Running& r, SceneObject& o, float p) {
    Transform& t = o.GetTransform();
    const bool local = r.options.isLocal;
    // Punches and shakes have shapes of their own below and do not use this value, so the ease
    // option does not affect them.
    const float e = Ease(r.options.ease, p);
    switch (r.kind) {
        case Kind::Scale:
        case Kind::Move:
            Write(t, ChannelOf(r.kind), local, LerpVector(r.from, r.to, e));
            break;
        case Kind::Rotate:
            // Adds the short turn to the start, so going from 10 to 350 degrees ends at -10, the
            // same direction.
            Write(t, Channel::Rotation, local, r.from + ShortTurn(r.from, r.to) * e);
            break;
        case Kind::PunchScale:
        case Kind::PunchRotation:
            Write(t, ChannelOf(r.kind), local, r.from + r.to * Ease(EaseType::punch, p));
            break;
        case Kind::ShakeScale:
        case Kind::ShakeRotation: {
            // Shaking draws fresh jitter every frame, settling on the rest value at the end.
            Vector3 j{Jitter(r.rng), Jitter(r.rng), Jitter(r.rng)};
            // The jitter shrinks in a straight line with p. At the end the rest value is written
            // as it was captured, so no offset is left behind.
            Write(t, ChannelOf(r.kind), local,
                  p >= 1.0f ? r.from : r.from + Vector3::Scale(r.to, j) * (1.0f - p));
            break;
        }
        case Kind::Look:
            t.SetRotation(Quaternion::Slerp(r.fromRotation, r.toRotation, e));
            break;
        case Kind::Fade:
            for (std::size_t i = 0; i < r.colorTargets.size(); ++i) {
                // Reads the colour afresh and replaces only the alpha, so changes made to red,
                // green and blue during the fade survive.
                Color c = r.colorTargets[i].Read();
                c.a = r.colorFrom[i].a + (r.colorTo[i].a - r.colorFrom[i].a) * e;
                r.colorTargets[i].Write(c);
            }
            break;
        case Kind::Tint:
            for (std::size_t i = 0; i < r.colorTargets.size(); ++i) {
                r.colorTargets[i].Write(LerpColor(r.colorFrom[i], r.colorTo[i], e));
            }
            break;
        case Kind::ValueFloat:
            // The update function may be empty; the tween then works as a timer with its start and
            // complete callbacks.
            if (r.onFloat) {
                r.onFloat(r.fromValue + (r.toValue - r.fromValue) * e);
            }
            break;
        case Kind::ValueVector3:
            if (r.onVector) {
                r.onVector(LerpVector(r.from, r.to, e));
            }
            break;
        case Kind::ValueColor:
            if (r.onColor) {
                r.onColor(LerpColor(r.fromColor, r.toColor, e));
            }
            break;
    }
}

void ApplyRun(Running& r, SceneObject& o) {
    // A run without length counts as complete, which also avoids dividing by 0.
    double p = r.duration > 0.0 ? std::clamp(r.elapsed / r.duration, 0.0, 1.0) : 1.0;
    float f = static_cast<float>(p);
    Apply(r, o, r.forward ? f : 1.0f - f);
}

TweenId Add(std::unique_ptr<Running> r, SceneObject& o) {
    State& s = S();
    r->id = ++s.lastId;
    r->target = o.Handle();
    // In deterministic mode the start state depends on the seed and on how many tweens were made
    // since it was set. Tweens of other kinds count too, so adding a move earlier on changes the
    // jitter of a later shake.
    r->rng =
        s.deterministic ? s.seed ^ (++s.madeSinceSeed * 0xd1b54a32d192ed03ULL) : Random::Next();
    r->phase = Phase::Delay;
    r->wait = std::max(0.0, static_cast<double>(r->options.delay));
    // A "From" tween must jump to its given value now; otherwise the object would show its old
    // value during the delay.
    if (r->fromOperation) {
        Capture(*r, o);
    }
    TweenId id = r->id;
    s.tweens.push_back(std::move(r));
    return id;
}

std::unique_ptr<Running> NewRun(Kind kind, TweenOptions options, bool from) {
    auto r = std::make_unique<Running>();
    r->kind = kind;
    r->options = std::move(options);
    r->fromOperation = from;
    return r;
}

TweenId AddVector(Kind kind, SceneObject& o, Vector3 given, TweenOptions options, bool from) {
    auto r = NewRun(kind, std::move(options), from);
    r->given = given;
    return Add(std::move(r), o);
}

TweenId AddFade(SceneObject& o, float alpha, TweenOptions options, bool from) {
    auto r = NewRun(Kind::Fade, std::move(options), from);
    r->givenAlpha = alpha;
    return Add(std::move(r), o);
}

TweenId AddTint(SceneObject& o, Color c, TweenOptions options, bool from) {
    auto r = NewRun(Kind::Tint, std::move(options), from);
    r->givenColor = c;
    return Add(std::move(r), o);
}

// A value tween: both ends given, nothing to capture from the owner.
std::unique_ptr<Running> NewValueRun(Kind kind, TweenOptions options) {
    auto r = NewRun(kind, std::move(options), false);
    // Makes BeginRun skip Capture. The owner still matters: the tween waits while it is hidden and
    // ends when it is gone.
    r->captured = true;
    return r;
}

// Starts a run (the first, or a repetition) at elapsed 0.
void BeginRun(Running& r, SceneObject& o) {
    // Ends and duration are settled once, so repetitions run between the same two values even if
    // something else moved the object in between.
    if (!r.started) {
        r.started = true;
        if (!r.captured) {
            Capture(r, o);
        }
        FixDuration(r);
    }
    r.phase = Phase::Running;
    r.elapsed = 0.0;
    // Fires for repetitions as well, not just for the first run.
    if (r.options.onStart) {
        auto callback = r.options.onStart;  // the callback may stop or replace this tween
        callback();
    }
}

// Ends a run at its exact end value and decides what comes next.
void EndRun(Running& r, SceneObject& o) {
    // Makes the fraction exactly 1, or 0 on a return leg, so the last value does not depend on
    // where the frame boundary fell.
    r.elapsed = r.duration;
    ApplyRun(r, o);
    const LoopType loop = r.options.loop;
    const bool wasForward = r.forward;
    if (loop == LoopType::none) {
        // Set before onComplete is called, so inside that callback IsRunning already says false
        // for this tween.
        r.dead = true;
    } else if (loop == LoopType::loop) {
        r.forward = true;
        // Goes back to the start value at once, so the loop delay is spent there and not at the
        // end.
        Apply(r, o, 0.0f);
        r.phase = Phase::Delay;
        r.wait = std::max(0.0, static_cast<double>(r.options.loopDelay));
    } else {
        r.forward = !wasForward;
        // The loop delay applies after a return leg; at the far end it applies only when
        // loopEndDelay is set.
        bool waits = !wasForward || r.options.loopEndDelay;
        r.phase = Phase::Delay;
        r.wait = waits ? std::max(0.0, static_cast<double>(r.options.loopDelay)) : 0.0;
    }
    // Fires at the end of each run, so a looping tween reports once per repetition and a pingPong
    // once per leg.
    if (r.options.onComplete) {
        auto callback = r.options.onComplete;
        callback();
    }
}

// Advances one tween by one frame. The frame is spent phase by phase as fractions of it,
// so a wait (game time) followed by a run (real time with ignoreTimeScale) splits the
// frame correctly whatever the time scale.
void Step(std::uint64_t id, std::size_t index, float gameDelta, float realDelta) {
    double left = 1.0;  // fraction of the frame not yet spent
    for (int steps = 0; steps < kMaxStepsPerFrame && left > 0.0; ++steps) {
        // Callbacks may add tweens (moving the vector) or stop this one.
        auto& tweens = S().tweens;
        // Index and id are looked up again on each pass. Entries keep their places until Advance
        // erases, so a mismatch means the tween is no longer there.
        if (index >= tweens.size() || tweens[index]->id != id) {
            return;
        }
        Running& r = *tweens[index];
        SceneObject* o = r.target.Get();
        // Catches a tween stopped by one of its callbacks, or one whose object went away during
        // them.
        if (r.dead || !o) {
            r.dead = true;
            return;
        }
        if (r.phase == Phase::Delay) {
            double frame = static_cast<double>(gameDelta) * left;
            if (r.wait > frame + kTimeEpsilon) {
                r.wait -= frame;
                return;
            }
            // Takes off the share of the frame the wait used: 0.04 s left in a frame of 0.1 s
            // leaves 0.6 of it. If the run then uses real time and the real frame is 0.02 s, it
            // advances by 0.012 s. With no game time passing, nothing is taken off.
            left = gameDelta > 0.0f ? left - r.wait / static_cast<double>(gameDelta) : left;
            r.wait = 0.0;
            BeginRun(r, *o);
            continue;
        }
        double dt = r.options.ignoreTimeScale ? realDelta : gameDelta;
        double frame = dt * left;
        double need = r.duration - r.elapsed;
        if (need > frame + kTimeEpsilon) {
            r.elapsed += frame;
            ApplyRun(r, *o);
            return;
        }
        // What the run did not need goes to the next phase: with 0.05 s to go in a frame of 0.1 s,
        // half the frame is left for the following delay or run.
        left = dt > 0.0 ? left - std::max(0.0, need) / dt : left;
        // Read before EndRun, whose callbacks run user code.
        bool instant = r.duration <= 0.0;
        EndRun(r, *o);
        if (instant) {
            return;  // a zero-length repeating run repeats once a frame at most
        }
    }
}

// Searches the whole list and passes over dead entries. Ids start at 1, so a default id of 0 finds
// nothing.
Running* FindTween(TweenId id) {
    for (auto& t : S().tweens) {
        if (t->id == id && !t->dead) {
            return t.get();
        }
    }
    return nullptr;
}

}  // namespace

// The functions from here on only choose the kind and the direction. For a scale, `v` is the scale
// to reach or to start from; for punches and shakes it is the amount added around the rest value.
TweenId Tween::ScaleTo(SceneObject& o, Vector3 v, TweenOptions opt) {
    return AddVector(Kind::Scale, o, v, std::move(opt), false);
}
TweenId Tween::ScaleFrom(SceneObject& o, Vector3 v, TweenOptions opt) {
    return AddVector(Kind::Scale, o, v, std::move(opt), true);
}
TweenId Tween::PunchScale(SceneObject& o, Vector3 v, TweenOptions opt) {
    return AddVector(Kind::PunchScale, o, v, std::move(opt), false);
}
TweenId Tween::ShakeScale(SceneObject& o, Vector3 v, TweenOptions opt) {
    return AddVector(Kind::ShakeScale, o, v, std::move(opt), false);
}
// `v` is a point in world space to face, not a rotation.
TweenId Tween::LookTo(SceneObject& o, Vector3 v, TweenOptions opt) {
    return AddVector(Kind::Look, o, v, std::move(opt), false);
}
TweenId Tween::LookFrom(SceneObject& o, Vector3 v, TweenOptions opt) {
    return AddVector(Kind::Look, o, v, std::move(opt), true);
}
// `v` holds Euler angles in degrees, local or world by isLocal. Each axis takes the shorter way,
// so a full turn of 360 degrees does not move.
TweenId Tween::RotateTo(SceneObject& o, Vector3 v, TweenOptions opt) {
    return AddVector(Kind::Rotate, o, v, std::move(opt), false);
}
TweenId Tween::RotateFrom(SceneObject& o, Vector3 v, TweenOptions opt) {
    return AddVector(Kind::Rotate, o, v, std::move(opt), true);
}
TweenId Tween::PunchRotation(SceneObject& o, Vector3 v, TweenOptions opt) {
    return AddVector(Kind::PunchRotation, o, v, std::move(opt), false);
}
TweenId Tween::ShakeRotation(SceneObject& o, Vector3 v, TweenOptions opt) {
    return AddVector(Kind::ShakeRotation, o, v, std::move(opt), false);
}
// `v` is a position to reach, not an offset from the present one.
TweenId Tween::MoveTo(SceneObject& o, Vector3 v, TweenOptions opt) {
    return AddVector(Kind::Move, o, v, std::move(opt), false);
}
TweenId Tween::MoveFrom(SceneObject& o, Vector3 v, TweenOptions opt) {
    return AddVector(Kind::Move, o, v, std::move(opt), true);
}

TweenId Tween::FadeTo(SceneObject& o, float alpha, TweenOptions opt) {
    return AddFade(o, alpha, std::move(opt), false);
}
TweenId Tween::FadeFrom(SceneObject& o, float alpha, TweenOptions opt) {
    return AddFade(o, alpha, std::move(opt), true);
}
// Blends all four channels, so a tint also writes the alpha that a fade on the same object is
// changing; the one later in the list has the last word in a frame.
TweenId Tween::ColorTo(SceneObject& o, Color c, TweenOptions opt) {
    return AddTint(o, c, std::move(opt), false);
}
TweenId Tween::ColorFrom(SceneObject& o, Color c, TweenOptions opt) {
    return AddTint(o, c, std::move(opt), true);
}

// Both ends come from the caller, and `onUpdate` receives each blended value; nothing is written
// to the owner.
TweenId Tween::Value(SceneObject& owner, float from, float to, TweenOptions opt,
                     std::function<void(float)> onUpdate) {
    auto r = NewValueRun(Kind::ValueFloat, std::move(opt));
    r->fromValue = from;
    r->toValue = to;
    r->onFloat = std::move(onUpdate);
    return Add(std::move(r), owner);
}
TweenId Tween::Value(SceneObject& owner, Vector3 from, Vector3 to, TweenOptions opt,
                     std::function<void(Vector3)> onUpdate) {
    auto r = NewValueRun(Kind::ValueVector3, std::move(opt));
    r->from = from;
    r->to = to;
    r->onVector = std::move(onUpdate);
    return Add(std::move(r), owner);
}
TweenId Tween::Value(SceneObject& owner, Color from, Color to, TweenOptions opt,
                     std::function<void(Color)> onUpdate) {
    auto r = NewValueRun(Kind::ValueColor, std::move(opt));
    r->fromColor = from;
    r->toColor = to;
    r->onColor = std::move(onUpdate);
    return Add(std::move(r), owner);
}

// The property stays where the last frame left it, and onComplete is not called. An unknown or
// finished id does nothing.
void Tween::Stop(TweenId id) {
    if (Running* r = FindTween(id)) {
        r->dead = true;
    }
}

void Tween::StopAll(const SceneObject& target) {
    ObjectHandle h = target.Handle();
    for (auto& t : S().tweens) {
        if (t->target == h) {
            t->dead = true;
        }
    }
}

void Tween::StopAll() {
    // Marked, not erased: StopAll may run inside a callback of the advancing loop.
    for (auto& t : S().tweens) {
        t->dead = true;
    }
}

bool Tween::IsRunning(TweenId id) {
    return FindTween(id) != nullptr;
}

// Includes tweens still in their delay or held up because the object is hidden.
std::size_t Tween::Count(const SceneObject& target) {
    ObjectHandle h = target.Handle();
    return static_cast<std::size_t>(
        std::count_if(S().tweens.begin(), S().tweens.end(),
                      [&](const auto& t) { return !t->dead && t->target == h; }));
}

std::size_t Tween::Count() {
    return static_cast<std::size_t>(std::count_if(S().tweens.begin(), S().tweens.end(),
                                                  [](const auto& t) { return !t->dead; }));
}

void Tween::Advance(float gameDelta, float realDelta) {
    State& s = S();
    // Tweens made during this step begin with the next one.
    const std::size_t count = s.tweens.size();
    // Looks up each entry by index, since a callback may add tweens and move the vector's storage,
    // which would break an iterator.
    for (std::size_t i = 0; i < count && i < s.tweens.size(); ++i) {
        Running& r = *s.tweens[i];
        if (r.dead) {
            continue;
        }
        SceneObject* o = r.target.Get();
        if (!o) {
            r.dead = true;
            continue;
        }
        // Neither the delay nor the run moves on while the object is hidden, so the tween resumes
        // where it stopped.
        if (!o->ActiveInHierarchy()) {
            continue;  // waits while its object is hidden
        }
        Step(r.id, i, gameDelta, realDelta);
    }
    // The one place where entries are removed; doing it after the loop keeps the indexes given to
    // Step valid.
    std::erase_if(s.tweens, [](const std::unique_ptr<Running>& t) { return t->dead; });
}

// Starts the count again, so the same tweens made in the same order get the same jitter. Tweens
// that already exist keep the sequence they have.
void Tween::SetDeterministic(bool on, std::uint64_t seed) {
    S().deterministic = on;
    S().seed = seed;
    S().madeSinceSeed = 0;
}

}  // namespace engine
