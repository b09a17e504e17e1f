/*
 * Turns the frame's UI draw list into GL draws in two steps: Prepare works out the batches,
 * uploads the buffers and redraws the cached layer if its contents changed, then Draw lays that
 * layer down and draws the remaining batches over it. Resolve gives each visible batch its
 * texture, pixel bounds and content hash; Split uses these to choose between layer and direct
 * drawing, and AddLayerQuads builds the quads that show the layer. Both steps share one vertex and
 * one index buffer, so Draw relies on what Prepare uploaded, and prepared_ tracks whether that
 * still holds. Init must succeed before anything is drawn.
 */
#include "engine/render/UiPass.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/GpuResources.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderTargets.h"
#include "engine/render/ShaderSources.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIDrawList.h"

namespace engine {
using namespace gl;

namespace {
// The UI shader's ways to colour a pixel (its uniform uMode): the vertex colour alone (no
// texture fetch: most of the UI's pixels are plain panels), times the texture, or with the
// texture's red channel as coverage (text).
constexpr float kColourMode = 0.0f, kTexturedMode = 1.0f, kCoverageMode = 2.0f;
}  // namespace

bool UiPass::Init() {
    program_ = std::make_unique<ShaderProgram>();
    std::string error;
    if (!program_->Build(shaders::kUiVertex, shaders::kUiFragment, "", error)) {
        Log::Error("Shader build failed: " + error);
        return false;
    }
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Eight floats make a vertex, 32 bytes: position at byte 0, texture coordinates at 8, colour
    // at 16. Prepare, AddLayerQuads and the callers of DrawVertices must all write this layout.
    const GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, BufferOffset(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, BufferOffset(4 * sizeof(float)));
    // The vertex array remembers its index buffer, so this is bound while vao_ is; binding vao_
    // later brings ibo_ back with it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBindVertexArray(0);
    return true;
}

void UiPass::Release(bool contextAlive) {
    ReleasePassObjects(program_, vao_, vbo_, ibo_, contextAlive);
    textures_.clear();
    layerValid_ = false;  // its picture went with the render targets
    prepared_ = false;
    layer_ = nullptr;
    // Without past counts, batches have to settle again before they can enter a layer.
    sameFor_.clear();
}

// Sets all the state the pass needs, since other passes may draw between Prepare and Draw. Null
// buffers leave the last upload in place, which is how Draw reuses Prepare's.
void UiPass::Setup(int width, int height, const std::vector<float>* vertices,
                   const std::vector<std::uint32_t>* indices, GLuint framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the layer gathers true coverage. Red at alpha 0.5 over a
    // cleared layer leaves colour 0.5 and alpha 0.5; with GL_SRC_ALPHA for both, alpha would come
    // out as 0.25 and the scene would show through too strongly.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vao_);
    if (vertices && indices) {
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices->size() * sizeof(float)),
                     vertices->data(), GL_STREAM_DRAW);
        // Lands in ibo_ through the vertex array bound above, so that binding must come first.
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(indices->size() * sizeof(std::uint32_t)),
                     indices->data(), GL_STREAM_DRAW);
    }
    program_->Use();
    program_->Set("uScreenSize", static_cast<float>(width), static_cast<float>(height));
    program_->Set("uTexture", 0);
}

// Scissor and depth mask also limit glClear, so leaving them set would spoil a later clear. Depth
// test and face culling stay off; whoever draws next sets what it needs.
void UiPass::Finish() {
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

// Draws straight to the window through the UI's own buffers, replacing their contents. If called
// between Prepare and Draw, it makes Draw prepare the list again.
void UiPass::DrawVertices(RenderFrame& frame, int width, int height,
                          const std::vector<float>& vertices,
                          const std::vector<std::uint32_t>& indices, GLuint texture,
                          bool coverage) {
    if (indices.empty()) {
        return;
    }
    Setup(width, height, &vertices, &indices, 0);
    prepared_ = false;  // the UI's buffers now hold these vertices
    glDisable(GL_SCISSOR_TEST);
    glActiveTexture(GL_TEXTURE0);
    program_->Set("uMode", coverage ? kCoverageMode : kTexturedMode);
    glBindTexture(GL_TEXTURE_2D, texture);
    frame.Draw(static_cast<GLsizei>(indices.size()));
    Finish();
}

namespace {
// Where the layer is kept among the render targets: a name no content can have.
constexpr const char* kLayerTarget = "\x01ui-layer";
constexpr int kCell = 32;  // the layer is laid over the screen in cells this many pixels wide

// Folds one value into a running hash. The result depends on order, so the same batches in another
// order give another layer key.
std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h * 0xff51afd7ed558ccdULL;
}

// The float's exact bits, so the smallest change in position or colour counts as a change.
std::uint64_t Bits(float f) {
    std::uint32_t u = 0;
    std::memcpy(&u, &f, sizeof u);
    return u;
}
}  // namespace

