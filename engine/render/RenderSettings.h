#pragma once

#include "engine/core/Component.h"
#include "engine/core/math/Color.h"

namespace engine {

// The scene's light and air: ambient light (from the sky above, the ground below),
// distance fog, and the sky's colours. One per scene; the first live one counts, and a
// scene without one gets these defaults (a clear summer day). The day-and-night sky
// changes them at run time.
class RenderSettings : public Component {
    CROPLINE_COMPONENT(RenderSettings, Component)
public:
    Color ambientSkyColor{0.45f, 0.5f, 0.58f, 1};
    Color ambientGroundColor{0.28f, 0.26f, 0.22f, 1};
    float ambientIntensity = 1;
    bool fog = true;
    Color fogColor{0.74f, 0.82f, 0.9f, 1};
    float fogStart = 80;
    float fogEnd = 420;
    Color skyTopColor{0.27f, 0.5f, 0.86f, 1};
    Color skyHorizonColor{0.74f, 0.84f, 0.94f, 1};
    Color skyGroundColor{0.45f, 0.47f, 0.42f, 1};

    static void Bind(TypeBuilder<RenderSettings>& t);

    // The live settings, or the defaults when the scene has none.
    static const RenderSettings& Current();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
