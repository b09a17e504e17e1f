#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UIEnums.h"

namespace engine {

// Sizes its own layout rectangle to its content before the layout places it: a layout
// group's children plus padding and spacing, or a text's extent.
class ContentSizeFitter : public Component {
    CROPLINE_COMPONENT(ContentSizeFitter, Component)
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    static void Bind(TypeBuilder<ContentSizeFitter>& t);
};

}  // namespace engine
