/*
 * Draws the whole frame. Render follows the current GL context, rebuilding the GL objects when it
 * changes, then calls Frame, which sorts the registered renderers into batches, single meshes and
 * generated geometry, fills the sun's shadow map, runs CameraPass for the cameras and lays the UI
 * over the window. The order matters: batches must exist before the shadow pass, and the shadow
 * matrix and map before the camera passes that sample them. Impl holds the shared state, and the
 * passes hand GL state on to one another, such as colour and depth writes switched on.
 */
#include "engine/render/RenderSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/SystemRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/DynamicBatcher.h"
#include "engine/render/Frustum.h"
#include "engine/render/GLES.h"
#include "engine/render/GpuResources.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTargets.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/ShaderSources.h"
#include "engine/render/StaticBatcher.h"
#include "engine/ui/UIDrawList.h"

namespace engine {
using namespace gl;

namespace {

// The first RenderSystem constructed, until it is destroyed; a second one built meanwhile does not
// replace it.
RenderSystem* instance = nullptr;

// Bits of the surface shader's variant key, each a separate power of two so that sums stay unique:
// lit with shadows and fog is 1 + 2 + 32 = 35. Surface turns them into defines.
constexpr int kLit = 1, kShadows = 2, kSoft = 4, kAlphaTest = 8, kDetail = 16, kFog = 32,
              kTwoSided = 64;
constexpr const char* kSceneTarget = "\x01scene";  // cannot clash with a content name
constexpr std::uint64_t kIdleFrames = 600;

float LayerBit(int layer, int mask) {
    // The range test comes first because shifting by a negative count or by 32 and more is
    // undefined; such layers count as hidden.
    return (layer >= 0 && layer < 32 && (mask & (1 << layer))) ? 1.0f : 0.0f;
}
bool InMask(int layer, int mask) {
    return LayerBit(layer, mask) > 0.0f;
}

// Writes the transposed inverse of the upper 3x3, column by column as GL expects. Normals need it
// under uneven scale: with x stretched by 2 their x part must shrink to 0.5, or they would no
// longer stand upright on the surface.
void NormalMatrix(const Matrix4& m, float out[9]) {
    Matrix4 inv = m.Inverse();
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            out[c * 3 + r] = inv.At(c, r);
        }
    }
}

// The normal matrix for geometry whose vertices are already in world space.
const float kIdentity3[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

// Below this many pixels to a metre at a batch's nearest point, the batch is drawn with its
// members' far meshes: a sphere of a few metres then spans a few dozen pixels, where eight
// to twelve corners round its outline as well as twenty-four.
constexpr float kFarPixelsPerMetre = 12.0f;

// Pixels that one metre covers, at the nearest point of the box, in a view `pixelHeight`
// pixels high.
float PixelsPerMetre(const Camera& cam, Vector3 eye, const Bounds& box, int pixelHeight) {
    // At least one pixel, so that a minimised or empty view does not give a zero scale.
    const float h = static_cast<float>(std::max(1, pixelHeight));
    // Without perspective the distance plays no part: 1080 pixels and a half height of 5 metres
    // give 108 pixels per metre.
    if (cam.orthographic) {
        return h / std::max(1e-3f, 2.0f * cam.orthographicSize);
    }
    // Clamping the eye into the box gives the box's nearest point; with the eye inside, that is
    // the eye itself and the distance is zero, which the near plane limit below then replaces.
    Vector3 nearest{std::clamp(eye.x, box.min.x, box.max.x),
                    std::clamp(eye.y, box.min.y, box.max.y),
                    std::clamp(eye.z, box.min.z, box.max.z)};
    float d = std::max((nearest - eye).Length(), std::max(1e-3f, cam.nearClipPlane));
    float halfFov = std::clamp(cam.fieldOfView, 1.0f, 179.0f) * 0.5f * 3.14159265f / 180.0f;
    // The view is 2 * tan(halfFov) * d metres high at distance d. With 1080 pixels and a 60 degree
    // view, that is about 935 / d, so the limit of 12 is crossed some 78 metres away.
    return h / (2.0f * std::tan(halfFov) * d);
}

Color Mul(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// One thing to draw in a camera pass.
struct DrawItem {
    // The source decides which fields count: Batch uses batch, Mesh uses mesh and renderer, and
    // Generated uses renderer with the index range. The pointers are borrowed and serve for one
    // camera pass.
    enum class Source { Batch, Mesh, Generated };
    Source source = Source::Mesh;
    const StaticBatcher::Batch* batch = nullptr;
    const MeshRenderer* mesh = nullptr;
    const Renderer* renderer = nullptr;
    Material* material = nullptr;
    std::uint32_t firstIndex = 0, indexCount = 0;  // generated: range in the stream
    float distance = 0;
    bool blended = false;
    bool backdrop = false;  // ground-sized: drawn after the other opaque things
    bool receiveShadows = true;
    bool far = false;  // batch: drawn with its far meshes
};

// One compiled surface variant. passStamp holds the camera pass whose view, light and fog were
// last uploaded to it, since uniforms belong to the program and survive a switch to another.
struct Program {
    std::unique_ptr<ShaderProgram> shader;
    std::uint64_t passStamp = 0;
};

}  // namespace

// Everything that outlives a call, and the lists rebuilt in Frame. The GL names in it belong to
// `context` and mean nothing in another one, so Drop has to run before Init is called for a new
// context.
struct RenderSystem::Impl {
    SDL_GLContext context = nullptr;
    bool failed = false;  // GL ES 3 unusable in this context (logged once)
    std::string device;
    GpuResources gpu;
    StaticBatcher batcher;
    DynamicBatcher dynamicBatcher;
    // Borrowed pointers into the two batchers, refilled in Frame after both have done their work
    // for the frame.
    std::vector<const StaticBatcher::Batch*> batches;  // this frame's, static and dynamic
    RenderTargets targets;
    ShadowMap shadowMap;
    std::map<int, Program> surface;
    std::unique_ptr<ShaderProgram> shadowProgram, shadowCutoutProgram, skyProgram, uiProgram;
    GLuint emptyVao = 0, uiVao = 0, uiVbo = 0, uiIbo = 0;
    GLuint skyVao = 0, skyVbo = 0, skyIbo = 0;
    // Unit directions of the dome, then 17 placeholders for the sun's disc that DrawSky computes
    // afresh.
    std::vector<Vector3> skyDirections;
    std::vector<std::uint32_t> skyIndices;
    GLsizei skyDomeIndices = 0;
    std::uint64_t frame = 0;
    // Raised at the start of a camera pass, before the first comparison, so a new program's stamp
    // of 0 counts as out of date.
    std::uint64_t passStamp = 0;
    // `stats` is filled while drawing and copied to `last` at the end, so readers see a finished
    // frame and not a half-counted one.
    FrameStats stats, last;
    bool drewScreen = false;
    int failedShadowSize = 0;
    bool farMeshes = true;

    // Per frame.
    std::vector<MeshRenderer*> dynamicMeshes;
    std::vector<Renderer*> generated;
    bool shadowsOn = false;
    bool softShadows = false;
    Matrix4 shadowMatrix;
    float shadowStrength = 0;
    // Holds one camera's generated geometry at a time; CameraPass empties it first.
    GeometrySink sink;
    std::unordered_map<std::string, std::shared_ptr<const Texture>> uiTextures;
    std::uint64_t uiTexturesRegistry = 0;  // Texture::RegistryVersion() they were found at

    bool Init(SDL_GLContext ctx);
    void Drop(bool alive);
    Program* Surface(int bits);
    void Frame();
    void ShadowPass(const Camera& main, const Light& sun, float distance);
    void CameraPass(const Camera& cam, GLuint framebuffer, int targetW, int targetH, float scale);
    void BindSurface(ShaderProgram& p, Program& prog, const RenderView& view, Material& m,
                     const Texture* textureOverride, Color extra);
    void UiPass(int width, int height);
    void BuildSky();
    void DrawSky(const RenderView& view, const Camera& cam);
    // Draws from the bound vertex array, which must carry a 32-bit index buffer. GL wants the
    // start as a byte offset, so firstIndex 300 becomes 1200. Drawing through here keeps the draw
    // call and triangle counts right.
    void Draw(GLsizei count, std::uint32_t firstIndex = 0) {
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<std::uintptr_t>(firstIndex) *
                                               sizeof(std::uint32_t)));
        ++stats.drawCalls;
        stats.triangles += static_cast<std::size_t>(count) / 3;
    }
};

