/*
 * Plays one named clip at a time by writing its curves to scene objects and sending its events as
 * messages. Play and CrossFade both go through Begin, which finds each curve's target and notes
 * its starting pose; Advance then moves the clock, applies the pose and fires the events of the
 * time just covered. Entry i of targets_ belongs to curve i of the clip, so the two must stay in
 * step. Each successful start and each stop changes generation_, which is how the event code
 * learns that a called method has replaced or halted the clip.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

CROPLINE_REGISTER_COMPONENT(Animation)

void Animation::Bind(TypeBuilder<Animation>& t) {
    // Stop has two overloads, so the bound name goes to the StopAll wrapper, whose address is
    // unambiguous.
    t.Field("clips", &Animation::clips)
        .Field("clip", &Animation::clip)
        .Field("playAutomatically", &Animation::playAutomatically)
        .Method("Play", &Animation::PlayByName)
        .Method("Stop", &Animation::StopAll);
}

void Animation::OnEnable() {
    if (AnimationSystem* s = AnimationSystem::Current()) {
        s->Add(*this);
    }
}

// Leaves the playback state alone, so a clip interrupted by disabling goes on from the same time
// once enabled again.
void Animation::OnDisable() {
    if (AnimationSystem* s = AnimationSystem::Current()) {
        s->Remove(*this);
    }
}

void Animation::Start() {
    // The playing_ test keeps a clip that was started before Start() from being replaced by the
    // default one.
    if (playAutomatically && !clip.empty() && !playing_) {
        Play(clip);
    }
}

// With duplicate names the first clip wins. The pointer leads into clips and is good only until
// that vector is changed.
const AnimationClip* Animation::FindClip(const std::string& name) const {
    for (const AnimationClip& c : clips) {
        if (c.name == name) {
            return &c;
        }
    }
    return nullptr;
}

float Animation::ClipLength(const std::string& name) const {
    const AnimationClip* c = FindClip(name);
    return c ? c->Length() : 0.0f;
}

bool Animation::IsPlaying(const std::string& name) const {
    // current_ keeps its name after a clip ends or is stopped, so the name alone does not prove
    // that it is playing.
    return playing_ && current_ == name;
}

bool Animation::Play(const std::string& name) {
    return Begin(name.empty() ? clip : name, 0.0f);
}

bool Animation::CrossFade(const std::string& name, float seconds) {
    return Begin(name.empty() ? clip : name, std::max(seconds, 0.0f));
}

// current_ and elapsed_ stay as they are, so CurrentTime() still tells where the clip was halted.
void Animation::Stop() {
    playing_ = false;
    fresh_ = false;
    ++generation_;
}

void Animation::Stop(const std::string& name) {
    if (IsPlaying(name)) {
        Stop();
    }
}

float Animation::CurrentTime() const {
    const AnimationClip* c = FindClip(current_);
    return c ? Local(*c, elapsed_) : 0.0f;
}

// An unknown name returns before any state is touched, so a clip already playing carries on. The
// const_cast is sound because clips is a non-const member of this object, and it is needed to sort
// keys in place.
bool Animation::Begin(const std::string& name, float fade) {
    AnimationClip* c = const_cast<AnimationClip*>(FindClip(name));
    if (!c) {
        Log::Warning(Owner().Path() + ": Animation has no clip \"" + name + "\"");
        return false;
    }
    targets_.clear();
    for (AnimationCurve& curve : c->curves) {
        // Evaluate() does a binary search over the keys, so they must be in time order before
        // playback.
        if (!std::is_sorted(
                curve.keys.begin(), curve.keys.end(),
                [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; })) {
            curve.SortKeys();
        }
        SceneObject* o = curve.path.empty() ? &Owner() : Owner().FindChild(curve.path);
        if (!o) {
            Log::Warning(Owner().Path() + ": Animation clip \"" + name + "\" animates \"" +
                         curve.path + "\", which is not a child");
        }
        // A curve without a target still gets an entry, with an empty handle. Leaving it out would
        // shift the later entries onto the wrong curves.
        Target t;
        if (o) {
            t.object = o->Handle();
            const Transform& tr = o->GetTransform();
            t.from =
                curve.property == AnimatedProperty::Scale ? tr.LocalScale() : tr.LocalPosition();
            t.fromRotation = tr.LocalRotation();
        }
        targets_.push_back(t);
    }
    current_ = name;
    playing_ = true;
    // Makes the first Advance show time 0 instead of skipping one frame's delta, and lets events
    // at time 0 fire.
    fresh_ = true;
    elapsed_ = 0;
    fade_ = fade;
    fadeElapsed_ = 0;
    ++generation_;
    return true;
}

// Maps running time to a time inside the clip. With length 2 and elapsed 3.5, Loop gives 1.5;
// PingPong is in pass 1, an odd one, and gives 2 - 1.5 = 0.5; Once and ClampForever give 2. A clip
// without length stays at 0.
float Animation::Local(const AnimationClip& c, double elapsed) const {
    const double length = c.Length();
    if (length <= 0) {
        return 0.0f;
    }
    switch (c.wrapMode) {
        case WrapMode::Loop:
            return static_cast<float>(std::fmod(elapsed, length));
        case WrapMode::PingPong: {
            double k = std::floor(elapsed / length);
            double r = elapsed - k * length;
            return static_cast<float>(std::fmod(k, 2.0) == 0.0 ? r : length - r);
        }
        case WrapMode::Once:
        case WrapMode::ClampForever:
            break;
    }
    return static_cast<float>(std::min(elapsed, length));
}

void Animation::Apply(const AnimationClip& c, float localTime, float blend) {
    // Both sizes are checked because clips is public and its curves may have changed since Begin.
    for (std::size_t i = 0; i < c.curves.size() && i < targets_.size(); ++i) {
        SceneObject* o = targets_[i].object.Get();
        if (!o) {
            continue;
        }
        const AnimationCurve& curve = c.curves[i];
        Vector3 v = curve.Evaluate(localTime);
        Transform& t = o->GetTransform();
        switch (curve.property) {
            case AnimatedProperty::Position:
                // Blending starts from the pose saved in Begin, not from last frame's result, so
                // the fade follows blend directly.
                t.SetLocalPosition(blend < 1 ? Vector3::Lerp(targets_[i].from, v, blend) : v);
                break;
            case AnimatedProperty::Scale:
                t.SetLocalScale(blend < 1 ? Vector3::Lerp(targets_[i].from, v, blend) : v);
                break;
            case AnimatedProperty::Rotation: {
                Quaternion q = Quaternion::Euler(v);
                t.SetLocalRotation(blend < 1 ? Quaternion::Slerp(targets_[i].fromRotation, q, blend)
                                             : q);
                break;
            }
        }
    }
}

void Animation::FireEvents(const AnimationClip& c, double from, double to, bool includeFrom) {
    if (c.events.empty()) {
        return;
    }
    const double length = c.Length();
    // Sorts indexes, since the clip is const here. The stable sort keeps events with equal times
    // in their listed order.
    std::vector<std::size_t> order(c.events.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return c.events[a].time < c.events[b].time;
    });
    const std::uint64_t generation = generation_;
    // Fires events with times in the local range, forwards or backwards; false once an event
    // has started or stopped a clip.
    auto fire = [&](double lo, double hi, bool loInclusive, bool backwards) {
        auto visit = [&](std::size_t i) {
            const AnimationEvent& e = c.events[i];
            double t = e.time;
            bool in = (loInclusive ? t >= lo : t > lo) && t <= hi;
            if (!in) {
                return true;
            }
            Owner().SendMessage(e.method, e.argument.empty() ? Value() : Value(e.argument));
            return generation == generation_;
        };
        if (backwards) {
            for (auto it = order.rbegin(); it != order.rend(); ++it) {
                if (!visit(*it)) {
                    return false;
                }
            }
        } else {
            for (std::size_t i : order) {
                if (!visit(i)) {
                    return false;
                }
            }
        }
        return true;
    };
    if (length <= 0 || c.wrapMode == WrapMode::Once || c.wrapMode == WrapMode::ClampForever) {
        // Without wrapping, the range excludes its start, so a boundary event is not repeated.
        // With length 1, a step from 0.9 to 1.1 fires events after 0.9 up to 1; the next step
        // starts past the end and fires none. Zero-length clips also come here, which avoids
        // dividing by zero below.
        double end = std::min(to, length);
        if (from < end || (includeFrom && from <= end)) {
            fire(from, end, includeFrom, false);
        }
        return;
    }
    // Loops and ping-pong: walk the passes between `from` and `to`.
    double k0 = std::floor(from / length), k1 = std::floor(to / length);
    // For a Loop of length 1, a step from 0.9 to 1.2 covers 0.9 to 1 in pass 0 and then 0 to 0.2
    // in pass 1, where time 0 is included. The limit of 100 passes bounds the work of one huge
    // step.
    for (double k = k0; k <= k1 && k < k0 + 100; ++k) {
        double a = k == k0 ? from - k * length : 0.0;
        double b = k == k1 ? to - k * length : length;
        bool inclusive = k == k0 ? includeFrom : true;
        if (b < a || (b == a && !inclusive)) {
            continue;
        }
        bool backwards = c.wrapMode == WrapMode::PingPong && std::fmod(k, 2.0) != 0.0;
        bool ok =
            backwards ? fire(length - b, length - a, true, true) : fire(a, b, inclusive, false);
        if (!ok) {
            return;
        }
    }
}

// The pose is applied before the events fire, so the methods they call see this frame's pose.
void Animation::Advance(float delta) {
    if (!playing_) {
        return;
    }
    const AnimationClip* c = FindClip(current_);
    if (!c) {
        playing_ = false;
        return;
    }
    const double before = elapsed_;
    const bool first = fresh_;
    if (fresh_) {
        fresh_ = false;
    } else {
        // A negative speed counts as 0 and holds the clip still. The fade uses the plain delta, so
        // its duration does not depend on clip speed.
        elapsed_ += static_cast<double>(delta) * std::max(c->speed, 0.0f);
        fadeElapsed_ += delta;
    }
    float blend = fade_ > 0 ? std::min(1.0f, fadeElapsed_ / fade_) : 1.0f;
    Apply(*c, Local(*c, elapsed_), blend);
    // Worked out before the events run, because they may start another clip; the generation test
    // below then keeps that new clip from being ended.
    const bool finished = c->wrapMode == WrapMode::Once && elapsed_ >= c->Length();
    const std::uint64_t generation = generation_;
    FireEvents(*c, before, elapsed_, first);
    if (generation == generation_ && finished) {
        playing_ = false;
    }
}

void Animation::Sample(const std::string& name, float time) {
    const AnimationClip* c = FindClip(name);
    if (!c) {
        Log::Warning(Owner().Path() + ": Animation has no clip \"" + name + "\"");
        return;
    }
    // Sets the playing clip's targets aside, as Apply reads targets_. Full blend ignores the
    // starting pose, so only handles are filled in.
    std::vector<Target> saved = std::move(targets_);
    targets_.clear();
    for (const AnimationCurve& curve : c->curves) {
        SceneObject* o = curve.path.empty() ? &Owner() : Owner().FindChild(curve.path);
        Target t;
        t.object = o ? o->Handle() : ObjectHandle{};
        targets_.push_back(t);
    }
    Apply(*c, Local(*c, time), 1.0f);
    targets_ = std::move(saved);
}

}  // namespace engine
