/*
 * Draws the sky as a dome of vertex colours around the camera, with a small additive disc for the
 * sun. Init must succeed before Draw: it builds the fixed directions, the indices and the GL
 * objects, with the dome first and the sun's fan after it in the same buffers. Draw recolours
 * every vertex on the CPU from the render settings and the sun, uploads them, and issues one draw
 * for the dome and a second for the disc when the sun has intensity.
 */
#include "engine/render/SkyPass.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/GpuResources.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderView.h"
#include "engine/render/ShaderSources.h"

namespace engine {
using namespace gl;

bool SkyPass::Init() {
    program_ = std::make_unique<ShaderProgram>();
    std::string error;
    if (!program_->Build(shaders::kSkyVertex, shaders::kSkyFragment, "", error)) {
        Log::Error("Shader build failed: " + error);
        return false;
    }
    // A dome of rings, dense near the horizon where the colours change fast, then a fan
    // for the sun's disc; colours are written each frame from the render settings.
    const float rings[] = {-90, -35, -12, -4, 0, 1.5f, 4, 8, 14, 22, 33, 48, 66, 90};
    const int segments = 32;
    const int ringCount = static_cast<int>(sizeof(rings) / sizeof(rings[0]));
    // Cleared so that Init can run again after Release, which leaves both lists filled.
    directions_.clear();
    indices_.clear();
    for (int r = 0; r < ringCount; ++r) {
        float lat = rings[r] * 3.14159265f / 180.0f;
        // Runs to segments inclusive, so each ring has 33 vertices, the last repeating the first
        // to close the seam. Fourteen rings make 462 dome vertices.
        for (int i = 0; i <= segments; ++i) {
            float lon = static_cast<float>(i) / static_cast<float>(segments) * 2.0f * 3.14159265f;
            directions_.push_back(
                {std::cos(lat) * std::sin(lon), std::sin(lat), std::cos(lat) * std::cos(lon)});
        }
    }
    for (int r = 0; r + 1 < ringCount; ++r) {
        for (int i = 0; i < segments; ++i) {
            // The vertex with the next index up is on the same ring, and the one 33 further on is
            // on the ring above. For r = 1 and i = 2, a is 35 and b is 68.
            auto a = static_cast<std::uint32_t>(r * (segments + 1) + i);
            auto b = a + static_cast<std::uint32_t>(segments + 1);
            indices_.insert(indices_.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    }
    // Marks where the dome's indices end (13 * 32 * 6 = 2496) and the disc's begin.
    domeIndices_ = static_cast<GLsizei>(indices_.size());
    auto centre = static_cast<std::uint32_t>(directions_.size());
    const int fan = 16;
    // These entries only reserve room; Draw computes the real positions, since the sun can move.
    directions_.push_back({});  // the sun's centre; its rim follows
    for (int i = 0; i < fan; ++i) {
        directions_.push_back({});
        auto k = static_cast<std::uint32_t>(i);
        // The modulo joins the last rim vertex back to the first.
        indices_.insert(indices_.end(), {centre, centre + 1 + k, centre + 1 + (k + 1) % fan});
    }
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(directions_.size() * sizeof(MeshVertex)),
                 nullptr, GL_DYNAMIC_DRAW);
    // Records the attributes against the buffer bound at this moment, so vbo_ has to be bound
    // first. The index buffer binding is likewise kept by the vertex array.
    GpuResources::SetMeshLayout();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint32_t)), indices_.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
    return true;
}

