#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/render/Bounds.h"
#include "engine/render/GLES.h"
#include "engine/render/Matrix4.h"

namespace engine {

class Material;
class Texture;
class MeshRenderer;

// Merges static mesh renderers into world-space batches, one per material, layer and
// shadow setting within each cell of the ground grid. Every frame it compares each static
// renderer with what it merged (mesh, material, colour, and the pose only when the
// transform chain's stamp moved). A renderer that moved, changed colour, went away or came
// back with the same mesh rewrites only its own part of its batch's buffers (one that went
// away keeps its place with its triangles collapsed); a cell is merged anew only when a
// renderer joins it for the first time or changes its mesh, or when more of its places are
// empty than used.
class StaticBatcher {
public:
    static constexpr float kCellSize = 24.0f;

    struct Batch {
        Material* material = nullptr;
        const Texture* texture = nullptr;  // drawn instead of the material's
        int layer = 0;
        bool castShadows = true;
        bool receiveShadows = true;
        Bounds bounds;
        std::vector<const MeshRenderer*> members;
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei indexCount = 0;
        // The same members with their far meshes, for views where the batch covers few
        // pixels; farVao is 0 (and farIndexCount equals indexCount) when no member has a
        // coarser mesh, and the full buffers serve both.
        GLuint farVao = 0, farVbo = 0, farIbo = 0;
        GLsizei farIndexCount = 0;
        bool dirty = true;

        // Static batches: where each merged renderer's vertices and indices lie in the
        // buffers (full and far), in merge order.
        struct Slot {
            const MeshRenderer* owner = nullptr;  // compared only: it may be gone when hidden
            std::uint64_t meshId = 0;
            bool hidden = false;  // its triangles collapsed to a point
            std::uint32_t vertex = 0, index = 0, indexCount = 0;
            std::uint32_t farVertex = 0, farIndex = 0, farIndexCount = 0;
        };
        std::vector<Slot> slots;
        bool farSlots = false;               // the far buffers hold slots of their own
        std::vector<std::uint32_t> pending;  // slots to rewrite at the end of the frame
        std::size_t hiddenSlots = 0;
    };

    // True when the renderer is taken into a batch this frame (then it is not drawn alone).
    bool Visit(const MeshRenderer& renderer, std::uint64_t frame);
    // After every Visit of the frame: drops renderers not seen and rebuilds changed cells
    // (GL calls: the context must be current when `upload` is true).
    void Finish(std::uint64_t frame, bool upload);
    void Release(bool contextAlive);

    const std::vector<Batch*>& Batches() const { return live_; }
    int RebuildsLastFrame() const { return rebuilds_; }
    // Renderers whose own part of a batch was rewritten last frame (not counting rebuilds).
    int SlotWritesLastFrame() const { return slotWrites_; }
    std::size_t RendererCount() const { return entries_.size(); }

private:
    using Key = std::tuple<const Material*, const Texture*, int, bool, bool, int, int>;
    struct Entry {
        const MeshRenderer* renderer = nullptr;
        Key key;
        Matrix4 world;
        std::uint64_t worldStamp = 0;  // the transform chain's stamp `world` was made at
        std::uint64_t meshId = 0;
        std::uint32_t color = 0;
        std::uint64_t frame = 0;
        std::uint32_t slot = ~0u;  // its place in its batch; none until the batch is merged
    };
    Batch& BatchFor(const Key& key);
    Entry& EntryFor(const MeshRenderer& r, bool& added);
    // The entry's renderer joins or leaves the batch of its key, or its merged part is out
    // of date: through its own place where it has one, else by merging the batch anew.
    void Join(Entry& e);
    void Leave(Entry& e);
    void Changed(Entry& e, bool sameMesh);
    void Rebuild(Batch& b, bool upload);
    void WriteSlots(Batch& b, bool upload);
    static void DeleteBuffers(Batch& b);

    // Kept renderers in a flat list; each renderer remembers its place (checked, since a
    // renderer may be seen by more than one batcher), the index finds it otherwise.
    std::vector<Entry> entries_;
    std::unordered_map<const MeshRenderer*, std::uint32_t> index_;
    std::map<Key, std::unique_ptr<Batch>> batches_;
    std::vector<Batch*> live_;
    int rebuilds_ = 0;
    int slotWrites_ = 0;
    std::size_t visited_ = 0;  // renderers taken this frame
};

}  // namespace engine
