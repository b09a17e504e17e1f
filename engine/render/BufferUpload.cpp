/*
 * Gives the bound buffer new storage on every call and fills it in one go when the data is small
 * and exact, otherwise piece by piece.
 */
#include "engine/render/BufferUpload.h"

#include <algorithm>

namespace engine {
using namespace gl;

void UploadBuffer(GLenum target, const void* data, std::size_t bytes, GLenum usage) {
    UploadBuffer(target, data, bytes, bytes, usage);
}

void UploadBuffer(GLenum target, const void* data, std::size_t bytes, std::size_t capacity,
                  GLenum usage) {
    capacity = std::max(capacity, bytes);
    if (bytes <= kBufferUploadPiece && bytes == capacity) {
        glBufferData(target, static_cast<GLsizeiptr>(bytes), data, usage);
        return;
    }
    glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, usage);
    const auto* from = static_cast<const unsigned char*>(data);
    // 10000 bytes go as 4096, 4096 and 1808. With null data the storage is reserved but its
    // contents stay undefined, as does any part beyond `bytes`.
    for (std::size_t at = 0; data && at < bytes; at += kBufferUploadPiece) {
        const std::size_t n = std::min(kBufferUploadPiece, bytes - at);
        glBufferSubData(target, static_cast<GLintptr>(at), static_cast<GLsizeiptr>(n), from + at);
    }
}

}  // namespace engine
