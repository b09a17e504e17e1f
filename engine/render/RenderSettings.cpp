/*
 * Names the component's fields for the type system and keeps it in RenderRegistry while it is
 * enabled. Current takes the front of that list, so of two enabled components the one enabled
 * first counts, until disabling it lets the other take over.
 */
#include "engine/render/RenderSettings.h"

#include "engine/render/RenderRegistry.h"

namespace engine {

CROPLINE_REGISTER_COMPONENT(RenderSettings)

void RenderSettings::Bind(TypeBuilder<RenderSettings>& t) {
    t.Field("ambientSkyColor", &RenderSettings::ambientSkyColor)
        .Field("ambientGroundColor", &RenderSettings::ambientGroundColor)
        .Field("ambientIntensity", &RenderSettings::ambientIntensity)
        .Field("fog", &RenderSettings::fog)
        .Field("fogColor", &RenderSettings::fogColor)
        .Field("fogStart", &RenderSettings::fogStart)
        .Field("fogEnd", &RenderSettings::fogEnd)
        .Field("skyTopColor", &RenderSettings::skyTopColor)
        .Field("skyHorizonColor", &RenderSettings::skyHorizonColor)
        .Field("skyGroundColor", &RenderSettings::skyGroundColor);
}

const RenderSettings& RenderSettings::Current() {
    if (RenderSettings* s = RenderRegistry::Settings()) {
        return *s;
    }
    // Built on first need and then shared; fetch Current anew rather than keeping the reference.
    static const RenderSettings defaults;
    return defaults;
}

void RenderSettings::OnEnable() {
    RenderRegistry::Add(*this);
}
void RenderSettings::OnDisable() {
    RenderRegistry::Remove(*this);
}

}  // namespace engine
