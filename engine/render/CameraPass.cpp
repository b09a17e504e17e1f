/*
 * Draws what one camera sees into a framebuffer. Draw clears the camera's rectangle, gathers the
 * visible generated shapes, static batches and moving meshes into one list, sorts it, and draws
 * each item with a shader variant chosen from its material and the frame's settings. Surface
 * builds those variants on first use and keeps them, and BindSurface loads their uniforms and
 * textures. The pass stamp links the two: Draw raises it, and a program whose stamp differs
 * reloads the values shared by the whole pass.
 */
#include "engine/render/CameraPass.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/GpuResources.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderView.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderSources.h"
#include "engine/render/SkyPass.h"

namespace engine {
using namespace gl;

namespace {

// Each bit stands for one #define in Surface, and their sum is the key of the built variant: lit,
// shadowed and fogged is 1 + 2 + 32 = 35. A new option needs its own power of two.
constexpr int kLit = 1, kShadows = 2, kSoft = 4, kAlphaTest = 8, kDetail = 16, kFog = 32,
              kTwoSided = 64;

// Takes the transpose of the inverse, written column by column, so that normals stay square to the
// surface under uneven scale: stretching by 2 along x halves a normal's x. The results are not
// unit length.
void NormalMatrix(const Matrix4& m, float out[9]) {
    Matrix4 inv = m.Inverse();
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            out[c * 3 + r] = inv.At(c, r);
        }
    }
}