// Fills items_ with the batches that can touch the screen, in list order, and returns false when
// there are none. Each hash covers what the batch looks like, not where it sits in the list's
// buffers.
bool UiPass::Resolve(RenderFrame& frame, int width, int height) {
    const UIDrawList& list = CurrentUIDrawList();
    items_.clear();
    if (texturesRegistry_ != Texture::RegistryVersion()) {
        textures_.clear();  // a run-time texture came or went: look the names up again
        texturesRegistry_ = Texture::RegistryVersion();
    }
    for (const UIDrawBatch& b : list.batches) {
        // A batch whose range runs past the index buffer is dropped whole.
        if (b.indexCount == 0 || b.firstIndex + b.indexCount > list.indices.size()) {
            continue;
        }
        Item item;
        item.texture = frame.gpu.White();
        std::uint64_t h = Mix(static_cast<std::uint64_t>(b.texture.kind), b.texture.id);
        switch (b.texture.kind) {
            case UITexture::Kind::White:
                item.textured = false;
                break;
            case UITexture::Kind::Asset: {
                // Null results are kept as well, so a missing name is not searched for again until
                // the registry changes.
                auto [it, added] = textures_.try_emplace(b.texture.name);
                if (added) {
                    it->second = Texture::Find(b.texture.name);
                }
                item.texture = frame.gpu.TextureFor(it->second.get());
                if (it->second) {
                    // Version changes the hash when a texture gets new pixels under the same Id,
                    // which takes the batch out of the layer until it settles again.
                    h = Mix(Mix(h, it->second->Id()), it->second->Version());
                }
                break;
            }
            case UITexture::Kind::FontAtlas: {
                item.coverage = true;
                const UIFontAtlas* atlas = nullptr;
                for (const UIFontAtlas& a : list.atlases) {
                    if (a.id == b.texture.id) {
                        atlas = &a;
                    }
                }
                item.texture =
                    atlas ? frame.gpu.CoverageTexture(atlas->id, atlas->version, atlas->width,
                                                      atlas->height, atlas->pixels)
                          : frame.gpu.White();
                // A new atlas version counts as a change even if this text's own vertices stayed
                // the same.
                h = Mix(h, atlas ? atlas->version : 0);
                break;
            }
            case UITexture::Kind::RenderTarget: {
                const RenderTargets::Target* t = frame.targets.Find(b.texture.name);
                if (!t) {
                    continue;  // its camera has not drawn yet
                }
                item.texture = t->color;
                item.live = true;
                break;
            }
        }
        h = Mix(h, item.texture);
        // Inverted bounds: if no index below points to a valid vertex, minX stays above maxX and
        // the batch is skipped.
        float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
        for (std::uint32_t i = b.firstIndex; i < b.firstIndex + b.indexCount; ++i) {
            // Vertices are hashed in index order and the index values are left out, so a batch
            // keeps its hash when earlier batches grow and shift it along the buffers.
            const std::uint32_t index = list.indices[i];
            if (index >= list.vertices.size()) {
                continue;
            }
            const UIVertex& v = list.vertices[index];
            minX = std::min(minX, v.position.x);
            maxX = std::max(maxX, v.position.x);
            minY = std::min(minY, v.position.y);
            maxY = std::max(maxY, v.position.y);
            for (float f : {v.position.x, v.position.y, v.uv.x, v.uv.y, v.color.r, v.color.g,
                            v.color.b, v.color.a}) {
                h = Mix(h, Bits(f));
            }
        }
        if (minX > maxX) {
            continue;  // no vertex to draw
        }
        // Bounds are clamped to the screen, with x1 and y1 exclusive and a pixel to spare: x from
        // 10.2 to 20.5 gives 10 to 22. AddLayerQuads relies on the clamping to stay within its
        // grid.
        item.x0 = std::max(0, static_cast<int>(std::floor(minX)));
        item.y0 = std::max(0, static_cast<int>(std::floor(minY)));
        item.x1 = std::min(width, static_cast<int>(std::ceil(maxX)) + 1);
        item.y1 = std::min(height, static_cast<int>(std::ceil(maxY)) + 1);
        // A clip width of zero or less means no clip. Otherwise the box is rounded outwards to
        // whole pixels.
        if (b.clip.width > 0) {
            int x = static_cast<int>(std::floor(b.clip.x));
            int y = static_cast<int>(std::floor(b.clip.y));
            int w = std::max(0, static_cast<int>(std::ceil(b.clip.x + b.clip.width)) - x);
            int hh = std::max(0, static_cast<int>(std::ceil(b.clip.y + b.clip.height)) - y);
            item.scissor = true;
            item.sx = x;
            // GL counts scissor rows from the bottom: in a window 720 high, a clip at y 100 that
            // is 50 high starts at 570.
            item.sy = height - (y + hh);
            item.sw = w;
            item.sh = hh;
            item.x0 = std::max(item.x0, x);
            item.y0 = std::max(item.y0, y);
            item.x1 = std::min(item.x1, x + w);
            item.y1 = std::min(item.y1, y + hh);
            h = Mix(Mix(Mix(Mix(h, static_cast<std::uint64_t>(x)), static_cast<std::uint64_t>(y)),
                        static_cast<std::uint64_t>(w)),
                    static_cast<std::uint64_t>(hh));
        }
        if (item.x0 >= item.x1 || item.y0 >= item.y1) {
            continue;  // wholly off screen or clipped away
        }
        item.hash = h;
        item.firstIndex = b.firstIndex;
        item.indexCount = b.indexCount;
        items_.push_back(item);
    }
    return !items_.empty();
}

