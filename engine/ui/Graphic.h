#pragma once

#include "engine/core/Component.h"
#include "engine/core/math/Color.h"
#include "engine/ui/RectF.h"
#include "engine/ui/UIMesh.h"

namespace engine {

class RectTransform;

// A drawn widget: its colour, whether it takes pointer hits, and the state tint that
// selectables fade to (multiplied with the colour when drawn). Subclasses make the geometry.
class Graphic : public Component {
    CROPLINE_COMPONENT(Graphic, Component)
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;

    void SetColor(Color c) { color = c; }
    Color GetColor() { return color; }

    // Fades the state tint to `target` over `duration` seconds (real time with
    // ignoreTimeScale, else game time); without useAlpha the tint's alpha stays.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    // Fades only the tint's alpha.
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    Color Tint() const { return tint_; }
    bool IsFading() const { return fadeLeft_ > 0.0f; }
    // Moves a running fade on; the canvas calls it once a frame.
    void AdvanceFade(float gameDelta, float realDelta);

    RectTransform* Rect() const;

    // Fills `mesh` for `rect` (the layout rectangle, local units); `pixelScale` is pixels
    // per canvas unit, for crisp text.
    virtual void Populate(UIMesh& mesh, const RectF& rect, float pixelScale);
    // Whether a hit at `local` (inside `rect`) lands on the graphic; false lets it through.
    virtual bool HitLocal(Vector2 local, const RectF& rect) const;
    // The size the content wants, when it has one of its own (text).
    virtual bool PreferredSize(Vector2& size) const;

    static void Bind(TypeBuilder<Graphic>& t);

private:
    Color tint_{1, 1, 1, 1};
    Color fadeFrom_, fadeTo_;
    float fadeLeft_ = 0.0f, fadeTotal_ = 0.0f;
    bool fadeRealTime_ = true;
};

}  // namespace engine
