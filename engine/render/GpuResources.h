#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/GLES.h"

namespace engine {

class Mesh;
class Texture;
struct ImageData;

// A byte offset into the bound buffer, in the pointer GL's attribute calls take it as.
inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

// GPU copies of meshes and textures, made on first use and dropped when unused for a
// while. Also the streaming buffer for geometry generated each frame.
class GpuResources {
public:
    struct MeshBuffers {
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei indexCount = 0;
        std::uint64_t lastFrame = 0;
    };

    void Init();
    // Deletes everything (when the context is still current), or forgets it.
    void Release(bool contextAlive);
    void BeginFrame(std::uint64_t frame) { frame_ = frame; }
    // Drops copies not used for `idleFrames` frames.
    void Sweep(std::uint64_t idleFrames);

    const MeshBuffers& MeshFor(const Mesh& mesh);
    // The texture's GPU copy (re-uploaded when its version changed); white for null.
    GLuint TextureFor(const Texture* texture);
    GLuint White() const { return white_; }
    // A single-channel texture from CPU pixels (UI font atlases), keyed by the caller.
    GLuint CoverageTexture(std::uint64_t key, std::uint64_t version, int width, int height,
                           const std::uint8_t* pixels);

    // Uploads vertices and indices into the streaming buffers and binds their VAO.
    void Stream(const void* vertices, std::size_t vertexBytes, const void* indices,
                std::size_t indexBytes);
    GLuint StreamVao() const { return streamVao_; }

    // Attribute layout of MeshVertex in the bound array buffer.
    static void SetMeshLayout();

    std::size_t MeshCount() const { return meshes_.size(); }
    std::size_t TextureCount() const { return textures_.size(); }

private:
    // Uploads the bound texture from a white picture's alpha (Texture::whiteWithAlpha).
    static void UploadAlpha(const ImageData& img);

    struct TextureEntry {
        GLuint id = 0;
        std::uint64_t version = 0;
        std::uint64_t lastFrame = 0;
    };
    std::unordered_map<std::uint64_t, MeshBuffers> meshes_;
    std::unordered_map<std::uint64_t, TextureEntry> textures_;
    std::unordered_map<std::uint64_t, TextureEntry> coverage_;
    GLuint white_ = 0;
    GLuint streamVao_ = 0, streamVbo_ = 0, streamIbo_ = 0;
    std::size_t streamVboSize_ = 0, streamIboSize_ = 0;
    std::uint64_t frame_ = 0;
};

}  // namespace engine
