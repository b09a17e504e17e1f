#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/anim/AnimatorParameter.h"
#include "engine/anim/AnimatorState.h"
#include "engine/anim/AnimatorTransition.h"
#include "engine/anim/AnimatorUpdateMode.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"

namespace engine {

class Animation;

// A small pose state machine over an Animation: float, int, bool and trigger parameters
// set by code ("Speed", "jump"), states that each play a clip, and transitions between
// them (the farmer's idle, walk, run and jump). Each frame, before clips advance, the
// transitions from any state are tried first, then those from the current state, in list
// order; the first whose conditions hold is taken. Unknown parameter names are logged once.
class Animator : public Component {
    CROPLINE_COMPONENT(Animator, Component)
public:
    ComponentRef<Animation> animation;  // unset: the Animation on this object
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;  // empty: the first state
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    const std::string& CurrentState() const { return current_; }
    bool IsInState(const std::string& name) const { return current_ == name; }
    // Seconds since the current state was entered.
    float StateTime() const { return stateTime_; }
    // Enters a state at once (no transition), playing its clip.
    void Play(const std::string& state);

    // One frame: take a transition if one holds; the AnimationSystem calls it.
    void Evaluate(float delta);
    // The clip player it drives: `animation`, or the Animation on its object.
    Animation* Target() const;

    static void Bind(TypeBuilder<Animator>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    struct Slot {
        AnimatorParameterType type = AnimatorParameterType::Float;
        float f = 0;
        int i = 0;
        bool b = false;
    };
    Slot* Find(const std::string& name, const char* use);
    const Slot* Find(const std::string& name) const;
    bool Holds(const AnimatorTransition& t);
    void Enter(const std::string& state, float fade);
    void SetTriggerByName(const std::string& name) { SetTrigger(name); }
    void ResetTriggerByName(const std::string& name) { ResetTrigger(name); }
    void PlayByName(const std::string& state) { Play(state); }

    std::map<std::string, Slot, std::less<>> values_;  // parameters in use, by name
    std::vector<std::string> warned_;
    std::string current_;
    float stateTime_ = 0;
};

}  // namespace engine