// Prepares a context that has just become current. `context` is stored before anything can fail,
// so that Render recognises a failed context and does not try it again each frame.
bool RenderSystem::Impl::Init(SDL_GLContext ctx) {
    context = ctx;
    failed = false;
    std::string missing;
    // Comes before any other GL call, since those go through the function pointers loaded here.
    if (!gl::Load(&SDL_GL_GetProcAddress, missing)) {
        Log::Error("The GL ES 3 function " + missing + " is missing; nothing will be drawn");
        failed = true;
        return false;
    }
    const GLubyte* renderer = glGetString(GL_RENDERER);
    const GLubyte* version = glGetString(GL_VERSION);
    // glGetString may return null; the empty version text then fails the check below.
    device = renderer ? reinterpret_cast<const char*>(renderer) : "";
    std::string versionText = version ? reinterpret_cast<const char*>(version) : "";
    if (versionText.find("OpenGL ES 3") == std::string::npos) {
        Log::Error("The context is \"" + versionText +
                   "\", not OpenGL ES 3; nothing will be drawn");
        failed = true;
        return false;
    }
    gpu.Init();
    // These four programs have no fallback, so one failed build marks the whole system as failed.
    // The remaining ones are still built, which logs all their errors in one run.
    auto build = [&](std::unique_ptr<ShaderProgram>& p, const char* vs, const char* fs,
                     const std::string& defines) {
        p = std::make_unique<ShaderProgram>();
        std::string error;
        if (!p->Build(vs, fs, defines, error)) {
            Log::Error("Shader build failed: " + error);
            failed = true;
        }
    };
    build(shadowProgram, shaders::kShadowVertex, shaders::kShadowFragment, "");
    build(shadowCutoutProgram, shaders::kShadowVertex, shaders::kShadowFragment,
          "#define ALPHA_TEST 1\n");
    build(skyProgram, shaders::kSkyVertex, shaders::kSkyFragment, "");
    build(uiProgram, shaders::kUiVertex, shaders::kUiFragment, "");
    glGenVertexArrays(1, &emptyVao);
    glGenVertexArrays(1, &uiVao);
    glGenBuffers(1, &uiVbo);
    glGenBuffers(1, &uiIbo);
    // The vertex array records the attribute layout and the index buffer binding made while it is
    // bound, so UiPass needs to bind just this one object before drawing.
    glBindVertexArray(uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo);
    // 32 bytes to a vertex: position at 0, texture coordinates at 8, colour at 16. UiPass writes
    // its floats in the same order.
    const GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(4 * sizeof(float)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIbo);
    // Unbound before any other index buffer is bound, or that one would replace the UI's in this
    // vertex array.
    glBindVertexArray(0);
    BuildSky();
    return !failed;
}

