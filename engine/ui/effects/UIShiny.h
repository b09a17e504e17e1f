#pragma once

#include "engine/ui/effects/UIEffectEnums.h"
#include "engine/ui/effects/UIMeshEffect.h"

namespace engine {

// A band of light that crosses the graphic. The band runs across `rotation` degrees (the
// direction it moves in; 0 to the right, counter-clockwise), `width` wide as a fraction of
// the area it crosses, with edges that fade over `softness` of its half width; it lifts the
// colours under it by `brightness` and whitens them by `gloss`. `effectFactor` is its
// place: 0 just before the area, 1 just past it. With `play` the band sweeps across in
// `duration` seconds of the `updateMode` clock and, with `loop`, again after `loopDelay`.
// The area is the layout rectangle, the drawn geometry's bounds, or each quad (Character).
// The geometry under the band's edges is cut so the light follows them exactly.
class UIShiny : public UIMeshEffect {
    CROPLINE_COMPONENT(UIShiny, UIMeshEffect)
public:
    float effectFactor = 0.5f;
    float width = 0.192f;
    float rotation = 135.0f;
    float softness = 1.0f;
    float brightness = 0.85f;
    float gloss = 0.25f;
    ShineEffectArea effectArea = ShineEffectArea::RectTransform;
    bool play = true;
    bool loop = true;
    float duration = 2.0f;
    float loopDelay = 1.0f;
    EffectUpdateMode updateMode = EffectUpdateMode::Normal;

    // How much light the band gives at `s`, the place across the area (0..1).
    float Intensity(float s) const;
    // Moves the animation on by `seconds`; Update calls it with the frame's time.
    void Advance(float seconds);

    void ModifyMesh(UIMesh& mesh, const RectF& rect, const Graphic& graphic) override;

    static void Bind(TypeBuilder<UIShiny>& t);

protected:
    void OnEnable() override;
    void Update() override;

private:
    float elapsed_ = 0.0f;
};

}  // namespace engine
