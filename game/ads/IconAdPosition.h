#pragma once

#include "engine/core/Component.h"

namespace game {

// Puts the icon ad where the scene wants it: on start, when the scene has an active object
// named "IconAdPosition", the icon takes over its place. Between two layout rectangles
// that is the marker's anchors, pivot and anchored position (the marker and the icon sit in
// full-screen canvases of the same scaling); otherwise the marker's local position.
class IconAdPosition : public engine::Component {
    CROPLINE_COMPONENT(IconAdPosition, engine::Component)
public:
    static constexpr const char* MarkerName = "IconAdPosition";

protected:
    void Start() override;
};

}  // namespace game
