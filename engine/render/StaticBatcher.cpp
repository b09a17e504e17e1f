#include "engine/render/StaticBatcher.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/SceneObject.h"
#include "engine/render/GpuResources.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
using namespace gl;

namespace {

bool SameMatrix(const Matrix4& a, const Matrix4& b) {
    return std::memcmp(a.m, b.m, sizeof(a.m)) == 0;
}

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
            out[c * 3 + r] = inv.At(c, r);
        }
    }
}

}  // namespace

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

bool StaticBatcher::Visit(const MeshRenderer& r, std::uint64_t frame) {
    auto mesh = r.GetMesh();
    if (!mesh) {
        return false;
    }
    Matrix4 world = WorldMatrix(r.Owner());
    Vector3 p = world.MultiplyPoint3x4({});
    int cx = static_cast<int>(std::floor(p.x / kCellSize));
    int cz = static_cast<int>(std::floor(p.z / kCellSize));
    Key key{r.SharedMaterial(),
            r.TextureOverride(),
            r.Owner().Layer(),
            r.castShadows,
            r.receiveShadows,
            cx,
            cz};
    std::uint32_t color = PackColor(r.color);
    auto [it, added] = entries_.try_emplace(&r);
    Entry& e = it->second;
    if (added) {
        e.key = key;
        BatchFor(key).members.push_back(&r);
        BatchFor(key).dirty = true;
    } else if (e.key != key) {
        Batch& old = BatchFor(e.key);
        old.members.erase(std::remove(old.members.begin(), old.members.end(), &r),
                          old.members.end());
        old.dirty = true;
        e.key = key;
        BatchFor(key).members.push_back(&r);
        BatchFor(key).dirty = true;
    } else if (!SameMatrix(e.world, world) || e.meshId != mesh->Id() || e.color != color) {
        BatchFor(key).dirty = true;
    }
    e.world = world;
    e.meshId = mesh->Id();
    e.color = color;
    e.frame = frame;
    return true;
}

void StaticBatcher::Finish(std::uint64_t frame, bool upload) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.frame != frame) {
            Batch& b = BatchFor(it->second.key);
            b.members.erase(std::remove(b.members.begin(), b.members.end(), it->first),
                            b.members.end());
            b.dirty = true;
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    rebuilds_ = 0;
    live_.clear();
    for (auto it = batches_.begin(); it != batches_.end();) {
        Batch& b = *it->second;
        if (b.members.empty()) {
            if (upload && b.vao) {
                glDeleteVertexArrays(1, &b.vao);
                glDeleteBuffers(1, &b.vbo);
                glDeleteBuffers(1, &b.ibo);
            }
            it = batches_.erase(it);
            continue;
        }
        if (b.dirty) {
            Rebuild(b, upload);
            ++rebuilds_;
        }
        live_.push_back(&b);
        ++it;
    }
}

void StaticBatcher::Rebuild(Batch& b, bool upload) {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    b.bounds = Bounds{};
    for (const MeshRenderer* r : b.members) {
        const Entry& e = entries_.at(r);
        auto mesh = r->GetMesh();
        float n9[9];
        NormalMatrix(e.world, n9);
        auto base = static_cast<std::uint32_t>(vertices.size());
        for (const MeshVertex& v : mesh->vertices) {
            MeshVertex w = v;
            w.position = e.world.MultiplyPoint3x4(v.position);
            w.normal = Vector3{n9[0] * v.normal.x + n9[3] * v.normal.y + n9[6] * v.normal.z,
                               n9[1] * v.normal.x + n9[4] * v.normal.y + n9[7] * v.normal.z,
                               n9[2] * v.normal.x + n9[5] * v.normal.y + n9[8] * v.normal.z}
                           .Normalized();
            w.color = Multiply(v.color, e.color);
            b.bounds.Encapsulate(w.position);
            vertices.push_back(w);
        }
        for (std::uint32_t i : mesh->indices) {
            indices.push_back(base + i);
        }
    }
    b.indexCount = static_cast<GLsizei>(indices.size());
    b.dirty = false;
    if (!upload) {
        return;
    }
    if (!b.vao) {
        glGenVertexArrays(1, &b.vao);
        glGenBuffers(1, &b.vbo);
        glGenBuffers(1, &b.ibo);
        glBindVertexArray(b.vao);
        glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
        GpuResources::SetMeshLayout();
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.ibo);
    } else {
        glBindVertexArray(b.vao);
        glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)),
                 vertices.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
}

void StaticBatcher::Release(bool alive) {
    if (alive) {
        for (auto& [key, b] : batches_) {
            if (b->vao) {
                glDeleteVertexArrays(1, &b->vao);
                glDeleteBuffers(1, &b->vbo);
                glDeleteBuffers(1, &b->ibo);
            }
        }
    }
    batches_.clear();
    entries_.clear();
    live_.clear();
}

}  // namespace engine
