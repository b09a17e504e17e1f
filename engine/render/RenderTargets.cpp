/*
 * Makes, keeps and deletes the off-screen framebuffers that cameras draw into, found by name, and
 * the depth texture for the sun's shadow. Ensure is cheap to call each frame: it returns what
 * exists while the size is the same and makes it anew otherwise. Making and deleting need the
 * owning GL context current; once that is gone, Release(false) just forgets the names.
 */
#include "engine/render/RenderTargets.h"

#include "engine/core/Log.h"

namespace engine {
using namespace gl;

namespace {
// GL ignores the name 0, so a target without a depth buffer passes through here too.
void Delete(RenderTargets::Target& t) {
    glDeleteFramebuffers(1, &t.framebuffer);
    glDeleteTextures(1, &t.color);
    glDeleteRenderbuffers(1, &t.depth);
    t = {};
}
}  // namespace

const RenderTargets::Target* RenderTargets::Ensure(const std::string& name, int width, int height,
                                                   bool depth) {
    // A size that failed is remembered, so that the error is logged once and not each frame;
    // asking for another size tries again.
    if (auto f = failed_.find(name);
        f != failed_.end() && f->second == std::make_pair(width, height)) {
        return nullptr;
    }
    // An unknown name gets an empty entry here, whose framebuffer 0 leads on to the making below.
    Target& t = targets_[name];
    if (t.framebuffer && t.width == width && t.height == height && (t.depth != 0) == depth) {
        return &t;
    }
    if (t.framebuffer) {
        Delete(t);
    }
    glGenTextures(1, &t.color);
    glBindTexture(GL_TEXTURE_2D, t.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Needed since GL's default minifying filter expects mipmaps, and this texture has a single
    // level: without it sampling would give black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (depth) {
        glGenRenderbuffers(1, &t.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    }
    glGenFramebuffers(1, &t.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    if (depth) {
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    }
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("Render target \"" + name + "\" (" + std::to_string(width) + "x" +
                   std::to_string(height) +
                   ") cannot be made; the camera drawing into it is skipped");
        // Delete comes before erase, since `t` refers into the map entry.
        Delete(t);
        targets_.erase(name);
        failed_[name] = {width, height};
        return nullptr;
    }
    t.width = width;
    t.height = height;
    return &t;
}

const RenderTargets::Target* RenderTargets::Find(const std::string& name) const {
    auto it = targets_.find(name);
    return it == targets_.end() ? nullptr : &it->second;
}

void RenderTargets::Release(bool alive) {
    if (alive) {
        for (auto& [name, t] : targets_) {
            Delete(t);
        }
    }
    targets_.clear();
    // Sizes that failed may work in the next context, so they are tried again.
    failed_.clear();
}

bool ShadowMap::Ensure(int size) {
    if (framebuffer_ && size_ == size) {
        return true;
    }
    Release(true);
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // 16-bit depth: half the memory of 24 bits (which the driver keeps in 32), and over the
    // shadow's few hundred metres of depth a step is still about 5 mm, far finer than a texel.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_SHORT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling compares instead of returning the depth: a reference depth no greater than the
    // stored one gives 1, a greater one 0, meaning something nearer to the sun lies in between.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Log::Warning("The shadow map (" + std::to_string(size) + "x" + std::to_string(size) +
                     ") cannot be made; drawing without shadows");
        Release(true);
        return false;
    }
    size_ = size;
    return true;
}

// Linear filtering blends the results of neighbouring comparisons, which softens edges. Does
// nothing without a texture, so it must follow Ensure.
void ShadowMap::SetSoft(bool soft) {
    int filter = soft ? GL_LINEAR : GL_NEAREST;
    if (!texture_ || filter == filter_) {
        return;
    }
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    filter_ = filter;
}

void ShadowMap::Release(bool alive) {
    if (alive) {
        if (framebuffer_) {
            glDeleteFramebuffers(1, &framebuffer_);
        }
        if (texture_) {
            glDeleteTextures(1, &texture_);
        }
    }
    framebuffer_ = texture_ = 0;
    size_ = 0;
    // Neither filter has this value, so the first SetSoft on a new texture sets it.
    filter_ = -1;
}

}  // namespace engine
