/*
 * Merges the meshes of static renderers into shared world-space buffers and keeps those buffers
 * current by rewriting as little as it can. Visit compares a renderer with its stored Entry and,
 * through Join, Leave or Changed, only marks work: a queued place in the batch, or the whole batch
 * as dirty. Finish must follow the frame's visits; it drops renderers that were not seen, then
 * turns the marks into Rebuild or WriteSlots and lists the batches to draw. The entries, the index
 * into them and the slots refer to each other by position, so a change to one has to keep the
 * others in step.
 */
#include "engine/render/StaticBatcher.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "engine/core/SceneObject.h"
#include "engine/render/GpuResources.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
using namespace gl;

namespace {

// Bit for bit, so that a matrix compares equal to its copy even when it holds a NaN (the
// browser build's C++ library has no std::bit_cast).
bool SameMatrix(const Matrix4& a, const Matrix4& b) {
    static_assert(sizeof(Matrix4::m) == 16 * sizeof(float));
    return std::memcmp(a.m, b.m, sizeof(a.m)) == 0;
}

// Multiplies two packed colours channel by channel, where 255 stands for one. Adding 127 before
// the division rounds to nearest: 255 and 200 give 51127 / 255 = 200, so white leaves a colour as
// it was, and 128 with 128 gives 64.
std::uint32_t Multiply(std::uint32_t a, std::uint32_t b) {
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        std::uint32_t x = (a >> shift) & 0xffu, y = (b >> shift) & 0xffu;
        out |= ((x * y + 127u) / 255u) << shift;
    }
    return out;
}

// The inverse transpose of the matrix's upper 3×3, for normals under any scale.
void NormalMatrix(const Matrix4& m, float out[9]) {
    Matrix4 inv = m.Inverse();
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            // The swapped indices do the transposing; the result is stored column by column, which
            // is how Append reads it.
            out[c * 3 + r] = inv.At(c, r);
        }
    }
}

}  // namespace

// Finds or creates the batch of a key. The key's cell numbers are not copied into the batch, since
// they only keep distant renderers apart. A new batch starts dirty, so its first Finish merges it.
StaticBatcher::Batch& StaticBatcher::BatchFor(const Key& key) {
    auto& slot = batches_[key];
    if (!slot) {
        slot = std::make_unique<Batch>();
        slot->material = const_cast<Material*>(std::get<0>(key));
        slot->texture = std::get<1>(key);
        slot->layer = std::get<2>(key);
        slot->castShadows = std::get<3>(key);
        slot->receiveShadows = std::get<4>(key);
    }
    return *slot;
}

StaticBatcher::Entry& StaticBatcher::EntryFor(const MeshRenderer& r, bool& added) {
    added = false;
    const std::uint32_t at = r.batchEntry;
    // The remembered place may be stale: the sweep in Finish moves entries, and another batcher
    // may have written its own number here. It counts only if the entry there names this very
    // renderer; otherwise the index decides and the number is refreshed.
    if (at < entries_.size() && entries_[at].renderer == &r) {
        return entries_[at];
    }
    auto [it, fresh] = index_.try_emplace(&r, static_cast<std::uint32_t>(entries_.size()));
    if (fresh) {
        entries_.emplace_back().renderer = &r;
        added = true;
    }
    r.batchEntry = it->second;
    return entries_[it->second];
}

