// What drawing a field of crop plants costs the drawing thread, merged into one mesh (as the
// static batcher does) against one instanced draw of a single plant with a per-plant
// transform and tint, so that the choice between them can be checked on any driver. A plant
// is a Cross like the game's (two crossed upright quads: 8 vertices, 4 triangles), planted on
// the benchmark field's 0.9 m grid with its turns, seen from the demo farm's camera at
// 1280×720; a third run draws the merged field with the camera turned away, which leaves only
// the vertex work. SDL2 and GL ES 3 alone, no engine.
//
//   instancing_gl [--side N] [--frames N]   (N × N plants, 120 by default; 200 frames)
#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "gl_probe.h"

namespace {

// CPU time spent by the calling thread alone. Time during which this thread sleeps or waits does
// not count, and neither does work that a driver does on threads of its own.
double ThreadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// Both programs fix their attribute locations in the shader text, so the vertex arrays can be set
// up before any program is linked. A shader that fails to compile ends the process inside Compile.
GLuint Program(const char* vertex, const char* fragment) {
    GLuint p = glCreateProgram();
    glAttachShader(p, glprobe::Compile(GL_VERTEX_SHADER, vertex, "instancing_gl"));
    glAttachShader(p, glprobe::Compile(GL_FRAGMENT_SHADER, fragment, "instancing_gl"));
    glLinkProgram(p);
    return p;
}

// Both programs light the plant alike from either side and pass the same values on.
const char* kMergedVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor * (0.5 + abs(dot(normalize(aNormal), vec3(0.3, 0.8, 0.5))));
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
})";

// Locations 0 to 3 match the merged program's, so MeshLayout serves both. Each iRow is one row of
// the 3×4 transform: its dot product with (position, 1) gives one world coordinate. The normal
// uses only the xyz part, which leaves the translation out; that is enough because the transform
// turns without scaling.
const char* kInstancedVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 iRow0;
layout(location = 5) in vec4 iRow1;
layout(location = 6) in vec4 iRow2;
layout(location = 7) in vec4 iTint;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec4 p = vec4(aPosition, 1.0);
    vec3 world = vec3(dot(iRow0, p), dot(iRow1, p), dot(iRow2, p));
    vec3 n = normalize(vec3(dot(iRow0.xyz, aNormal), dot(iRow1.xyz, aNormal), dot(iRow2.xyz, aNormal)));
    vUv = aUv;
    vColor = aColor * iTint * (0.5 + abs(dot(n, vec3(0.3, 0.8, 0.5))));
    gl_Position = uViewProjection * vec4(world, 1.0);
})";

// Shared by both programs, so the pixel work is the same for either way of drawing. The discard
// cuts the corner around uv (1, 1), a triangle with legs of 0.2, or 2 % of each quad.
const char* kFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    if (vUv.x + vUv.y > 1.8) discard;  // a cut-out edge, as the wheat texture has
    fragColor = vColor;
})";

// 36 bytes without padding: position at 0, normal at 12, uv at 24, colour at 32. MeshLayout has
// these offsets as plain numbers, so a change to the fields must be made there too.
struct Vertex {
    float position[3], normal[3], uv[2];
    std::uint32_t color;
};

// Row-major 3×4 transform of plant (row, column): a turn about the upright and a place.
void PlantTransform(int r, int c, float out[12]) {
    // Whole degrees from 0 to 89, the same on every run. Plant (1, 2) turns by 37 + 22 = 59
    // degrees and stands at x = -0.2, z = -19.1.
    const float turn = static_cast<float>((r * 37 + c * 11) % 90) * 3.14159265f / 180.0f;
    const float cs = std::cos(turn), sn = std::sin(turn);
    const float x = -2.0f + static_cast<float>(c) * 0.9f, z = -20.0f + static_cast<float>(r) * 0.9f;
    // The height 0.55 is half the plant's height; the mesh is centred on its origin, so this puts
    // its lower edge at y = 0.
    const float m[12] = {cs, 0, sn, x, 0, 1, 0, 0.55f, -sn, 0, cs, z};
    std::copy(m, m + 12, out);
}

