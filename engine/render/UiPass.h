#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/GLES.h"
#include "engine/render/RenderTargets.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

class Texture;
struct RenderFrame;

// The UI's draw list over the whole window, blended, in the list's order, each batch with
// its texture (a content picture, a font atlas as coverage, or a camera's picture) and clip.
//
// Most of a HUD is the same from frame to frame, so the pass keeps it in a picture of its
// own: a batch whose triangles, texture and clip came out the same for the last frames is
// drawn once into that layer, and each frame the layer is laid over the scene with a few
// quads covering only where it has pixels. What changes (a text or value that changed,
// something that moved or faded, a camera's picture, which changes without the list
// changing) is drawn as before, after the layer. A batch goes into the layer only when no
// batch drawn after the layer but before it in the list overlaps it, so the picture is the
// one the list draws in order. The layer is drawn again whenever its set of batches differs
// from what it holds, or the window's size changed. Quality levels without `uiLayer` draw the
// whole list each frame.
class UiPass {
public:
    bool Init();
    void Release(bool contextAlive);
    // Reads the frame's list and, when it must, draws the layer anew. Called before the
    // frame's other passes, so that the layer's picture is drawn apart from the screen's
    // (no switch of pictures in the middle of the screen's drawing); Draw calls it itself
    // when it was not called this frame.
    void Prepare(RenderFrame& frame, int width, int height);
    // Lays the layer over the screen and draws the rest of the list after it.
    void Draw(RenderFrame& frame, int width, int height);
    // Draws screen-space quads (x, y in pixels from the top left, u, v, r, g, b, a per
    // vertex) with one texture over what is there; `coverage`: the texture's red channel is
    // the alpha (font atlases). For overlays drawn after the UI.
    void DrawVertices(RenderFrame& frame, int width, int height, const std::vector<float>& vertices,
                      const std::vector<std::uint32_t>& indices, GLuint texture, bool coverage);

    // The last frame's split: batches shown from the layer and batches drawn directly.
    int CachedBatches() const { return cachedCount_; }
    int LiveBatches() const { return liveCount_; }
    // How often the layer was drawn anew since Init.
    std::uint64_t LayerRedraws() const { return layerRedraws_; }

    // Frames a batch must have come out the same before it goes into the layer: what
    // changes every frame stays out of it, and a value that changes now and then costs the
    // layer two redraws (out, then back in).
    static constexpr int kSettleFrames = 2;

private:
    // One batch of the list as this frame draws it.
    struct Item {
        GLuint texture = 0;
        bool coverage = false;
        bool textured = true;  // false: the plain white texture, so no fetch is needed
        bool live = false;     // a camera's picture: its pixels change under the same list
        bool scissor = false;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // pixels it can touch (clip included), y down
        int sx = 0, sy = 0, sw = 0, sh = 0;  // its scissor box in GL's lower-left origin
        std::uint64_t hash = 0;              // its triangles, texture and clip
        std::uint32_t firstIndex = 0, indexCount = 0;
        bool cached = false;
    };

    // The pass's state into `framebuffer`, with new contents for its buffers when given.
    void Setup(int width, int height, const std::vector<float>* vertices,
               const std::vector<std::uint32_t>* indices, GLuint framebuffer);
    void Finish();
    bool Resolve(RenderFrame& frame, int width, int height);
    // Which batches the layer takes this frame (none without `useLayer`).
    void Split(bool useLayer);
    void DrawItem(RenderFrame& frame, const Item& item);
    // The layer's quads over the screen cells its batches touch; appended to the buffers.
    std::uint32_t AddLayerQuads(int width, int height);

    std::unique_ptr<ShaderProgram> program_;
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    std::vector<float> vertices_;
    std::vector<std::uint32_t> indices_;
    std::unordered_map<std::string, std::shared_ptr<const Texture>> textures_;
    std::uint64_t texturesRegistry_ = 0;  // Texture::RegistryVersion() they were found at

    std::vector<Item> items_;
    // Per batch content: the frames in a row it has been drawn the same.
    std::unordered_map<std::uint64_t, int> sameFor_, sameForNext_;
    bool prepared_ = false;  // Prepare ran for the frame Draw is about to draw
    const RenderTargets::Target* layer_ = nullptr;  // the layer, when it is shown this frame
    std::uint32_t quadsFirst_ = 0;                  // its quads in the index buffer
    std::uint64_t layerKey_ = 0;  // the batches the layer holds, in order, and its size
    bool layerValid_ = false;
    int cachedCount_ = 0, liveCount_ = 0;
    std::uint64_t layerRedraws_ = 0;
};

}  // namespace engine
