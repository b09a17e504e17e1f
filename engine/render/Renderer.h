#pragma once

#include <memory>

#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/math/Color.h"
#include "engine/render/Bounds.h"
#include "engine/render/GeometrySink.h"
#include "engine/render/Material.h"
#include "engine/render/Matrix4.h"
#include "engine/render/RenderView.h"

namespace engine {

class SceneObject;

// World matrix of an object: its world position, rotation and (lossy) scale, as its
// Transform reports them.
Matrix4 WorldMatrix(const SceneObject& object);

// What every drawn thing shares: its material (shared by default, or its own copy), a
// per-renderer colour that multiplies the material's (fades and tints reach it), and
// whether it casts and receives the sun's shadow. Disabling the component or hiding its
// object stops drawing it.
class Renderer : public Component {
    CROPLINE_COMPONENT(Renderer, Component)
public:
    ~Renderer() override;

    AssetRef<Material> material;
    // Drawn instead of the material's main texture, for this renderer only (one shared
    // material can then serve many differently textured props).
    AssetRef<Texture> texture;
    Color color = Color::White();
    bool castShadows = true;
    bool receiveShadows = true;

    static void Bind(TypeBuilder<Renderer>& t);

    enum class Kind { Mesh, Generated };
    virtual Kind GetKind() const = 0;

    // The material it draws with: one set in code, else `material`, else the built-in one.
    Material* SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> m);
    void SetSharedMaterial(const AssetRef<Material>& m);
    // This renderer's own copy of its material, made on the first call; changes to it
    // reach no other renderer.
    Material* MaterialInstance();

    Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
    // Drawn in the blended pass: a blended material, or a colour with alpha below 1.
    bool IsBlended() const;

    // Generated renderers: world-space triangles for this view; the texture (font atlas,
    // sprite) drawn instead of the material's main texture, when any. Generated geometry
    // receives the sun's shadow but throws none.
    virtual void BuildGeometry(GeometrySink& /*sink*/, const RenderView& /*view*/) const {}
    virtual const Texture* TextureOverride() const;
    // World-space box for culling and sorting.
    virtual Bounds WorldBounds() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    virtual const std::shared_ptr<Material>& BuiltInMaterial() const { return Material::Default(); }

private:
    std::shared_ptr<Material> own_;  // set in code, or the instance
    mutable std::string missingMaterial_, missingTexture_;
};

}  // namespace engine
