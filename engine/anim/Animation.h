#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/math/Quaternion.h"

namespace engine {

// Plays named clips on its object and its children, one at a time (the legacy animation
// of the cutter, the drill, the pipe, the trolley's tipping body). Playback advances by
// game time once a frame, after the updates and delayed calls, and only while the object is
// shown. Stop() halts where the pose is; nothing snaps back. The AnimationSystem must run.
class Animation : public Component {
    CROPLINE_COMPONENT(Animation, Component)
public:
    std::vector<AnimationClip> clips;
    std::string clip;  // the default clip
    bool playAutomatically = true;

    // Starts a clip from its beginning (the default clip for an empty name); false, and a
    // warning, when there is no such clip.
    bool Play(const std::string& name = {});
    // Like Play, blending from the current pose over `seconds`.
    bool CrossFade(const std::string& name, float seconds);
    void Stop();
    // Stops only when that clip is the one playing.
    void Stop(const std::string& name);

    bool IsPlaying() const { return playing_; }
    bool IsPlaying(const std::string& name) const;
    const std::string& CurrentClip() const { return current_; }
    // Seconds into the playing (or last played) clip, wrapped for loops.
    float CurrentTime() const;

    const AnimationClip* FindClip(const std::string& name) const;
    // Length in seconds; 0 for a clip that does not exist.
    float ClipLength(const std::string& name) const;
    float DefaultClipLength() const { return ClipLength(clip); }

    // Applies a clip's pose at a time without playing it.
    void Sample(const std::string& name, float time);

    // One frame of playback; the AnimationSystem calls it.
    void Advance(float delta);

    static void Bind(TypeBuilder<Animation>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    struct Target {
        ObjectHandle object;
        Vector3 from;  // cross-fade: the pose it started from
        Quaternion fromRotation;
    };
    bool Begin(const std::string& name, float fade);
    void Apply(const AnimationClip& c, float localTime, float blend);
    float Local(const AnimationClip& c, double elapsed) const;
    void FireEvents(const AnimationClip& c, double from, double to, bool includeFrom);
    void PlayByName(const std::string& name) { Play(name); }
    void StopAll() { Stop(); }

    std::string current_;
    bool playing_ = false;
    bool fresh_ = false;  // started this frame: sample without advancing
    double elapsed_ = 0;  // unwrapped seconds of clip time since it started
    float fade_ = 0, fadeElapsed_ = 0;
    std::vector<Target> targets_;   // per curve of the current clip
    std::uint64_t generation_ = 0;  // grows on every start or stop, so events see changes
};

}  // namespace engine
