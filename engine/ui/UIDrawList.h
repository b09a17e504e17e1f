#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"

namespace engine {

// What the UI hands the renderer each frame: textured, coloured triangles in screen
// pixels (origin top-left, y down), in draw order, each batch with its texture and clip.
// The UI builds it; the renderer draws it after the 3D scene. Headless runs build it too
// (tests read it) and nobody draws it.
struct UIVertex {
    Vector2 position;  // pixels
    Vector2 uv;        // 0..1 in the batch's texture
    Color color;       // premultiplied by nothing: straight alpha
};

struct UITexture {
    enum class Kind : std::uint8_t { White, Asset, FontAtlas, RenderTarget };
    Kind kind = Kind::White;
    std::string name;           // Asset: the texture's resource name; RenderTarget: its name
    std::uint32_t id = 0;       // FontAtlas: the atlas id (see UIFontAtlas)
    std::uint32_t version = 0;  // FontAtlas: grows when the atlas pixels change
    bool operator==(const UITexture&) const = default;
};

struct UIClipRect {
    float x = 0, y = 0, width = 0, height = 0;  // pixels; width <= 0: no clipping
    bool operator==(const UIClipRect&) const = default;
};

struct UIDrawBatch {
    UITexture texture;
    UIClipRect clip;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

// A font atlas the renderer uploads as a single-channel (coverage) texture.
struct UIFontAtlas {
    std::uint32_t id = 0;
    std::uint32_t version = 0;
    int width = 0;
    int height = 0;
    const std::uint8_t* pixels = nullptr;  // width*height bytes, owned by the UI
};

struct UIDrawList {
    std::vector<UIVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<UIDrawBatch> batches;
    std::vector<UIFontAtlas> atlases;  // every atlas a batch of this list uses
    void Clear() {
        vertices.clear();
        indices.clear();
        batches.clear();
        atlases.clear();
    }
};

// The list of the frame's last UI build; empty when no canvas is live.
const UIDrawList& CurrentUIDrawList();
UIDrawList& MutableUIDrawList();

}  // namespace engine
