#pragma once

#include <string>
#include <vector>

#include "engine/render/BakedFont.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIEnums.h"  // TextAnchor, shared with UI text

namespace engine {

// Text standing in the world (the player's name over the farmer, signs). It lies in the
// object's XY plane, readable from its -Z side, or turns to the camera. The renderer's
// colour is the text colour.
class TextMesh : public Renderer {
    CROPLINE_COMPONENT(TextMesh, Renderer)
public:
    std::string text;
    AssetRef<BakedFont> font;  // empty: the bundled font
    float lineHeight = 0.5f;   // world units per line, times the object's scale
    TextAnchor anchor = TextAnchor::MiddleCenter;
    TextAlignment alignment = TextAlignment::Center;
    bool faceCamera = false;

    static void Bind(TypeBuilder<TextMesh>& t);

    void SetText(std::string value) { text = std::move(value); }
    const std::string& GetText() const { return text; }
    // Width and height of the laid-out text in world units (before the object's scale).
    Vector2 Size() const;

    Kind GetKind() const override { return Kind::Generated; }
    void BuildGeometry(GeometrySink& sink, const RenderView& view) const override;
    const Texture* TextureOverride() const override;
    Bounds WorldBounds() const override;

protected:
    const std::shared_ptr<Material>& BuiltInMaterial() const override {
        return Material::DefaultText();
    }

private:
    const BakedFont* UsedFont() const;
    void Relayout() const;

    mutable std::string laidOut_;
    mutable const BakedFont* laidOutFont_ = nullptr;
    mutable TextAlignment laidOutAlignment_ = TextAlignment::Center;
    mutable std::vector<GlyphQuad> quads_;
    mutable Vector2 layoutSize_;
    mutable std::shared_ptr<const BakedFont> defaultFont_;
    mutable std::string missingFont_;
};

}  // namespace engine
