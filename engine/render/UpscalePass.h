#pragma once

#include <memory>

#include "engine/render/GLES.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

struct RenderFrame;

// Lays the 3D view drawn at a reduced scale over the whole screen, filtered bilinearly: one
// triangle that covers the screen with a shader that only fetches. The same picture as a
// linear glBlitFramebuffer, but a software rasteriser's blit saves and restores its whole
// state and draws through a general path, which cost the drawing thread about 2 ms a frame.
class UpscalePass {
public:
    // Builds the program; false (logged) when the shader fails.
    bool Init();
    void Release(bool contextAlive);
    // Draws `texture` (the scaled scene's colour) over framebuffer 0 at width × height;
    // leaves depth testing, blending and culling off and the depth mask on.
    void Draw(RenderFrame& frame, GLuint texture, int width, int height);

private:
    std::unique_ptr<ShaderProgram> program_;
    GLuint vao_ = 0, vbo_ = 0,
           ibo_ = 0;  // an empty vertex array: the triangle is made in the shader
};

}  // namespace engine
