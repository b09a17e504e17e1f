#pragma once

#include <string>

#include "engine/ui/UIEnums.h"
#include "game/ui/ZEKTUIStyleComponentGraphic.h"

namespace game {

// An image's look. `type_sync` guards the whole draw group (draw type, fill method, fill
// origin, fill amount, preserve aspect, sprite mesh, fill centre); `clockWise` is carried
// but never written. White from the named constructor, transparent black otherwise.
struct ZEKTUIStyleComponentImage : ZEKTUIStyleComponentGraphic {
    ZEKT_DERIVED_RECORD(ZEKTUIStyleComponentImage, ZEKTUIStyleComponentGraphic)
public:
    std::string sourceImage;  // sprite: a texture resource name
    bool sourceImage_sync = true;
    bool type_sync = true;
    engine::ImageType type = engine::ImageType::Simple;
    bool UseSpriteMesh = false;
    bool PreserveAspect = false;
    bool FillCenter = true;
    engine::FillMethod fillMethod = engine::FillMethod::Radial360;
    std::int32_t fillOrigin = 0;
    float fillAmount = 1.0f;
    bool clockWise = true;

    ZEKTUIStyleComponentImage() { Type = UIComponentType::Image; }
    explicit ZEKTUIStyleComponentImage(std::string name)
        : ZEKTUIStyleComponentGraphic(std::move(name), UIComponentType::Image, {1, 1, 1, 1}) {}

    static void Bind(engine::TypeBuilder<ZEKTUIStyleComponentImage>& t) {
        using I = ZEKTUIStyleComponentImage;
        t.Field("sourceImage", &I::sourceImage)
            .Field("sourceImage_sync", &I::sourceImage_sync)
            .Field("type_sync", &I::type_sync)
            .Field("type", &I::type)
            .Field("UseSpriteMesh", &I::UseSpriteMesh)
            .Field("PreserveAspect", &I::PreserveAspect)
            .Field("FillCenter", &I::FillCenter)
            .Field("fillMethod", &I::fillMethod)
            .Field("fillOrigin", &I::fillOrigin)
            .Field("fillAmount", &I::fillAmount)
            .Field("clockWise", &I::clockWise);
    }
};

}  // namespace game
