#pragma once

#include <cstddef>

#include "engine/render/GLES.h"

namespace engine {

// Fills the buffer bound to `target` with `bytes` of `data` in new storage (a draw still
// reading the old storage is never waited for). The data goes in pieces of at most
// kBufferUploadPiece bytes: a driver that runs the GL calls on a thread of its own copies
// a small call's data into its queue and goes on, but stops the drawing thread until
// everything queued so far is done before it takes a large one.
void UploadBuffer(GLenum target, const void* data, std::size_t bytes, GLenum usage);

// The same into storage at least `capacity` bytes large (streaming buffers that keep their
// size from frame to frame); `capacity` below `bytes` counts as `bytes`.
void UploadBuffer(GLenum target, const void* data, std::size_t bytes, std::size_t capacity,
                  GLenum usage);

inline constexpr std::size_t kBufferUploadPiece = 4096;

}  // namespace engine
