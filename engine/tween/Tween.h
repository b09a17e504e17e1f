#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/core/SceneObject.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "engine/tween/TweenOptions.h"

namespace engine {

// 0 names no tween.
using TweenId = std::uint64_t;

// The tweening package: animations of one property of a scene object from a start value to
// an end value over a run, shaped by an ease curve, optionally repeated.
//
// Timing: a tween waits its start delay, then runs; the start callback fires as every run
// begins and the complete callback as every run ends. `loop` jumps back to the start value
// at the end of a run, waits the loop delay and runs again; `pingPong` runs backwards after
// a forward run (waiting the loop delay first only with `loopEndDelay`) and waits the loop
// delay after every backward run. "To" operations start from the value the property has
// when the first run begins; "From" operations set the property to the given value at once
// and animate back to the value it had. Punch and shake ignore the ease curve: punches
// follow the decaying `punch` oscillation, shakes jitter with a shrinking amplitude; both
// end where they began.
//
// Tweens advance in TweenSystem's after-update step. A tween on a hidden object waits until
// it is shown again; a tween whose object is destroyed is dropped without callbacks.
class Tween {
public:
    static TweenId ScaleTo(SceneObject& target, Vector3 scale, TweenOptions options);
    static TweenId ScaleFrom(SceneObject& target, Vector3 scale, TweenOptions options);
    static TweenId PunchScale(SceneObject& target, Vector3 amount, TweenOptions options);
    static TweenId ShakeScale(SceneObject& target, Vector3 amount, TweenOptions options);
    // Turns the object to face a world point.
    static TweenId LookTo(SceneObject& target, Vector3 worldPoint, TweenOptions options);
    static TweenId LookFrom(SceneObject& target, Vector3 worldPoint, TweenOptions options);
    // Euler angles in degrees, local with `isLocal`; each axis turns the short way round.
    static TweenId RotateTo(SceneObject& target, Vector3 eulerDegrees, TweenOptions options);
    static TweenId RotateFrom(SceneObject& target, Vector3 eulerDegrees, TweenOptions options);
    static TweenId PunchRotation(SceneObject& target, Vector3 amount, TweenOptions options);
    static TweenId ShakeRotation(SceneObject& target, Vector3 amount, TweenOptions options);
    // Position, local with `isLocal`, else world.
    static TweenId MoveTo(SceneObject& target, Vector3 position, TweenOptions options);
    static TweenId MoveFrom(SceneObject& target, Vector3 position, TweenOptions options);
    // Alpha and colour of the object's own renderers (see TweenColorTargets).
    static TweenId FadeTo(SceneObject& target, float alpha, TweenOptions options);
    static TweenId FadeFrom(SceneObject& target, float alpha, TweenOptions options);
    static TweenId ColorTo(SceneObject& target, Color color, TweenOptions options);
    static TweenId ColorFrom(SceneObject& target, Color color, TweenOptions options);
    // Value tweens: `onUpdate` gets the current value every frame a run is under way, and
    // the exact end value as a run ends. They belong to `owner` (stopped with it).
    static TweenId Value(SceneObject& owner, float from, float to, TweenOptions options,
                         std::function<void(float)> onUpdate);
    static TweenId Value(SceneObject& owner, Vector3 from, Vector3 to, TweenOptions options,
                         std::function<void(Vector3)> onUpdate);
    static TweenId Value(SceneObject& owner, Color from, Color to, TweenOptions options,
                         std::function<void(Color)> onUpdate);

    // Stopping leaves the property where it is and fires no callback.
    static void Stop(TweenId id);
    static void StopAll(const SceneObject& target);
    static void StopAll();
    static bool IsRunning(TweenId id);
    static std::size_t Count(const SceneObject& target);
    static std::size_t Count();

    // One step: game seconds for delays (and runs), real seconds for ignore-time-scale runs.
    // TweenSystem calls it with the frame's times; tests may call it directly.
    static void Advance(float gameDelta, float realDelta);

    // Deterministic mode: shakes draw from a source seeded by `seed` and the number of
    // tweens made since this call, so a run repeats exactly whatever else draws random
    // numbers. Off: they are seeded from the game's random source as they are made.
    static void SetDeterministic(bool on, std::uint64_t seed = 1);
};

}  // namespace engine