// Goes through items_ in list order, because a batch's place depends on the direct ones before it.
// Counts are kept even without the layer, so batches may already be settled when it is switched
// on.
void UiPass::Split(bool useLayer) {
    sameForNext_.clear();
    std::vector<const Item*> direct;  // drawn after the layer, in order
    cachedCount_ = liveCount_ = 0;
    for (Item& item : items_) {
        auto it = sameFor_.find(item.hash);
        const int before = it == sameFor_.end() ? 0 : it->second;
        // Counts come from the previous frame's map, so two identical batches in one frame still
        // add one, not two.
        sameForNext_.try_emplace(item.hash, before + 1);
        // With kSettleFrames at 2, a batch is drawn directly in its first two frames and can enter
        // the layer in the third.
        bool settled = useLayer && !item.live && before >= kSettleFrames;
        for (const Item* d : direct) {
            if (!settled) {
                break;
            }
            // The layer lies beneath all direct batches, so a settled batch that overlaps an
            // earlier direct one would end up under it. It is drawn directly instead, and later
            // batches are then tested against it too. Boxes that just share an edge do not
            // overlap.
            settled = item.x1 <= d->x0 || d->x1 <= item.x0 || item.y1 <= d->y0 || d->y1 <= item.y0;
        }
        item.cached = settled;
        if (settled) {
            ++cachedCount_;
        } else {
            direct.push_back(&item);
            ++liveCount_;
        }
    }
    // Hashes not seen this frame drop out here, so a batch that was away for a frame starts again
    // from zero.
    std::swap(sameFor_, sameForNext_);
}

std::uint32_t UiPass::AddLayerQuads(int width, int height) {
    // Rounded up so that a partial cell at the edge counts: a height of 1080 gives 34 rows, the
    // last cut to 24 pixels below.
    const int cols = (width + kCell - 1) / kCell, rows = (height + kCell - 1) / kCell;
    std::vector<std::uint8_t> cells(static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows),
                                    0);
    auto cell = [&](int r, int c) -> std::uint8_t& {
        return cells[static_cast<std::size_t>(r) * static_cast<std::size_t>(cols) +
                     static_cast<std::size_t>(c)];
    };
    for (const Item& item : items_) {
        if (!item.cached) {
            continue;
        }
        // The ends are exclusive, hence the minus one: x1 = 64 reaches cell 1, not cell 2.
        for (int r = item.y0 / kCell; r <= (item.y1 - 1) / kCell; ++r) {
            for (int c = item.x0 / kCell; c <= (item.x1 - 1) / kCell; ++c) {
                cell(r, c) = 1;
            }
        }
    }
    const auto first = static_cast<std::uint32_t>(indices_.size());
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols;) {
            if (!cell(r, c)) {
                ++c;
                continue;
            }
            int end = c;
            while (end < cols && cell(r, end)) {
                ++end;
            }
            // One quad over the run of cells; the layer's rows are bottom first.
            const float x0 = static_cast<float>(c * kCell);
            const float x1 = static_cast<float>(std::min(width, end * kCell));
            const float y0 = static_cast<float>(r * kCell);
            const float y1 = static_cast<float>(std::min(height, (r + 1) * kCell));
            const auto base = static_cast<std::uint32_t>(vertices_.size() / 8);
            const float corners[4][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
            for (const auto& [x, y] : corners) {
                vertices_.insert(vertices_.end(), {x, y, x / w, 1.0f - y / h, 1, 1, 1, 1});
            }
            indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
            c = end;
        }
    }
    // Draw takes everything from here to the end of indices_ as layer quads, so nothing else may
    // be appended after them.
    return first;
}

