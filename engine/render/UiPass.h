#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/GLES.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

class Texture;
struct RenderFrame;

// The UI's draw list over the whole window, blended, in the list's order, each batch with
// its texture (a content picture, a font atlas as coverage, or a camera's picture) and clip.
class UiPass {
public:
    bool Init();
    void Release(bool contextAlive);
    void Draw(RenderFrame& frame, int width, int height);
    // Draws screen-space quads (x, y in pixels from the top left, u, v, r, g, b, a per
    // vertex) with one texture over what is there; `coverage`: the texture's red channel is
    // the alpha (font atlases). For overlays drawn after the UI.
    void DrawVertices(RenderFrame& frame, int width, int height, const std::vector<float>& vertices,
                      const std::vector<std::uint32_t>& indices, GLuint texture, bool coverage);

private:
    void Setup(int width, int height, const std::vector<float>& vertices,
               const std::vector<std::uint32_t>& indices);
    void Finish();

    std::unique_ptr<ShaderProgram> program_;
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    std::vector<float> vertices_;
    std::unordered_map<std::string, std::shared_ptr<const Texture>> textures_;
    std::uint64_t texturesRegistry_ = 0;  // Texture::RegistryVersion() they were found at
};

}  // namespace engine