bool StaticBatcher::Visit(const MeshRenderer& r, std::uint64_t frame) {
    const Mesh* mesh = r.PeekMesh();
    // A renderer without a mesh is not stamped with this frame, so an entry it had from before is
    // swept out by the next Finish.
    if (!mesh) {
        return false;
    }
    bool added = false;
    Entry& e = EntryFor(r, added);
    visited_ += e.frame != frame ? 1 : 0;
    // The pose (and so the cell) is re-read only when a transform of the chain changed:
    // most static renderers never move, and thousands of them are visited every frame.
    const std::uint64_t stamp = r.Owner().GetTransform().WorldStamp();
    const bool moved = added || stamp != e.worldStamp;
    Matrix4 world = moved ? WorldMatrix(r.Owner()) : e.world;
    // An unmoved renderer keeps the cell stored in its key, which spares it the matrix work.
    int cx = std::get<5>(e.key), cz = std::get<6>(e.key);
    if (moved) {
        Vector3 p = world.MultiplyPoint3x4({});
        // Floor rather than a plain cast, which rounds towards zero: x = -5 gives cell -1 and x =
        // 5 gives cell 0, where a cast would put both in cell 0.
        cx = static_cast<int>(std::floor(p.x / kCellSize));
        cz = static_cast<int>(std::floor(p.z / kCellSize));
    }
    Key key{r.SharedMaterial(),
            r.TextureOverride(),
            r.Owner().Layer(),
            r.castShadows,
            r.receiveShadows,
            cx,
            cz};
    std::uint32_t color = PackColor(r.color);
    const bool sameMesh = !added && e.meshId == mesh->Id();
    // A new stamp alone is not a change: a transform set again to the same pose yields an
    // identical matrix, and nothing is rewritten.
    const bool changed =
        !added && ((moved && !SameMatrix(e.world, world)) || !sameMesh || e.color != color);
    // The entry is brought up to date before the calls below, because Join compares its meshId and
    // the later merge or slot write takes its world matrix. Only the key stays old until Leave has
    // used it to find the former batch.
    e.world = world;
    e.worldStamp = stamp;
    e.meshId = mesh->Id();
    e.color = color;
    e.frame = frame;
    if (added) {
        e.key = key;
        Join(e);
    } else if (e.key != key) {
        Leave(e);
        e.key = key;
        Join(e);
    } else if (changed) {
        Changed(e, sameMesh);
    }
    return true;
}

void StaticBatcher::Join(Entry& e) {
    Batch& b = BatchFor(e.key);
    b.members.push_back(e.renderer);
    e.slot = ~0u;
    // A dirty batch is not searched, since Rebuild will hand out new places to all its members
    // anyway.
    if (!b.dirty) {
        // Back where it was merged before (shown again, or returned to its cell) with the
        // same mesh: its place is rewritten and opened again.
        for (std::size_t i = 0; i < b.slots.size(); ++i) {
            Batch::Slot& s = b.slots[i];
            if (s.hidden && s.owner == e.renderer && s.meshId == e.meshId) {
                s.hidden = false;
                --b.hiddenSlots;
                e.slot = static_cast<std::uint32_t>(i);
                b.pending.push_back(e.slot);
                return;
            }
        }
    }
    b.dirty = true;
}

void StaticBatcher::Leave(Entry& e) {
    Batch& b = BatchFor(e.key);
    // Removing a member shifts the ones after it, so positions in members stop matching positions
    // in slots; from then on only Entry::slot tells where a renderer's data lies.
    b.members.erase(std::remove(b.members.begin(), b.members.end(), e.renderer), b.members.end());
    if (!b.dirty && e.slot < b.slots.size()) {
        b.slots[e.slot].hidden = true;
        ++b.hiddenSlots;
        b.pending.push_back(e.slot);
    } else {
        b.dirty = true;
    }
    e.slot = ~0u;
}

void StaticBatcher::Changed(Entry& e, bool sameMesh) {
    Batch& b = BatchFor(e.key);
    // A place has room for exactly the vertices and indices it was merged with, so only a change
    // of pose or colour can be written in place. Another mesh forces a new merge.
    if (sameMesh && !b.dirty && e.slot < b.slots.size()) {
        b.pending.push_back(e.slot);
    } else {
        b.dirty = true;
    }
}

void StaticBatcher::Finish(std::uint64_t frame, bool upload) {
    // Each renderer is visited at most once a frame, so when as many were visited as are
    // kept, none went away and the sweep is skipped.
    const bool someGone = visited_ != entries_.size();
    visited_ = 0;
    for (std::size_t i = 0; someGone && i < entries_.size();) {
        Entry& e = entries_[i];
        if (e.frame == frame) {
            ++i;
            continue;
        }
        // Leave comes first, as it needs the entry's key and slot, which the last entry is about
        // to overwrite. The position i is not advanced after a removal, so the entry moved into it
        // is checked next.
        Leave(e);
        index_.erase(e.renderer);
        // The last entry takes the place; the renderer is not read, it may be gone.
        if (i + 1 != entries_.size()) {
            e = entries_.back();
            index_[e.renderer] = static_cast<std::uint32_t>(i);
        }
        entries_.pop_back();
    }
    rebuilds_ = 0;
    slotWrites_ = 0;
    live_.clear();
    for (auto it = batches_.begin(); it != batches_.end();) {
        Batch& b = *it->second;
        // Hidden places go with the batch, so a renderer that returns to this cell later starts a
        // fresh batch.
        if (b.members.empty()) {
            if (upload) {
                DeleteBuffers(b);
            }
            it = batches_.erase(it);
            continue;
        }
        // Empty places still cost the driver a collapsed triangle each: once they outnumber
        // the used ones the cell is merged anew.
        if (b.hiddenSlots > b.members.size()) {
            b.dirty = true;
        }
        if (b.dirty) {
            Rebuild(b, upload);
            ++rebuilds_;
        } else if (!b.pending.empty()) {
            WriteSlots(b, upload);
        }
        // These pointers stay good until a later Finish erases the batch or Release clears them
        // all.
        live_.push_back(&b);
        ++it;
    }
}

