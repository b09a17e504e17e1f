#pragma once

#include "engine/core/Component.h"

namespace engine {

// Overrides what layout groups and size fitters read of a widget. A negative value leaves
// that one to the widget (its text size, or its current size).
class LayoutElement : public Component {
    CROPLINE_COMPONENT(LayoutElement, Component)
public:
    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;

    static void Bind(TypeBuilder<LayoutElement>& t);
};

}  // namespace engine
