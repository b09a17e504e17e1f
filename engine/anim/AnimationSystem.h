#pragma once

#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Handle.h"
#include "engine/core/Value.h"

namespace engine {

class Animation;
class Animator;

// Advances every live Animator, then every live Animation, once a frame by the frame's game
// time (real time for an animator on UnscaledTime and the clips it drives), after the updates,
// delayed calls and routines (so a clip started there shows this frame) and before the late updates
// and tweens. One runs at a time.
class AnimationSystem : public EngineSystem {
public:
    AnimationSystem();
    ~AnimationSystem() override;
    static AnimationSystem* Current();

    void AfterUpdate() override;

    void Add(Animation& animation);
    void Remove(Animation& animation);
    void Add(Animator& animator);
    void Remove(Animator& animator);
    std::size_t Count() const;

private:
    static void Drop(std::vector<ComponentHandle>& list, const Component& c);
    static void Compact(std::vector<ComponentHandle>& list);

    std::vector<ComponentHandle> animators_;
    std::vector<ComponentHandle> animations_;
};

}  // namespace engine