namespace {

// One renderer's mesh (or far mesh) in world space, added to a vertex and index list.
void Append(const MeshRenderer& r, const Matrix4& world, bool far,
            std::vector<MeshVertex>& vertices, std::vector<std::uint32_t>& indices,
            Bounds* bounds) {
    auto mesh = far ? r.GetFarMesh() : r.GetMesh();
    float n9[9];
    NormalMatrix(world, n9);
    std::uint32_t color = PackColor(r.color);
    // Indices are shifted by what the list already holds. Rebuild appends member after member and
    // gets batch-wide indices; WriteSlots passes empty lists and adds the place's start itself.
    auto base = static_cast<std::uint32_t>(vertices.size());
    for (const MeshVertex& v : mesh->vertices) {
        MeshVertex w = v;
        w.position = world.MultiplyPoint3x4(v.position);
        w.normal = Vector3{n9[0] * v.normal.x + n9[3] * v.normal.y + n9[6] * v.normal.z,
                           n9[1] * v.normal.x + n9[4] * v.normal.y + n9[7] * v.normal.z,
                           n9[2] * v.normal.x + n9[5] * v.normal.y + n9[8] * v.normal.z}
                       .Normalized();
        // The renderer's colour is baked into the vertices, which is why a colour change needs its
        // place rewritten.
        w.color = Multiply(v.color, color);
        if (bounds) {
            bounds->Encapsulate(w.position);
        }
        vertices.push_back(w);
    }
    for (std::uint32_t i : mesh->indices) {
        indices.push_back(base + i);
    }
}

// Overwrites part of a buffer (bound to the copy target, which no vertex array holds).
template <typename T>
void WriteRange(GLuint buffer, std::uint32_t first, const std::vector<T>& items) {
    glBindBuffer(GL_COPY_WRITE_BUFFER, buffer);
    glBufferSubData(GL_COPY_WRITE_BUFFER, static_cast<GLintptr>(first * sizeof(T)),
                    static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data());
}

void Upload(GLuint& vao, GLuint& vbo, GLuint& ibo, const std::vector<MeshVertex>& vertices,
            const std::vector<std::uint32_t>& indices) {
    // The vertex array remembers the attribute layout and the index buffer, so later calls only
    // bind it and the vertex buffer, which is not part of its state. The data calls replace the
    // whole storage, so a merge may grow or shrink.
    if (!vao) {
        glGenVertexArrays(1, &vao);
        glGenBuffers(1, &vbo);
        glGenBuffers(1, &ibo);
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        GpuResources::SetMeshLayout();
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    } else {
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)),
                 vertices.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    // Unbound so that a later index buffer binding does not end up in this vertex array.
    glBindVertexArray(0);
}

}  // namespace

void StaticBatcher::DeleteBuffers(Batch& b) {
    for (GLuint* vao : {&b.vao, &b.farVao}) {
        if (*vao) {
            glDeleteVertexArrays(1, vao);
        }
    }
    for (GLuint* buffer : {&b.vbo, &b.ibo, &b.farVbo, &b.farIbo}) {
        if (*buffer) {
            glDeleteBuffers(1, buffer);
        }
    }
    b.vao = b.vbo = b.ibo = b.farVao = b.farVbo = b.farIbo = 0;
}

