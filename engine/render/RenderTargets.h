#pragma once

#include <map>
#include <string>

#include "engine/render/GLES.h"

namespace engine {

// Off-screen pictures: the named targets cameras draw into (the minimap), which the UI
// shows by name, and the scaled scene picture of a render scale below 1.
class RenderTargets {
public:
    struct Target {
        GLuint framebuffer = 0, color = 0, depth = 0;
        int width = 0, height = 0;
    };

    // The target of that name at that size (re-made when the size changed); null when the
    // driver cannot make it. Without `depth` it has a colour picture only.
    const Target* Ensure(const std::string& name, int width, int height, bool depth = true);
    const Target* Find(const std::string& name) const;
    void Release(bool contextAlive);

private:
    std::map<std::string, Target> targets_;
    std::map<std::string, std::pair<int, int>> failed_;  // sizes the driver refused
};

// The sun's depth picture.
class ShadowMap {
public:
    bool Ensure(int size);
    // Filtered (soft, the driver blends four depth tests) or nearest (hard, one test).
    void SetSoft(bool soft);
    void Release(bool contextAlive);
    GLuint Framebuffer() const { return framebuffer_; }
    GLuint Texture() const { return texture_; }
    int Size() const { return size_; }

private:
    GLuint framebuffer_ = 0, texture_ = 0;
    int size_ = 0;
    int filter_ = -1;
};

}  // namespace engine
