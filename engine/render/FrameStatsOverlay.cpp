/*
 * Keeps per-frame timings, counters and memory figures in one process-wide ring and turns them
 * into averaged text. Record takes the time since its own previous call, so it belongs once per
 * frame, on the thread that draws, because it reads the calling thread's CPU clock. Summary
 * averages the ring on demand, and Draw shows that text through UiPass, asking for it anew about
 * twice a second. The shared state has no lock, so these calls belong on one thread.
 */
#include "engine/render/FrameStatsOverlay.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <vector>

#include "engine/render/BakedFont.h"
#include "engine/render/GpuResources.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/UiPass.h"

namespace engine {
namespace {

constexpr std::size_t kWindow = 600;  // frames the averages cover (ten seconds at 60 Hz)

// Seconds and nanoseconds both become milliseconds: 2 s and 500,000,000 ns give 2500.0. Only
// differences between two readings of the same clock are used for the figures.
double ClockMs(clockid_t id) {
    timespec ts{};
    clock_gettime(id, &ts);
    return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// Field `key` of a /proc file of "Key:  value kB" lines, in MB; -1 where it is missing.
double ProcMb(const char* file, const char* key) {
    std::ifstream in(file);
    std::string line;
    const std::size_t n = std::strlen(key);
    while (std::getline(in, line)) {
        // The colon must follow directly, so asking for "Pss" does not stop at a "Pss_Anon:" line.
        // atof then skips the blanks and stops before "kB": "Rss:  204800 kB" gives 200.0.
        if (line.compare(0, n, key) == 0 && line.size() > n && line[n] == ':') {
            return std::atof(line.c_str() + n + 1) / 1024.0;
        }
    }
    return -1;
}

}  // namespace

double FrameStatsOverlay::ProcessMemoryMb(const char* key) {
    // The prefix alone picks the file: "VmHWM" is looked up in status, while "Rss" and "Anonymous"
    // go to smaps_rollup. A status field without the "Vm" prefix would be sought in the wrong file
    // and give -1.
    const bool status = std::strncmp(key, "Vm", 2) == 0;
    return ProcMb(status ? "/proc/self/status" : "/proc/self/smaps_rollup", key);
}

namespace {

// One frame's entry in the ring. The CPU and wall times are differences between two Record calls,
// not absolute clock readings.
struct Sample {
    PassTimes times;
    double processCpuMs = 0;  // all threads, since the previous frame
    double threadCpuMs = 0;   // the drawing thread, since the previous frame
    double wallMs = 0;
    int drawCalls = 0;
    std::size_t triangles = 0;
    int uiCached = 0, uiLive = 0;
    bool uiLayerRedrawn = false;
    double anonymousMb = -1;  // the latest memory sample at this frame
};

// Memory is read while frames are drawn (the driver's copies of textures, targets and
// shaders are there only while the window is open), twice a second: reading the figures
// walks every mapping of the process.
constexpr double kMemoryEveryMs = 500;

// The -1 values mean "no reading yet", which is how Record knows that it has no earlier frame to
// subtract. While the ring is filling, next equals its size; once full, next is the oldest entry,
// the one to overwrite.
struct Recorder {
    bool enabled = false;
    bool gpuTiming = false;
    std::vector<Sample> ring;
    std::size_t next = 0;
    std::size_t total = 0;
    double lastProcess = -1, lastThread = -1, lastWall = -1;
    double memoryAt = -1;  // wall ms of the latest memory sample
    double residentMb = -1, anonymousMb = -1;
};

// Built on first use and kept until the process ends, so the figures can be read after any overlay
// object is gone.
Recorder& State() {
    static Recorder r;
    return r;
}

}  // namespace

void FrameStatsOverlay::Enable(bool on) {
    State().enabled = on;
}

bool FrameStatsOverlay::Enabled() {
    return State().enabled;
}

// Clears the samples and the clock baselines together, so the next Record only sets new baselines
// and the pause before it is not counted as a frame. The enabled flag is left as it was.
void FrameStatsOverlay::Reset() {
    Recorder& r = State();
    r.ring.clear();
    r.next = 0;
    r.total = 0;
    r.lastProcess = r.lastThread = r.lastWall = -1;
    r.memoryAt = r.residentMb = r.anonymousMb = -1;
}

void FrameStatsOverlay::Record(const PassTimes& times, const RenderFrameStats& stats,
                               bool gpuTiming) {
    Recorder& r = State();
    const double process = ClockMs(CLOCK_PROCESS_CPUTIME_ID);
    const double thread = ClockMs(CLOCK_THREAD_CPUTIME_ID);
    const double wall = ClockMs(CLOCK_MONOTONIC);
    // The clocks were read before this, so the cost of reading memory falls into the next frame's
    // figures. At 60 Hz about 30 frames in a row carry the same reading.
    if (r.memoryAt < 0 || wall - r.memoryAt >= kMemoryEveryMs) {
        r.residentMb = ProcessMemoryMb("Rss");
        r.anonymousMb = ProcessMemoryMb("Anonymous");
        r.memoryAt = wall;
    }
    // The first call has nothing to measure from and only stores the baselines below, so N calls
    // after a reset give N - 1 samples.
    if (r.lastWall >= 0) {
        Sample s;
        s.times = times;
        s.processCpuMs = process - r.lastProcess;
        s.threadCpuMs = thread - r.lastThread;
        s.wallMs = wall - r.lastWall;
        s.drawCalls = stats.drawCalls;
        s.triangles = stats.triangles;
        s.uiCached = stats.uiCachedBatches;
        s.uiLive = stats.uiLiveBatches;
        s.uiLayerRedrawn = stats.uiLayerRedrawn;
        s.anonymousMb = r.anonymousMb;
        // The ring grows to 600 entries, by which time next has wrapped to 0. Frame 601 then
        // replaces the first one, while total goes on counting past the window.
        if (r.ring.size() < kWindow) {
            r.ring.push_back(s);
        } else {
            r.ring[r.next] = s;
        }
        r.next = (r.next + 1) % kWindow;
        ++r.total;
    }
    r.gpuTiming = gpuTiming;
    r.lastProcess = process;
    r.lastThread = thread;
    r.lastWall = wall;
}

std::string FrameStatsOverlay::Summary() {
    const Recorder& r = State();
    if (r.ring.empty()) {
        return {};
    }
    // At least 1 after the early return, so the divisions by n below cannot divide by zero.
    const double n = static_cast<double>(r.ring.size());
    // Holds sums, not means, until the values are divided at printing.
    PassTimes mean;
    double process = 0, thread = 0, draws = 0, triangles = 0, uiCached = 0, uiLive = 0;
    int uiRedraws = 0;
    int gpuFrames = 0;
    double mostAnonymous = -1;
    std::vector<double> walls;
    for (const Sample& s : r.ring) {
        for (std::size_t p = 0; p < mean.cpuMs.size(); ++p) {
            mean.cpuMs[p] += s.times.cpuMs[p];
            // GPU times count only in frames that have them and are later divided by gpuFrames:
            // with 450 valid frames out of 600, CPU sums are divided by 600 and GPU sums by 450.
            if (s.times.gpuValid) {
                mean.gpuMs[p] += s.times.gpuMs[p];
            }
        }
        gpuFrames += s.times.gpuValid ? 1 : 0;
        process += s.processCpuMs;
        thread += s.threadCpuMs;
        draws += s.drawCalls;
        triangles += static_cast<double>(s.triangles);
        uiCached += s.uiCached;
        uiLive += s.uiLive;
        uiRedraws += s.uiLayerRedrawn ? 1 : 0;
        mostAnonymous = std::max(mostAnonymous, s.anonymousMb);
        walls.push_back(s.wallMs);
    }
    std::sort(walls.begin(), walls.end());
    // Needs walls sorted. With 600 samples p50 reads index 300 and p99 index 594; the min keeps
    // the index inside the vector.
    auto pct = [&](double p) {
        return walls[std::min(walls.size() - 1, static_cast<std::size_t>(p * n))];
    };
    char buf[256];
    std::string out;
    std::snprintf(buf, sizeof buf,
                  "frames %zu (last %zu averaged): frame p50 %.2f ms, p99 %.2f ms\n", r.total,
                  r.ring.size(), pct(0.5), pct(0.99));
    out += buf;
    std::snprintf(buf, sizeof buf,
                  "CPU per frame: all threads %.2f ms, drawing thread %.2f ms; %.0f draws, "
                  "%.1fk triangles\n",
                  process / n, thread / n, draws / n, triangles / n / 1000.0);
    out += buf;
    std::snprintf(buf, sizeof buf, "%-11s %8s %8s\n", "pass", "CPU ms",
                  gpuFrames > 0 ? "GPU ms" : "");
    out += buf;
    for (int p = 0; p < kRenderPassCount; ++p) {
        const auto i = static_cast<std::size_t>(p);
        if (gpuFrames > 0) {
            std::snprintf(buf, sizeof buf, "%-11s %8.3f %8.3f\n",
                          RenderPassName(static_cast<RenderPass>(p)), mean.cpuMs[i] / n,
                          mean.gpuMs[i] / static_cast<double>(gpuFrames));
        } else {
            std::snprintf(buf, sizeof buf, "%-11s %8.3f\n",
                          RenderPassName(static_cast<RenderPass>(p)), mean.cpuMs[i] / n);
        }
        out += buf;
    }
    std::snprintf(buf, sizeof buf,
                  "UI: %.1f batches from its layer, %.1f drawn directly; layer drawn anew in "
                  "%d of %zu frames\n",
                  uiCached / n, uiLive / n, uiRedraws, r.ring.size());
    out += buf;
    // The figures of the last frames drawn, not of the moment this is asked: a run prints
    // them after its window (and the driver's copies with it) has gone.
    std::snprintf(buf, sizeof buf,
                  "memory while drawing: resident %.1f MB (peak %.1f MB), anonymous %.1f MB "
                  "(most %.1f MB); GPU timer queries: %s\n",
                  r.residentMb, ProcessMemoryMb("VmHWM"), r.anonymousMb, mostAnonymous,
                  r.gpuTiming ? "yes" : "no (the driver lacks GL_EXT_disjoint_timer_query)");
    out += buf;
    return out;
}

void FrameStatsOverlay::Draw(RenderFrame& frame, UiPass& ui, int width, int height) {
    const double now = ClockMs(CLOCK_MONOTONIC) / 1000.0;
    // While no sample exists the text stays empty, so Summary is asked again on every frame until
    // there is one.
    if (text_.empty() || now - textAt_ > 0.5) {  // new figures twice a second
        text_ = Summary();
        textAt_ = now;
    }
    auto font = BakedFont::Default();
    // Leaving before the timer's Begin keeps Begin and End paired.
    if (text_.empty() || !font) {
        return;
    }
    frame.timer.Begin(RenderPass::Overlay);
    std::vector<GlyphQuad> quads;
    Vector2 size = font->Layout(text_, TextAlignment::Left, quads);
    const float scale = 13.0f / BakedFont::kBakedPixelHeight;
    const float pad = 6.0f;
    std::vector<float> v;
    std::vector<std::uint32_t> idx;
    auto quad = [&](float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                    float r, float g, float b, float a) {
        // Each vertex is eight floats (position, texture coordinates, colour), so the length over
        // eight is the new quad's first vertex number.
        auto base = static_cast<std::uint32_t>(v.size() / 8);
        v.insert(v.end(), {x0, y0, u0, v0, r, g, b, a, x1, y0, u1, v0, r, g, b, a,
                           x1, y1, u1, v1, r, g, b, a, x0, y1, u0, v1, r, g, b, a});
        idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    };
    // The panel goes first so that the text lies over it, and in its own draw because the glyphs
    // use another texture. Padding counts on both sides: text 300 wide after scaling gets a panel
    // 312 wide.
    quad(0, 0, size.x * scale + 2 * pad, size.y * scale + 2 * pad, 0, 0, 1, 1, 0, 0, 0, 0.65f);
    ui.DrawVertices(frame, width, height, v, idx, frame.gpu.White(), false);
    // Both must be emptied together, since quad numbers its indices from the length of v.
    v.clear();
    idx.clear();
    for (const GlyphQuad& q : quads) {
        // Layout's v runs down the atlas; the texture's v = 1 is its top row.
        quad(pad + q.x0 * scale, pad + q.y0 * scale, pad + q.x1 * scale, pad + q.y1 * scale, q.u0,
             1.0f - q.v0, q.u1, 1.0f - q.v1, 1, 1, 0.85f, 1);
    }
    ui.DrawVertices(frame, width, height, v, idx, frame.gpu.TextureFor(font->Atlas().get()), false);
    frame.timer.End();
}

}  // namespace engine
