/*
 * Draws one frame of the world through the current GL context and lets callers read back pictures,
 * counts and times. Render compares the current context with the one it knows, sets everything up
 * again when they differ, and hands over to Impl::Frame. There the live renderers are sorted into
 * batches and lists; then come the shadow map, the cameras, the stretching of a scaled scene and
 * the UI. The passes share one RenderFrame, cleared at the start of a frame, and its counters are
 * copied out at the end.
 */
#include "engine/render/RenderSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/SystemRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraPass.h"
#include "engine/render/DynamicBatcher.h"
#include "engine/render/FrameStatsOverlay.h"
#include "engine/render/GLES.h"
#include "engine/render/GpuResources.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PassTimer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderTargets.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShadowPass.h"
#include "engine/render/SkyPass.h"
#include "engine/render/StaticBatcher.h"
#include "engine/render/UiPass.h"

namespace engine {
using namespace gl;

namespace {

RenderSystem* instance = nullptr;

constexpr const char* kSceneTarget = "\x01scene";  // cannot clash with a content name
constexpr std::uint64_t kIdleFrames = 600;

}  // namespace

// The frame's order and what outlives a frame; each pass keeps its own programs and buffers.
struct RenderSystem::Impl {
    // The context the GL objects belong to, null before the first frame. It is kept for a failed
    // context too, so that Render does not set up again in it.
    SDL_GLContext context = nullptr;
    bool failed = false;  // GL ES 3 unusable in this context (logged once)
    std::string device;
    GpuResources gpu;
    StaticBatcher batcher;
    DynamicBatcher dynamicBatcher;
    RenderTargets targets;
    PassTimer timer;
    ShadowPass shadowPass;
    SkyPass skyPass;
    CameraPass cameraPass;
    UiPass uiPass;
    FrameStatsOverlay overlay;
    // Holds references to the three members named here, so an Impl must stay where it was made.
    // Reused from frame to frame, its cleared lists keep their memory.
    RenderFrame frameState{gpu, targets, timer};
    std::uint64_t frame = 0;
    // Per camera with a target picture: the framebuffer it last drew into, and when.
    std::unordered_map<const Camera*, std::pair<GLuint, std::uint64_t>> targetDrawn;
    RenderFrameStats last;
    bool drewScreen = false;
    bool farMeshes = true;
    bool gpuTimingAsked = false;

