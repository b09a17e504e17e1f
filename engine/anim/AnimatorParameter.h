#pragma once

#include <string>

#include "engine/core/TypeBuilder.h"

namespace engine {

// A trigger is a bool that stays set until a transition it lets through takes it.
enum class AnimatorParameterType { Float, Int, Bool, Trigger };
CROPLINE_ENUM(AnimatorParameterType, "Float", "Int", "Bool", "Trigger")

// A named input of an Animator and its starting value.
struct AnimatorParameter {
    CROPLINE_RECORD(AnimatorParameter)
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
    static void Bind(TypeBuilder<AnimatorParameter>& t);
};

}  // namespace engine
