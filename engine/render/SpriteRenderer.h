#pragma once

#include "engine/render/AssetLookup.h"
#include "engine/render/Renderer.h"

namespace engine {

// How a flat picture turns: not at all (it lies in the object's XY plane, facing -Z),
// towards the camera, or towards the camera about the world's up axis only (signs,
// arrows standing on the ground).
enum class BillboardMode { None, FaceCamera, Upright };
CROPLINE_ENUM(BillboardMode, "None", "FaceCamera", "Upright")

// A textured rectangle in the world: map markers, guidance arrows, signs. Drawn
// unlit and alpha blended unless its material says otherwise.
class SpriteRenderer : public Renderer {
    CROPLINE_COMPONENT(SpriteRenderer, Renderer)
public:
    AssetRef<Texture> sprite;
    Vector2 size{1, 1};         // world units, times the object's scale
    Vector2 pivot{0.5f, 0.5f};  // 0..1 across the picture, (0, 0) at its lower left
    BillboardMode billboard = BillboardMode::None;
    bool flipX = false;
    bool flipY = false;

    static void Bind(TypeBuilder<SpriteRenderer>& t);

    Kind GetKind() const override { return Kind::Generated; }
    void BuildGeometry(GeometrySink& sink, const RenderView& view) const override;
    const Texture* TextureOverride() const override {
        const Texture* t = LookupOnce(sprite, missingSprite_);
        return t ? t : Renderer::TextureOverride();
    }
    Bounds WorldBounds() const override;

protected:
    const std::shared_ptr<Material>& BuiltInMaterial() const override {
        return Material::DefaultSprite();
    }

private:
    mutable std::string missingSprite_;
};

// The corners of a flat rectangle as a billboard mode turns it for a view: the world
// position of the rectangle's origin, its right and up edges (full lengths).
void BillboardAxes(BillboardMode mode, const Matrix4& world, const RenderView& view, Vector3& right,
                   Vector3& up);

}  // namespace engine
