/*
 * Enabling a light adds it to RenderRegistry and disabling removes it, so Sun() simply returns the
 * front entry of that list, or null when the list is empty.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderRegistry.h"

namespace engine {

CROPLINE_REGISTER_COMPONENT(Light)

void Light::Bind(TypeBuilder<Light>& t) {
    t.Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("shadows", &Light::shadows)
        .Field("shadowStrength", &Light::shadowStrength);
}

Light* Light::Sun() {
    const auto& lights = RenderRegistry::Lights();
    return lights.empty() ? nullptr : lights.front();
}

void Light::OnEnable() {
    RenderRegistry::Add(*this);
}
void Light::OnDisable() {
    RenderRegistry::Remove(*this);
}

}  // namespace engine