    bool Init(SDL_GLContext ctx);
    void Drop(bool alive);
    void Frame();
};

bool RenderSystem::Impl::Init(SDL_GLContext ctx) {
    context = ctx;
    failed = false;
    std::string missing;
    if (!gl::Load(&SDL_GL_GetProcAddress, missing)) {
        Log::Error("The GL ES 3 function " + missing + " is missing; nothing will be drawn");
        failed = true;
        return false;
    }
    const GLubyte* renderer = glGetString(GL_RENDERER);
    const GLubyte* version = glGetString(GL_VERSION);
    device = renderer ? reinterpret_cast<const char*>(renderer) : "";
    std::string versionText = version ? reinterpret_cast<const char*>(version) : "";
    if (versionText.find("OpenGL ES 3") == std::string::npos) {
        Log::Error("The context is \"" + versionText +
                   "\", not OpenGL ES 3; nothing will be drawn");
        failed = true;
        return false;
    }
    gpu.Init();
    timer.Init();
    if (!skyPass.Init()) {
        failed = true;
    }
    if (!uiPass.Init()) {
        failed = true;
    }
    return !failed;
}

// Makes the passes and caches let go of their GL objects. `alive` says that the owning context is
// current, so that they can be deleted; otherwise their names are only to be forgotten.
void RenderSystem::Impl::Drop(bool alive) {
    gpu.Release(alive);
    batcher.Release(alive);
    dynamicBatcher.Release(alive);
    targets.Release(alive);
    shadowPass.Release(alive);
    cameraPass.Release(alive);
    skyPass.Release(alive);
    uiPass.Release(alive);
    timer.Release(alive);
    // A new context hands out framebuffer numbers afresh; an old entry with the same number would
    // make an undrawn picture look already drawn.
    targetDrawn.clear();
    context = nullptr;
}

void RenderSystem::Impl::Frame() {
    ++frame;
    RenderFrame& f = frameState;
    f.Reset();
    f.farMeshes = farMeshes;
    // Taken before the timer starts anew: it and `last` still describe the previous frame, whose
    // swap time arrived after Render returned. The first frame has no predecessor to record.
    if (FrameStatsOverlay::Enabled() && frame > 1) {
        FrameStatsOverlay::Record(timer.Last(), last, timer.GpuTiming());  // swap included
    }
    timer.SetGpuTiming(gpuTimingAsked || FrameStatsOverlay::Enabled());
    timer.BeginFrame();
    gpu.BeginFrame(frame);
    const QualityLevel& quality = QualitySettings::Current();
    f.detailTextures = quality.detailTextures;

    // Sort what is live into batched, single and generated renderers.
    for (Renderer* r : RenderRegistry::Renderers()) {
        if (r->GetKind() == Renderer::Kind::Mesh) {
            auto* m = static_cast<MeshRenderer*>(r);
            // Only still, opaque meshes are offered to the static batcher; a false from Visit
            // sends the mesh to the dynamic list, like those that move or blend.
            if (m->isStatic && !m->IsBlended() && batcher.Visit(*m, frame)) {
                continue;
            }
            f.dynamicMeshes.push_back(m);
        } else {
            f.generated.push_back(r);
        }
    }
    batcher.Finish(frame, true);
    dynamicBatcher.Build(f.dynamicMeshes);
    f.batches.assign(batcher.Batches().begin(), batcher.Batches().end());
    f.batches.insert(f.batches.end(), dynamicBatcher.Batches().begin(),
                     dynamicBatcher.Batches().end());
    f.stats.staticBatches = static_cast<int>(batcher.Batches().size());
    f.stats.dynamicBatches = static_cast<int>(dynamicBatcher.Batches().size());
    f.stats.batchRebuilds = batcher.RebuildsLastFrame();
    f.stats.batchSlotWrites = batcher.SlotWritesLastFrame();

    // Cameras: those drawing into pictures first (their pictures may be shown by the
    // screen cameras' UI this very frame), then by depth; equal depths keep their order.
    std::vector<Camera*> cameras = RenderRegistry::Cameras();
    // Sorts a copy, so the registry keeps its own order. With screen cameras at depths 5 and 0 and
    // a picture camera at 9, the order drawn is 9, 0, 5.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        bool ta = !a->targetTexture.empty(), tb = !b->targetTexture.empty();
        if (ta != tb) {
            return ta;
        }
        return a->depth < b->depth;
    });
    f.stats.cameras = static_cast<int>(cameras.size());
    // A camera that went away forgets its picture's timing (a new one may reuse its address).
    std::erase_if(targetDrawn, [&](const auto& entry) {
        return std::find(cameras.begin(), cameras.end(), entry.first) == cameras.end();
    });

    // The frame's shadow fields must be filled before a camera pass can use them; Reset has put
    // shadowsOn to false, which stands until this pass sets it.
    shadowPass.Draw(f, quality);
    f.stats.shadows = f.shadowsOn;

    int screenW = Screen::Width(), screenH = Screen::Height();
    if (SDL_Window* w = SDL_GL_GetCurrentWindow()) {
        SDL_GL_GetDrawableSize(w, &screenW, &screenH);
    }
    float scale = std::clamp(quality.renderScale, 0.25f, 1.0f);
    // Stays null at full scale or when the target cannot be made; the cameras then draw straight
    // into the window at full size.
    const RenderTargets::Target* scaled = nullptr;
    // A 1920x1080 screen at scale 0.5 gets a 960x540 target. With the threshold just under 1, a
    // factor of 1 with a small rounding error costs no extra target and blit.
    if (scale < 0.999f) {
        scaled = targets.Ensure(
            kSceneTarget,
            std::max(1, static_cast<int>(std::lround(static_cast<float>(screenW) * scale))),
            std::max(1, static_cast<int>(std::lround(static_cast<float>(screenH) * scale))));
    }
    uiPass.Prepare(f, screenW, screenH);  // the UI's kept layer, before the screen is drawn
    bool screenDrawn = false;
    for (Camera* cam : cameras) {
        if (!cam->targetTexture.empty()) {
            const RenderTargets::Target* t = targets.Ensure(
                cam->targetTexture, std::max(1, cam->targetWidth), std::max(1, cam->targetHeight));
            // A picture is drawn when new (or re-made) and then every few frames by the
            // quality level; the UI shows the kept picture in between.
            auto& [drawnInto, drawnAt] = targetDrawn[cam];
            const auto interval =
                static_cast<std::uint64_t>(std::max(1, quality.targetCameraInterval));
            // A new entry starts with framebuffer 0, which no made target has, so its first
            // picture is due at once. With an interval of 3, one drawn in frame 10 is due again in
            // frame 13. A target that could not be made is never due, and its camera is passed
            // over.
            const bool due = t && (drawnInto != t->framebuffer || frame - drawnAt >= interval);
            if (due) {
                timer.Begin(RenderPass::MapCamera);
                cameraPass.Draw(f, skyPass, *cam, t->framebuffer, t->width, t->height, 1.0f);
                glFlush();
                timer.End();
                drawnInto = t->framebuffer;
                drawnAt = frame;
            }
            continue;
        }
        timer.Begin(RenderPass::Scene);
        if (scaled) {
            cameraPass.Draw(f, skyPass, *cam, scaled->framebuffer, scaled->width, scaled->height,
                            scale);
        } else {
            cameraPass.Draw(f, skyPass, *cam, 0, screenW, screenH, 1.0f);
        }
        timer.End();
        screenDrawn = true;
    }
    // A scissor box left on by a pass would cut off both the blit and the clear below.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    // Without a screen camera this frame the scaled target holds an older picture, which must not
    // be shown.
    if (scaled && screenDrawn) {
        timer.Begin(RenderPass::Present);
        // The blit: a drawn screen-covering triangle saved about 1-2 ms of the rasteriser's
        // CPU but kept about 10 MB more of the driver's memory (bench/RESULTS.md).
        glBindFramebuffer(GL_READ_FRAMEBUFFER, scaled->framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, scaled->width, scaled->height, 0, 0, screenW, screenH,
                          GL_COLOR_BUFFER_BIT, GL_LINEAR);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        timer.End();
    }
    // With no screen camera nothing has covered the window, so it is cleared to black before the
    // UI goes on top; otherwise old or undefined pixels would show through.
    if (!screenDrawn) {
        glViewport(0, 0, screenW, screenH);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    uiPass.Draw(f, screenW, screenH);
    if (FrameStatsOverlay::Enabled()) {
        overlay.Draw(f, uiPass, screenW, screenH);
    }
    drewScreen = true;
    if (frame % 120 == 0) {
        gpu.Sweep(kIdleFrames);
    }
    timer.EndFrame();
    last = f.stats;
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

// Draws one frame if the current context can be used. `failed` holds for as long as the context
// stays the same, so an unusable one is neither tried nor logged again each frame; a different
// context gets a fresh Init.
bool RenderSystem::Render() {
    SDL_GLContext ctx = SDL_GL_GetCurrentContext();
    if (!ctx) {
        return false;
    }
    if (ctx != impl_->context) {
        // A new context (first frame, or the window was made again): start over.
        impl_->Drop(false);
        impl_->Init(ctx);
        if (impl_->failed) {
            impl_->context = ctx;
        }
    }
    if (impl_->failed) {
        return false;
    }
    impl_->Frame();
    return true;
}

const RenderSystem::FrameStats& RenderSystem::LastFrameStats() const {
    return impl_->last;
}

const PassTimes& RenderSystem::LastPassTimes() const {
    return impl_->timer.Last();
}

bool RenderSystem::GpuTiming() const {
    return impl_->timer.GpuTiming();
}

void RenderSystem::SetGpuTiming(bool on) {
    impl_->gpuTimingAsked = on;
}

// To be called after Render and before the next one: the time is added to the last frame's
// figures, which the overlay records when the next frame begins.
void RenderSystem::AddPresentTime(double cpuMs) {
    impl_->timer.AddToLast(RenderPass::Present, cpuMs);
}

const std::string& RenderSystem::DeviceName() const {
    return impl_->device;
}

void RenderSystem::SetFarMeshes(bool on) {
    impl_->farMeshes = on;
}

void RenderSystem::Finish() {
    if (impl_->context && SDL_GL_GetCurrentContext() == impl_->context && !impl_->failed) {
        glFinish();
    }
}

namespace {
bool ReadFramebuffer(GLuint framebuffer, int width, int height, ImageData& out) {
    if (width <= 0 || height <= 0) {
        return false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    std::vector<std::uint8_t> raw(static_cast<std::size_t>(width) *
                                  static_cast<std::size_t>(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    out.width = width;
    out.height = height;
    out.pixels.resize(raw.size());
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    // GL returns the bottom row first, so the rows are copied in reverse: with a height of 3,
    // output row 0 comes from raw row 2.
    for (int y = 0; y < height; ++y) {
        std::copy_n(&raw[static_cast<std::size_t>(height - 1 - y) * row], row,
                    &out.pixels[static_cast<std::size_t>(y) * row]);
    }
    return true;
}
}  // namespace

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

// Only looks the target up, never makes it. The picture may be some frames old, as cameras with a
// target redraw at the quality level's interval.
bool RenderSystem::ReadRenderTarget(const std::string& name, ImageData& out) {
    if (!impl_->context || SDL_GL_GetCurrentContext() != impl_->context || impl_->failed) {
        return false;
    }
    const RenderTargets::Target* t = impl_->targets.Find(name);
    return t && ReadFramebuffer(t->framebuffer, t->width, t->height, out);
}

CROPLINE_REGISTER_SYSTEM(RenderSystem, "render", 950, true)

}  // namespace engine
