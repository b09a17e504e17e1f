/*
 * Makes GL copies of meshes and textures on first use, keyed by id, and stamps each lookup with
 * the current frame so that Sweep can drop the ones left idle. Init must run with a current
 * context before the rest, because it creates the white fallback texture and the streaming VAO
 * that the other methods hand out or fill. TextureFor and CoverageTexture compare version numbers
 * to decide on a new upload, while MeshFor uploads once per mesh id. Geometry generated on the fly
 * goes through Stream into one reused pair of buffers. Release ends the cycle, and Init has to run
 * again after it.
 */
#include "engine/render/GpuResources.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/render/ImageData.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {
using namespace gl;

// The attribute pointers are recorded in the bound VAO and refer to the buffer bound to
// GL_ARRAY_BUFFER at this moment, so callers bind both first. Locations 0 to 3 are a contract with
// the shaders: position, normal, uv, colour.
void GpuResources::SetMeshLayout() {
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          BufferOffset(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          BufferOffset(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, BufferOffset(offsetof(MeshVertex, uv)));
    glEnableVertexAttribArray(3);
    // GL_TRUE normalises the colour bytes, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          BufferOffset(offsetof(MeshVertex, color)));
}

void GpuResources::Init() {
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    const std::uint8_t px[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
    // There is only one mip level, so the minifying filter must be one that needs no others; GL's
    // default does.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    glGenVertexArrays(1, &streamVao_);
    glGenBuffers(1, &streamVbo_);
    glGenBuffers(1, &streamIbo_);
    glBindVertexArray(streamVao_);
    glBindBuffer(GL_ARRAY_BUFFER, streamVbo_);
    SetMeshLayout();
    // The index buffer binding is part of VAO state. Making it while streamVao_ is bound lets
    // Stream fill the index buffer without binding it again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, streamIbo_);
    glBindVertexArray(0);
}

// With a lost context the GL names mean nothing any more, so they are only forgotten; deleting
// them could hit objects of a newer context.
void GpuResources::Release(bool alive) {
    if (alive) {
        for (auto& [id, m] : meshes_) {
            glDeleteVertexArrays(1, &m.vao);
            glDeleteBuffers(1, &m.vbo);
            glDeleteBuffers(1, &m.ibo);
        }
        for (auto* map : {&textures_, &coverage_}) {
            for (auto& [id, t] : *map) {
                glDeleteTextures(1, &t.id);
            }
        }
        if (white_) {
            glDeleteTextures(1, &white_);
        }
        if (streamVao_) {
            glDeleteVertexArrays(1, &streamVao_);
            glDeleteBuffers(1, &streamVbo_);
            glDeleteBuffers(1, &streamIbo_);
        }
    }
    meshes_.clear();
    textures_.clear();
    coverage_.clear();
    white_ = streamVao_ = streamVbo_ = streamIbo_ = 0;
    // The sizes describe storage that no longer exists. Zero makes the next non-empty Stream
    // choose a new capacity.
    streamVboSize_ = streamIboSize_ = 0;
}

// An entry goes once its age exceeds idle. With idle 600 and a last use in frame 100, it stays in
// frame 700 and is dropped in frame 701. The ages are unsigned, so frame numbers must not run
// backwards.
void GpuResources::Sweep(std::uint64_t idle) {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (frame_ - it->second.lastFrame > idle) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ibo);
            // erase returns the next entry, so the loop advances only in the other branch.
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto* map : {&textures_, &coverage_}) {
        for (auto it = map->begin(); it != map->end();) {
            if (frame_ - it->second.lastFrame > idle) {
                glDeleteTextures(1, &it->second.id);
                it = map->erase(it);
            } else {
                ++it;
            }
        }
    }
}

// Vertices of a known id are not compared or uploaded again. The returned reference survives later
// insertions into the map but not the erasure of its entry by Sweep or Release.
const GpuResources::MeshBuffers& GpuResources::MeshFor(const Mesh& mesh) {
    auto it = meshes_.find(mesh.Id());
    if (it != meshes_.end()) {
        it->second.lastFrame = frame_;
        return it->second;
    }
    MeshBuffers b;
    glGenVertexArrays(1, &b.vao);
    glGenBuffers(1, &b.vbo);
    glGenBuffers(1, &b.ibo);
    glBindVertexArray(b.vao);
    glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    SetMeshLayout();
    // Bound while the VAO is, so the VAO remembers its index buffer; unbinding the VAO afterwards
    // keeps later index buffer bindings out of it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    b.indexCount = static_cast<GLsizei>(mesh.indices.size());
    b.lastFrame = frame_;
    return meshes_.emplace(mesh.Id(), b).first->second;
}

// Expects the target texture to be bound already. Storage is allocated empty and then filled row
// by row, keeping only the fourth byte of each RGBA pixel.
void GpuResources::UploadAlpha(const ImageData& img) {
    const auto width = static_cast<std::size_t>(img.width);
#ifdef __EMSCRIPTEN__
    // WebGL has no swizzle: luminance (white) and alpha, half an RGBA copy.
    constexpr std::size_t kTexel = 2;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE_ALPHA, img.width, img.height, 0, GL_LUMINANCE_ALPHA,
                 GL_UNSIGNED_BYTE, nullptr);
