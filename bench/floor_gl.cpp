// The floor: the least a windowed SDL2 + GL ES 3 program pays per frame on this machine's
// driver, so that the game's frame cost can be given as a ratio measured in the same minutes
// (the machine is shared; absolute figures wander with its load, ratios much less).
//
// Each frame draws three textured, depth-tested layers over the whole window (a ground, a
// middle layer and a blended top layer, as a 3D view with a HUD would at the least), swaps,
// and keeps to 60 frames a second the way the game's main loop does (sleep, then spin the
// last part). Prints the CPU time of all threads and of the main thread per frame, wall
// frame times, and resident memory (total and anonymous, from /proc/self/smaps_rollup).
//
//   floor_gl [--frames N] [--width W] [--height H] [--offscreen] [--no-pace]
#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "gl_probe.h"

namespace {

double ClockMs(clockid_t id) {
    timespec ts{};
    clock_gettime(id, &ts);
    return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

double Now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// Field `key` of /proc/self/smaps_rollup in MB (the file gives kB); -1 where it is missing.
double RollupMb(const char* key) {
    std::ifstream in("/proc/self/smaps_rollup");
    std::string line;
    const std::size_t n = std::strlen(key);
    while (std::getline(in, line)) {
        if (line.compare(0, n, key) == 0 && line.size() > n && line[n] == ':') {
            return std::atof(line.c_str() + n + 1) / 1024.0;
        }
    }
    return -1;
}

const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 aPos;
uniform float uDepth;
out vec2 vUv;
void main() {
    vUv = aPos * 0.5 + 0.5;
    gl_Position = vec4(aPos, uDepth, 1.0);
})";

const char* kFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uTint;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv * 4.0) * uTint;
})";

}  // namespace

int main(int argc, char** argv) {
    int frames = 600, width = 1280, height = 720;
    bool offscreen = false, pace = true;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> int {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "floor_gl: %s needs a value\n", a.c_str());
                std::exit(2);
            }
            return std::atoi(argv[++i]);
        };
        if (a == "--frames") {
            frames = std::max(1, next());
        } else if (a == "--width") {
            width = std::max(16, next());
        } else if (a == "--height") {
            height = std::max(16, next());
        } else if (a == "--offscreen") {
            offscreen = true;
        } else if (a == "--no-pace") {
            pace = false;
        } else {
            std::fprintf(stderr,
                         "usage: floor_gl [--frames N] [--width W] [--height H] [--offscreen] "
                         "[--no-pace]\n");
            return 2;
        }
    }
    if (offscreen) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "floor_gl: SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                          width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    if (!window) {
        std::fprintf(stderr, "floor_gl: window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        std::fprintf(stderr, "floor_gl: context: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetSwapInterval(0);
    SDL_GL_GetDrawableSize(window, &width, &height);

    GLuint program = glCreateProgram();
    glAttachShader(program, glprobe::Compile(GL_VERTEX_SHADER, kVertex, "floor_gl"));
    glAttachShader(program, glprobe::Compile(GL_FRAGMENT_SHADER, kFragment, "floor_gl"));
    glLinkProgram(program);
    const float quad[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    GLuint vao = 0, vbo = 0;
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    // A 256×256 checker with mipmaps, sampled as the game samples its textures.
    std::vector<unsigned char> pixels(256 * 256 * 4);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            unsigned char v = ((x / 32 + y / 32) % 2) ? 220 : 90;
            unsigned char* p = &pixels[static_cast<std::size_t>(y * 256 + x) * 4];
            p[0] = v;
            p[1] = static_cast<unsigned char>(v / 2 + 60);
            p[2] = static_cast<unsigned char>(255 - v);
            p[3] = 255;
        }
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 256, 256, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glUseProgram(program);
    const GLint depth = glGetUniformLocation(program, "uDepth");
    const GLint tint = glGetUniformLocation(program, "uTint");
    glUniform1i(glGetUniformLocation(program, "uTexture"), 0);

    const char* ext = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    const bool timerQueries = ext && std::strstr(ext, "GL_EXT_disjoint_timer_query");

    const int warmup = std::min(60, frames);
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(frames));
    double cpu0 = 0, main0 = 0;
    double next = Now();
    for (int f = 0; f < warmup + frames; ++f) {
        if (f == warmup) {
            cpu0 = ClockMs(CLOCK_PROCESS_CPUTIME_ID);
            main0 = ClockMs(CLOCK_THREAD_CPUTIME_ID);
        }
        const double t0 = Now();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        glViewport(0, 0, width, height);
        glClearColor(0.2f, 0.3f, 0.4f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_BLEND);
        glUniform1f(depth, 0.5f);
        glUniform4f(tint, 1, 1, 1, 1);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        glUniform1f(depth, 0.2f);
        glUniform4f(tint, 0.8f, 1, 0.8f, 1);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glUniform1f(depth, -0.2f);
        glUniform4f(tint, 1, 1, 1, 0.3f);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        SDL_GL_SwapWindow(window);
        if (f >= warmup) {
            times.push_back((Now() - t0) * 1000.0);
        }
        if (pace) {
            next += 1.0 / 60.0;
            double t = Now();
            if (next < t - 0.25) {
                next = t;
            }
            for (;;) {
                double left = next - Now();
                if (left <= 0) {
                    break;
                }
                if (left > 0.002) {
                    SDL_Delay(static_cast<Uint32>((left - 0.0015) * 1000.0));
                }
            }
        }
    }
    const double cpu = (ClockMs(CLOCK_PROCESS_CPUTIME_ID) - cpu0) / frames;
    const double mainCpu = (ClockMs(CLOCK_THREAD_CPUTIME_ID) - main0) / frames;
    std::sort(times.begin(), times.end());
    auto pct = [&](double p) {
        return times[std::min(times.size() - 1,
                              static_cast<std::size_t>(p * static_cast<double>(times.size())))];
    };
    std::printf(
        "floor: %d frames at %dx%d on %s; CPU per frame: all threads %.2f ms, main thread %.2f "
        "ms; frame p50 %.2f ms, p99 %.2f ms; RSS %.1f MB, anonymous %.1f MB; GPU timer "
        "queries: %s\n",
        frames, width, height, reinterpret_cast<const char*>(glGetString(GL_RENDERER)), cpu,
        mainCpu, pct(0.5), pct(0.99), RollupMb("Rss"), RollupMb("Anonymous"),
        timerQueries ? "yes" : "no");
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
