/*
 * Paints the game's textures on canvases and returns them by name. A painter fills its canvas with
 * a function of u and v, mostly mixing fixed colours by noise, and may then draw strokes or discs
 * on top, so that drawing has to come after Fill. v grows downwards: crops are rooted at the
 * bottom edge and the arrow's tip has a small v. Random choices come from Hash and Fbm with fixed
 * seeds, and the slot number in Hash keeps one item's choices independent. AllTextures runs the
 * painters and reuses Soil, Planks and Paint with other arguments.
 */
#include "Textures.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "Canvas.h"

namespace assetgen {
namespace {

constexpr float kPi = 3.14159265358979f;

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

Canvas Grass() {
    Canvas c(256, 256);
    c.Fill([](float u, float v) {
        float broad = Fbm(u, v, 4, 4, 11);
        float fine = Fbm(u, v, 32, 2, 12);
        Rgba dark = Hex(0x3f6b25), light = Hex(0x79a544), dry = Hex(0x9a9a4a);
        // The gain and offset spread the noise over more of the dark-to-light range and can leave
        // 0..1 (a broad of 1 gives 1.2), hence the clamp.
        Rgba base = Mix(dark, light, Clamp01(broad * 1.3f - 0.1f));
        base = Mix(base, dry, Clamp01((Fbm(u, v, 3, 2, 13) - 0.62f) * 3));
        return Scale(base, 0.85f + fine * 0.3f);
    });
    // Blades: short strokes leaning a little.
    for (int i = 0; i < 1400; ++i) {
        float x = Hash(i, 1, 14) * 256, y = Hash(i, 2, 14) * 256;
        float len = 3 + Hash(i, 3, 14) * 5, lean = (Hash(i, 4, 14) - 0.5f) * 3;
        Rgba col = Mix(Hex(0x2f5a1c), Hex(0x9cc65a), Hash(i, 5, 14));
        col.a = 0.55f;
        c.Line(x, y, x + lean, y - len, 1.0f, col);
    }
    return c;
}

// Both variants share their seeds, so clods and pebbles lie in the same places on each.
Canvas Soil(bool ploughed) {
    Canvas c(256, 256);
    c.Fill([ploughed](float u, float v) {
        float n = Fbm(u, v, 8, 4, 21);
        Rgba dry = Hex(0x8a6a48), wet = Hex(0x5a3e28);
        Rgba base = Mix(dry, wet, Clamp01(n * 1.2f - 0.1f));
        if (ploughed) {
            // Eight furrows across the tile: ridge light, trough dark.
            float ridge = 0.5f + 0.5f * std::cos(v * 8 * 2 * kPi + Fbm(u, v, 4, 2, 22) * 1.5f);
            // Eight whole waves fit the tile, so the cosine ends where it began, and the noise in
            // its phase bends the furrows. On a crest (ridge 1) the soil keeps its colour and is
            // scaled by 1.15; in a trough (ridge 0) 65% of it gives way to the dark brown and the
            // scale is 0.75.
            base = Scale(Mix(Hex(0x4a301c), base, 0.35f + 0.65f * ridge), 0.75f + 0.4f * ridge);
        }
        return Scale(base, 0.9f + Fbm(u, v, 64, 1, 23) * 0.2f);
    });
    // Clods and pebbles.
    for (int i = 0; i < 260; ++i) {
        float x = Hash(i, 1, 24) * 256, y = Hash(i, 2, 24) * 256;
        Rgba col = Mix(Hex(0x3b2816), Hex(0xa08a70), Hash(i, 3, 24));
        col.a = 0.8f;
        c.Disc(x, y, 0.8f + Hash(i, 4, 24) * 1.6f, col);
    }
    return c;
}

Canvas Road() {
    Canvas c(256, 256);
    c.Fill([](float u, float v) {
        float n = Fbm(u, v, 8, 4, 31);
        Rgba base = Mix(Hex(0x8c8273), Hex(0xb3a58d), n);
        // Two worn wheel tracks along v.
        float a = (u - 0.3f) * 9, b = (u - 0.7f) * 9;
        float track = std::exp(-a * a) + std::exp(-b * b);
        base = Scale(base, 1.0f - 0.18f * track);
        return Scale(base, 0.9f + Fbm(u, v, 64, 1, 32) * 0.2f);
    });
    for (int i = 0; i < 900; ++i) {
        float x = Hash(i, 1, 33) * 256, y = Hash(i, 2, 33) * 256;
        Rgba col = Mix(Hex(0x5f584e), Hex(0xd8cdb8), Hash(i, 3, 33));
        col.a = 0.85f;
        c.Disc(x, y, 0.6f + Hash(i, 4, 33) * 1.2f, col);
    }
    return c;
}

// A clump of stalks on a clear background, for crossed-quad crop plants (cut out by alpha).
Canvas Crop(Rgba stalkLow, Rgba stalkHigh,
            const std::function<void(Canvas&, float, float, int)>& head, int seed) {
    // The callback gets the stalk's tip and index, so it can hash its own variations; slots 1 to 4
    // of the seed are taken here, and the heads use 7, 8 and 9.
    Canvas c(128, 128);
    c.Fill([](float, float) { return Rgba{0, 0, 0, 0}; });
    for (int i = 0; i < 26; ++i) {
        float baseX = 10 + Hash(i, 1, seed) * 108;
        float lean = (Hash(i, 2, seed) - 0.5f) * 22;
        // The tip ends 14 to 40 pixels from the upper edge, which leaves room for heads that rise
        // above it, such as wheat's 8-pixel whisker.
        float top = 14 + Hash(i, 3, seed) * 26;
        Rgba col = Mix(stalkLow, stalkHigh, Hash(i, 4, seed));
        c.Line(baseX, 128, baseX + lean, top, 2.2f, col);
        head(c, baseX + lean, top, i);
    }
    return c;
}

Canvas Wheat() {
    return Crop(
        Hex(0xa8822e), Hex(0xd9b85a),
        [](Canvas& c, float x, float y, int i) {
            // Ears: a column of golden grains with whiskers.
            for (int k = 0; k < 7; ++k) {
                float gy = y + static_cast<float>(k) * 2.6f;
                c.Disc(x - 1.3f, gy, 1.6f, Hex(0xe4c060));
                c.Disc(x + 1.3f, gy + 1.2f, 1.6f, Hex(0xcfa544));
            }
            c.Line(x, y, x + (Hash(i, 9, 41) - 0.5f) * 6, y - 8, 0.8f, Hex(0xf0d890, 0.8f));
        },
        41);
}

Canvas Rice() {
    return Crop(
        Hex(0x5f8a2e), Hex(0x9fbf4a),
        [](Canvas& c, float x, float y, int i) {
            // Drooping panicles.
            float droop = (Hash(i, 8, 42) > 0.5f ? 1.0f : -1.0f) * 7;
            for (int k = 0; k < 6; ++k) {
                // t runs from 0 to 1; the sideways travel is linear and the fall quadratic, which
                // makes the arc: t = 0.4 is 2.8 across and 1.6 down, t = 1 is 7 across and 10
                // down.
                float t = static_cast<float>(k) / 5.0f;
                c.Disc(x + droop * t, y + t * t * 10, 1.5f, Hex(0xc8c060));
            }
        },
        42);
}

Canvas Cotton() {
    return Crop(
        Hex(0x5a4a2a), Hex(0x6f7a3a),
        [](Canvas& c, float x, float y, int i) {
            // White bolls with a few leaves.
            c.Disc(x + (Hash(i, 7, 43) - 0.5f) * 4, y + 2, 4.2f, Hex(0xf4f2ea));
            c.Disc(x + 2, y + 4, 2.8f, Hex(0xe6e2d6));
            c.Disc(x - 4, y + 12, 2.6f, Hex(0x4f7a2a));
        },
        43);
}

Canvas Roof() {
    Canvas c(128, 128);
    c.Fill([](float u, float v) {
        // Eight rows of tiles, each row offset by half a tile, rounded at its lower edge.
        float row = v * 8;
        float rv = row - std::floor(row);
        float shift = static_cast<float>(static_cast<int>(std::floor(row)) % 2) * 0.5f;
        float col = u * 6 + shift;
        float cu = col - std::floor(col);
        // One number per tile for its colour. u * 6 plus the half-tile shift gives columns 0 to 6,
        // so a stride of 13 keeps the rows apart: row 1, column 6 is 19, and row 2 begins at 26.
        int tile = static_cast<int>(std::floor(row)) * 13 + static_cast<int>(std::floor(col));
        Rgba base = Mix(Hex(0x9c3a22), Hex(0xc25a34), Hash(tile, 1, 51));
        float shade = 0.7f + 0.3f * std::sin(cu * kPi) * (1.0f - rv * 0.6f);
        if (rv > 0.9f)
            shade *= 0.55f;
        return Scale(base, shade * (0.92f + Fbm(u, v, 16, 2, 52) * 0.16f));
    });
    return c;
}

Canvas Planks(Rgba paint, int seed) {
    Canvas c(128, 128);
    c.Fill([paint, seed](float u, float v) {
        float plank = v * 5;
        float pv = plank - std::floor(plank);
        int index = static_cast<int>(std::floor(plank));
        // Sampling u sixteen times more slowly than v draws the grain out along the plank, and
        // adding the index gives each plank its own pattern.
        float grain = Fbm(u * 0.25f, v * 4, 8, 3, seed + index);
        Rgba base = Scale(paint, 0.82f + 0.3f * grain + 0.08f * Hash(index, 1, seed));
        // The dark gap takes 5% of the plank on both sides of a border, 1.28 pixels each.
        if (pv < 0.05f || pv > 0.95f)
            base = Scale(base, 0.45f);
        // Worn paint shows wood at the edges.
        float wear = Fbm(u, v, 8, 3, seed + 7);
        if (wear > 0.72f)
            base = Mix(base, Hex(0x8a6a44), Clamp01((wear - 0.72f) * 6));
        return base;
    });
    // Bolts at the plank ends.
    for (int p = 0; p < 5; ++p) {
        for (float x : {6.0f, 122.0f}) {
            // 25.6 pixels is one plank (128 / 5), so the bolts sit on its centre line: 12.8, 38.4
            // and so on.
            c.Disc(x, (static_cast<float>(p) + 0.5f) * 25.6f, 1.8f, Hex(0x2a2a2a));
        }
    }
    return c;
}

// Painted sheet metal: the paint, darker panel seams, a little dirt low down.
Canvas Paint(Rgba paint, Rgba stripe, int seed) {
    Canvas c(128, 128);
    c.Fill([paint, stripe, seed](float u, float v) {
        Rgba base = Scale(paint, 0.9f + 0.12f * Fbm(u, v, 8, 3, seed));
        if (v > 0.62f && v < 0.7f)
            base = stripe;
        // Seams are painted after the stripe so that the upright one crosses it, and dirt goes
        // over both.
        float seamU = std::fabs(u - 0.5f), seamV = std::fabs(v - 0.33f);
        if (seamU < 0.006f || seamV < 0.006f)
            base = Scale(base, 0.55f);
        float dirt = Clamp01((v - 0.75f) * 4) * Fbm(u, v, 16, 3, seed + 3);
        base = Mix(base, Hex(0x5a4a38), dirt * 0.6f);
        return base;
    });
    return c;
}

Canvas Wall() {
    Canvas c(128, 128);
    c.Fill([](float u, float v) {
        // Concrete blocks, four rows, staggered.
        float row = v * 4;
        float rv = row - std::floor(row);
        float col = u * 2 + static_cast<float>(static_cast<int>(std::floor(row)) % 2) * 0.5f;
        float cu = col - std::floor(col);
        int block = static_cast<int>(std::floor(row)) * 7 + static_cast<int>(std::floor(col));
        Rgba base =
            Scale(Hex(0xc8c2b4), 0.9f + 0.1f * Hash(block, 1, 61) + 0.12f * Fbm(u, v, 16, 3, 62));
        // Both limits make joints 1% of the canvas wide (0.04 / 4 rows, 0.02 / 2 columns), and the
        // joint replaces the block's colour entirely.
        if (rv < 0.04f || cu < 0.02f)
            base = Hex(0x8a857a);
        return base;
    });
    return c;
}

Canvas Bark() {
    Canvas c(64, 128);
    c.Fill([](float u, float v) {
        // u runs eight times as fast as v, so the ridges are narrow across the trunk and long
        // along it.
        float ridges = Fbm(u * 4, v * 0.5f, 4, 3, 71);
        return Scale(Hex(0x6a4a30), 0.6f + 0.6f * ridges);
    });
    return c;
}

Canvas Leaves() {
    Canvas c(128, 128);
    c.Fill([](float u, float v) {
        float n = Fbm(u, v, 8, 4, 81);
        return Scale(Mix(Hex(0x2e5a1e), Hex(0x6a9a3a), n), 0.8f + 0.3f * Fbm(u, v, 32, 1, 82));
    });
    return c;
}

Canvas Tyre() {
    Canvas c(64, 64);
    c.Fill([](float u, float v) {
        // Twelve lugs along u, with 35% of each step dark; the half with v above 0.5 is shifted by
        // half a step, so the lugs alternate.
        float tread = std::fmod(u * 12 + (v > 0.5f ? 0.5f : 0.0f), 1.0f) < 0.35f ? 0.7f : 1.0f;
        return Scale(Hex(0x2a2a2a), tread * (0.9f + 0.15f * Fbm(u, v, 8, 2, 91)));
    });
    return c;
}

Canvas Water() {
    Canvas c(128, 128);
    c.Fill([](float u, float v) {
        float n = Fbm(u, v, 4, 4, 101);
        // A step of 1 in u or v adds 12 pi, six whole waves, so the sine itself matches at
        // opposite edges; the noise bends the diagonal crests.
        float ripple = 0.5f + 0.5f * std::sin((u + v + n) * 12 * kPi);
        return Mix(Hex(0x2f5f7a), Hex(0x7ab0c8), 0.3f + 0.5f * ripple * n);
    });
    return c;
}

Canvas Detail() {
    Canvas c(128, 128);
    c.Fill([](float u, float v) {
        float g = 0.4f + 0.2f * Fbm(u, v, 16, 4, 111);
        return Rgba{g, g, g, 1};
    });
    return c;
}

Canvas Particle() {
    Canvas c(64, 64);
    c.Fill([](float u, float v) {
        float d = std::sqrt((u - 0.5f) * (u - 0.5f) + (v - 0.5f) * (v - 0.5f)) * 2;
        // d is 0 at the centre and 1 at the middle of each edge; the corners lie beyond 1 and
        // clamp to clear. The cubic below has no slope at either end, so the blob shows no rim:
        // halfway out alpha is 0.5.
        float a = Clamp01(1 - d);
        return Rgba{1, 1, 1, a * a * (3 - 2 * a)};
    });
    return c;
}

Canvas Marker() {
    Canvas c(64, 64);
    c.Fill([](float u, float v) {
        float d = std::sqrt((u - 0.5f) * (u - 0.5f) + (v - 0.5f) * (v - 0.5f)) * 2;
        if (d > 0.95f)
            return Rgba{0, 0, 0, 0};
        // Tested from the outside in: clear, then a white ring whose alpha falls from 1 to 0 over
        // about one pixel, between d = 0.917 and 0.95, then the greyer face.
        if (d > 0.78f)
            return Rgba{1, 1, 1, Clamp01((0.95f - d) * 30)};
        return Rgba{0.85f, 0.85f, 0.85f, 0.9f};
    });
    c.Disc(32, 32, 7, Rgba{1, 1, 1, 1});
    return c;
}

Canvas Arrow() {
    Canvas c(64, 64);
    c.Fill([](float u, float v) {
        // Pointing up: a triangle head over a shaft.
        float x = std::fabs(u - 0.5f);
        // The head widens from its tip at v = 0.08 to a half-width of about 0.45 at v = 0.55,
        // where the shaft takes over with 0.14.
        bool head = v > 0.08f && v < 0.55f && x < (v - 0.08f) * 0.95f;
        bool shaft = v >= 0.55f && v < 0.92f && x < 0.14f;
        return head || shaft ? Rgba{1, 1, 1, 1} : Rgba{0, 0, 0, 0};
    });
    return c;
}

Canvas AppIcon() {
    Canvas c(256, 256);
    c.Fill([](float u, float v) {
        // Sky, a green hill with rows of crop, a low sun.
        float hill = 0.62f + 0.08f * std::sin(u * kPi * 1.2f);
        if (v < hill) {
            Rgba sky = Mix(Hex(0x4a8ad8), Hex(0xbfe0f4), v / hill);
            float sun = std::sqrt((u - 0.75f) * (u - 0.75f) + (v - 0.28f) * (v - 0.28f));
            return sun < 0.1f ? Hex(0xffd85a) : sky;
        }
        float rows = 0.5f + 0.5f * std::sin(u * 40 + v * 10);
        return Mix(Hex(0x5a8a2a), Hex(0xd9b85a), rows * Clamp01((v - hill) * 4));
    });
    // A red tractor: body, cab, big rear wheel, small front wheel.
    auto box = [&](float x0, float y0, float x1, float y1, Rgba col) {
        for (int y = static_cast<int>(y0); y < static_cast<int>(y1); ++y) {
            for (int x = static_cast<int>(x0); x < static_cast<int>(x1); ++x) {
                c.Set(x, y, col);
            }
        }
    };
    // Later shapes cover earlier ones: window over cab, wheels over body, hub over tyre.
    box(70, 130, 190, 170, Hex(0xc8321e));
    box(80, 88, 130, 132, Hex(0xc8321e));
    box(88, 96, 122, 124, Hex(0xa8d8f0));
    box(168, 112, 176, 132, Hex(0x333333));
    c.Disc(100, 180, 34, Hex(0x222222));
    c.Disc(100, 180, 16, Hex(0xe0b030));
    c.Disc(172, 190, 20, Hex(0x222222));
    c.Disc(172, 190, 9, Hex(0xe0b030));
    return c;
}

}  // namespace

std::vector<TextureAsset> AllTextures() {
    return {
        {"Grass", Grass()},
        {"Soil", Soil(false)},
        {"SoilPloughed", Soil(true)},
        {"Road", Road()},
        {"Wheat", Wheat()},
        {"Rice", Rice()},
        {"Cotton", Cotton()},
        {"Roof", Roof()},
        {"Trolley", Planks(Hex(0xb8342a), 121)},
        {"Wood", Planks(Hex(0x9a7048), 122)},
        {"TractorRed", Paint(Hex(0xc8321e), Hex(0xf0f0f0), 131)},
        {"TractorBlue", Paint(Hex(0x2a5aa8), Hex(0xf0f0f0), 132)},
        {"TractorGreen", Paint(Hex(0x2f7a32), Hex(0xf2d23a), 133)},
        {"HarvesterGreen", Paint(Hex(0x3a8a30), Hex(0xf2d23a), 134)},
        {"HarvesterYellow", Paint(Hex(0xe8b828), Hex(0x2a2a2a), 135)},
        {"HarvesterRed", Paint(Hex(0xb82a22), Hex(0xe8e8e8), 136)},
        {"Wall", Wall()},
        {"Bark", Bark()},
        {"Leaves", Leaves()},
        {"Tyre", Tyre()},
        {"Water", Water()},
        {"Detail", Detail()},
        {"Particle", Particle()},
        {"Marker", Marker()},
        {"Arrow", Arrow()},
        {"AppIcon", AppIcon()},
    };
}

}  // namespace assetgen