const float kIdentity3[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

Color Mul(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// One thing to draw in a camera pass.
struct DrawItem {
    // Decides which fields are filled: Batch sets `batch`, Mesh sets both `mesh` and `renderer`,
    // Generated sets `renderer` and the index range. The pointers are borrowed and used only
    // within one Draw.
    enum class Source { Batch, Mesh, Generated };
    Source source = Source::Mesh;
    const StaticBatcher::Batch* batch = nullptr;
    const MeshRenderer* mesh = nullptr;
    const Renderer* renderer = nullptr;
    Material* material = nullptr;
    std::uint32_t firstIndex = 0, indexCount = 0;  // generated: range in the stream
    // Measured along the view direction to the centre of the bounds, not in a straight line from
    // the camera.
    float distance = 0;
    // Stays false for batches, which therefore always sort with the opaque things.
    bool blended = false;
    bool backdrop = false;  // ground-sized: drawn after the other opaque things
    bool receiveShadows = true;
    bool far = false;  // batch: drawn with its far meshes
};

}  // namespace

// Clearing the map destroys the shader programs, so when the GL context is already gone each must
// be told to abandon its GL objects first. Entries of failed builds go too, which lets Surface try
// them again afterwards.
void CameraPass::Release(bool contextAlive) {
    for (auto& [bits, p] : surface_) {
        if (!contextAlive && p.shader) {
            p.shader->Abandon();
        }
    }
    surface_.clear();
}

CameraPass::Program* CameraPass::Surface(int bits) {
    auto it = surface_.find(bits);
    if (it != surface_.end()) {
        // An entry without a shader records a failed build; it returns null at once, so the build
        // is neither repeated nor logged every frame.
        return it->second.shader ? &it->second : nullptr;
    }
    std::string defines;
    if (bits & kLit)
        defines += "#define LIT 1\n";
    if (bits & kShadows)
        defines += "#define SHADOWS 1\n";
    if (bits & kSoft)
        defines += "#define SOFT_SHADOWS 1\n";
    if (bits & kAlphaTest)
        defines += "#define ALPHA_TEST 1\n";
    if (bits & kDetail)
        defines += "#define DETAIL 1\n";
    if (bits & kFog)
        defines += "#define FOG 1\n";
    if (bits & kTwoSided)
        defines += "#define TWO_SIDED 1\n";
    // The entry is made before the build so that a failure leaves its mark in the map.
    Program& p = surface_[bits];
    p.shader = std::make_unique<ShaderProgram>();
    std::string error;
    if (!p.shader->Build(shaders::kSurfaceVertex, shaders::kSurfaceFragment, defines, error)) {
        Log::Error("Shader build failed (" + defines + "): " + error);
        p.shader.reset();
        return nullptr;
    }
    return &p;
}

void CameraPass::BindSurface(RenderFrame& frame, Program& prog, const RenderView& view, Material& m,
                             const Texture* textureOverride, Color extra) {
    ShaderProgram& p = *prog.shader;
    p.Use();
    if (prog.passStamp != passStamp_) {
        // Once per program and camera pass: the view, the light and the air.
        prog.passStamp = passStamp_;
        const RenderSettings& env = RenderSettings::Current();
        Light* sun = Light::Sun();
        // Without a sun the intensity below is 0 and its light black; the fallback direction only
        // gives the shader a usable unit vector.
        Vector3 dir = sun ? sun->GetTransform().Forward() : Vector3{0.3f, -0.8f, 0.5f}.Normalized();
        Color sc = sun ? sun->color : Color{0, 0, 0, 1};
        float si = sun ? sun->intensity : 0.0f;
        p.Set("uViewProjection", view.viewProjection);
        p.Set("uCameraPosition", view.position.x, view.position.y, view.position.z);
        p.Set("uFogRange", env.fogStart, env.fogEnd);
        p.Set("uFogColor", env.fogColor.r, env.fogColor.g, env.fogColor.b);
        p.Set("uSunDirection", dir.x, dir.y, dir.z);
        p.Set("uSunColor", sc.r * si, sc.g * si, sc.b * si);
        float ai = env.ambientIntensity;
        p.Set("uAmbientSky", env.ambientSkyColor.r * ai, env.ambientSkyColor.g * ai,
              env.ambientSkyColor.b * ai);
        p.Set("uAmbientGround", env.ambientGroundColor.r * ai, env.ambientGroundColor.g * ai,
              env.ambientGroundColor.b * ai);
        p.Set("uShadowMatrix", frame.shadowMatrix);
        p.Set("uShadowStrength", frame.shadowStrength);
        // The step of one texel in the shadow map, 1/1024 for a map 1024 wide; the test avoids
        // dividing by zero when there is no map.
        float texel = frame.shadowSize > 0 ? 1.0f / static_cast<float>(frame.shadowSize) : 0.0f;
        p.Set("uShadowTexel", texel, texel);
        // These unit numbers must match the texture units bound below and, for the shadow map, the
        // one bound in Draw.
        p.Set("uMainTexture", 0);
        p.Set("uDetailTexture", 1);
        p.Set("uShadowMap", 2);
    }
    // Material colour, its tint and the item's own colour multiply channel by channel, so white as
    // `extra` changes nothing.
    Color c = Mul(Mul(m.color, m.TintColor()), extra);
    p.Set("uColor", c.r, c.g, c.b, c.a);
    p.Set("uEmission", m.emission.r, m.emission.g, m.emission.b);
    p.Set("uAlphaCutoff", m.alphaCutoff);
    p.Set("uMainST", m.mainTextureScale.x, m.mainTextureScale.y, m.mainTextureOffset.x,
          m.mainTextureOffset.y);
    p.Set("uDetailST", m.detailTextureScale.x, m.detailTextureScale.y, 0.0f, 0.0f);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D,
                  frame.gpu.TextureFor(textureOverride ? textureOverride : m.MainTexture()));
    // The same condition sets kDetail in Draw, so a variant that samples the detail texture finds
    // it bound.
    if (m.detailTexture.IsSet() && frame.detailTextures) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, frame.gpu.TextureFor(m.DetailTexture()));
    }
}