// Makes the fixed part of the sky: 14 rings of 33 directions are 462 vertices, and the disc adds
// 17, for 479. The dome's 2496 indices come first and the fan's 48 after them, so DrawSky can draw
// the two parts with different blending.
void RenderSystem::Impl::BuildSky() {
    // A dome of rings, dense near the horizon where the colours change fast, then a fan
    // for the sun's disc; colours are written each frame from the render settings.
    const float rings[] = {-90, -35, -12, -4, 0, 1.5f, 4, 8, 14, 22, 33, 48, 66, 90};
    const int segments = 32;
    const int ringCount = static_cast<int>(sizeof(rings) / sizeof(rings[0]));
    skyDirections.clear();
    skyIndices.clear();
    for (int r = 0; r < ringCount; ++r) {
        float lat = rings[r] * 3.14159265f / 180.0f;
        // The last column repeats the first, so a ring has 33 vertices for 32 segments and the
        // index sums below need no wrap at the seam.
        for (int i = 0; i <= segments; ++i) {
            float lon = static_cast<float>(i) / static_cast<float>(segments) * 2.0f * 3.14159265f;
            skyDirections.push_back(
                {std::cos(lat) * std::sin(lon), std::sin(lat), std::cos(lat) * std::cos(lon)});
        }
    }
    for (int r = 0; r + 1 < ringCount; ++r) {
        for (int i = 0; i < segments; ++i) {
            // `a` lies on ring r and `b` straight above it on the next: for r = 1 and i = 0 they
            // are 33 and 66. Two triangles then fill the cell between the rings.
            auto a = static_cast<std::uint32_t>(r * (segments + 1) + i);
            auto b = a + static_cast<std::uint32_t>(segments + 1);
            skyIndices.insert(skyIndices.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    }
    // Taken before the fan is appended, as it marks both the dome's length and the fan's first
    // index.
    skyDomeIndices = static_cast<GLsizei>(skyIndices.size());
    auto centre = static_cast<std::uint32_t>(skyDirections.size());
    const int fan = 16;
    skyDirections.push_back({});  // the sun's centre; its rim follows
    for (int i = 0; i < fan; ++i) {
        skyDirections.push_back({});
        auto k = static_cast<std::uint32_t>(i);
        // The remainder closes the circle: after rim vertex 15 comes rim vertex 0.
        skyIndices.insert(skyIndices.end(), {centre, centre + 1 + k, centre + 1 + (k + 1) % fan});
    }
    glGenVertexArrays(1, &skyVao);
    glGenBuffers(1, &skyVbo);
    glGenBuffers(1, &skyIbo);
    glBindVertexArray(skyVao);
    glBindBuffer(GL_ARRAY_BUFFER, skyVbo);
    // Reserves room without data; DrawSky supplies the contents before each draw.
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(skyDirections.size() * sizeof(MeshVertex)), nullptr,
                 GL_DYNAMIC_DRAW);
    GpuResources::SetMeshLayout();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, skyIbo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(skyIndices.size() * sizeof(std::uint32_t)),
                 skyIndices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
}

// Recolours the sky on the CPU, uploads it and draws it as part of CameraPass, whose viewport and
// depth test it uses. It returns with blending and face culling off and depth writes on.
void RenderSystem::Impl::DrawSky(const RenderView& view, const Camera& cam) {
    const RenderSettings& env = RenderSettings::Current();
    Light* sun = Light::Sun();
    // The light shines along its forward axis, so the sun stands the opposite way. Without a sun a
    // fixed direction fills in, but intensity 0 below removes both the glow and the disc.
    Vector3 toSun = sun ? -sun->GetTransform().Forward() : Vector3{-0.3f, 0.8f, -0.5f}.Normalized();
    Color sc = sun ? sun->color : Color{0, 0, 0, 1};
    float si = sun ? sun->intensity : 0.0f;
    auto lerp = [](Color a, Color b, float t) {
        return Color::Lerp(a, b, std::clamp(t, 0.0f, 1.0f));
    };
    std::vector<MeshVertex> v(skyDirections.size());
    // Leaves out the disc's centre and 16 rim vertices; this 17 has to follow the fan size in
    // BuildSky.
    const std::size_t domeVertices = skyDirections.size() - 17;
    for (std::size_t i = 0; i < domeVertices; ++i) {
        Vector3 d = skyDirections[i];
        // The square root makes the colour turn quickly near the horizon: a height of 0.04 is
        // already a fifth of the way to the top colour, and 0.25 is half way.
        Color c = d.y >= 0 ? lerp(env.skyHorizonColor, env.skyTopColor, std::sqrt(d.y))
                           : lerp(env.skyHorizonColor, env.skyGroundColor, std::sqrt(-d.y));
        float s = std::max(0.0f, Vector3::Dot(d, toSun));
        // The high power keeps the glow close to the sun: straight at it the factor is 0.18, while
        // at a cosine of 0.9 it is about 0.05.
        float glow = std::pow(s, 12.0f) * 0.18f * si;
        c = {c.r + sc.r * glow, c.g + sc.g * glow, c.b + sc.b * glow, 1};
        v[i] = {d, {0, 1, 0}, {}, PackColor(c)};
    }
    // The sun's disc, about two degrees across, bright in the middle, fading at the rim.
    Vector3 side =
        Vector3::Cross(std::fabs(toSun.y) > 0.99f ? Vector3::Forward() : Vector3::Up(), toSun)
            .Normalized();
    // `side` and `up` span the disc's plane. When the sun is almost overhead or underfoot, the
    // forward axis replaces the up axis in the first cross product, which would otherwise shrink
    // towards zero and leave no usable direction.
    Vector3 up = Vector3::Cross(toSun, side);
    const float r = 0.02f;
    Color core{std::min(1.0f, sc.r * si * 1.3f + 0.2f), std::min(1.0f, sc.g * si * 1.3f + 0.2f),
               std::min(1.0f, sc.b * si * 1.2f + 0.15f), si > 0 ? 1.0f : 0.0f};
    v[domeVertices] = {toSun, {0, 1, 0}, {}, PackColor(core)};
    for (int i = 0; i < 16; ++i) {
        float a = static_cast<float>(i) / 16.0f * 2.0f * 3.14159265f;
        Vector3 d = (toSun + side * (std::cos(a) * r) + up * (std::sin(a) * r)).Normalized();
        // The rim keeps the core's colour with zero alpha, so interpolation across the fan gives
        // the soft edge.
        Color rim = core;
        rim.a = 0;
        v[domeVertices + 1 + static_cast<std::size_t>(i)] = {d, {0, 1, 0}, {}, PackColor(rim)};
    }
    glBindVertexArray(skyVao);
    glBindBuffer(GL_ARRAY_BUFFER, skyVbo);
    // New storage each time: writing into storage a queued draw still reads would make the
    // driver wait for the picture so far.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(MeshVertex)), v.data(),
                 GL_STREAM_DRAW);
    skyProgram->Use();
    skyProgram->Set("uViewProjection", view.viewProjection);
    skyProgram->Set("uCameraPosition", view.position.x, view.position.y, view.position.z);
    // Half way between the clip planes, so that the dome is cut by neither: planes at 0.1 and 1000
    // give about 500.
    skyProgram->Set("uRadius", std::max(1.0f, (cam.nearClipPlane + cam.farClipPlane) * 0.5f));
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // The sky must leave no depth behind, or it could hide blended things drawn after it.
    glDepthMask(GL_FALSE);
    Draw(skyDomeIndices);
    if (si > 0) {
        glEnable(GL_BLEND);
        // Adds the disc to the sky behind it, weighted by its alpha; the second pair of factors
        // leaves the picture's own alpha as it was.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        Draw(static_cast<GLsizei>(skyIndices.size()) - skyDomeIndices,
             static_cast<std::uint32_t>(skyDomeIndices));
        glDisable(GL_BLEND);
    }
    glDepthMask(GL_TRUE);
}

// Lets go of all GL objects. `alive` says whether their context is current: if so they are
// deleted, and if not their names are just forgotten, because the same numbers may belong to other
// objects in the context that is current now.
void RenderSystem::Impl::Drop(bool alive) {
    gpu.Release(alive);
    batcher.Release(alive);
    dynamicBatcher.Release(alive);
    targets.Release(alive);
    shadowMap.Release(alive);
    for (auto& [bits, p] : surface) {
        if (!alive) {
            p.shader->Abandon();
        }
    }
    surface.clear();
    for (auto* p : {&shadowProgram, &shadowCutoutProgram, &skyProgram, &uiProgram}) {
        if (*p && !alive) {
            (*p)->Abandon();
        }
        p->reset();
    }
    if (alive) {
        if (emptyVao)
            glDeleteVertexArrays(1, &emptyVao);
        if (skyVao)
            glDeleteVertexArrays(1, &skyVao);
        if (skyVbo)
            glDeleteBuffers(1, &skyVbo);
        if (skyIbo)
            glDeleteBuffers(1, &skyIbo);
        if (uiVao)
            glDeleteVertexArrays(1, &uiVao);
        if (uiVbo)
            glDeleteBuffers(1, &uiVbo);
        if (uiIbo)
            glDeleteBuffers(1, &uiIbo);
    }
    // Zeroed so that a second Drop finds nothing to delete.
    emptyVao = uiVao = uiVbo = uiIbo = 0;
    skyVao = skyVbo = skyIbo = 0;
    uiTextures.clear();
    context = nullptr;
}

