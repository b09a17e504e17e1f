/*
 * Drives an Animation as a state machine. Each frame Evaluate adds to the time in the state, looks
 * for a transition that Holds, spends its triggers and hands over to Enter, which records the new
 * state and starts its clip. Setters, getters and conditions reach parameter values through Find,
 * which copies a declared default into values_ on first use; changing that default later does not
 * affect a parameter already in the map.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

void AnimatorParameter::Bind(TypeBuilder<AnimatorParameter>& t) {
    t.Field("name", &AnimatorParameter::name)
        .Field("type", &AnimatorParameter::type)
        .Field("defaultFloat", &AnimatorParameter::defaultFloat)
        .Field("defaultInt", &AnimatorParameter::defaultInt)
        .Field("defaultBool", &AnimatorParameter::defaultBool);
}

void AnimatorState::Bind(TypeBuilder<AnimatorState>& t) {
    t.Field("name", &AnimatorState::name).Field("clip", &AnimatorState::clip);
}

void AnimatorCondition::Bind(TypeBuilder<AnimatorCondition>& t) {
    t.Field("parameter", &AnimatorCondition::parameter)
        .Field("mode", &AnimatorCondition::mode)
        .Field("threshold", &AnimatorCondition::threshold);
}

void AnimatorTransition::Bind(TypeBuilder<AnimatorTransition>& t) {
    t.Field("from", &AnimatorTransition::from)
        .Field("to", &AnimatorTransition::to)
        .Field("conditions", &AnimatorTransition::conditions)
        .Field("duration", &AnimatorTransition::duration)
        .Field("hasExitTime", &AnimatorTransition::hasExitTime)
        .Field("exitTime", &AnimatorTransition::exitTime);
}

CROPLINE_REGISTER_COMPONENT(Animator)

void Animator::Bind(TypeBuilder<Animator>& t) {
    t.Field("animation", &Animator::animation)
        .Field("parameters", &Animator::parameters)
        .Field("states", &Animator::states)
        .Field("transitions", &Animator::transitions)
        .Field("defaultState", &Animator::defaultState)
        .Field("updateMode", &Animator::updateMode)
        .Method("SetTrigger", &Animator::SetTriggerByName)
        .Method("ResetTrigger", &Animator::ResetTriggerByName)
        .Method("Play", &Animator::PlayByName);
}

void Animator::OnEnable() {
    if (AnimationSystem* s = AnimationSystem::Current()) {
        s->Add(*this);
    }
}

void Animator::OnDisable() {
    if (AnimationSystem* s = AnimationSystem::Current()) {
        s->Remove(*this);
    }
}

void Animator::Start() {
    // A state entered before Start, by a call to Play for instance, is kept instead of being
    // replaced by the default.
    if (!current_.empty()) {
        return;
    }
    std::string first =
        !defaultState.empty() ? defaultState : (states.empty() ? "" : states.front().name);
    if (!first.empty()) {
        Enter(first, 0.0f);
    }
}

// Looked up afresh on each call, and null when there is neither a set reference nor an Animation
// on the object, so callers test the result.
Animation* Animator::Target() const {
    if (Animation* a = animation.Get()) {
        return a;
    }
    return Owner().GetComponent<Animation>();
}

// Gives the live value of a parameter, or null for a name that is not declared. `use` serves only
// the warning text. The pointer stays good when other parameters are added, since map entries do
// not move.
Animator::Slot* Animator::Find(const std::string& name, const char* use) {
    auto it = values_.find(name);
    if (it != values_.end()) {
        return &it->second;
    }
    // A parameter takes its starting value on first use.
    for (const AnimatorParameter& p : parameters) {
        if (p.name == name) {
            Slot s;
            s.type = p.type;
            // Both number forms come from the default that fits the type: a Float starting at 2.7
            // has f 2.7 and i 2, so GetInteger gives 2.
            s.f = p.type == AnimatorParameterType::Int ? static_cast<float>(p.defaultInt)
                                                       : p.defaultFloat;
            s.i = p.type == AnimatorParameterType::Int ? p.defaultInt
                                                       : static_cast<int>(p.defaultFloat);
            // A trigger starts unset whatever its defaultBool says.
            s.b = p.type == AnimatorParameterType::Trigger ? false : p.defaultBool;
            return &values_.emplace(name, s).first->second;
        }
    }
    // Conditions are tested every frame, so without this list one misspelt name would log a line a
    // frame.
    if (std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
        warned_.push_back(name);
        Log::Warning(Owner().Path() + ": Animator has no parameter \"" + name + "\" (" + use + ")");
    }
    return nullptr;
}

const Animator::Slot* Animator::Find(const std::string& name) const {
    auto it = values_.find(name);
    if (it != values_.end()) {
        return &it->second;
    }
    // Even a read may insert the starting value or note a warning, hence the cast to reach the
    // non-const overload.
    return const_cast<Animator*>(this)->Find(name, "a read");
}

void Animator::SetFloat(const std::string& name, float value) {
    if (Slot* s = Find(name, "SetFloat")) {
        // The declared type is not checked. Both forms are written so that either getter and Holds
        // see the new value.
        s->f = value;
        s->i = static_cast<int>(value);
    }
}

float Animator::GetFloat(const std::string& name) const {
    const Slot* s = Find(name);
    return s ? s->f : 0.0f;
}

void Animator::SetInteger(const std::string& name, int value) {
    if (Slot* s = Find(name, "SetInteger")) {
        s->i = value;
        s->f = static_cast<float>(value);
    }
}

int Animator::GetInteger(const std::string& name) const {
    const Slot* s = Find(name);
    return s ? s->i : 0;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (Slot* s = Find(name, "SetBool")) {
        s->b = value;
    }
}

bool Animator::GetBool(const std::string& name) const {
    const Slot* s = Find(name);
    return s && s->b;
}

void Animator::SetTrigger(const std::string& name) {
    if (Slot* s = Find(name, "SetTrigger")) {
        // A flag and not a counter: setting it twice before a transition takes it lets one
        // transition through.
        s->b = true;
    }
}

void Animator::ResetTrigger(const std::string& name) {
    if (Slot* s = Find(name, "ResetTrigger")) {
        s->b = false;
    }
}

// Tests without side effects on triggers, so a transition refused by a later condition or by its
// exit time leaves them set for the next frame. With no conditions, the exit time alone decides,
// and without that the answer is true.
bool Animator::Holds(const AnimatorTransition& t) {
    for (const AnimatorCondition& c : t.conditions) {
        Slot* s = Find(c.parameter, "a transition's condition");
        if (!s) {
            return false;
        }
        // An Int is compared by its integer form: 2.9 written with SetFloat is tested as 2.
        float v = s->type == AnimatorParameterType::Int ? static_cast<float>(s->i) : s->f;
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                ok = s->b;
                break;
            case AnimatorConditionMode::IfNot:
                ok = !s->b;
                break;
            case AnimatorConditionMode::Greater:
                ok = v > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = v < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                // Exact comparison, so a Float parameter must equal the threshold to the last bit.
                ok = v == c.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                ok = v != c.threshold;
                break;
        }
        if (!ok) {
            return false;
        }
    }
    if (t.hasExitTime) {
        const AnimatorState* state = nullptr;
        // The loop runs on after a match, so of states sharing a name the last one counts, as it
        // does in Enter.
        for (const AnimatorState& st : states) {
            if (st.name == current_) {
                state = &st;
            }
        }
        Animation* a = Target();
        float length = a && state ? a->ClipLength(state->clip) : 0.0f;
        // With exitTime 0.9 and a clip of 2 seconds the transition waits until 1.8 seconds in the
        // state. stateTime_ does not wrap, so the test stays passed while a clip loops. Without a
        // player or a clip the length is 0 and there is no wait.
        if (length > 0 && stateTime_ < t.exitTime * length) {
            return false;
        }
    }
    return true;
}

void Animator::Enter(const std::string& state, float fade) {
    const AnimatorState* target = nullptr;
    for (const AnimatorState& st : states) {
        if (st.name == state) {
            target = &st;
        }
    }
    // An unknown name leaves the current state, its time and the playing clip as they were.
    if (!target) {
        Log::Warning(Owner().Path() + ": Animator has no state \"" + state + "\"");
        return;
    }
    current_ = state;
    stateTime_ = 0;
    Animation* a = Target();
    // A state without a clip is still entered; the player is then left doing what it did.
    if (a && !target->clip.empty()) {
        a->CrossFade(target->clip, fade);
    }
}

void Animator::Play(const std::string& state) {
    // No conditions are tested, and naming the current state enters it again with its time back at
    // 0, which Evaluate does not do.
    Enter(state, 0.0f);
}

void Animator::Evaluate(float delta) {
    // Added before the tests, so an exit time reached during this frame counts now.
    stateTime_ += delta;
    auto isAny = [](const std::string& from) { return from.empty() || from == "Any"; };
    // Transitions from any state first, then from the current one.
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimatorTransition& t : transitions) {
            bool fromHere = pass == 0 ? isAny(t.from) : t.from == current_;
            // Skipping moves to the current state keeps a transition from any state, whose
            // conditions stay true, from restarting its clip every frame.
            if (!fromHere || t.to == current_ || !Holds(t)) {
                continue;
            }
            // Spends only the triggers this transition names; others stay set for later. A Bool
            // used in the same way keeps its value.
            for (const AnimatorCondition& c : t.conditions) {
                auto it = values_.find(c.parameter);
                if (it != values_.end() && it->second.type == AnimatorParameterType::Trigger) {
                    it->second.b = false;
                }
            }
            Enter(t.to, t.duration);
            // At most one transition a frame: going from idle through walk to run takes two frames
            // even when both sets of conditions hold already.
            return;
        }
    }
}

}  // namespace engine