// Column-major view-projection of a camera at `eye` with yaw and pitch in degrees.
void ViewProjection(float yaw, float pitch, float out[16]) {
    const float ex = -21, ey = 8.5f, ez = -19;
    const float y = yaw * 3.14159265f / 180.0f, p = pitch * 3.14159265f / 180.0f;
    // At yaw 0 and pitch 0 this looks along +z, and a positive pitch looks down. Yaw 40 with pitch
    // 17 gives about (0.61, -0.29, 0.73), from the eye towards the field.
    const float f[3] = {std::sin(y) * std::cos(p), -std::sin(p), std::cos(y) * std::cos(p)};
    const float r[3] = {std::cos(y), 0, -std::sin(y)};
    const float u[3] = {f[1] * r[2] - f[2] * r[1], f[2] * r[0] - f[0] * r[2],
                        f[0] * r[1] - f[1] * r[0]};
    // u[1] works out as the cosine of the pitch, so the sign turns negative only for a pitch
    // beyond 90 degrees; at 17 it is 1.
    const float up = u[1] < 0 ? -1.0f : 1.0f;
    // Each group of four is a column. The forward vector goes in negated, so that points ahead get
    // a negative z in view space, as the projection expects. The last column moves the eye to the
    // origin.
    const float view[16] = {r[0],
                            u[0] * up,
                            -f[0],
                            0,
                            r[1],
                            u[1] * up,
                            -f[1],
                            0,
                            r[2],
                            u[2] * up,
                            -f[2],
                            0,
                            -(r[0] * ex + r[1] * ey + r[2] * ez),
                            -(u[0] * ex + u[1] * ey + u[2] * ez) * up,
                            f[0] * ex + f[1] * ey + f[2] * ez,
                            1};
    // 27.5 is half the vertical field of view of 55 degrees. The aspect is that of the 1280×720
    // window and viewport, and must change with them.
    const float t = 1.0f / std::tan(27.5f * 3.14159265f / 180.0f), aspect = 1280.0f / 720.0f;
    const float n = 0.3f, fr = 900.0f;
    const float proj[16] = {
        t / aspect, 0, 0, 0, 0, t, 0, 0, 0, 0, (fr + n) / (n - fr), -1, 0, 0, 2 * fr * n / (n - fr),
        0};
    // Projection times view, so a point passes through the view first. Element (row, c) is at c *
    // 4 + row in all three arrays.
    for (int c = 0; c < 4; ++c) {
        for (int row = 0; row < 4; ++row) {
            float s = 0;
            for (int k = 0; k < 4; ++k) {
                s += proj[k * 4 + row] * view[c * 4 + k];
            }
            out[c * 4 + row] = s;
        }
    }
}

// Records the layout of Vertex in the bound vertex array, for whichever buffer is bound to
// GL_ARRAY_BUFFER at the time; both must be bound before the call. The colour bytes are
// normalised, so 255 reaches the shader as 1.0.
void MeshLayout() {
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(12));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(24));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(32));
}

}  // namespace

