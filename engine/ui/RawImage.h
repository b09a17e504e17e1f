#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/UIRecords.h"

namespace engine {

// A texture shown whole in the layout rectangle, or the part `uvRect` picks: an image
// resource by name, or with `renderTarget` a camera's render target by name (the map view).
class RawImage : public Graphic {
    CROPLINE_COMPONENT(RawImage, Graphic)
public:
    std::string texture;
    bool renderTarget = false;
    UVRect uvRect;

    void SetTexture(std::string name) { texture = std::move(name); }
    void SetNativeSize();

    void Populate(UIMesh& mesh, const RectF& rect, float pixelScale) override;

    static void Bind(TypeBuilder<RawImage>& t);
};

}  // namespace engine
