#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math/Vector3.h"
#include "engine/render/GLES.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

class Camera;
struct RenderFrame;
struct RenderView;

// The sky: a dome of rings coloured each frame from the render settings and the sun (a
// glow around it), and the sun's disc. Drawn inside a camera pass behind everything opaque.
class SkyPass {
public:
    // Builds the program and the dome's buffers; false (logged) when the shader fails.
    bool Init();
    void Release(bool contextAlive);
    void Draw(RenderFrame& frame, const RenderView& view, const Camera& cam);

private:
    std::unique_ptr<ShaderProgram> program_;
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    std::vector<Vector3> directions_;
    std::vector<std::uint32_t> indices_;
    GLsizei domeIndices_ = 0;
};

}  // namespace engine
