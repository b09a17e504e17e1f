/*
 * Steps the registered animators and then the registered clip players once a frame, from two lists
 * of handles. An Animator puts itself in its list when enabled and takes itself out when disabled.
 * Removal blanks the entry, and the blanks are erased once both walks are over, so a hook may
 * change the lists in mid-walk. The first system made is the one Current() returns until it is
 * destroyed.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/FrameOrder.h"
#include "engine/core/Log.h"
#include "engine/core/SystemRegistry.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
AnimationSystem* g_current = nullptr;
}

CROPLINE_REGISTER_SYSTEM(AnimationSystem, "animation", engine::frame_order::kAnimationSystem, false)

AnimationSystem::AnimationSystem() {
    if (g_current) {
        Log::Warning("A second animation system was made; the first one stays the running one");
    } else {
        g_current = this;
    }
}

AnimationSystem::~AnimationSystem() {
    // A second system leaves the pointer alone when it goes, so the first stays reachable.
    if (g_current == this) {
        g_current = nullptr;
    }
}

AnimationSystem* AnimationSystem::Current() {
    return g_current;
}

void AnimationSystem::Add(Animation& animation) {
    ComponentHandle h(&animation);
    // Adding a component that is already listed changes nothing; a second entry would advance it
    // twice a frame.
    if (std::find(animations_.begin(), animations_.end(), h) == animations_.end()) {
        animations_.push_back(h);
    }
}

void AnimationSystem::Add(Animator& animator) {
    ComponentHandle h(&animator);
    if (std::find(animators_.begin(), animators_.end(), h) == animators_.end()) {
        animators_.push_back(h);
    }
}

void AnimationSystem::Remove(Animation& animation) {
    Drop(animations_, animation);
}

void AnimationSystem::Remove(Animator& animator) {
    Drop(animators_, animator);
}

void AnimationSystem::Drop(std::vector<ComponentHandle>& list, const Component& c) {
    for (ComponentHandle& h : list) {
        if (h.Get() == &c) {
            h = ComponentHandle{};  // compacted after the walk that may be under way
        }
    }
}

void AnimationSystem::Compact(std::vector<ComponentHandle>& list) {
    list.erase(
        std::remove_if(list.begin(), list.end(), [](const ComponentHandle& h) { return !h.Get(); }),
        list.end());
}

std::size_t AnimationSystem::Count() const {
    // Blanked entries and dead handles do not count, nor do animators.
    return static_cast<std::size_t>(std::count_if(
        animations_.begin(), animations_.end(), [](const ComponentHandle& h) { return h.Get(); }));
}

void AnimationSystem::AfterUpdate() {
    const float dt = Time::DeltaTime();
    const float realDt = Time::UnscaledDeltaTime();
    // Clip players driven by an animator on real time run on it too.
    std::vector<const Animation*> onRealTime;
    // Lists may grow during the walk (a hook enabling an object); new entries run too.
    for (std::size_t i = 0; i < animators_.size(); ++i) {
        if (auto* a = static_cast<Animator*>(animators_[i].Get())) {
            const bool real = a->updateMode == AnimatorUpdateMode::UnscaledTime;
            a->Evaluate(real ? realDt : dt);
            // Noted whether or not a transition was taken, as the clip needs real time for as long
            // as it is driven.
            if (real && a->Target()) {
                onRealTime.push_back(a->Target());
            }
        }
    }
    for (std::size_t i = 0; i < animations_.size(); ++i) {
        if (auto* a = static_cast<Animation*>(animations_[i].Get())) {
            const bool real =
                std::find(onRealTime.begin(), onRealTime.end(), a) != onRealTime.end();
            a->Advance(real ? realDt : dt);
        }
    }
    // Erasing during a walk would shift later entries down and skip one.
    Compact(animators_);
    Compact(animations_);
}

}  // namespace engine
