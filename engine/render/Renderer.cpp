#include "engine/render/Renderer.h"

#include "engine/core/SceneObject.h"
#include "engine/render/AssetLookup.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

CROPLINE_REGISTER_COMPONENT(Renderer)

Matrix4 WorldMatrix(const SceneObject& object) {
    // The same model as Transform's world reads (position, rotation and lossy scale down
    // the chain), so that things are drawn exactly where the game places them; walked
    // once from the root instead of once per read.
    const SceneObject* chain[64];
    int depth = 0;
    const SceneObject* o = &object;
    for (; o && depth < 64; o = o->Parent()) {
        chain[depth++] = o;
    }
    if (o) {
        const Transform& t = object.GetTransform();  // deeper than any real scene: read it whole
        return Matrix4::TRS(t.Position(), t.Rotation(), t.LossyScale());
    }
    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1, 1, 1};
    for (int i = depth - 1; i >= 0; --i) {
        const Transform& t = chain[i]->GetTransform();
        position = position + rotation * Vector3::Scale(scale, t.LocalPosition());
        rotation = (rotation * t.LocalRotation()).Normalized();
        scale = Vector3::Scale(scale, t.LocalScale());
    }
    return Matrix4::TRS(position, rotation, scale);
}

void Renderer::Bind(TypeBuilder<Renderer>& t) {
    t.Field("material", &Renderer::material)
        .Field("texture", &Renderer::texture)
        .Field("color", &Renderer::color)
        .Field("castShadows", &Renderer::castShadows)
        .Field("receiveShadows", &Renderer::receiveShadows);
}

Material* Renderer::SharedMaterial() const {
    if (own_) {
        return own_.get();
    }
    if (const Material* m = LookupOnce(material, missingMaterial_)) {
        return const_cast<Material*>(m);  // shared materials are mutable (see Material::Shared)
    }
    return BuiltInMaterial().get();
}

const Texture* Renderer::TextureOverride() const {
    return LookupOnce(texture, missingTexture_);
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    own_ = std::move(m);
}

void Renderer::SetSharedMaterial(const AssetRef<Material>& m) {
    own_.reset();
    material = m;
}

Material* Renderer::MaterialInstance() {
    Material* current = SharedMaterial();
    if (!own_ || own_.use_count() > 1) {
        own_ = current->Clone();
    }
    return own_.get();
}

bool Renderer::IsBlended() const {
    return color.a < 0.999f || SharedMaterial()->Blended();
}

Renderer::~Renderer() {
    RenderRegistry::Remove(*this);
}

void Renderer::OnEnable() {
    RenderRegistry::Add(*this);
}
void Renderer::OnDisable() {
    RenderRegistry::Remove(*this);
}
void Renderer::OnDestroy() {
    RenderRegistry::Remove(*this);
}

}  // namespace engine
