#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/core/math/Color.h"
#include "engine/render/GLES.h"
#include "engine/render/GeometrySink.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

class Camera;
class Material;
class SkyPass;
class Texture;
struct RenderFrame;
struct RenderView;

// One camera's view: clears as the camera asks, gathers what its culling mask and frustum
// let through (batches, single meshes, generated geometry streamed in one go), draws the
// opaque things near to far with the ground last, the sky behind them, then the blended
// things far to near. Surface shader variants are built on first use.
class CameraPass {
public:
    void Release(bool contextAlive);
    // Draws `cam` into `framebuffer` (0: the window), whose picture is targetW × targetH;
    // `scale` is the render scale a screen camera's picture is drawn at.
    void Draw(RenderFrame& frame, SkyPass& sky, const Camera& cam, GLuint framebuffer, int targetW,
              int targetH, float scale);

private:
    struct Program {
        std::unique_ptr<ShaderProgram> shader;
        std::uint64_t passStamp = 0;
    };
    Program* Surface(int bits);
    void BindSurface(RenderFrame& frame, Program& prog, const RenderView& view, Material& m,
                     const Texture* textureOverride, Color extra);

    std::map<int, Program> surface_;
    std::uint64_t passStamp_ = 0;
    GeometrySink sink_;
};

}  // namespace engine
