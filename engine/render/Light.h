#pragma once

#include "engine/core/Component.h"
#include "engine/core/math/Color.h"

namespace engine {

enum class LightShadows { None, Hard, Soft };
CROPLINE_ENUM(LightShadows, "None", "Hard", "Soft")

// The sun: a directional light shining along its object's +Z. The first enabled one
// lights the scene and throws the shadows (their sharpness and reach also follow the
// quality level).
class Light : public Component {
    CROPLINE_COMPONENT(Light, Component)
public:
    Color color{1.0f, 0.95f, 0.86f, 1};
    float intensity = 1;
    LightShadows shadows = LightShadows::Soft;
    float shadowStrength = 0.7f;  // 0: no darkening, 1: full

    static void Bind(TypeBuilder<Light>& t);

    static Light* Sun();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
