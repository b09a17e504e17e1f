/*
 * Draws a given texture into the window's framebuffer, without blending, as a single triangle that
 * has no vertex buffer behind it.
 */
#include "engine/render/UpscalePass.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/ShaderSources.h"

namespace engine {
using namespace gl;

bool UpscalePass::Init() {
    program_ = std::make_unique<ShaderProgram>();
    std::string error;
    if (!program_->Build(shaders::kUpscaleVertex, shaders::kUpscaleFragment, "", error)) {
        Log::Error("Shader build failed: " + error);
        // Draw takes a null program as the sign to do nothing, so a failed build must not leave
        // one behind.
        program_.reset();
        return false;
    }
    glGenVertexArrays(1, &vao_);
    return true;
}

void UpscalePass::Release(bool contextAlive) {
    ReleasePassObjects(program_, vao_, vbo_, ibo_, contextAlive);
}

void UpscalePass::Draw(RenderFrame& frame, GLuint texture, int width, int height) {
    if (!program_) {
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    program_->Use();
    program_->Set("uScene", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(vao_);
    // No vertex attributes are set up in vao_, so the vertex shader gets no data beyond the vertex
    // number.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++frame.stats.drawCalls;
    ++frame.stats.triangles;
    glBindVertexArray(0);
    // A later depth clear would have no effect with depth writes off.
    glDepthMask(GL_TRUE);
}

}  // namespace engine