// Finds or builds the surface shader for a set of bits. The pointer stays valid while other
// variants are added, since map entries do not move, and ends with Drop.
Program* RenderSystem::Impl::Surface(int bits) {
    auto it = surface.find(bits);
    if (it != surface.end()) {
        // An entry without a shader records a failed build, so the error is logged once and the
        // variant is not compiled again on each draw.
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
    // The entry is made before the build, so that a failure leaves its mark in the map.
    Program& p = surface[bits];
    p.shader = std::make_unique<ShaderProgram>();
    std::string error;
    if (!p.shader->Build(shaders::kSurfaceVertex, shaders::kSurfaceFragment, defines, error)) {
        Log::Error("Shader build failed (" + defines + "): " + error);
        p.shader.reset();
        return nullptr;
    }
    return &p;
}

// Makes a surface program ready for one item. `p` must be the shader of `prog`. The caller still
// has to set the model and normal matrices, and CameraPass has already bound the shadow map to
// unit 2.
void RenderSystem::Impl::BindSurface(ShaderProgram& p, Program& prog, const RenderView& view,
                                     Material& m, const Texture* textureOverride, Color extra) {
    p.Use();
    if (prog.passStamp != passStamp) {
        // Once per program and camera pass: the view, the light and the air.
        prog.passStamp = passStamp;
        const RenderSettings& env = RenderSettings::Current();
        Light* sun = Light::Sun();
        Vector3 dir = sun ? sun->GetTransform().Forward() : Vector3{0.3f, -0.8f, 0.5f}.Normalized();
        Color sc = sun ? sun->color : Color{0, 0, 0, 1};
        float si = sun ? sun->intensity : 0.0f;
        p.Set("uViewProjection", view.viewProjection);
        p.Set("uCameraPosition", view.position.x, view.position.y, view.position.z);
        p.Set("uFogRange", env.fogStart, env.fogEnd);
        p.Set("uFogColor", env.fogColor.r, env.fogColor.g, env.fogColor.b);
        p.Set("uSunDirection", dir.x, dir.y, dir.z);
        // Colour times intensity, so a scene without a sun sends black and is left with its
        // ambient light.
        p.Set("uSunColor", sc.r * si, sc.g * si, sc.b * si);
        float ai = env.ambientIntensity;
        p.Set("uAmbientSky", env.ambientSkyColor.r * ai, env.ambientSkyColor.g * ai,
              env.ambientSkyColor.b * ai);
        p.Set("uAmbientGround", env.ambientGroundColor.r * ai, env.ambientGroundColor.g * ai,
              env.ambientGroundColor.b * ai);
        p.Set("uShadowMatrix", shadowMatrix);
        p.Set("uShadowStrength", shadowStrength);
        // The width of one shadow map texel in texture coordinates, 1/1024 for a map of 1024; zero
        // until a map exists.
        float texel = shadowMap.Size() > 0 ? 1.0f / static_cast<float>(shadowMap.Size()) : 0.0f;
        p.Set("uShadowTexel", texel, texel);
        p.Set("uMainTexture", 0);
        p.Set("uDetailTexture", 1);
        p.Set("uShadowMap", 2);
    }
    // The three colours multiply channel by channel, alpha included: 0.5 from the material and 0.5
    // from the renderer leave 0.25.
    Color c = Mul(Mul(m.color, m.TintColor()), extra);
    p.Set("uColor", c.r, c.g, c.b, c.a);
    p.Set("uEmission", m.emission.r, m.emission.g, m.emission.b);
    p.Set("uAlphaCutoff", m.alphaCutoff);
    p.Set("uMainST", m.mainTextureScale.x, m.mainTextureScale.y, m.mainTextureOffset.x,
          m.mainTextureOffset.y);
    p.Set("uDetailST", m.detailTextureScale.x, m.detailTextureScale.y, 0.0f, 0.0f);
    // The unit is chosen first because glBindTexture acts on the active one.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D,
                  gpu.TextureFor(textureOverride ? textureOverride : m.MainTexture()));
    if (m.detailTexture.IsSet()) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, gpu.TextureFor(m.DetailTexture()));
    }
}

// Runs one frame from sorting to UI. Reordering its steps needs care, as the later ones read the
// lists, the shadow data and the pictures made by the earlier ones.
void RenderSystem::Impl::Frame() {
    ++frame;
    stats = {};
    gpu.BeginFrame(frame);
    const QualityLevel& quality = QualitySettings::Current();

    // Sort what is live into batched, single and generated renderers.
    dynamicMeshes.clear();
    generated.clear();
    for (Renderer* r : RenderRegistry::Renderers()) {
        if (r->GetKind() == Renderer::Kind::Mesh) {
            auto* m = static_cast<MeshRenderer*>(r);
            // Blended meshes stay out of the static batches because they need a place of their own
            // in the far to near order. A mesh that Visit turns down falls through to the dynamic
            // list and is still drawn.
            if (m->isStatic && !m->IsBlended() && batcher.Visit(*m, frame)) {
                continue;
            }
            dynamicMeshes.push_back(m);
        } else {
            generated.push_back(r);
        }
    }
    batcher.Finish(frame, true);
    dynamicBatcher.Build(dynamicMeshes);
    batches.assign(batcher.Batches().begin(), batcher.Batches().end());
    batches.insert(batches.end(), dynamicBatcher.Batches().begin(), dynamicBatcher.Batches().end());
    stats.staticBatches = static_cast<int>(batcher.Batches().size());
    stats.dynamicBatches = static_cast<int>(dynamicBatcher.Batches().size());
    stats.batchRebuilds = batcher.RebuildsLastFrame();

    // Cameras: those drawing into pictures first (their pictures may be shown by the
    // screen cameras' UI this very frame), then by depth; equal depths keep their order.
    std::vector<Camera*> cameras = RenderRegistry::Cameras();
    // Works on a copy, so the registry keeps its order. Screen cameras of depth 0 and -1 and a
    // picture camera of depth 5 are drawn as picture camera, then -1, then 0.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        bool ta = !a->targetTexture.empty(), tb = !b->targetTexture.empty();
        if (ta != tb) {
            return ta;
        }
        return a->depth < b->depth;
    });
    stats.cameras = static_cast<int>(cameras.size());

    // The sun's shadow follows the main camera.
    shadowsOn = false;
    Light* sun = Light::Sun();
    Camera* main = Camera::Main();
    // Shadows need a sun that casts them, a main camera to centre them on and a quality level with
    // a map size. Otherwise shadowsOn stays false and the surfaces use variants without shadows.
    if (sun && main && sun->shadows != LightShadows::None && quality.shadowResolution > 0 &&
        quality.shadowResolution != failedShadowSize) {
        if (shadowMap.Ensure(quality.shadowResolution)) {
            ShadowPass(*main, *sun, quality.shadowDistance);
            shadowsOn = true;
            // Both sides must agree: the quality level allows soft edges and the light asks for
            // them.
            softShadows = quality.softShadows && sun->shadows == LightShadows::Soft;
            shadowMap.SetSoft(softShadows);
            shadowStrength = std::clamp(sun->shadowStrength, 0.0f, 1.0f);
        } else {
            // Remembers the size that could not be made, so it is not tried again each frame. A
            // quality level with another size still gets its attempt.
            failedShadowSize = quality.shadowResolution;
        }
    }
    stats.shadows = shadowsOn;

    int screenW = Screen::Width(), screenH = Screen::Height();
    // The window's drawable size is in real pixels, which on high density displays can exceed the
    // logical window size.
    if (SDL_Window* w = SDL_GL_GetCurrentWindow()) {
        SDL_GL_GetDrawableSize(w, &screenW, &screenH);
    }
    // At a scale of 0.75 a 1920 by 1080 window is drawn at 1440 by 810 and stretched afterwards.
    // From 0.999 up the cameras draw straight into the window, which saves the copy.
    float scale = std::clamp(quality.renderScale, 0.25f, 1.0f);
    const RenderTargets::Target* scaled = nullptr;
    if (scale < 0.999f) {
        scaled = targets.Ensure(
            kSceneTarget,
            std::max(1, static_cast<int>(std::lround(static_cast<float>(screenW) * scale))),
            std::max(1, static_cast<int>(std::lround(static_cast<float>(screenH) * scale))));
    }
    bool screenDrawn = false;
    for (Camera* cam : cameras) {
        if (!cam->targetTexture.empty()) {
            const RenderTargets::Target* t = targets.Ensure(
                cam->targetTexture, std::max(1, cam->targetWidth), std::max(1, cam->targetHeight));
            // A picture that cannot be made costs just this camera; the others go on.
            if (t) {
                CameraPass(*cam, t->framebuffer, t->width, t->height, 1.0f);
                glFlush();
            }
            continue;
        }
        // All screen cameras share the one reduced picture, so it is copied to the window once,
        // after the last of them.
        if (scaled) {
            CameraPass(*cam, scaled->framebuffer, scaled->width, scaled->height, scale);
        } else {
            CameraPass(*cam, 0, screenW, screenH, 1.0f);
        }
        screenDrawn = true;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // CameraPass leaves the scissor on, and both the copy and the clear below obey it; they would
    // reach only the last camera's rectangle.
    glDisable(GL_SCISSOR_TEST);
    if (scaled && screenDrawn) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, scaled->framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, scaled->width, scaled->height, 0, 0, screenW, screenH,
                          GL_COLOR_BUFFER_BIT, GL_LINEAR);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    // With no screen camera the window would keep old or undefined contents under the UI, so it is
    // cleared to black.
    if (!screenDrawn) {
        glViewport(0, 0, screenW, screenH);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // Drawn after the stretch and at full size, so text stays sharp at a low render scale.
    UiPass(screenW, screenH);
    drewScreen = true;
    if (frame % 120 == 0) {
        gpu.Sweep(kIdleFrames);
    }
    last = stats;
}