// Expects Setup to have run and texture unit 0 to be active. Scissor is set or cleared every time,
// so no clip carries over from the batch before.
void UiPass::DrawItem(RenderFrame& frame, const Item& item) {
    if (item.scissor) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(item.sx, item.sy, item.sw, item.sh);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    program_->Set("uMode", item.coverage   ? kCoverageMode
                           : item.textured ? kTexturedMode
                                           : kColourMode);
    glBindTexture(GL_TEXTURE_2D, item.texture);
    frame.Draw(static_cast<GLsizei>(item.indexCount), item.firstIndex);
}

// Leaves prepared_ false when there is nothing to show, and Draw then returns without drawing.
void UiPass::Prepare(RenderFrame& frame, int width, int height) {
    prepared_ = false;
    layer_ = nullptr;
    const UIDrawList& list = CurrentUIDrawList();
    if (list.batches.empty() || list.indices.empty()) {
        return;
    }
    frame.timer.Begin(RenderPass::Ui);
    if (!Resolve(frame, width, height)) {
        cachedCount_ = liveCount_ = 0;
        frame.timer.End();
        return;
    }
    Split(QualitySettings::Current().uiLayer);
    vertices_.clear();
    vertices_.reserve(list.vertices.size() * 8);
    for (const UIVertex& v : list.vertices) {
        vertices_.insert(vertices_.end(), {v.position.x, v.position.y, v.uv.x, v.uv.y, v.color.r,
                                           v.color.g, v.color.b, v.color.a});
    }
    // A copy, since the layer's quads are appended behind the list's own indices; the batches'
    // firstIndex values stay valid.
    indices_.assign(list.indices.begin(), list.indices.end());
    layer_ = cachedCount_ > 0 ? frame.targets.Ensure(kLayerTarget, width, height, false) : nullptr;
    if (cachedCount_ > 0 && !layer_) {
        for (Item& item : items_) {
            item.cached = false;  // no layer to be had: everything is drawn directly
        }
        liveCount_ += cachedCount_;
        cachedCount_ = 0;
    }
    // The key takes in the size and the cached hashes in order. Direct batches are left out, so
    // their changes alone do not redraw the layer.
    std::uint64_t key = Mix(static_cast<std::uint64_t>(width), static_cast<std::uint64_t>(height));
    if (layer_) {
        quadsFirst_ = AddLayerQuads(width, height);
        for (const Item& item : items_) {
            if (item.cached) {
                key = Mix(key, item.hash);
            }
        }
    }
    const bool redraw = layer_ && (!layerValid_ || key != layerKey_);
    // The upload happens even when the layer is kept, because Draw needs this frame's vertices and
    // quads.
    Setup(width, height, &vertices_, &indices_, redraw ? layer_->framebuffer : 0);
    if (redraw) {
        glActiveTexture(GL_TEXTURE0);
        // glClear obeys the scissor box, so it must be off for the whole layer to be emptied.
        // Clear to transparent, or untouched parts of a cell would cover the scene.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        for (const Item& item : items_) {
            if (item.cached) {
                DrawItem(frame, item);
            }
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        layerKey_ = key;
        layerValid_ = true;
        ++layerRedraws_;
        frame.stats.uiLayerRedrawn = true;
    }
    Finish();
    frame.stats.uiCachedBatches = cachedCount_;
    frame.stats.uiLiveBatches = liveCount_;
    prepared_ = true;
    frame.timer.End();
}

void UiPass::Draw(RenderFrame& frame, int width, int height) {
    if (!prepared_) {
        Prepare(frame, width, height);
        if (!prepared_) {
            return;
        }
    }
    prepared_ = false;
    frame.timer.Begin(RenderPass::Ui);
    // Null buffers: Prepare's upload is still in place.
    Setup(width, height, nullptr, nullptr, 0);
    glActiveTexture(GL_TEXTURE0);
    if (layer_) {
        // The layer holds colours already weighted by their coverage.
        glDisable(GL_SCISSOR_TEST);
        // Weighting by alpha again would darken soft edges: the 0.5 red stored at alpha 0.5 would
        // add just 0.25.
        glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        program_->Set("uMode", kTexturedMode);
        glBindTexture(GL_TEXTURE_2D, layer_->color);
        frame.Draw(static_cast<GLsizei>(indices_.size() - quadsFirst_), quadsFirst_);
        // The batches that follow have unweighted colours and need the usual blending back.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    for (const Item& item : items_) {
        if (!item.cached) {
            DrawItem(frame, item);
        }
    }
    Finish();
    frame.timer.End();
}

}  // namespace engine
