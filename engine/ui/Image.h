#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/UIEnums.h"
#include "engine/ui/UIRecords.h"

namespace engine {

// A sprite (a texture by resource name; none: a plain colour block) drawn in the layout
// rectangle: stretched (Simple), nine-sliced by `spriteBorder` (Sliced), repeated at its
// native size (Tiled; the borders stay put and the edges and centre repeat), or partly
// shown (Filled: `fillAmount` of the rectangle, cut straight from `fillOrigin` for
// Horizontal and Vertical, or swept round a corner, an edge's middle or the centre for
// Radial90/180/360, clockwise or not). Native size is the texture's pixel size as the
// image decoder reports it, else `spriteSize`, over `pixelsPerUnitMultiplier`.
class Image : public Graphic {
    CROPLINE_COMPONENT(Image, Graphic)
public:
    std::string sprite;
    Vector2 spriteSize{0.0f, 0.0f};
    SpriteBorder spriteBorder;
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    std::int32_t fillOrigin = 0;
    bool useSpriteMesh = false;  // kept for content; sprites are drawn as quads
    float pixelsPerUnitMultiplier = 1.0f;
    // Hits on texels whose alpha is below this pass through (0: every hit counts).
    float alphaHitTestMinimumThreshold = 0.0f;

    void SetSprite(std::string name) { sprite = std::move(name); }
    void SetFillAmount(float amount);
    void SetNativeSize();
    // The sprite shown now: a selectable's sprite-swap choice, else `sprite`.
    const std::string& ActiveSprite() const {
        return overrideSprite_.empty() ? sprite : overrideSprite_;
    }
    void SetOverrideSprite(std::string name) { overrideSprite_ = std::move(name); }
    // The active sprite's pixel size; false when unknown.
    bool NativePixelSize(Vector2& size) const;

    void Populate(UIMesh& mesh, const RectF& rect, float pixelScale) override;
    bool HitLocal(Vector2 local, const RectF& rect) const override;

    static void Bind(TypeBuilder<Image>& t);

private:
    RectF DrawnRect(const RectF& rect) const;
    void PopulateSimple(UIMesh& mesh, const RectF& r);
    void PopulateSliced(UIMesh& mesh, const RectF& r, Vector2 pixels, bool tiled);
    void PopulateFilled(UIMesh& mesh, const RectF& r);

    std::string overrideSprite_;
};

}  // namespace engine