void SkyPass::Draw(RenderFrame& frame, const RenderView& view, const Camera& cam) {
    frame.timer.Begin(RenderPass::Sky);
    const RenderSettings& env = RenderSettings::Current();
    Light* sun = Light::Sun();
    Vector3 toSun = sun ? -sun->GetTransform().Forward() : Vector3{-0.3f, 0.8f, -0.5f}.Normalized();
    Color sc = sun ? sun->color : Color{0, 0, 0, 1};
    float si = sun ? sun->intensity : 0.0f;
    auto lerp = [](Color a, Color b, float t) {
        return Color::Lerp(a, b, std::clamp(t, 0.0f, 1.0f));
    };
    std::vector<MeshVertex> v(directions_.size());
    // The 17 is the disc's centre plus its 16 rim vertices and must match the fan built in Init.
    const std::size_t domeVertices = directions_.size() - 17;
    for (std::size_t i = 0; i < domeVertices; ++i) {
        Vector3 d = directions_[i];
        // The square root makes the colour change fastest near the horizon: at 14 degrees up, d.y
        // is 0.24 and the blend is already about 0.49 of the way to the top colour.
        Color c = d.y >= 0 ? lerp(env.skyHorizonColor, env.skyTopColor, std::sqrt(d.y))
                           : lerp(env.skyHorizonColor, env.skyGroundColor, std::sqrt(-d.y));
        // Clamped because an even power would also light the sky opposite the sun.
        float s = std::max(0.0f, Vector3::Dot(d, toSun));
        // At full intensity this adds 0.18 of the sun's colour towards the sun, but only about
        // 0.03 at 30 degrees from it.
        float glow = std::pow(s, 12.0f) * 0.18f * si;
        c = {c.r + sc.r * glow, c.g + sc.g * glow, c.b + sc.b * glow, 1};
        v[i] = {d, {0, 1, 0}, {}, PackColor(c)};
    }
    // The sun's disc, about two degrees across, bright in the middle, fading at the rim.
    Vector3 side =
        Vector3::Cross(std::fabs(toSun.y) > 0.99f ? Vector3::Forward() : Vector3::Up(), toSun)
            .Normalized();
    // Side and toSun are perpendicular unit vectors, so this one needs no normalising.
    Vector3 up = Vector3::Cross(toSun, side);
    const float r = 0.02f;
    Color core{std::min(1.0f, sc.r * si * 1.3f + 0.2f), std::min(1.0f, sc.g * si * 1.3f + 0.2f),
               std::min(1.0f, sc.b * si * 1.2f + 0.15f), si > 0 ? 1.0f : 0.0f};
    v[domeVertices] = {toSun, {0, 1, 0}, {}, PackColor(core)};
    for (int i = 0; i < 16; ++i) {
        float a = static_cast<float>(i) / 16.0f * 2.0f * 3.14159265f;
        Vector3 d = (toSun + side * (std::cos(a) * r) + up * (std::sin(a) * r)).Normalized();
        Color rim = core;
        // Alpha falls from the centre to zero here, and the blending below turns that into the
        // soft edge.
        rim.a = 0;
        v[domeVertices + 1 + static_cast<std::size_t>(i)] = {d, {0, 1, 0}, {}, PackColor(rim)};
    }
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // New storage each time: writing into storage a queued draw still reads would make the
    // driver wait for the picture so far.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(MeshVertex)), v.data(),
                 GL_STREAM_DRAW);
    program_->Use();
    program_->Set("uViewProjection", view.viewProjection);
    program_->Set("uCameraPosition", view.position.x, view.position.y, view.position.z);
    program_->Set("uRadius", std::max(1.0f, (cam.nearClipPlane + cam.farClipPlane) * 0.5f));
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // The sky is tested against depth but leaves none behind.
    glDepthMask(GL_FALSE);
    frame.Draw(domeIndices_);
    if (si > 0) {
        glEnable(GL_BLEND);
        // Adds the disc's colour, scaled by its alpha, to the dome already drawn; the second pair
        // of factors keeps the target's alpha as it was.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        frame.Draw(static_cast<GLsizei>(indices_.size()) - domeIndices_,
                   static_cast<std::uint32_t>(domeIndices_));
        glDisable(GL_BLEND);
    }
    // Depth clears obey this mask as well, so it must be on again for later passes.
    glDepthMask(GL_TRUE);
    frame.timer.End();
}

void SkyPass::Release(bool contextAlive) {
    ReleasePassObjects(program_, vao_, vbo_, ibo_, contextAlive);
}

}  // namespace engine
