#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AssetRef.h"
#include "engine/core/DataAsset.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/render/Texture.h"

namespace engine {

// How a material's pixels combine with what is behind them. Cutout drops pixels whose
// alpha is below the cut-off (crop plants, fences); Transparent blends by alpha; Additive
// adds light (sparks, glints).
enum class RenderMode { Opaque, Cutout, Transparent, Additive };
CROPLINE_ENUM(RenderMode, "Opaque", "Cutout", "Transparent", "Additive")

// A named colour beyond the main ones ("_TintColor", designer extras).
struct MaterialColor {
    CROPLINE_RECORD(MaterialColor)
    std::string name;
    Color value;
    static void Bind(TypeBuilder<MaterialColor>& t) {
        t.Field("name", &MaterialColor::name).Field("value", &MaterialColor::value);
    }
};

// How a surface looks: main texture × detail texture × colour × "_TintColor", lit by the
// sun and the ambient light unless unlit. A material is shared: every renderer that uses
// it sees a change at once (a new crop texture, a particle tint). Data assets under
// content/assets ({"type": "Material", "fields": {...}}) load by resource name; the
// names "Builtin/Lit", "Builtin/LitCutout" (double-sided: foliage, crops),
// "Builtin/LitTransparent", "Builtin/Unlit", "Builtin/UnlitTransparent" and
// "Builtin/Additive" are built in (white; a renderer's texture and colour give each user
// its own look).
class Material {
    CROPLINE_ASSET(Material)
public:
    Material();
    Material(const Material& other);
    Material& operator=(const Material& other);

    AssetRef<Texture> mainTexture;
    Vector2 mainTextureScale{1, 1};
    Vector2 mainTextureOffset{0, 0};
    // Multiplies the main texture ×2, so a mid-grey detail leaves it unchanged.
    AssetRef<Texture> detailTexture;
    Vector2 detailTextureScale{1, 1};
    Color color = Color::White();  // "_Color"; its alpha is the material's alpha
    Color emission{0, 0, 0, 1};    // "_EmissionColor", added after lighting
    RenderMode renderMode = RenderMode::Opaque;
    float alphaCutoff = 0.5f;
    bool unlit = false;
    bool doubleSided = false;  // no back faces culled; both sides lit alike
    bool fog = true;
    std::vector<MaterialColor> colors;  // other named colours

    static void Bind(TypeBuilder<Material>& t);

    // Colour properties by name: "_Color" and "_EmissionColor" are the fields above; any
    // other name ("_TintColor") lives in `colors`. Unknown names read as black.
    void SetColor(std::string_view property, Color value);
    Color GetColor(std::string_view property) const;
    bool HasColor(std::string_view property) const;
    // "_TintColor" when set, else white: it multiplies `color` when drawing.
    Color TintColor() const;
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    // Texture properties by name: "_MainTex" and "_Detail" (also "_DetailTex").
    void SetTexture(std::string_view property, AssetRef<Texture> texture);
    void SetTexture(std::string_view property, std::shared_ptr<const Texture> texture);
    const Texture* GetTexture(std::string_view property) const;
    void SetMainTexture(AssetRef<Texture> texture) { mainTexture = std::move(texture); }
    // The textures drawn with: null when unset or missing (a missing one is logged once).
    const Texture* MainTexture() const;
    const Texture* DetailTexture() const;

    bool Blended() const {
        return renderMode == RenderMode::Transparent || renderMode == RenderMode::Additive;
    }

    // A separate copy that can change on its own (a renderer's own material).
    std::shared_ptr<Material> Clone() const;
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    std::uint64_t Id() const { return id_; }

    // A shared material by resource name, to change at run time; null (logged) when missing.
    static Material* Shared(const AssetRef<Material>& ref);
    // Built-in materials for renderers without one.
    static const std::shared_ptr<Material>& Default();        // white, lit, opaque
    static const std::shared_ptr<Material>& DefaultSprite();  // unlit, alpha blended
    static const std::shared_ptr<Material>& DefaultText();    // unlit, alpha blended, no fog
    static const std::shared_ptr<Material>& DefaultParticle();

private:
    struct NamedTexture {
        std::string name;
        AssetRef<Texture> texture;
    };
    std::vector<NamedTexture> textures_;  // other named textures
    std::string name_;
    std::uint64_t id_;
    mutable std::string missingMain_, missingDetail_;
};

}  // namespace engine
