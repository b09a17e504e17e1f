/*
 * Copies the fixed threshold into the image on the same object once, at start; without an image
 * nothing happens.
 */
#include "game/ui/ImageAlphaHitThreshold.h"

#include "engine/core/SceneObject.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(ImageAlphaHitThreshold)

void ImageAlphaHitThreshold::Start() {
    image_ = Owner().GetComponent<engine::Image>();
    if (engine::Image* image = image_.Get()) {
        image->alphaHitTestMinimumThreshold = Threshold;
    }
}

}  // namespace game
