/*
 * Splits each frame's time between render passes, as thread CPU time and, when wanted and
 * available, GPU timestamps. BeginFrame opens the frame in Prepare, Begin and End change the
 * running pass through a stack, and Switch charges the time since the last change to the pass
 * being left. GPU timestamps go into a ring of four frames that later BeginFrame calls read back,
 * so last_ can pair new CPU figures with older GPU ones.
 */
#include "engine/render/PassTimer.h"

#include <ctime>

namespace engine {
using namespace gl;

namespace {
// Time the thread spends asleep or blocked does not count.
double ThreadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}
}  // namespace

const char* RenderPassName(RenderPass pass) {
    switch (pass) {
        case RenderPass::Prepare:
            return "prepare";
        case RenderPass::Shadow:
            return "shadow";
        case RenderPass::MapCamera:
            return "map camera";
        case RenderPass::Scene:
            return "scene";
        case RenderPass::Sky:
            return "sky";
        case RenderPass::Ui:
            return "UI";
        case RenderPass::Present:
            return "present";
        case RenderPass::Overlay:
            return "overlay";
        case RenderPass::Count:
            break;
    }
    return "?";
}

double PassTimes::CpuTotal() const {
    double t = 0;
    for (double v : cpuMs) {
        t += v;
    }
    return t;
}

double PassTimes::GpuTotal() const {
    double t = 0;
    for (double v : gpuMs) {
        t += v;
    }
    return t;
}

void PassTimer::Init() {
    gpu_ = available_ = false;
    if (glQueryCounterEXT && glGetQueryObjectui64vEXT && glGetQueryivEXT) {
        GLint bits = 0;
        glGetQueryivEXT(GL_TIMESTAMP_EXT, GL_QUERY_COUNTER_BITS_EXT, &bits);
        available_ = bits > 0;
        glGetError();  // a driver that refuses the question leaves an error behind
    }
}

// Without a live context the query names are only forgotten, since no GL call can be made to
// delete them.
void PassTimer::Release(bool contextAlive) {
    for (GpuFrame& f : gpuFrames_) {
        if (contextAlive && !f.queries.empty()) {
            glDeleteQueries(static_cast<GLsizei>(f.queries.size()), f.queries.data());
        }
        f = GpuFrame{};
    }
    gpu_ = available_ = false;
    inFrame_ = false;
    stack_.clear();
}

void PassTimer::BeginFrame() {
    frame_ = PassTimes{};
    stack_.clear();
    current_ = RenderPass::Prepare;
    inFrame_ = true;
    mark_ = ThreadCpuMs();
    // Fixed for the whole frame, so a SetGpuTiming call midway cannot leave it with half its
    // timestamps.
    gpu_ = GpuTiming();
    if (!gpu_) {
        for (GpuFrame& f : gpuFrames_) {
            f.pending = false;  // results of an earlier timing run are stale now
        }
        last_.gpuValid = false;
        return;
    }
    // Collect the oldest frame whose timestamps the driver has finished; a disjoint event
    // (clock change, power state) spoils every pending result.
    GLint disjoint = 0;
    glGetIntegerv(GL_GPU_DISJOINT_EXT, &disjoint);
    for (int k = 1; k < kGpuFrames; ++k) {
        // Oldest first: at frameIndex_ 5 the slots are 2, 3 and 0, holding frames 2, 3 and 4; slot
        // 1 is about to be reused.
        GpuFrame& f = gpuFrames_[(frameIndex_ + static_cast<std::uint64_t>(k)) % kGpuFrames];
        if (!f.pending) {
            continue;
        }
        if (disjoint) {
            f.pending = false;
            continue;
        }
        GLuint available = 0;
        // Timestamps finish in order, so once the last one is ready the whole frame can be read
        // without waiting.
        glGetQueryObjectuiv(f.queries[f.used - 1], GL_QUERY_RESULT_AVAILABLE, &available);
        if (!available) {
            break;  // later frames are not done either
        }
        std::array<double, kRenderPassCount> ms{};
        GLuint64 previous = 0;
        for (std::size_t i = 0; i < f.used; ++i) {
            GLuint64 t = 0;
            glGetQueryObjectui64vEXT(f.queries[i], GL_QUERY_RESULT, &t);
            // passes[i] names the interval from stamp i - 1 to stamp i, so stamp 0 only sets the
            // start. Stamps of 1,000,000, 3,000,000 and 8,000,000 ns give 2 ms and 5 ms. The order
            // check keeps the unsigned subtraction from wrapping.
            if (i > 0 && t >= previous) {
                ms[static_cast<std::size_t>(f.passes[i])] +=
                    static_cast<double>(t - previous) / 1e6;
            }
            previous = t;
        }
        last_.gpuMs = ms;
        last_.gpuValid = true;
        f.pending = false;
    }
    GpuFrame& now = gpuFrames_[frameIndex_ % kGpuFrames];
    if (now.pending) {
        now.pending = false;  // never read back in time: drop it
    }
    now.used = 0;
    now.passes.clear();
    if (now.queries.empty()) {
        now.queries.resize(32);
        glGenQueries(static_cast<GLsizei>(now.queries.size()), now.queries.data());
    }
    glQueryCounterEXT(now.queries[now.used++], GL_TIMESTAMP_EXT);
    now.passes.push_back(RenderPass::Prepare);
}

void PassTimer::Switch(RenderPass to) {
    if (!inFrame_) {
        return;
    }
    const double t = ThreadCpuMs();
    frame_.cpuMs[static_cast<std::size_t>(current_)] += t - mark_;
    mark_ = t;
    if (gpu_ && to != current_) {
        GpuFrame& f = gpuFrames_[frameIndex_ % kGpuFrames];
        if (f.used == f.queries.size()) {
            const std::size_t old = f.queries.size();
            f.queries.resize(old * 2);
            // Only the new half gets names: growing from 32 to 64 fills 32 to 63, as the first
            // ones already hold this frame's timestamps.
            glGenQueries(static_cast<GLsizei>(old), f.queries.data() + old);
        }
        glQueryCounterEXT(f.queries[f.used++], GL_TIMESTAMP_EXT);
        f.passes.push_back(current_);  // the interval that just ended
    }
    current_ = to;
}

void PassTimer::Begin(RenderPass pass) {
    stack_.push_back(current_);
    Switch(pass);
}

void PassTimer::End() {
    RenderPass back = RenderPass::Prepare;
    if (!stack_.empty()) {
        back = stack_.back();
        stack_.pop_back();
    }
    Switch(back);
}

void PassTimer::EndFrame() {
    if (!inFrame_) {
        return;
    }
    // Must run while inFrame_ is still set, or the last interval would be lost.
    Switch(RenderPass::Prepare);
    inFrame_ = false;
    if (gpu_) {
        gpuFrames_[frameIndex_ % kGpuFrames].pending = true;
    }
    ++frameIndex_;
    // Only the CPU figures are copied: frame_.gpuMs stays zero and would wipe the last GPU result.
    last_.cpuMs = frame_.cpuMs;
}

// Call it after EndFrame, which overwrites these CPU figures.
void PassTimer::AddToLast(RenderPass pass, double cpuMs) {
    last_.cpuMs[static_cast<std::size_t>(pass)] += cpuMs;
}

}  // namespace engine
