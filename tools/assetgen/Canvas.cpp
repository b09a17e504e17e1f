/*
 * Paints float RGBA pixels in memory and writes them out as an 8-bit PNG. Hash feeds Noise, and
 * Noise feeds Fbm, giving patterns that tile. Lines are made of discs and discs of blended pixels,
 * so soft edges and wrapping both come from Blend, Get and Set.
 */
#include "Canvas.h"

#include <algorithm>

#include "engine/render/StbImage.h"

namespace assetgen {

float Hash(int x, int y, int seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    // Unsigned arithmetic wraps by definition, so large or negative coordinates still give a
    // repeatable value.
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // The low 24 bits fit a float exactly; dividing by 0xffffff gives 0 to 1, both ends included.
    return static_cast<float>(h & 0xffffffu) / static_cast<float>(0xffffff);
}

float Noise(float x, float y, int period, int seed) {
    float fx = std::floor(x), fy = std::floor(y);
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    float tx = x - fx, ty = y - fy;
    // Smoothstep has zero slope at 0 and 1, so neighbouring cells join without a visible crease.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    auto at = [&](int a, int b) {
        // The second modulo handles negative cells: with p = 4, cell -1 becomes 3 and cell 4
        // becomes 0, so opposite edges share corner values.
        int p = std::max(1, period);
        return Hash(((a % p) + p) % p, ((b % p) + p) % p, seed);
    };
    float a = at(ix, iy), b = at(ix + 1, iy), c = at(ix, iy + 1), d = at(ix + 1, iy + 1);
    float top = a + (b - a) * tx, bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

float Fbm(float u, float v, int basePeriod, int octaves, int seed) {
    float sum = 0, amplitude = 1, total = 0;
    int period = basePeriod;
    for (int o = 0; o < octaves; ++o) {
        sum += Noise(u * static_cast<float>(period), v * static_cast<float>(period), period,
                     seed + o * 31) *
               amplitude;
        total += amplitude;
        amplitude *= 0.5f;
        period *= 2;
    }
    // Dividing by the summed weights keeps the result in 0..1; three octaves weigh 1 + 0.5 + 0.25
    // = 1.75. At least one octave is needed, or total stays 0.
    return sum / total;
}

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

Rgba Canvas::Get(int x, int y) const {
    x = ((x % width_) + width_) % width_;
    y = ((y % height_) + height_) % height_;
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
}

void Canvas::Set(int x, int y, Rgba c) {
    x = ((x % width_) + width_) % width_;
    y = ((y % height_) + height_) % height_;
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
            static_cast<std::size_t>(x)] = c;
}

void Canvas::Blend(int x, int y, Rgba c) {
    Rgba d = Get(x, y);
    float a = std::clamp(c.a, 0.0f, 1.0f);
    // Colours are stored without alpha multiplied in, so the sums below are divided by outA. Half
    // alpha over half alpha gives 0.5 + 0.5 * 0.5 = 0.75; when outA is 0 the colour stays black
    // and nothing is divided.
    float outA = a + d.a * (1 - a);
    Rgba o;
    if (outA > 0) {
        o.r = (c.r * a + d.r * d.a * (1 - a)) / outA;
        o.g = (c.g * a + d.g * d.a * (1 - a)) / outA;
        o.b = (c.b * a + d.b * d.a * (1 - a)) / outA;
    }
    o.a = outA;
    Set(x, y, o);
}

void Canvas::Disc(float cx, float cy, float radius, Rgba c) {
    int x0 = static_cast<int>(std::floor(cx - radius - 1)),
        x1 = static_cast<int>(std::ceil(cx + radius + 1));
    int y0 = static_cast<int>(std::floor(cy - radius - 1)),
        y1 = static_cast<int>(std::ceil(cy + radius + 1));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
            // Coverage is measured at the pixel centre: 0.5 on the rim, full half a pixel inside,
            // none half a pixel outside. The loop bounds have a pixel to spare for this soft edge.
            float cover = std::clamp(radius - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
            if (cover > 0) {
                Blend(x, y, {c.r, c.g, c.b, c.a * cover});
            }
        }
    }
}

void Canvas::Line(float x0, float y0, float x1, float y1, float width, Rgba c) {
    float len = std::sqrt((x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0));
    // Two steps per pixel leave no gaps: length 10 gives 20 steps and 21 discs. The minimum of 1
    // keeps t from dividing by zero when both ends meet.
    int steps = std::max(1, static_cast<int>(len * 2));
    for (int i = 0; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        // Neighbouring discs overlap and their alpha builds up, so each is laid at half strength.
        Disc(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, width * 0.5f, {c.r, c.g, c.b, c.a / 2.0f});
    }
}

bool Canvas::WritePng(const std::string& path) const {
    // One pixel below the threshold is enough to give the whole file a fourth channel.
    bool opaque =
        std::all_of(pixels_.begin(), pixels_.end(), [](const Rgba& p) { return p.a >= 0.999f; });
    int comp = opaque ? 3 : 4;
    std::vector<unsigned char> bytes(pixels_.size() * static_cast<std::size_t>(comp));
    auto byte = [](float v) {
        return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        const Rgba& p = pixels_[i];
        bytes[i * static_cast<std::size_t>(comp) + 0] = byte(p.r);
        bytes[i * static_cast<std::size_t>(comp) + 1] = byte(p.g);
        bytes[i * static_cast<std::size_t>(comp) + 2] = byte(p.b);
        if (comp == 4) {
            bytes[i * 4 + 3] = byte(p.a);
        }
    }
    return stbi_write_png(path.c_str(), width_, height_, comp, bytes.data(), width_ * comp) != 0;
}

}  // namespace assetgen