#else
    // One channel, read as white with that channel for alpha.
    constexpr std::size_t kTexel = 1;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, img.width, img.height, 0, GL_RED, GL_UNSIGNED_BYTE,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
#endif
    // Bottom row first, as for RGBA pictures, through one row's worth of memory.
    std::vector<std::uint8_t> row(width * kTexel, 255);
    for (int y = 0; y < img.height; ++y) {
        // GL row y comes from picture row height - 1 - y: in a picture 4 rows high, y = 0 reads
        // row 3.
        const std::uint8_t* src =
            &img.pixels[static_cast<std::size_t>(img.height - 1 - y) * width * 4];
        for (std::size_t x = 0; x < width; ++x) {
            // Alpha is the last byte of a texel: index x with one channel, 2x + 1 with two, where
            // the byte before it keeps the 255 from the fill.
            row[x * kTexel + kTexel - 1] = src[x * 4 + 3];
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, img.width, 1,
                        kTexel == 1 ? GL_RED : GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, row.data());
    }
}

GLuint GpuResources::TextureFor(const Texture* texture) {
    if (!texture || texture->Image().Empty()) {
        return white_;
    }
    // A new entry starts with id 0, which is why the id is tested along with the version: a fresh
    // entry's version 0 could otherwise pass for a match.
    TextureEntry& e = textures_[texture->Id()];
    e.lastFrame = frame_;
    if (e.id != 0 && e.version == texture->Version()) {
        return e.id;
    }
    // Pixels may have been let go after an earlier upload, so they are brought back before
    // anything reads them.
    if (!texture->RestorePixels()) {
        // Logged; the last copy stands, or one white texel, and it is not tried again.
        if (e.id == 0) {
            static const std::uint8_t white[4] = {255, 255, 255, 255};
            glGenTextures(1, &e.id);
            glBindTexture(GL_TEXTURE_2D, e.id);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
            // Without this the default filter would expect mip levels and the texture would be
            // incomplete.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        }
        // Recording the version despite the failure is what stops a new attempt on each call; a
        // later version change allows one.
        e.version = texture->Version();
        return e.id;
    }
    if (e.id == 0) {
        glGenTextures(1, &e.id);
    }
    e.version = texture->Version();
    const ImageData& img = texture->Image();
    glBindTexture(GL_TEXTURE_2D, e.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (texture->whiteWithAlpha) {
        UploadAlpha(img);
    } else {
        // Rows go up bottom first, so that v = 0 is the picture's lower edge: one row at a
        // time from the decoded picture, without a flipped copy of it.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, img.width, img.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
        const std::size_t row = static_cast<std::size_t>(img.width) * 4;
        for (int y = 0; y < img.height; ++y) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, img.width, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                            &img.pixels[static_cast<std::size_t>(img.height - 1 - y) * row]);
        }
    }
    GLint wrap = texture->repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (texture->smooth) {
        // The smaller levels are computed from level 0, so this has to follow the upload of the
        // last row.
        glGenerateMipmap(GL_TEXTURE_2D);
        // Bilinear within the nearest mip level: trilinear costs a software rasteriser
        // nearly twice the texture work for little visible gain at game distances.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    // The GPU has its copy: a picture from content lets its decoded pixels go.
    texture->ReleasePixels();
    return e.id;
}

// Rows are uploaded in the order given, not flipped as in TextureFor, and the value stays in the
// red channel without a swizzle.
GLuint GpuResources::CoverageTexture(std::uint64_t key, std::uint64_t version, int width,
                                     int height, const std::uint8_t* pixels) {
    TextureEntry& e = coverage_[key];
    e.lastFrame = frame_;
    if (e.id != 0 && e.version == version) {
        return e.id;
    }
    // Without usable pixels the older copy, or white, stands in. The version is not recorded, so a
    // later call with pixels still uploads.
    if (!pixels || width <= 0 || height <= 0) {
        return e.id != 0 ? e.id : white_;
    }
    if (e.id == 0) {
        glGenTextures(1, &e.id);
    }
    e.version = version;
    glBindTexture(GL_TEXTURE_2D, e.id);
    // Rows are tightly packed. At width 5 they lie 5 bytes apart, where GL's default alignment of
    // 4 would step 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return e.id;
}

// Replaces what the previous call streamed and leaves the VAO bound for the draw.
void GpuResources::Stream(const void* vertices, std::size_t vertexBytes, const void* indices,
                          std::size_t indexBytes) {
    // This comes first because it also selects the index buffer written below; the array buffer is
    // not VAO state and needs its own binding.
    glBindVertexArray(streamVao_);
    glBindBuffer(GL_ARRAY_BUFFER, streamVbo_);
    // Orphan the old storage each time so the driver never waits on a draw still using it.
    if (vertexBytes > streamVboSize_) {
        // Doubling leaves room to grow: 1000 bytes into a capacity of 800 makes it 2000, which
        // then serves up to 2000 bytes.
        streamVboSize_ = vertexBytes * 2;
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(streamVboSize_), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertexBytes), vertices);
    if (indexBytes > streamIboSize_) {
        streamIboSize_ = indexBytes * 2;
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(streamIboSize_), nullptr,
                 GL_STREAM_DRAW);
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indexBytes), indices);
}

}  // namespace engine
