#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;
};

inline Rgba Mix(Rgba x, Rgba y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
            x.a + (y.a - x.a) * t};
}
inline Rgba Scale(Rgba c, float s) {
    return {c.r * s, c.g * s, c.b * s, c.a};
}
inline Rgba Hex(std::uint32_t rgb, float a = 1) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f,
            static_cast<float>((rgb >> 8) & 0xff) / 255.0f, static_cast<float>(rgb & 0xff) / 255.0f,
            a};
}

// Integer-hash noise: the same numbers on every machine and every run.
float Hash(int x, int y, int seed);
// Smooth value noise with period `period` cells in both directions (tiles seamlessly).
float Noise(float x, float y, int period, int seed);
// Sum of octaves of tiling noise, 0..1.
float Fbm(float u, float v, int basePeriod, int octaves, int seed);

// An RGBA picture being painted; u, v in 0..1 from the top left, wrapping (textures tile).
class Canvas {
public:
    Canvas(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }
    Rgba Get(int x, int y) const;
    void Set(int x, int y, Rgba c);
    // Alpha-blends c over the pixel; coordinates wrap.
    void Blend(int x, int y, Rgba c);
    // Fills every pixel from a function of (u, v).
    template <typename F>
    void Fill(F&& f) {
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                Set(x, y,
                    f((static_cast<float>(x) + 0.5f) / static_cast<float>(width_),
                      (static_cast<float>(y) + 0.5f) / static_cast<float>(height_)));
            }
        }
    }
    // A soft-edged disc and a line of given pixel width, blended.
    void Disc(float cx, float cy, float radius, Rgba c);
    void Line(float x0, float y0, float x1, float y1, float width, Rgba c);
    // Writes a PNG (RGB when every pixel is opaque); false on failure.
    bool WritePng(const std::string& path) const;

private:
    int width_, height_;
    std::vector<Rgba> pixels_;
};

}  // namespace assetgen
