/*
 * Draws one named texture as a single quad tinted by `color`, and can size the layout rectangle to
 * match the picked part of an image.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImageSource.h"

namespace engine {

CROPLINE_REGISTER_COMPONENT(RawImage)

void RawImage::Bind(TypeBuilder<RawImage>& t) {
    t.Field("texture", &RawImage::texture)
        .Field("renderTarget", &RawImage::renderTarget)
        .Field("uvRect", &RawImage::uvRect)
        .Method("SetTexture", &RawImage::SetTexture)
        .Method("SetNativeSize", &RawImage::SetNativeSize);
}

void RawImage::SetNativeSize() {
    int w = 0, h = 0;
    RectTransform* rt = Rect();
    // The flag is tested before the lookup, so a render target's name is never looked up as an
    // image.
    if (!rt || renderTarget || !UIImageSource::Size(texture, w, h)) {
        return;
    }
    // Equal anchors leave no reference area, so `sizeDelta` becomes the whole size: 256 by 128
    // pixels with a `uvRect` 0.5 wide and 1 high gives 128 by 128.
    rt->anchorMax = rt->anchorMin;
    rt->sizeDelta = {static_cast<float>(w) * uvRect.width, static_cast<float>(h) * uvRect.height};
}

void RawImage::Populate(UIMesh& mesh, const RectF& r, float) {
    UITexture t;
    // An empty name keeps the default texture record, and the quad is still added.
    if (!texture.empty()) {
        t.kind = renderTarget ? UITexture::Kind::RenderTarget : UITexture::Kind::Asset;
        t.name = texture;
    }
    mesh.SetTexture(t);
    float u0 = uvRect.x, u1 = uvRect.x + uvRect.width;
    // v runs up, as layout y does: textures and render targets both have v = 0 at the bottom.
    float v0 = uvRect.y, v1 = uvRect.y + uvRect.height;
    mesh.AddRect(r.x, r.y, r.XMax(), r.YMax(), {u0, v0}, {u1, v1}, color);
}

}  // namespace engine