// `targetW` and `targetH` are the size of the picture really drawn into, which may differ from the
// size the camera reports. The order inside matters: all generated geometry is uploaded before the
// first draw, and sorting comes before the sky is placed.
void CameraPass::Draw(RenderFrame& frame, SkyPass& sky, const Camera& cam, GLuint framebuffer,
                      int targetW, int targetH, float scale) {
    ++passStamp_;
    RenderView view = cam.MakeView();
    int px, py, pw, ph;
    cam.PixelRect(px, py, pw, ph);
    // PixelRect counts in the camera's own target pixels. With a 1920 wide screen drawn into a
    // 1280 wide picture, a rectangle starting at 960 starts at 640. Only a named target at scale 1
    // needs no conversion.
    if (scale != 1.0f || cam.targetTexture.empty()) {
        // The camera's rectangle in the picture actually drawn into.
        float sx =
            static_cast<float>(targetW) / static_cast<float>(std::max(1, cam.TargetPixelWidth()));
        float sy =
            static_cast<float>(targetH) / static_cast<float>(std::max(1, cam.TargetPixelHeight()));
        px = static_cast<int>(std::lround(static_cast<float>(px) * sx));
        py = static_cast<int>(std::lround(static_cast<float>(py) * sy));
        // Rounding could bring a narrow view down to 0; at least one pixel is kept.
        pw = std::max(1, static_cast<int>(std::lround(static_cast<float>(pw) * sx)));
        ph = std::max(1, static_cast<int>(std::lround(static_cast<float>(ph) * sy)));
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(px, py, pw, ph);
    // glClear ignores the viewport but obeys the scissor, which keeps one camera's clear from
    // wiping the rest of the picture.
    glScissor(px, py, pw, ph);
    glEnable(GL_SCISSOR_TEST);
    // Clearing also obeys the write masks, so a depth mask left off by earlier drawing would leave
    // old depth in place.
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    const RenderSettings& env = RenderSettings::Current();
    switch (cam.clearFlags) {
        case CameraClearFlags::Skybox:
            glClearColor(env.skyHorizonColor.r, env.skyHorizonColor.g, env.skyHorizonColor.b, 1);
            glClearDepthf(1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::SolidColor:
            glClearColor(cam.backgroundColor.r, cam.backgroundColor.g, cam.backgroundColor.b,
                         cam.backgroundColor.a);
            glClearDepthf(1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Depth:
            glClearDepthf(1.0f);
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }
    Frustum frustum(view.viewProjection);
    const int mask = cam.cullingMask;

    // Generated geometry of this view, streamed in one go.
    sink_.Clear();
    std::vector<DrawItem> items;
    for (const Renderer* r : frame.generated) {
        if (!InLayerMask(r->Owner().Layer(), mask)) {
            continue;
        }
        Bounds b = r->WorldBounds();
        if (!frustum.Intersects(b)) {
            continue;
        }
        // Records where this renderer's triangles begin in the shared stream: with 300 indices
        // already there and 60 added, the item draws 60 from index 300.
        auto first = static_cast<std::uint32_t>(sink_.indices.size());
        r->BuildGeometry(sink_, view);
        auto count = static_cast<std::uint32_t>(sink_.indices.size()) - first;
        if (count == 0) {
            continue;
        }
        DrawItem item;
        item.source = DrawItem::Source::Generated;
        item.renderer = r;
        item.material = r->SharedMaterial();
        item.firstIndex = first;
        item.indexCount = count;
        item.blended = r->IsBlended();
        item.receiveShadows = r->receiveShadows;
        item.distance = Vector3::Dot(b.Center() - view.position, view.forward);
        items.push_back(item);
    }
    // A single upload serves all generated items, so it has to wait until the last of them has
    // been built.
    if (!sink_.indices.empty()) {
        frame.gpu.Stream(sink_.vertices.data(), sink_.vertices.size() * sizeof(MeshVertex),
                         sink_.indices.data(), sink_.indices.size() * sizeof(std::uint32_t));
    }
    for (const StaticBatcher::Batch* b : frame.batches) {
        if (InLayerMask(b->layer, mask) && frustum.Intersects(b->bounds)) {
            DrawItem item;
            item.source = DrawItem::Source::Batch;
            item.batch = b;
            item.material = b->material;
            item.receiveShadows = b->receiveShadows;
            item.distance = Vector3::Dot(b->bounds.Center() - view.position, view.forward);
            // Uses the converted viewport height, so the choice of far meshes follows the pixels
            // really drawn.
            item.far = frame.UseFarMesh(*b, cam, view.position, ph);
            items.push_back(item);
        }
    }
    for (const MeshRenderer* m : frame.dynamicMeshes) {
        if (!InLayerMask(m->Owner().Layer(), mask)) {
            continue;
        }
        Bounds b = m->WorldBounds();
        if (!frustum.Intersects(b)) {
            continue;
        }
        DrawItem item;
        item.source = DrawItem::Source::Mesh;
        item.mesh = m;
        item.renderer = m;
        item.material = m->SharedMaterial();
        item.blended = m->IsBlended();
        item.receiveShadows = m->receiveShadows;
        item.distance = Vector3::Dot(b.Center() - view.position, view.forward);
        items.push_back(item);
    }
    // Opaque near to far (the depth test then skips hidden pixels), with the ground and
    // the hills after everything that stands on them, since they lie behind it all; then
    // blended far to near.
    auto isBackdrop = [](const Bounds& b) {
        // Wide and flat counts: 200 x 30 x 150 qualifies, since 200 > 100 and 30 < 100, while a
        // block of 120 x 80 x 40 does not, since 80 is not below 60.
        Vector3 s = b.Size();
        return std::max(s.x, s.z) > 100.0f && s.y < 0.5f * std::max(s.x, s.z);
    };
    for (DrawItem& item : items) {
        // Blended items keep `backdrop` false, because they must be ordered by distance alone to
        // mix correctly.
        if (!item.blended) {
            item.backdrop =
                item.source == DrawItem::Source::Batch
                    ? isBackdrop(item.batch->bounds)
                    : item.source == DrawItem::Source::Mesh && isBackdrop(item.mesh->WorldBounds());
        }
    }
    // A stable sort leaves items at equal distance in the order they were gathered: generated,
    // batches, then meshes.
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.blended != b.blended) {
            return !a.blended;
        }
        if (a.backdrop != b.backdrop) {
            return !a.backdrop;
        }
        return a.blended ? a.distance > b.distance : a.distance < b.distance;
    });

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CCW);
    glCullFace(GL_BACK);
    if (frame.shadowsOn) {
        glActiveTexture(GL_TEXTURE2);
        glBindTexture(GL_TEXTURE_2D, frame.shadowTexture);
    }
    // Starts as true for cameras that do not show the sky, which turns off both places that would
    // draw it.
    bool skyDrawn = cam.clearFlags != CameraClearFlags::Skybox;
    auto drawSky = [&] {
        skyDrawn = true;
        sky.Draw(frame, view, cam);
    };

    for (const DrawItem& item : items) {
        // The sky goes between the opaque and the blended items. Blended ones write no depth, so a
        // sky drawn after them would cover them.
        if (item.blended && !skyDrawn) {
            drawSky();
        }
        Material& m = *item.material;
        RenderMode mode = m.renderMode;
        // A renderer can be blended while its material is not, so the item is drawn as
        // Transparent; Additive is already a blending mode and stays.
        if (item.blended && mode != RenderMode::Additive) {
            mode = RenderMode::Transparent;
        }
        int bits = 0;
        // Unlit materials get neither shadow nor two-sided bits, which avoids building variants
        // that would differ only in lighting.
        if (!m.unlit) {
            bits |= kLit;
            if (frame.shadowsOn && item.receiveShadows) {
                bits |= kShadows;
                if (frame.softShadows) {
                    bits |= kSoft;
                }
            }
        }
        if (mode == RenderMode::Cutout)
            bits |= kAlphaTest;
        if (m.doubleSided && !m.unlit)
            bits |= kTwoSided;
        if (m.detailTexture.IsSet() && frame.detailTextures)
            bits |= kDetail;
        // Additive items add their colour to the picture, so mixing in fog would brighten what is
        // behind them.
        if (m.fog && env.fog && mode != RenderMode::Additive)
            bits |= kFog;
        Program* prog = Surface(bits);
        if (!prog) {
            continue;
        }
        ShaderProgram& p = *prog->shader;
        switch (mode) {
            case RenderMode::Opaque:
            case RenderMode::Cutout:
                glDisable(GL_BLEND);
                glDepthMask(GL_TRUE);
                break;
            case RenderMode::Transparent:
                glEnable(GL_BLEND);
                // Alpha has its own factors so that an opaque target stays opaque: alpha 0.5 over
                // 1 gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                    GL_ONE_MINUS_SRC_ALPHA);
                glDepthMask(GL_FALSE);
                break;
            case RenderMode::Additive:
                glEnable(GL_BLEND);
                // The alpha factors zero and one leave the target's alpha as it was.
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
                glDepthMask(GL_FALSE);
                break;
        }
        // Generated shapes are shown from both sides whatever their material says, so their
        // triangles may wind either way.
        bool cull = !m.doubleSided && item.source != DrawItem::Source::Generated;
        if (cull) {
            glEnable(GL_CULL_FACE);
        } else {
            glDisable(GL_CULL_FACE);
        }
        switch (item.source) {
            case DrawItem::Source::Batch:
                BindSurface(frame, *prog, view, m, item.batch->texture, Color::White());
                // The identity matrix means batch vertices are taken as world positions already,
                // and their normals need no conversion.
                p.Set("uModel", Matrix4::Identity());
                p.SetMatrix3("uNormalMatrix", kIdentity3);
                if (item.far) {
                    glBindVertexArray(item.batch->farVao);
                    frame.Draw(item.batch->farIndexCount);
                    ++frame.stats.farBatchDraws;
                } else {
                    glBindVertexArray(item.batch->vao);
                    frame.Draw(item.batch->indexCount);
                }
                break;
            case DrawItem::Source::Mesh: {
                auto mesh = item.mesh->GetMesh();
                // The mesh may be unset or empty; leaving here skips the binding and the draw for
                // this item only.
                if (!mesh || mesh->indices.empty()) {
                    break;
                }
                BindSurface(frame, *prog, view, m, item.mesh->TextureOverride(), item.mesh->color);
                Matrix4 world = WorldMatrix(item.mesh->Owner());
                float n9[9];
                NormalMatrix(world, n9);
                p.Set("uModel", world);
                p.SetMatrix3("uNormalMatrix", n9);
                const auto& buffers = frame.gpu.MeshFor(*mesh);
                glBindVertexArray(buffers.vao);
                frame.Draw(buffers.indexCount);
                break;
            }
            case DrawItem::Source::Generated:
                BindSurface(frame, *prog, view, m, item.renderer->TextureOverride(),
                            Color::White());
                p.Set("uModel", Matrix4::Identity());
                p.SetMatrix3("uNormalMatrix", kIdentity3);
                // Flat generated shapes (trails, decals) lie on other surfaces.
                glEnable(GL_POLYGON_OFFSET_FILL);
                // Negative values pull the shape slightly towards the viewer, so it passes the
                // depth test against the surface it lies on instead of flickering with it.
                glPolygonOffset(-1.0f, -2.0f);
                glBindVertexArray(frame.gpu.StreamVao());
                frame.Draw(static_cast<GLsizei>(item.indexCount), item.firstIndex);
                glDisable(GL_POLYGON_OFFSET_FILL);
                break;
        }
    }
    // With no blended items the loop never reached the sky, so it is drawn here, behind the opaque
    // ones.
    if (!skyDrawn) {
        drawSky();
    }
    // The last item may have left blending on and depth writes off; resetting them keeps that from
    // leaking into whatever is drawn next.
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace engine
