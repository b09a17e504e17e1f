#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRef.h"
#include "engine/ui/Image.h"

namespace game {

// Makes the image on its object ignore pointer hits on pixels less than half opaque, so a
// round or irregular button only takes presses on its drawn part.
class ImageAlphaHitThreshold : public engine::Component {
    CROPLINE_COMPONENT(ImageAlphaHitThreshold, engine::Component)
public:
    static constexpr float Threshold = 0.5f;

protected:
    void Start() override;

private:
    engine::ComponentRef<engine::Image> image_;
};

}  // namespace game