void StaticBatcher::Rebuild(Batch& b, bool upload) {
    bool coarser = false;
    for (const MeshRenderer* r : b.members) {
        // One member with a far mesh of its own is enough to give the batch far buffers; members
        // without one are then appended to them as well, so the far buffers show the whole cell.
        coarser = coarser || r->GetFarMesh() != r->GetMesh();
    }
    b.slots.assign(b.members.size(), {});
    b.farSlots = coarser;
    b.pending.clear();
    b.hiddenSlots = 0;
    std::vector<MeshVertex> vertices, farVertices;
    std::vector<std::uint32_t> indices, farIndices;
    b.bounds = Bounds{};
    for (std::size_t i = 0; i < b.members.size(); ++i) {
        const MeshRenderer& r = *b.members[i];
        Entry& e = entries_[index_.at(&r)];
        // Right after a merge, slot i belongs to member i. If two members have 24 vertices and 36
        // indices each, the second gets vertex 24, index 36 and indexCount 36.
        e.slot = static_cast<std::uint32_t>(i);
        Batch::Slot& s = b.slots[i];
        s.owner = &r;
        s.meshId = e.meshId;
        s.vertex = static_cast<std::uint32_t>(vertices.size());
        s.index = static_cast<std::uint32_t>(indices.size());
        Append(r, e.world, false, vertices, indices, &b.bounds);
        s.indexCount = static_cast<std::uint32_t>(indices.size()) - s.index;
        if (coarser) {
            s.farVertex = static_cast<std::uint32_t>(farVertices.size());
            s.farIndex = static_cast<std::uint32_t>(farIndices.size());
            Append(r, e.world, true, farVertices, farIndices, nullptr);
            s.farIndexCount = static_cast<std::uint32_t>(farIndices.size()) - s.farIndex;
        }
    }
    b.indexCount = static_cast<GLsizei>(indices.size());
    b.farIndexCount = coarser ? static_cast<GLsizei>(farIndices.size()) : b.indexCount;
    b.dirty = false;
    if (upload) {
        Upload(b.vao, b.vbo, b.ibo, vertices, indices);
    }
    if (!coarser) {
        if (upload && b.farVao) {
            glDeleteVertexArrays(1, &b.farVao);
            glDeleteBuffers(1, &b.farVbo);
            glDeleteBuffers(1, &b.farIbo);
        }
        b.farVao = b.farVbo = b.farIbo = 0;
        return;
    }
    if (upload) {
        Upload(b.farVao, b.farVbo, b.farIbo, farVertices, farIndices);
    }
}

void StaticBatcher::WriteSlots(Batch& b, bool upload) {
    // However often a place was queued, one write is enough, since its hidden flag and its entry
    // are read here and not when it was queued.
    std::sort(b.pending.begin(), b.pending.end());
    b.pending.erase(std::unique(b.pending.begin(), b.pending.end()), b.pending.end());
    const bool far = b.farSlots;
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (std::uint32_t at : b.pending) {
        const Batch::Slot& s = b.slots[at];
        for (int pass = 0; pass < (far ? 2 : 1); ++pass) {
            const bool coarse = pass == 1;
            const std::uint32_t first = coarse ? s.farVertex : s.vertex;
            const std::uint32_t firstIndex = coarse ? s.farIndex : s.index;
            const std::uint32_t count = coarse ? s.farIndexCount : s.indexCount;
            vertices.clear();
            indices.clear();
            if (s.hidden) {
                // Every index on the place's first vertex: no triangle is left to draw.
                indices.assign(count, first);
            } else {
                // Looked up only for places in use: a hidden place's owner may have no entry any
                // more, and at() would throw. The bounds are only widened here and shrink again at
                // the next merge.
                const Entry& e = entries_[index_.at(s.owner)];
                Append(*s.owner, e.world, coarse, vertices, indices, coarse ? nullptr : &b.bounds);
                for (std::uint32_t& i : indices) {
                    // From mesh-relative to batch-wide: in a place starting at vertex 24, index 3
                    // becomes 27.
                    i += first;
                }
            }
            if (upload) {
                // A hidden place leaves its old vertices in the buffer, as no index but the
                // repeated first one refers to them.
                if (!vertices.empty()) {
                    WriteRange(coarse ? b.farVbo : b.vbo, first, vertices);
                }
                WriteRange(coarse ? b.farIbo : b.ibo, firstIndex, indices);
            }
        }
        ++slotWrites_;
    }
    if (upload) {
        glBindBuffer(GL_COPY_WRITE_BUFFER, 0);
    }
    b.pending.clear();
}

void StaticBatcher::Release(bool alive) {
    // When the context is gone its buffer names went with it, so they are forgotten without GL
    // calls.
    if (alive) {
        for (auto& [key, b] : batches_) {
            DeleteBuffers(*b);
        }
    }
    batches_.clear();
    entries_.clear();
    index_.clear();
    live_.clear();
    visited_ = 0;
}

}  // namespace engine
