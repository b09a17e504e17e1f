/*
 * Supplies the colour, pointer-hit and effect settings that the image and text records build on.
 * The colour, hit and material settings each sit beside a flag, while the effects have none here.
 * Bind registers them all by name.
 */
#pragma once

#include <string>

#include "engine/core/math/Color.h"
#include "game/ui/ZEKTRecord.h"
#include "game/ui/ZEKTUIStyleComponent.h"
#include "game/ui/ZEKTUIStyleEffectGradient.h"
#include "game/ui/ZEKTUIStyleEffectOutline.h"
#include "game/ui/ZEKTUIStyleEffectShadow.h"
#include "game/ui/ZEKTUIStyleEffectShiny.h"
#include "game/ui/ZEKTUIStyleEffectSoftShadow.h"

namespace game {

// The base of the image and text records: colour, pointer hits and the five effects, each
// present on the widget only while enabled. `material` is carried but never written.
struct ZEKTUIStyleComponentGraphic : ZEKTUIStyleComponent {
    ZEKT_DERIVED_RECORD(ZEKTUIStyleComponentGraphic, ZEKTUIStyleComponent)
public:
    bool color_sync = true;
    // Transparent black stays in place after default construction, so a derived default
    // constructor that wants another colour has to set it itself, as the text record does.
    engine::Color color{0, 0, 0, 0};
    bool RayCastTarget_sync = true;
    bool RayCastTarget = true;
    std::string material;
    bool material_sync = true;
    ZEKTUIStyleEffectOutline OutlineEffect;
    ZEKTUIStyleEffectShadow ShadowEffect;
    ZEKTUIStyleEffectGradient GradientEffect;
    ZEKTUIStyleEffectShiny ShinyEffect;
    ZEKTUIStyleEffectSoftShadow SoftShadow;

    ZEKTUIStyleComponentGraphic() = default;
    // Colour is a required argument, so each named constructor of a derived record picks its own:
    // the image record passes opaque white, the text record 50/255 grey.
    ZEKTUIStyleComponentGraphic(std::string name, UIComponentType type, engine::Color c)
        : ZEKTUIStyleComponent(std::move(name), type), color(c) {}

    static void Bind(engine::TypeBuilder<ZEKTUIStyleComponentGraphic>& t) {
        using G = ZEKTUIStyleComponentGraphic;
        // Type, stylename and foldout are left to the base record's own Bind.
        t.Field("color_sync", &G::color_sync)
            .Field("color", &G::color)
            .Field("RayCastTarget_sync", &G::RayCastTarget_sync)
            .Field("RayCastTarget", &G::RayCastTarget)
            .Field("material", &G::material)
            .Field("material_sync", &G::material_sync)
            .Field("OutlineEffect", &G::OutlineEffect)
            .Field("ShadowEffect", &G::ShadowEffect)
            .Field("GradientEffect", &G::GradientEffect)
            .Field("ShinyEffect", &G::ShinyEffect)
            .Field("SoftShadow", &G::SoftShadow);
    }
};

}  // namespace game