// Draws the casters' depth from the sun's side and sets shadowMatrix for the camera passes. The
// shadow map must already have its size, which is divided by here, and both the batches and the
// dynamic meshes must be ready.
void RenderSystem::Impl::ShadowPass(const Camera& main, const Light& sun, float distance) {
    RenderView view = main.MakeView();
    // A sphere around the near part of the main camera's view, where shadows are drawn.
    float fov = main.orthographic ? 0.0f : main.fieldOfView * 3.14159265f / 180.0f;
    float halfH = main.orthographic ? main.orthographicSize : std::tan(fov * 0.5f) * distance;
    float halfW = halfH * main.Aspect();
    float reach = std::min(distance, main.farClipPlane);
    Vector3 center = view.position + view.forward * (reach * 0.5f);
    // The distance from the middle of the view's depth to a far corner. With 30 metres, a 60
    // degree view and 16:9, the half sizes are about 17.3 and 30.8, and the radius is 38.4.
    float radius = std::sqrt(reach * reach * 0.25f + halfH * halfH + halfW * halfW);

    Quaternion lightRot = Quaternion::LookRotation(
        sun.GetTransform().Forward(),
        std::fabs(sun.GetTransform().Forward().y) > 0.99f ? Vector3::Forward() : Vector3::Up());
    // Placed at the world's origin, so it turns but does not move with the camera. The texel grid
    // below is therefore fixed to the world, as the rounding requires.
    Matrix4 lightView = Matrix4::View({}, lightRot);
    Vector3 lc = lightView.MultiplyPoint3x4(center);
    // Whole-texel steps keep shadow edges still while the camera moves.
    float texel = radius * 2.0f / static_cast<float>(shadowMap.Size());
    // With radius 51.2 and a map of 2048 a texel is 0.05 metres, so 10.07 becomes 10.05 and stays
    // there until the camera has moved a whole texel.
    lc.x = std::floor(lc.x / texel) * texel;
    lc.y = std::floor(lc.y / texel) * texel;
    // The depth range reaches 150 metres further towards the sun than the sphere does, so that
    // tall or distant things there can still cast into it.
    Matrix4 proj = Matrix4::Orthographic(lc.x - radius, lc.x + radius, lc.y - radius, lc.y + radius,
                                         lc.z - radius - 150.0f, lc.z + radius + 50.0f);
    Matrix4 lightVP = proj * lightView;
    Matrix4 bias;
    // Maps clip space, -1 to 1, onto texture and depth values, 0 to 1, by halving and adding a
    // half.
    bias.At(0, 0) = bias.At(1, 1) = bias.At(2, 2) = 0.5f;
    bias.At(0, 3) = bias.At(1, 3) = bias.At(2, 3) = 0.5f;
    shadowMatrix = bias * lightVP;

    // A caster matters only when, seen from the sun, it overlaps the part of the view that
    // receives shadows (the camera's view out to the shadow distance) and does not lie
    // wholly beyond it.
    Bounds receivers;
    for (int i = 0; i < 8; ++i) {
        // The three bits of i pick a corner: bit 0 right or left, bit 1 top or bottom, bit 2 far
        // or near. So 5 is far, right and bottom.
        float d = (i & 4) ? reach : std::max(0.01f, main.nearClipPlane);
        float h = main.orthographic ? main.orthographicSize : std::tan(fov * 0.5f) * d;
        float w = h * main.Aspect();
        Vector3 corner = view.position + view.forward * d + view.right * ((i & 1) ? w : -w) +
                         view.up * ((i & 2) ? h : -h);
        receivers.Encapsulate(lightView.MultiplyPoint3x4(corner));
    }
    auto castsIntoView = [&](const Bounds& worldBox) {
        // Depth is tested on one side alone, as z grows away from the sun: something between the
        // sun and the view still casts into it, however near the sun it is.
        Bounds b = worldBox.Transformed(lightView);
        return b.max.x >= receivers.min.x && b.min.x <= receivers.max.x &&
               b.max.y >= receivers.min.y && b.min.y <= receivers.max.y &&
               b.min.z <= receivers.max.z;
    };
    glBindFramebuffer(GL_FRAMEBUFFER, shadowMap.Framebuffer());
    glViewport(0, 0, shadowMap.Size(), shadowMap.Size());
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    // Depth is all this pass needs. Colour writes are switched on again at the end, and the camera
    // passes depend on that.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glClearDepthf(1.0f);
    glClear(GL_DEPTH_BUFFER_BIT);
    glFrontFace(GL_CCW);
    glCullFace(GL_BACK);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths slightly away from the sun, more on steep slopes, so that lit
    // surfaces do not shade themselves in stripes.
    glPolygonOffset(2.0f, 4.0f);

    int before = stats.drawCalls;
    std::size_t trianglesBefore = stats.triangles;
    auto drawCaster = [&](const Material& m, const Texture* texture, const Matrix4& model,
                          GLuint vao, GLsizei count) {
        // Cutout materials need the variant that reads the texture, so that light falls through
        // the holes between leaves; the others skip that cost.
        bool cutout = m.renderMode == RenderMode::Cutout;
        if (m.doubleSided) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
        }
        ShaderProgram& p = cutout ? *shadowCutoutProgram : *shadowProgram;
        p.Use();
        p.Set("uLightViewProjection", lightVP);
        p.Set("uModel", model);
        if (cutout) {
            p.Set("uMainST", m.mainTextureScale.x, m.mainTextureScale.y, m.mainTextureOffset.x,
                  m.mainTextureOffset.y);
            p.Set("uAlphaCutoff", m.alphaCutoff);
            p.Set("uAlpha", m.color.a);
            p.Set("uMainTexture", 0);
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, gpu.TextureFor(texture ? texture : m.MainTexture()));
        }
        glBindVertexArray(vao);
        Draw(count);
    };
    // Casters the main camera sees with their far meshes cast with them too.
    const int mainHeight = main.TargetPixelHeight();
    for (const StaticBatcher::Batch* b : batches) {
        if (b->castShadows && castsIntoView(b->bounds)) {
            bool far =
                farMeshes && b->farVao &&
                PixelsPerMetre(main, view.position, b->bounds, mainHeight) < kFarPixelsPerMetre;
            drawCaster(*b->material, b->texture, Matrix4::Identity(), far ? b->farVao : b->vao,
                       far ? b->farIndexCount : b->indexCount);
        }
    }
    // These meshes hold vertices in local space, so they bring their world matrix, while the
    // batches above are already in world space and use the identity.
    for (const MeshRenderer* m : dynamicMeshes) {
        if (!m->castShadows || m->IsBlended()) {
            continue;
        }
        auto mesh = m->GetMesh();
        if (!mesh || mesh->indices.empty()) {
            continue;
        }
        Matrix4 world = WorldMatrix(m->Owner());
        // Tested before MeshFor, so a mesh that casts nothing into the view does not ask for GPU
        // buffers here.
        if (!castsIntoView(mesh->GetBounds().Transformed(world))) {
            continue;
        }
        const auto& buffers = gpu.MeshFor(*mesh);
        drawCaster(*m->SharedMaterial(), m->TextureOverride(), world, buffers.vao,
                   buffers.indexCount);
    }
    // Differences from the counts at the start, as Draw adds to the frame's totals.
    stats.shadowDrawCalls = stats.drawCalls - before;
    stats.shadowTriangles = stats.triangles - trianglesBefore;
    // Start drawing the shadow map now, while the next passes are prepared.
    glFlush();
    glDisable(GL_CULL_FACE);
    // Left on, the offset would shift the depths of the camera passes too.
    glDisable(GL_POLYGON_OFFSET_FILL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBindVertexArray(0);
}

