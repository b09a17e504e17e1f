#pragma once

#include <memory>

#include "engine/render/RenderTargets.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

class Camera;
class Light;
struct QualityLevel;
struct RenderFrame;

// The sun's shadow: a depth picture of the casters around the near part of the main
// camera's view, at the quality level's resolution and reach. Casters the main camera sees
// with their far meshes cast with them too.
class ShadowPass {
public:
    void Release(bool contextAlive);
    // Draws the shadow map when the sun casts shadows and the level has them, and fills the
    // frame's shadow fields (shadowsOn stays false otherwise).
    void Draw(RenderFrame& frame, const QualityLevel& quality);

private:
    // The casters' programs; false (logged, and not tried again) when the driver refuses them.
    bool BuildPrograms();
    void DrawCasters(RenderFrame& frame, const Camera& main, const Light& sun, float distance);

    ShadowMap map_;
    std::unique_ptr<ShaderProgram> program_, cutoutProgram_;
    int failedSize_ = 0;  // a size the driver refused: not asked for again
    bool buildFailed_ = false;
};

}  // namespace engine
