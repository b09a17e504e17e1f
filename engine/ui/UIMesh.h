#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/UIDrawList.h"

namespace engine {

// The geometry one graphic makes for a frame, in its rectangle's local space (canvas
// units, y up), split into sections by texture. Colours are final but for the state tint
// and the alpha groups, which the canvas applies.
class UIMesh {
public:
    struct Section {
        UITexture texture;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    void Clear() {
        vertices.clear();
        indices.clear();
        sections.clear();
    }
    // Later geometry uses this texture (a new section unless it is the current one).
    void SetTexture(const UITexture& texture);
    // Corners bottom-left, top-left, top-right, bottom-right, with their texture coordinates.
    void AddQuad(const Vector2 p[4], const Vector2 uv[4], Color color);
    void AddQuad(const Vector2 p[4], const Vector2 uv[4], const Color c[4]);
    // An axis-aligned quad; uv given as the bottom-left and top-right coordinates.
    void AddRect(float x0, float y0, float x1, float y1, Vector2 uv0, Vector2 uv1, Color color);
    // A convex polygon as a fan from its first point.
    void AddFan(const std::vector<Vector2>& points, const std::vector<Vector2>& uvs, Color color);

    std::vector<UIVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Section> sections;

private:
    void Close(std::uint32_t added);
};

}  // namespace engine