int main(int argc, char** argv) {
    int side = 120, frames = 200;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // An option given last without its value falls through to the usage text. Text that is not
        // a number becomes 0 and is then raised to 1, so the loops and the division by the frame
        // count have at least one item.
        if ((a == "--side" || a == "--frames") && i + 1 < argc) {
            (a == "--side" ? side : frames) = std::max(1, std::atoi(argv[++i]));
        } else {
            std::fprintf(stderr, "usage: instancing_gl [--side N] [--frames N]\n");
            return 2;
        }
    }
    // The hint has to come before SDL_Init, which picks the video driver.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "instancing_gl: SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    // These attributes apply to windows and contexts created afterwards, so they must be set
    // before the window.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow("instancing", 0, 0, 1280, 720, SDL_WINDOW_OPENGL);
    // A failed window leaves the context null as well, so the one check below covers both
    // failures.
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "instancing_gl: no GL ES 3 context: %s\n", SDL_GetError());
        return 1;
    }

    // Half sizes: the quads reach from -h to h and from -w to w around the plant's origin.
    const float h = 0.55f, w = 0.585f;  // the benchmark's plant: 1.17 × 1.1 × 1.17 m
    const std::vector<Vertex> plant = {
        {{-w, -h, 0}, {0, 0, -1}, {0, 0}, ~0u}, {{w, -h, 0}, {0, 0, -1}, {1, 0}, ~0u},
        {{w, h, 0}, {0, 0, -1}, {1, 1}, ~0u},   {{-w, h, 0}, {0, 0, -1}, {0, 1}, ~0u},
        {{0, -h, -w}, {-1, 0, 0}, {0, 0}, ~0u}, {{0, -h, w}, {-1, 0, 0}, {1, 0}, ~0u},
        {{0, h, w}, {-1, 0, 0}, {1, 1}, ~0u},   {{0, h, -w}, {-1, 0, 0}, {0, 1}, ~0u}};
    const std::vector<std::uint32_t> plantIndices = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};

    // The merged field: every plant's vertices in world space, as the static batcher makes it.
    std::vector<Vertex> field;
    // 32-bit because the default field of 14,400 plants has 115,200 vertices, more than 16-bit
    // indices can address.
    std::vector<std::uint32_t> fieldIndices;
    std::vector<float> instances;  // per plant: three rows of the transform, then the tint
    for (int r = 0; r < side; ++r) {
        for (int c = 0; c < side; ++c) {
            float m[12];
            PlantTransform(r, c, m);
            // Vertices already in the field, taken before this plant's are added. Plant number 3,
            // counting from 0, starts at 24, so its indices run from 24 to 31.
            const auto base = static_cast<std::uint32_t>(field.size());
            // A copy for each vertex, so the template stays in place for the next plant. The
            // position and normal are also saved first, since the loop overwrites them while later
            // components still need the old values.
            for (Vertex v : plant) {
                const float p[3] = {v.position[0], v.position[1], v.position[2]};
                const float n[3] = {v.normal[0], v.normal[1], v.normal[2]};
                for (int k = 0; k < 3; ++k) {
                    v.position[k] =
                        m[k * 4] * p[0] + m[k * 4 + 1] * p[1] + m[k * 4 + 2] * p[2] + m[k * 4 + 3];
                    v.normal[k] = m[k * 4] * n[0] + m[k * 4 + 1] * n[1] + m[k * 4 + 2] * n[2];
                }
                field.push_back(v);
            }
            for (std::uint32_t i : plantIndices) {
                fieldIndices.push_back(base + i);
            }
            instances.insert(instances.end(), m, m + 12);
            // A white tint leaves the vertex colour unchanged, so both ways give the same colours.
            // It also fills the record up to 16 floats, the stride used below.
            instances.insert(instances.end(), {1, 1, 1, 1});
        }
    }
    GLuint buffers[5], vaos[2];
    glGenBuffers(5, buffers);
    glGenVertexArrays(2, vaos);
    glBindVertexArray(vaos[0]);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(field.size() * sizeof(Vertex)),
                 field.data(), GL_STATIC_DRAW);
    MeshLayout();
    // The index buffer binding is stored in the bound vertex array, so it must be made while
    // vaos[0] is still bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(fieldIndices.size() * sizeof(std::uint32_t)),
                 fieldIndices.data(), GL_STATIC_DRAW);
    glBindVertexArray(vaos[1]);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[2]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(plant.size() * sizeof(Vertex)),
                 plant.data(), GL_STATIC_DRAW);
    MeshLayout();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[3]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(plantIndices.size() * sizeof(std::uint32_t)),
                 plantIndices.data(), GL_STATIC_DRAW);
    // Rebinding GL_ARRAY_BUFFER does not disturb attributes 0 to 3, which keep the buffer that was
    // bound when MeshLayout ran.
    glBindBuffer(GL_ARRAY_BUFFER, buffers[4]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(float)),
                 instances.data(), GL_STATIC_DRAW);
    for (GLuint k = 0; k < 4; ++k) {
        glEnableVertexAttribArray(4 + k);
        // One record is 64 bytes: the rows start at 0, 16 and 32, the tint at 48.
        glVertexAttribPointer(4 + k, 4, GL_FLOAT, GL_FALSE, 16 * sizeof(float),
                              reinterpret_cast<void*>(static_cast<std::uintptr_t>(k) * 16));
        // Advances the attribute once per plant instead of once per vertex.
        glVertexAttribDivisor(4 + k, 1);
    }
    glBindVertexArray(0);

    const GLuint merged = Program(kMergedVertex, kFragment);
    const GLuint instanced = Program(kInstancedVertex, kFragment);
    const GLsizei plants = side * side;
    // Drawing-thread CPU per frame of one way of drawing the field.
    auto measure = [&](bool useInstances, float yaw) {
        const GLuint program = useInstances ? instanced : merged;
        float vp[16];
        ViewProjection(yaw, 17, vp);
        glUseProgram(program);
        glUniformMatrix4fv(glGetUniformLocation(program, "uViewProjection"), 1, GL_FALSE, vp);
        glBindVertexArray(vaos[useInstances ? 1 : 0]);
        glViewport(0, 0, 1280, 720);
        glEnable(GL_DEPTH_TEST);
        double spent = 0;
        for (int f = -20; f < frames; ++f) {  // twenty frames to warm up
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            // Read after the clear call, so the timed span holds the draw call and the glFinish.
            const double t0 = ThreadCpuMs();
            if (useInstances) {
                glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(plantIndices.size()),
                                        GL_UNSIGNED_INT, nullptr, plants);
            } else {
                glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(fieldIndices.size()),
                               GL_UNSIGNED_INT, nullptr);
            }
            // Waits until the frame's commands are complete, so that queued work does not run over
            // into the next frame's reading. There is no buffer swap in this loop to end a frame.
            glFinish();
            if (f >= 0) {
                spent += ThreadCpuMs() - t0;
            }
        }
        return spent / frames;
    };
    // The first two runs share one view, so they differ only in how the field is submitted. The
    // third adds 180 degrees of yaw and keeps the pitch, which puts the field behind the camera.
    const double mergedMs = measure(false, 40);
    const double instancedMs = measure(true, 40);
    const double awayMs = measure(false, 220);
    // Printed before the context is deleted, because glGetString needs a current one. The ratio is
    // given as 0 if the merged time measures as zero.
    std::printf(
        "instancing: %d plants on %s, drawing-thread CPU per frame: merged %.2f ms, instanced "
        "%.2f ms (%.0f %% of merged), merged with the camera turned away %.2f ms\n",
        plants, reinterpret_cast<const char*>(glGetString(GL_RENDERER)), mergedMs, instancedMs,
        mergedMs > 0 ? 100.0 * instancedMs / mergedMs : 0.0, awayMs);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
