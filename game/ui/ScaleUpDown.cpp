/*
 * Computes a triangle wave from the game time and sets it as the object's scale on each update, so
 * no error builds up from frame to frame.
 */
#include "game/ui/ScaleUpDown.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

CROPLINE_REGISTER_COMPONENT(ScaleUpDown)

void ScaleUpDown::Bind(engine::TypeBuilder<ScaleUpDown>& t) {
    t.Field("length", &ScaleUpDown::length)
        .Field("scalingSpeed", &ScaleUpDown::scalingSpeed)
        .Field("targetScale", &ScaleUpDown::targetScale);
}

float ScaleUpDown::ScaleAt(double gameTime) const {
    // Without a length there is no swing, and the remainder below would divide by zero.
    if (length <= 0.0f) {
        return targetScale;
    }
    const double span = 2.0 * static_cast<double>(length);
    double r = std::fmod(gameTime * static_cast<double>(scalingSpeed), span);
    // fmod keeps the sign of its first argument, so a negative speed needs shifting into 0 to
    // span.
    if (r < 0.0) {
        r += span;
    }
    // With length 0.1, r = 0.05 and r = 0.15 both give 0.05, and r = 0.1 gives the peak 0.1.
    const double p = static_cast<double>(length) - std::fabs(r - static_cast<double>(length));
    return targetScale + static_cast<float>(p);
}

void ScaleUpDown::Update() {
    currentScale_ = ScaleAt(engine::Time::GameTime());
    GetTransform().SetLocalScale({currentScale_, currentScale_, currentScale_});
}

}  // namespace game