// Draws one camera into one target: it clears the camera's rectangle, collects what the camera can
// see, sorts it and draws it, with the sky between the opaque and the blended things. `targetW`
// and `targetH` are the pixels of the picture really drawn into.
void RenderSystem::Impl::CameraPass(const Camera& cam, GLuint framebuffer, int targetW, int targetH,
                                    float scale) {
    // Makes the shared uniforms of all surface programs out of date, since the view has changed.
    ++passStamp;
    RenderView view = cam.MakeView();
    int px, py, pw, ph;
    cam.PixelRect(px, py, pw, ph);
    if (scale != 1.0f || cam.targetTexture.empty()) {
        // The camera's rectangle in the picture actually drawn into.
        float sx =
            static_cast<float>(targetW) / static_cast<float>(std::max(1, cam.TargetPixelWidth()));
        float sy =
            static_cast<float>(targetH) / static_cast<float>(std::max(1, cam.TargetPixelHeight()));
        // In a target 1440 pixels wide that stands for a 1920 pixel screen, a left edge at 960
        // moves to 720. Width and height stay at least 1.
        px = static_cast<int>(std::lround(static_cast<float>(px) * sx));
        py = static_cast<int>(std::lround(static_cast<float>(py) * sy));
        pw = std::max(1, static_cast<int>(std::lround(static_cast<float>(pw) * sx)));
        ph = std::max(1, static_cast<int>(std::lround(static_cast<float>(ph) * sy)));
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(px, py, pw, ph);
    glScissor(px, py, pw, ph);
    // glClear ignores the viewport, so without the scissor a camera covering part of the screen
    // would wipe its neighbours.
    glEnable(GL_SCISSOR_TEST);
    // Clearing obeys the write masks, so they are opened before the clear below.
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    const RenderSettings& env = RenderSettings::Current();
    switch (cam.clearFlags) {
        case CameraClearFlags::Skybox:
            // The horizon colour stands in until the dome is drawn over it, after the opaque
            // things.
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
        // Keeps the colours, so this camera draws over the picture of those before it without
        // being hidden by their depths.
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
    sink.Clear();
    std::vector<DrawItem> items;
    for (const Renderer* r : generated) {
        if (!InMask(r->Owner().Layer(), mask)) {
            continue;
        }
        // Tested before BuildGeometry, so unseen renderers cost no generation.
        Bounds b = r->WorldBounds();
        if (!frustum.Intersects(b)) {
            continue;
        }
        // The renderer's share is whatever it appends: if 600 indices were there and 636 are now,
        // it draws 36 from 600. Indices have to count from the start of the shared vertex list, as
        // the draw call passes no base vertex.
        auto first = static_cast<std::uint32_t>(sink.indices.size());
        r->BuildGeometry(sink, view);
        auto count = static_cast<std::uint32_t>(sink.indices.size()) - first;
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
        // Depth along the view direction and not the straight distance: a centre 30 metres aside
        // and 40 ahead counts as 40.
        item.distance = Vector3::Dot(b.Center() - view.position, view.forward);
        items.push_back(item);
    }
    if (!sink.indices.empty()) {
        // Uploaded once after all renderers have added their part, and before the first draw that
        // reads it.
        gpu.Stream(sink.vertices.data(), sink.vertices.size() * sizeof(MeshVertex),
                   sink.indices.data(), sink.indices.size() * sizeof(std::uint32_t));
    }
    for (const StaticBatcher::Batch* b : batches) {
        if (InMask(b->layer, mask) && frustum.Intersects(b->bounds)) {
            DrawItem item;
            item.source = DrawItem::Source::Batch;
            item.batch = b;
            item.material = b->material;
            item.receiveShadows = b->receiveShadows;
            item.distance = Vector3::Dot(b->bounds.Center() - view.position, view.forward);
            item.far = farMeshes && b->farVao &&
                       PixelsPerMetre(cam, view.position, b->bounds, ph) < kFarPixelsPerMetre;
            items.push_back(item);
        }
    }
    for (const MeshRenderer* m : dynamicMeshes) {
        if (!InMask(m->Owner().Layer(), mask)) {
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
        Vector3 s = b.Size();
        // Wide and fairly flat: a box of 200 by 20 by 200 metres counts, while one 120 wide and 70
        // high does not, since 70 is above half of 120.
        return std::max(s.x, s.z) > 100.0f && s.y < 0.5f * std::max(s.x, s.z);
    };
    for (DrawItem& item : items) {
        if (!item.blended) {
            item.backdrop =
                item.source == DrawItem::Source::Batch
                    ? isBackdrop(item.batch->bounds)
                    : item.source == DrawItem::Source::Mesh && isBackdrop(item.mesh->WorldBounds());
        }
    }
    // Opaque things at 5 and 20, ground at 0 and blended things at 3 and 9 are drawn as 5, 20,
    // ground, 9, 3. Equal keys keep their collected order, which prevents flicker between frames.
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
    if (shadowsOn) {
        // Bound once for the whole pass, as BindSurface binds textures to units 0 and 1.
        glActiveTexture(GL_TEXTURE2);
        glBindTexture(GL_TEXTURE_2D, shadowMap.Texture());
    }
    bool skyDrawn = cam.clearFlags != CameraClearFlags::Skybox;
    auto drawSky = [&] {
        skyDrawn = true;
        DrawSky(view, cam);
    };

    for (const DrawItem& item : items) {
        // The sky comes before the first blended thing, so that there is something behind it to
        // blend with, and after the opaque ones, whose depths can then reject covered sky pixels.
        if (item.blended && !skyDrawn) {
            drawSky();
        }
        Material& m = *item.material;
        RenderMode mode = m.renderMode;
        // A renderer can count as blended although its material's mode says Opaque or Cutout, so
        // the mode is raised to match its place in the order. Additive already blends and stays as
        // it is.
        if (item.blended && mode != RenderMode::Additive) {
            mode = RenderMode::Transparent;
        }
        int bits = 0;
        if (!m.unlit) {
            bits |= kLit;
            if (shadowsOn && item.receiveShadows) {
                bits |= kShadows;
                if (softShadows) {
                    bits |= kSoft;
                }
            }
        }
        if (mode == RenderMode::Cutout)
            bits |= kAlphaTest;
        if (m.doubleSided && !m.unlit)
            bits |= kTwoSided;
        if (m.detailTexture.IsSet())
            bits |= kDetail;
        // Additive surfaces stay free of fog, because mixing in the fog's colour would add that
        // colour to the picture and brighten it.
        if (m.fog && env.fog && mode != RenderMode::Additive)
            bits |= kFog;
        Program* prog = Surface(bits);
        // A variant that failed to build drops the items that need it, and the rest of the view is
        // still drawn.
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
                // At alpha 0.25 the result is a quarter of the surface and three quarters of what
                // lies behind.
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                    GL_ONE_MINUS_SRC_ALPHA);
                // Blended surfaces test depth but do not write it, so one does not cut away
                // another that overlaps it and is drawn later.
                glDepthMask(GL_FALSE);
                break;
            case RenderMode::Additive:
                glEnable(GL_BLEND);
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
                glDepthMask(GL_FALSE);
                break;
        }
        // Generated geometry is shown from both sides whatever its material says.
        bool cull = !m.doubleSided && item.source != DrawItem::Source::Generated;
        if (cull) {
            glEnable(GL_CULL_FACE);
        } else {
            glDisable(GL_CULL_FACE);
        }
        // Each source brings its own vertex array and matrices. BindSurface runs first, since Set
        // and SetMatrix3 then apply to the program it has made current.
        switch (item.source) {
            case DrawItem::Source::Batch:
                // White leaves the material's colour unchanged; a batch has no single renderer
                // whose colour could be multiplied in.
                BindSurface(p, *prog, view, m, item.batch->texture, Color::White());
                p.Set("uModel", Matrix4::Identity());
                p.SetMatrix3("uNormalMatrix", kIdentity3);
                if (item.far) {
                    glBindVertexArray(item.batch->farVao);
                    Draw(item.batch->farIndexCount);
                    ++stats.farBatchDraws;
                } else {
                    glBindVertexArray(item.batch->vao);
                    Draw(item.batch->indexCount);
                }
                break;
            case DrawItem::Source::Mesh: {
                auto mesh = item.mesh->GetMesh();
                if (!mesh || mesh->indices.empty()) {
                    break;
                }
                BindSurface(p, *prog, view, m, item.mesh->TextureOverride(), item.mesh->color);
                // Computed for each draw, together with its normal matrix, as the vertices are
                // stored in local space.
                Matrix4 world = WorldMatrix(item.mesh->Owner());
                float n9[9];
                NormalMatrix(world, n9);
                p.Set("uModel", world);
                p.SetMatrix3("uNormalMatrix", n9);
                const auto& buffers = gpu.MeshFor(*mesh);
                glBindVertexArray(buffers.vao);
                Draw(buffers.indexCount);
                break;
            }
            case DrawItem::Source::Generated:
                BindSurface(p, *prog, view, m, item.renderer->TextureOverride(), Color::White());
                p.Set("uModel", Matrix4::Identity());
                p.SetMatrix3("uNormalMatrix", kIdentity3);
                // Flat generated shapes (trails, decals) lie on other surfaces.
                glEnable(GL_POLYGON_OFFSET_FILL);
                // The negative offset draws them slightly nearer, so they win the depth test
                // against the surface they lie on. It is switched off again at once to spare the
                // next item.
                glPolygonOffset(-1.0f, -2.0f);
                glBindVertexArray(gpu.StreamVao());
                Draw(static_cast<GLsizei>(item.indexCount), item.firstIndex);
                glDisable(GL_POLYGON_OFFSET_FILL);
                break;
        }
    }
    // No blended item came along to trigger the sky, so it is drawn last.
    if (!skyDrawn) {
        drawSky();
    }
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

// Draws the UI list over the finished window in list order, without depth. Sizes are in window
// pixels, and the list's own order decides what covers what.
void RenderSystem::Impl::UiPass(int width, int height) {
    const UIDrawList& list = CurrentUIDrawList();
    if (list.batches.empty() || list.indices.empty()) {
        return;
    }
    std::vector<float> vertices;
    vertices.reserve(list.vertices.size() * 8);
    // Flattened to the eight floats that Init described to uiVao.
    for (const UIVertex& v : list.vertices) {
        vertices.insert(vertices.end(), {v.position.x, v.position.y, v.uv.x, v.uv.y, v.color.r,
                                         v.color.g, v.color.b, v.color.a});
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)),
                 vertices.data(), GL_STREAM_DRAW);
    // Goes into uiIbo, which came along with the vertex array bound above.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(list.indices.size() * sizeof(std::uint32_t)),
                 list.indices.data(), GL_STREAM_DRAW);
    uiProgram->Use();
    uiProgram->Set("uScreenSize", static_cast<float>(width), static_cast<float>(height));
    uiProgram->Set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    if (uiTexturesRegistry != Texture::RegistryVersion()) {
        uiTextures.clear();  // a run-time texture came or went: look the names up again
        uiTexturesRegistry = Texture::RegistryVersion();
    }
    for (const UIDrawBatch& b : list.batches) {
        if (b.indexCount == 0) {
            continue;
        }
        GLuint texture = gpu.White();
        bool coverage = false;
        switch (b.texture.kind) {
            case UITexture::Kind::White:
                break;
            case UITexture::Kind::Asset: {
                auto [it, added] = uiTextures.try_emplace(b.texture.name);
                // A name that finds nothing is kept as null too, so it is not searched for again
                // until the texture registry changes.
                if (added) {
                    it->second = Texture::Find(b.texture.name);
                }
                texture = gpu.TextureFor(it->second.get());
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
                // The version goes along with the id so that a changed atlas can be told from the
                // one seen before. An atlas missing from the list falls back to white.
                texture = atlas ? gpu.CoverageTexture(atlas->id, atlas->version, atlas->width,
                                                      atlas->height, atlas->pixels)
                                : gpu.White();
                break;
            }
            case UITexture::Kind::RenderTarget: {
                const RenderTargets::Target* t = targets.Find(b.texture.name);
                if (!t) {
                    continue;  // its camera has not drawn yet
                }
                texture = t->color;
                break;
            }
        }
        // A clip width of zero or less means no clipping.
        if (b.clip.width > 0) {
            int x = static_cast<int>(std::floor(b.clip.x));
            int y = static_cast<int>(std::floor(b.clip.y));
            // Edges are rounded outwards so that partly covered pixels stay: x 10.4 with width
            // 20.2 becomes 10 to 31, which is 21 pixels.
            int w = static_cast<int>(std::ceil(b.clip.x + b.clip.width)) - x;
            int h = static_cast<int>(std::ceil(b.clip.y + b.clip.height)) - y;
            glEnable(GL_SCISSOR_TEST);
            // The UI counts y down from the top and GL up from the bottom: at height 1080 a clip
            // at y 100 and 50 high starts at 930. Negative sizes are raised to 0, as GL rejects
            // them.
            glScissor(x, height - (y + h), std::max(0, w), std::max(0, h));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        uiProgram->Set("uCoverage", coverage ? 1.0f : 0.0f);
        glBindTexture(GL_TEXTURE_2D, texture);
        Draw(static_cast<GLsizei>(b.indexCount), b.firstIndex);
    }
    // Puts back the state that the next frame's passes start from.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

RenderSystem::RenderSystem() : impl_(std::make_unique<Impl>()) {
    if (!instance) {
        instance = this;
    }
}

RenderSystem::~RenderSystem() {
    // The GL objects die with their context; delete them only while it is still current.
    bool alive = impl_->context && SDL_GL_GetCurrentContext() == impl_->context;
    impl_->Drop(alive);
    if (instance == this) {
        instance = nullptr;
    }
}

RenderSystem* RenderSystem::Instance() {
    return instance;
}

void RenderSystem::EndFrame() {
    Render();
}

// Draws a frame into the current context and returns whether it did. Without a context, or in one
// where Init failed, nothing is drawn.
bool RenderSystem::Render() {
    SDL_GLContext ctx = SDL_GL_GetCurrentContext();
    if (!ctx) {
        return false;
    }
    // Drop runs with false because the old context is no longer the current one. On the first
    // frame there is nothing to drop yet.
    if (ctx != impl_->context) {
        // A new context (first frame, or the window was made again): start over.
        impl_->Drop(false);
        impl_->Init(ctx);
        if (impl_->failed) {
            impl_->context = ctx;
        }
    }
    if (impl_->failed) {
        // The failure belongs to this context; a new one goes through Init, which clears the flag.
        return false;
    }
    impl_->Frame();
    return true;
}

const RenderSystem::FrameStats& RenderSystem::LastFrameStats() const {
    return impl_->last;
}

const std::string& RenderSystem::DeviceName() const {
    return impl_->device;
}

void RenderSystem::SetFarMeshes(bool on) {
    impl_->farMeshes = on;
}

void RenderSystem::Finish() {
    // glFinish blocks until the GPU has done all queued work, and is called just for the context
    // this system drew into.
    if (impl_->context && SDL_GL_GetCurrentContext() == impl_->context && !impl_->failed) {
        glFinish();
    }
}

namespace {
// Reads a framebuffer as RGBA with 8 bits a channel, top row first. Empty sizes are refused and
// leave `out` untouched; afterwards the window's framebuffer is bound.
bool ReadFramebuffer(GLuint framebuffer, int width, int height, ImageData& out) {
    if (width <= 0 || height <= 0) {
        return false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    std::vector<std::uint8_t> raw(static_cast<std::size_t>(width) *
                                  static_cast<std::size_t>(height) * 4);
    // Rows are packed without padding, which the row arithmetic below counts on.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    out.width = width;
    out.height = height;
    out.pixels.resize(raw.size());
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        // GL returns the bottom row first, so the rows are turned over: with height 4, row 0 is
        // taken from raw row 3.
        std::copy_n(&raw[static_cast<std::size_t>(height - 1 - y) * row], row,
                    &out.pixels[static_cast<std::size_t>(y) * row]);
    }
    return true;
}
}  // namespace

// Needs the context of the drawn frames to be current and at least one frame drawn; otherwise it
// returns false.
bool RenderSystem::ReadScreen(ImageData& out) {
    if (!impl_->context || SDL_GL_GetCurrentContext() != impl_->context || impl_->failed ||
        !impl_->drewScreen) {
        return false;
    }
    int w = Screen::Width(), h = Screen::Height();
    if (SDL_Window* win = SDL_GL_GetCurrentWindow()) {
        SDL_GL_GetDrawableSize(win, &w, &h);
    }
    return ReadFramebuffer(0, w, h, out);
}

// Returns false for a name that no picture is stored under, for instance before a camera has drawn
// into it.
bool RenderSystem::ReadRenderTarget(const std::string& name, ImageData& out) {
    if (!impl_->context || SDL_GL_GetCurrentContext() != impl_->context || impl_->failed) {
        return false;
    }
    const RenderTargets::Target* t = impl_->targets.Find(name);
    return t && ReadFramebuffer(t->framebuffer, t->width, t->height, out);
}

CROPLINE_REGISTER_SYSTEM(RenderSystem, "render", 950, true)

}  // namespace engine
