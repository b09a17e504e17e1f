/*
 * Renders the depth of shadow casters as seen from the sun and gives the frame the matrix and
 * texture needed to look shadows up. Draw first decides whether there is a shadow to make, builds
 * programs and map on demand, and then hands over to DrawCasters. That fits a light-space box
 * around the near part of the main camera's view, skips casters that cannot reach it, and draws
 * static batches followed by dynamic meshes. Refusals by the driver are remembered, so a failure
 * is not repeated each frame.
 */
#include "engine/render/ShadowPass.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/GpuResources.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderView.h"
#include "engine/render/ShaderSources.h"

namespace engine {
using namespace gl;

bool ShadowPass::BuildPrograms() {
    bool ok = true;
    // Both programs are tried even when the first fails, so both errors reach the log.
    auto build = [&](std::unique_ptr<ShaderProgram>& p, const std::string& defines) {
        p = std::make_unique<ShaderProgram>();
        std::string error;
        if (!p->Build(shaders::kShadowVertex, shaders::kShadowFragment, defines, error)) {
            Log::Error("Shader build failed: " + error);
            ok = false;
        }
    };
    build(program_, "");
    build(cutoutProgram_, "#define ALPHA_TEST 1\n");
    if (!ok) {
        Log::Error("Drawing without shadows");
        // Both go together: a non-null program_ tells Draw that the cut-out one is usable too.
        program_.reset();
        cutoutProgram_.reset();
        buildFailed_ = true;
    }
    return ok;
}

void ShadowPass::Release(bool contextAlive) {
    map_.Release(contextAlive);
    for (auto* p : {&program_, &cutoutProgram_}) {
        if (*p && !contextAlive) {
            (*p)->Abandon();
        }
        p->reset();
    }
    buildFailed_ = false;  // a new context may take them
}

void ShadowPass::Draw(RenderFrame& frame, const QualityLevel& quality) {
    // The sun's shadow follows the main camera.
    frame.shadowsOn = false;
    // Reported even when no shadow is drawn this frame, since the map may still be held from an
    // earlier one.
    frame.shadowSize = map_.Size();
    Light* sun = Light::Sun();
    Camera* main = Camera::Main();
    if (quality.shadowResolution <= 0 && (map_.Size() > 0 || program_)) {
        Release(true);  // a level without shadows keeps no shadow map and no programs for it
        frame.shadowSize = 0;
    }
    // Only the refused size is ruled out; a level with another resolution gets its own attempt.
    if (!sun || !main || sun->shadows == LightShadows::None || quality.shadowResolution <= 0 ||
        quality.shadowResolution == failedSize_ || buildFailed_) {
        return;
    }
    // Built when the first shadow is drawn: a level without shadows keeps none of the
    // driver's compiled code for them (1.4 MB).
    if (!program_ && !BuildPrograms()) {
        return;
    }
    if (!map_.Ensure(quality.shadowResolution)) {
        failedSize_ = quality.shadowResolution;
        return;
    }
    // Begun after the last early return, so it is always paired with the End below.
    frame.timer.Begin(RenderPass::Shadow);
    DrawCasters(frame, *main, *sun, quality.shadowDistance);
    frame.shadowsOn = true;
    frame.softShadows = quality.softShadows && sun->shadows == LightShadows::Soft;
    map_.SetSoft(frame.softShadows);
    frame.shadowStrength = std::clamp(sun->shadowStrength, 0.0f, 1.0f);
    frame.shadowTexture = map_.Texture();
    frame.shadowSize = map_.Size();
    frame.timer.End();
}

void ShadowPass::DrawCasters(RenderFrame& frame, const Camera& main, const Light& sun,
                             float distance) {
    RenderView view = main.MakeView();
    // A sphere around the near part of the main camera's view, where shadows are drawn.
    float fov = main.orthographic ? 0.0f : main.fieldOfView * 3.14159265f / 180.0f;
    // With a 60 degree field of view, distance 40 and aspect 1.5, halfH is 23.1 and halfW 34.6. If
    // the far plane is beyond 40, reach is 40 and the radius comes to 46.2. A sphere keeps its
    // size as the camera turns, so the texel size holds still too, which the snapping below relies
    // on.
    float halfH = main.orthographic ? main.orthographicSize : std::tan(fov * 0.5f) * distance;
    float halfW = halfH * main.Aspect();
    float reach = std::min(distance, main.farClipPlane);
    Vector3 center = view.position + view.forward * (reach * 0.5f);
    float radius = std::sqrt(reach * reach * 0.25f + halfH * halfH + halfW * halfW);

    // A sun shining almost straight up or down is nearly parallel to the up vector, which would
    // leave the rotation undefined, so another axis is the hint.
    Quaternion lightRot = Quaternion::LookRotation(
        sun.GetTransform().Forward(),
        std::fabs(sun.GetTransform().Forward().y) > 0.99f ? Vector3::Forward() : Vector3::Up());
    // Placed at the origin, not at the sun or the camera: only the direction matters, and the
    // texel grid must stay fixed in the world.
    Matrix4 lightView = Matrix4::View({}, lightRot);
    Vector3 lc = lightView.MultiplyPoint3x4(center);
    // Whole-texel steps keep shadow edges still while the camera moves.
    float texel = radius * 2.0f / static_cast<float>(map_.Size());
    // With a texel of 0.05, a centre at 1.23 moves to 1.20.
    lc.x = std::floor(lc.x / texel) * texel;
    lc.y = std::floor(lc.y / texel) * texel;
    // Light-space z grows away from the sun. The extra 150 on the near side takes in casters that
    // stand outside the sphere but between it and the sun.
    Matrix4 proj = Matrix4::Orthographic(lc.x - radius, lc.x + radius, lc.y - radius, lc.y + radius,
                                         lc.z - radius - 150.0f, lc.z + radius + 50.0f);
    Matrix4 lightVP = proj * lightView;
    Matrix4 bias;
    // Halving and then adding a half maps clip space from -1..1 to the 0..1 that texture lookups
    // and stored depth use.
    bias.At(0, 0) = bias.At(1, 1) = bias.At(2, 2) = 0.5f;
    bias.At(0, 3) = bias.At(1, 3) = bias.At(2, 3) = 0.5f;
    frame.shadowMatrix = bias * lightVP;

    // A caster matters only when, seen from the sun, it overlaps the part of the view that
    // receives shadows (the camera's view out to the shadow distance) and does not lie
    // wholly beyond it.
    Bounds receivers;
    // The bits of i pick the corner: 1 for right, 2 for top, 4 for far. Corner 5 is thus far,
    // bottom, right.
    for (int i = 0; i < 8; ++i) {
        float d = (i & 4) ? reach : std::max(0.01f, main.nearClipPlane);
        float h = main.orthographic ? main.orthographicSize : std::tan(fov * 0.5f) * d;
        float w = h * main.Aspect();
        Vector3 corner = view.position + view.forward * d + view.right * ((i & 1) ? w : -w) +
                         view.up * ((i & 2) ? h : -h);
        receivers.Encapsulate(lightView.MultiplyPoint3x4(corner));
    }
    // There is no test on the sun's side: a box nearer the sun than the whole view can still throw
    // its shadow into it.
    auto castsIntoView = [&](const Bounds& worldBox) {
        Bounds b = worldBox.Transformed(lightView);
        return b.max.x >= receivers.min.x && b.min.x <= receivers.max.x &&
               b.max.y >= receivers.min.y && b.min.y <= receivers.max.y &&
               b.min.z <= receivers.max.z;
    };
    glBindFramebuffer(GL_FRAMEBUFFER, map_.Framebuffer());
    glViewport(0, 0, map_.Size(), map_.Size());
    // The scissor and the depth mask also apply to glClear, so both are set before it; otherwise
    // old depth could remain in the map.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glClearDepthf(1.0f);
    glClear(GL_DEPTH_BUFFER_BIT);
    glFrontFace(GL_CCW);
    glCullFace(GL_BACK);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes stored depth slightly away from the sun, more on steep slopes, so that lit surfaces
    // do not shadow themselves in stripes.
    glPolygonOffset(2.0f, 4.0f);

    int before = frame.stats.drawCalls;
    std::size_t trianglesBefore = frame.stats.triangles;
    auto drawCaster = [&](const Material& m, const Texture* texture, const Matrix4& model,
                          GLuint vao, GLsizei count) {
        bool cutout = m.renderMode == RenderMode::Cutout;
        if (m.doubleSided) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
        }
        ShaderProgram& p = cutout ? *cutoutProgram_ : *program_;
        p.Use();
        // Set for each caster because uniforms belong to a program, and the casters alternate
        // between two.
        p.Set("uLightViewProjection", lightVP);
        p.Set("uModel", model);
        if (cutout) {
            p.Set("uMainST", m.mainTextureScale.x, m.mainTextureScale.y, m.mainTextureOffset.x,
                  m.mainTextureOffset.y);
            p.Set("uAlphaCutoff", m.alphaCutoff);
            p.Set("uAlpha", m.color.a);
            p.Set("uMainTexture", 0);
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, frame.gpu.TextureFor(texture ? texture : m.MainTexture()));
        }
        glBindVertexArray(vao);
        frame.Draw(count);
    };
    // Casters the main camera sees with their far meshes cast with them too.
    const int mainHeight = main.TargetPixelHeight();
    for (const StaticBatcher::Batch* b : frame.batches) {
        if (b->castShadows && castsIntoView(b->bounds)) {
            bool far = frame.UseFarMesh(*b, main, view.position, mainHeight);
            // Batch vertices are already in world space, hence the identity matrix and the
            // untransformed bounds in the test.
            drawCaster(*b->material, b->texture, Matrix4::Identity(), far ? b->farVao : b->vao,
                       far ? b->farIndexCount : b->indexCount);
        }
    }
    for (const MeshRenderer* m : frame.dynamicMeshes) {
        // Blended things are left out because this pass writes full depth: a renderer faded to
        // alpha 0.5 would throw a solid shadow.
        if (!m->castShadows || m->IsBlended()) {
            continue;
        }
        auto mesh = m->GetMesh();
        if (!mesh || mesh->indices.empty()) {
            continue;
        }
        Matrix4 world = WorldMatrix(m->Owner());
        if (!castsIntoView(mesh->GetBounds().Transformed(world))) {
            continue;
        }
        // Asked for after the culling test, so a mesh whose shadow misses the view needs no
        // buffers here.
        const auto& buffers = frame.gpu.MeshFor(*mesh);
        drawCaster(*m->SharedMaterial(), m->TextureOverride(), world, buffers.vao,
                   buffers.indexCount);
    }
    frame.stats.shadowDrawCalls = frame.stats.drawCalls - before;
    frame.stats.shadowTriangles = frame.stats.triangles - trianglesBefore;
    // Start drawing the shadow map now, while the next passes are prepared.
    glFlush();
    glDisable(GL_CULL_FACE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    // Without this the next pass would draw no colour. The framebuffer and viewport are still the
    // shadow map's, so that pass must set its own.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace engine
