#include "engine/render/UiPass.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/GpuResources.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderTargets.h"
#include "engine/render/ShaderSources.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIDrawList.h"

namespace engine {
using namespace gl;

bool UiPass::Init() {
    program_ = std::make_unique<ShaderProgram>();
    std::string error;
    if (!program_->Build(shaders::kUiVertex, shaders::kUiFragment, "", error)) {
        Log::Error("Shader build failed: " + error);
        return false;
    }
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(4 * sizeof(float)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBindVertexArray(0);
    return true;
}

void UiPass::Release(bool contextAlive) {
    ReleasePassObjects(program_, vao_, vbo_, ibo_, contextAlive);
    textures_.clear();
}

void UiPass::Setup(int width, int height, const std::vector<float>& vertices,
                   const std::vector<std::uint32_t>& indices) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)),
                 vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STREAM_DRAW);
    program_->Use();
    program_->Set("uScreenSize", static_cast<float>(width), static_cast<float>(height));
    program_->Set("uTexture", 0);
}

void UiPass::Finish() {
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

void UiPass::DrawVertices(RenderFrame& frame, int width, int height,
                          const std::vector<float>& vertices,
                          const std::vector<std::uint32_t>& indices, GLuint texture,
                          bool coverage) {
    if (indices.empty()) {
        return;
    }
    Setup(width, height, vertices, indices);
    glDisable(GL_SCISSOR_TEST);
    glActiveTexture(GL_TEXTURE0);
    program_->Set("uCoverage", coverage ? 1.0f : 0.0f);
    glBindTexture(GL_TEXTURE_2D, texture);
    frame.Draw(static_cast<GLsizei>(indices.size()));
    Finish();
}

void UiPass::Draw(RenderFrame& frame, int width, int height) {
    const UIDrawList& list = CurrentUIDrawList();
    if (list.batches.empty() || list.indices.empty()) {
        return;
    }
    frame.timer.Begin(RenderPass::Ui);
    vertices_.clear();
    vertices_.reserve(list.vertices.size() * 8);
    for (const UIVertex& v : list.vertices) {
        vertices_.insert(vertices_.end(), {v.position.x, v.position.y, v.uv.x, v.uv.y, v.color.r,
                                           v.color.g, v.color.b, v.color.a});
    }
    Setup(width, height, vertices_, list.indices);
    glActiveTexture(GL_TEXTURE0);
    if (texturesRegistry_ != Texture::RegistryVersion()) {
        textures_.clear();  // a run-time texture came or went: look the names up again
        texturesRegistry_ = Texture::RegistryVersion();
    }
    for (const UIDrawBatch& b : list.batches) {
        if (b.indexCount == 0) {
            continue;
        }
        GLuint texture = frame.gpu.White();
        bool coverage = false;
        switch (b.texture.kind) {
            case UITexture::Kind::White:
                break;
            case UITexture::Kind::Asset: {
                auto [it, added] = textures_.try_emplace(b.texture.name);
                if (added) {
                    it->second = Texture::Find(b.texture.name);
                }
                texture = frame.gpu.TextureFor(it->second.get());
                break;
            }
            case UITexture::Kind::FontAtlas: {
                coverage = true;
                const UIFontAtlas* atlas = nullptr;
                for (const UIFontAtlas& a : list.atlases) {
                    if (a.id == b.texture.id) {
                        atlas = &a;
                    }
                }
                texture = atlas ? frame.gpu.CoverageTexture(atlas->id, atlas->version, atlas->width,
                                                            atlas->height, atlas->pixels)
                                : frame.gpu.White();
                break;
            }
            case UITexture::Kind::RenderTarget: {
                const RenderTargets::Target* t = frame.targets.Find(b.texture.name);
                if (!t) {
                    continue;  // its camera has not drawn yet
                }
                texture = t->color;
                break;
            }
        }
        if (b.clip.width > 0) {
            int x = static_cast<int>(std::floor(b.clip.x));
            int y = static_cast<int>(std::floor(b.clip.y));
            int w = static_cast<int>(std::ceil(b.clip.x + b.clip.width)) - x;
            int h = static_cast<int>(std::ceil(b.clip.y + b.clip.height)) - y;
            glEnable(GL_SCISSOR_TEST);
            glScissor(x, height - (y + h), std::max(0, w), std::max(0, h));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        program_->Set("uCoverage", coverage ? 1.0f : 0.0f);
        glBindTexture(GL_TEXTURE_2D, texture);
        frame.Draw(static_cast<GLsizei>(b.indexCount), b.firstIndex);
    }
    Finish();
    frame.timer.End();
}

}  // namespace engine
