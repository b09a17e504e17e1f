/*
 * Groups small opaque meshes by material, texture, layer and shadow flags, and bakes each group
 * into one vertex and index buffer in world space. Build first collects the geometry on the CPU,
 * then uploads the groups with two or more members, and hands everything else back through its
 * argument. GL objects are kept per key in batches_ from one call to the next, while live_ lists
 * the batches filled by the latest call. Those pointers hold until the next Build or Release.
 */
#include "engine/render/DynamicBatcher.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/render/GpuResources.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
using namespace gl;

namespace {

// Multiplies two packed colours byte by byte, as fractions of 255 with rounding. 255 leaves the
// other value unchanged, and 128 by 128 gives (16384 + 127) / 255 = 64.
std::uint32_t Multiply(std::uint32_t a, std::uint32_t b) {
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        std::uint32_t x = (a >> shift) & 0xffu, y = (b >> shift) & 0xffu;
        out |= ((x * y + 127u) / 255u) << shift;
    }
    return out;
}

// One group's geometry while it is being collected, before it is known whether the group is large
// enough to merge.
struct Pending {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<const MeshRenderer*> members;
};

}  // namespace

void DynamicBatcher::Build(std::vector<MeshRenderer*>& renderers) {
    std::map<Key, Pending> pending;
    std::vector<MeshRenderer*> rest;
    for (MeshRenderer* r : renderers) {
        auto mesh = r->GetMesh();
        // Blending depends on draw order, which a merged mesh would fix for its whole group, so
        // blended renderers stay separate. The vertex limit applies to each source mesh, not to
        // the merged result.
        if (!mesh || mesh->vertices.size() > kMaxVertices || r->IsBlended()) {
            rest.push_back(r);
            continue;
        }
        // Whatever the merged draw can set just once must be in the key. The renderer's colour is
        // left out because it is baked into the vertices, so differently tinted parts still merge.
        Key key{r->SharedMaterial(), r->TextureOverride(), r->Owner().Layer(), r->castShadows,
                r->receiveShadows};
        Pending& p = pending[key];
        // Caps a merged mesh at 65535 vertices; a renderer that would pass it is drawn alone,
        // though a smaller one later may still fit. A new group has room for any mesh that gets
        // this far, so no group ends up without members.
        if (p.vertices.size() + mesh->vertices.size() > 65535) {
            rest.push_back(r);
            continue;
        }
        Matrix4 world = WorldMatrix(r->Owner());
        Matrix4 inv = world.Inverse();
        std::uint32_t tint = PackColor(r->color);
        // Indices count from the mesh's own first vertex, so they move up by what the group
        // already holds: after a 24-vertex mesh, the next one's index 0 becomes 24.
        auto base = static_cast<std::uint32_t>(p.vertices.size());
        for (const MeshVertex& v : mesh->vertices) {
            MeshVertex w = v;
            w.position = world.MultiplyPoint3x4(v.position);
            // Normals by the inverse transpose, so scaled parts still light right.
            w.normal = Vector3{inv.At(0, 0) * v.normal.x + inv.At(1, 0) * v.normal.y +
                                   inv.At(2, 0) * v.normal.z,
                               inv.At(0, 1) * v.normal.x + inv.At(1, 1) * v.normal.y +
                                   inv.At(2, 1) * v.normal.z,
                               inv.At(0, 2) * v.normal.x + inv.At(1, 2) * v.normal.y +
                                   inv.At(2, 2) * v.normal.z}
                           .Normalized();
            w.color = Multiply(v.color, tint);
            p.vertices.push_back(w);
        }
        for (std::uint32_t i : mesh->indices) {
            p.indices.push_back(base + i);
        }
        p.members.push_back(r);
    }
    live_.clear();
    for (auto& [key, p] : pending) {
        // A group of one gains nothing from merging; its collected geometry is dropped and the
        // renderer goes back to be drawn alone.
        if (p.members.size() < 2) {
            rest.insert(rest.end(), const_cast<MeshRenderer*>(p.members.front()));
            continue;
        }
        auto& slot = batches_[key];
        if (!slot) {
            slot = std::make_unique<StaticBatcher::Batch>();
            slot->material = const_cast<Material*>(std::get<0>(key));
            slot->texture = std::get<1>(key);
            slot->layer = std::get<2>(key);
            slot->castShadows = std::get<3>(key);
            slot->receiveShadows = std::get<4>(key);
            glGenVertexArrays(1, &slot->vao);
            glGenBuffers(1, &slot->vbo);
            glGenBuffers(1, &slot->ibo);
            glBindVertexArray(slot->vao);
            glBindBuffer(GL_ARRAY_BUFFER, slot->vbo);
            GpuResources::SetMeshLayout();
            // The vertex array remembers this index buffer binding, so later frames need not
            // repeat it.
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, slot->ibo);
        } else {
            glBindVertexArray(slot->vao);
            // The array buffer binding is not part of the vertex array, so it must be set again or
            // the upload below would go to whichever buffer was bound last.
            glBindBuffer(GL_ARRAY_BUFFER, slot->vbo);
        }
        StaticBatcher::Batch& b = *slot;
        b.members = std::move(p.members);
        // Starts again from an empty box; keeping the old one would let the bounds of moving parts
        // only grow.
        b.bounds = Bounds{};
        for (const MeshVertex& v : p.vertices) {
            b.bounds.Encapsulate(v.position);
        }
        // New storage every frame: last frame's draws may still read the old.
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(p.vertices.size() * sizeof(MeshVertex)),
                     p.vertices.data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(p.indices.size() * sizeof(std::uint32_t)),
                     p.indices.data(), GL_STREAM_DRAW);
        b.indexCount = static_cast<GLsizei>(p.indices.size());
        b.dirty = false;
        live_.push_back(&b);
    }
    glBindVertexArray(0);
    // Merged meshes unused this frame keep their buffers for a later one; keys whose
    // material went away are dropped.
    for (auto it = batches_.begin(); it != batches_.end();) {
        // Removal takes two idle builds in a row. The first clears the member list in the branch
        // below, and the second finds it empty and deletes the buffers; a group that returns in
        // between reuses them.
        if (std::find(live_.begin(), live_.end(), it->second.get()) == live_.end() &&
            it->second->members.empty()) {
            glDeleteVertexArrays(1, &it->second->vao);
            glDeleteBuffers(1, &it->second->vbo);
            glDeleteBuffers(1, &it->second->ibo);
            it = batches_.erase(it);
        } else {
            if (std::find(live_.begin(), live_.end(), it->second.get()) == live_.end()) {
                it->second->members.clear();
            }
            ++it;
        }
    }
    // The caller's list now holds the renderers to draw one by one; the lone group members come
    // last, so the input order is not kept.
    renderers.swap(rest);
}

// With the context gone its GL names mean nothing, so they are forgotten without any GL call.
void DynamicBatcher::Release(bool alive) {
    if (alive) {
        for (auto& [key, b] : batches_) {
            glDeleteVertexArrays(1, &b->vao);
            glDeleteBuffers(1, &b->vbo);
            glDeleteBuffers(1, &b->ibo);
        }
    }
    batches_.clear();
    live_.clear();
}

}  // namespace engine
