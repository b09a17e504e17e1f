/*
 * Draws the six product pictures from geometric shapes held as distance functions. Each picture
 * starts from a transparent canvas and goes through Paint or Outline shape by shape. Later shapes
 * cover earlier ones, so the order of calls is the stacking order, from the ground shadow up to
 * the small details. Coordinates are pixels on the 128 x 128 canvas with y growing downwards, and
 * they do not scale if that size changes.
 */
#include "ProductIcons.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace assetgen {
namespace {

constexpr float kPi = 3.14159265358979f;

// Distance fields in pixels: negative inside. A shape is painted with an anti-aliased edge.
using Field = std::function<float(float, float)>;

Field Circle(float cx, float cy, float r) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}
Field Ellipse(float cx, float cy, float rx, float ry) {
    return [=](float x, float y) {
        // k is 1 on the rim, so k - 1 is a relative distance that the smaller radius turns into
        // pixels. It is exact only along the shorter axis: with radii 40 and 6, a point 20 pixels
        // beyond the long end gives 0.5 * 6 = 3. Flat ellipses therefore get softer tips, which
        // suits the shadows. Both radii must be above zero.
        const float k = std::hypot((x - cx) / rx, (y - cy) / ry);
        return (k - 1.0f) * std::min(rx, ry);
    };
}
Field Box(float x0, float y0, float x1, float y1, float round) {
    return [=](float x, float y) {
        const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
        // The half sizes are reduced by the corner radius, and the final subtraction grows the
        // shape back with round corners. Box(50, 32, 78, 40, 3) has hx = 14 - 3 = 11 and hy = 4 -
        // 3 = 1; its centre gives -1 - 3 = -4, the true depth. Keep round at or below half the
        // shorter side.
        const float hx = (x1 - x0) / 2 - round, hy = (y1 - y0) / 2 - round;
        const float qx = std::fabs(x - cx) - hx, qy = std::fabs(y - cy) - hy;
        return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) +
               std::min(std::max(qx, qy), 0.0f) - round;
    };
}
Field Capsule(float ax, float ay, float bx, float by, float r) {
    return [=](float x, float y) {
        const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
        // h is the nearest point along the segment, 0 at the first end and 1 at the second;
        // clamping it makes the round caps. The caps reach r beyond both ends, so radius 2.5 from
        // y 95 to 75 covers 97.5 to 72.5. The ends must differ, or the division is by zero.
        const float h = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
        return std::hypot(px - dx * h, py - dy * h) - r;
    };
}
Field Triangle(float ax, float ay, float bx, float by, float cx, float cy) {
    return [=](float x, float y) {
        auto edge = [&](float x0, float y0, float x1, float y1) {
            const float ex = x1 - x0, ey = y1 - y0, len = std::hypot(ex, ey);
            return ((x - x0) * ey - (y - y0) * ex) / len;
        };
        const float s = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax) < 0 ? -1.0f : 1.0f;
        return std::max(
            {-s * edge(ax, ay, bx, by), -s * edge(bx, by, cx, cy), -s * edge(cx, cy, ax, ay)});
    };
}

// Calls the field for every pixel of the canvas, whatever the size of the shape, so the cost grows
// with the number of shapes and not with their area.
void Paint(Canvas& c, const Field& f, Rgba colour) {
    for (int y = 0; y < c.Height(); ++y) {
        for (int x = 0; x < c.Width(); ++x) {
            const float d = f(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // Turns distance into coverage over one pixel: d = 0 gives 0.5, d = -0.5 or less gives
            // 1, and d = 0.5 or more gives nothing.
            const float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (cover > 0) {
                c.Blend(x, y, {colour.r, colour.g, colour.b, colour.a * cover});
            }
        }
    }
}
// An outline: the band of the field within `width` of its edge.
void Outline(Canvas& c, const Field& f, float width, Rgba colour) {
    // The band is centred on the edge: width 3 reaches 1.5 pixels to each side. Outline a shape
    // after filling it, or the fill hides the inner half.
    Paint(
        c, [&](float x, float y) { return std::fabs(f(x, y)) - width / 2; }, colour);
}

// A new Canvas is opaque black, because Rgba defaults to alpha 1, so it must be cleared before
// painting. The empty background then makes WritePng keep the alpha channel.
Canvas Clear() {
    Canvas c(128, 128);
    c.Fill([](float, float) { return Rgba{0, 0, 0, 0}; });
    return c;
}

const Rgba kInk = Hex(0x3a2a12);

Canvas FertiliserSack() {
    Canvas c = Clear();
    Paint(c, Ellipse(64, 116, 40, 6), Hex(0x000000, 0.25f));
    // The largest of the three values wins, so a point is inside only if it passes the sides, the
    // top at 36 and the bottom at 114. The half width goes from 28 at y = 36 through 34 at y = 74
    // to 40 at y = 112.
    Field sack = [](float x, float y) {
        // Wider at the bottom, gathered at the neck.
        const float half = 28 + 12 * std::clamp((y - 36) / 76, 0.0f, 1.0f);
        return std::max({std::fabs(x - 64) - half, 36 - y, y - 114});
    };
    Paint(c, sack, Hex(0xcdb07a));
    Outline(c, sack, 3, kInk);
    Paint(c, Triangle(44, 38, 84, 38, 64, 20), Hex(0xcdb07a));
    Paint(c, Box(50, 32, 78, 40, 3), Hex(0x7a4a22));   // the tie
    Paint(c, Box(36, 66, 92, 100, 6), Hex(0x3f8a36));  // the label
    Paint(c, Capsule(64, 95, 64, 75, 2.5f), Hex(0xf3f0d8));
    Paint(c, Ellipse(56, 78, 8, 4), Hex(0xf3f0d8));
    Paint(c, Ellipse(72, 74, 8, 4), Hex(0xf3f0d8));
    return c;
}

Canvas SeedPack() {
    Canvas c = Clear();
    Paint(c, Ellipse(64, 118, 34, 5), Hex(0x000000, 0.25f));
    Field pack = Box(30, 18, 98, 114, 6);
    Paint(c, pack, Hex(0xf4e6b8));
    Outline(c, pack, 3, kInk);
    // Painted after the outline, so along the top it covers the part of the ink that lies inside
    // the pack.
    Paint(c, Box(30, 18, 98, 34, 6), Hex(0x3f8a36));
    Paint(c, Box(38, 40, 90, 88, 4), Hex(0x9fd0ec));  // the picture on the packet
    Paint(c, Capsule(64, 86, 64, 52, 1.8f), Hex(0x8a6a1e));
    for (int i = 0; i < 4; ++i) {
        // Pairs of grains at y 56, 63, 70 and 77, each 6 pixels to the side of the stalk at x =
        // 64.
        const float y = 56 + 7.0f * static_cast<float>(i);
        Paint(c, Ellipse(58, y, 5, 3.2f), Hex(0xe2b23a));
        Paint(c, Ellipse(70, y, 5, 3.2f), Hex(0xe2b23a));
    }
    for (int i = 0; i < 5; ++i) {
        // Centres run from x = 42 to 86 in steps of 11, which keeps the row centred on 64.
        Paint(c, Ellipse(42 + 11.0f * static_cast<float>(i), 100, 3.5f, 2.5f), Hex(0x8a5a2a));
    }
    return c;
}

Canvas DieselCan() {
    Canvas c = Clear();
    Paint(c, Ellipse(64, 118, 38, 5), Hex(0x000000, 0.25f));
    Field can = Box(28, 30, 100, 114, 9);
    Paint(c, can, Hex(0xc8321e));
    Outline(c, can, 3, Hex(0x5a1008));
    Paint(c, Box(44, 16, 84, 34, 5), Hex(0xc8321e));  // the handle ...
    Paint(c, Box(52, 21, 76, 29, 3), Hex(0x000000, 0.0f));
    Paint(c, Box(53, 22, 75, 28, 2), Hex(0x5a1008));       // ... and its grip hole
    Paint(c, Capsule(90, 34, 106, 18, 5), Hex(0x2a2a2a));  // the spout
    // The two strokes mirror each other about x = 64, the middle of the can; moving one means
    // moving the other.
    Paint(c, Capsule(40, 48, 88, 100, 3), Hex(0x9a2214));  // the stamped cross
    Paint(c, Capsule(88, 48, 40, 100, 3), Hex(0x9a2214));
    Paint(c, Box(32, 34, 42, 80, 4), Hex(0xffffff, 0.25f));  // a shine
    return c;
}

Canvas GoldenHorn() {
    Canvas c = Clear();
    Paint(c, Ellipse(64, 116, 42, 5), Hex(0x000000, 0.25f));
    // A horn curving up from the mouthpiece to the bell: discs along an arc, widening.
    const int steps = 60;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        // The angle falls from 0.95 pi to 0.10 pi, taking x from about 24.5 on the left to 102 on
        // the right. The sine is subtracted from y because y grows downwards.
        const float a = kPi * (0.95f - 0.85f * t);
        const float x = 64 + 40 * std::cos(a), y = 84 - 46 * std::sin(a) * (0.4f + 0.6f * t);
        // Squaring t keeps the tube thin for longer: r is 3.5 at the start, 7 halfway and 17.5 at
        // the end.
        const float r = 3.5f + 14.0f * t * t;
        Paint(c, Circle(x, y, r + 2.5f), Hex(0x7a5208));
        Paint(c, Circle(x, y, r), Mix(Hex(0xf2c94c), Hex(0xffe9a0), t));
    }
    Paint(c, Ellipse(100, 70, 8, 17), Hex(0x7a5208));  // the bell's mouth
    Paint(c, Ellipse(100, 70, 5, 13), Hex(0x4a3004));
    Paint(c, Circle(25, 78, 5), Hex(0x7a5208));  // the mouthpiece
    Paint(c, Capsule(48, 58, 70, 52, 2.5f), Hex(0xffffff, 0.6f));
    return c;
}

Canvas FarmDog() {
    Canvas c = Clear();
    Paint(c, Ellipse(64, 118, 34, 5), Hex(0x000000, 0.25f));
    const Rgba fur = Hex(0xb0702c), dark = Hex(0x5a3412);
    // The ears go first so that the head, spanning x 28 to 100, hides their inner halves.
    Paint(c, Ellipse(28, 58, 12, 26), dark);  // ears
    Paint(c, Ellipse(100, 58, 12, 26), dark);
    Field head = Ellipse(64, 62, 36, 38);
    Paint(c, head, fur);
    Outline(c, head, 3, dark);
    Paint(c, Ellipse(64, 84, 22, 18), Hex(0xf3e6cc));   // muzzle
    Paint(c, Ellipse(64, 74, 9, 6.5f), Hex(0x1c1c1c));  // nose
    Paint(c, Capsule(64, 80, 64, 90, 1.5f), Hex(0x1c1c1c));
    Paint(c, Capsule(56, 94, 72, 94, 1.5f), Hex(0x1c1c1c));
    Paint(c, Circle(50, 52, 5.5f), Hex(0x1c1c1c));  // eyes
    Paint(c, Circle(78, 52, 5.5f), Hex(0x1c1c1c));
    // Both highlights sit 1.5 pixels right of and above their eye's centre, as if lit from one
    // side.
    Paint(c, Circle(51.5f, 50.5f, 1.8f), Hex(0xffffff));
    Paint(c, Circle(79.5f, 50.5f, 1.8f), Hex(0xffffff));
    Paint(c, Box(42, 104, 86, 114, 4), Hex(0xc8321e));  // collar
    Paint(c, Circle(64, 114, 5), Hex(0xf2c94c));
    return c;
}

Canvas Scarecrow() {
    Canvas c = Clear();
    Paint(c, Ellipse(64, 120, 26, 4), Hex(0x000000, 0.25f));
    const Rgba pole = Hex(0x7a4a22), straw = Hex(0xe8c65a);
    Paint(c, Capsule(64, 40, 64, 120, 4), pole);
    Paint(c, Capsule(18, 58, 110, 58, 4), pole);
    Paint(c, Box(44, 50, 84, 92, 5), Hex(0xc8321e));  // checked shirt
    for (int i = 0; i < 3; ++i) {
        // Stripes fall at x 46, 58, 70 and y 56, 68, 80, inside the shirt's box of 44 to 84 by 50
        // to 92.
        const float d = 12.0f * static_cast<float>(i);
        Paint(c, Capsule(46 + d, 50, 46 + d, 92, 1.4f), Hex(0x7a1408));
        Paint(c, Capsule(44, 56 + d, 84, 56 + d, 1.4f), Hex(0x7a1408));
    }
    // Painted after the stripes, so the sleeves stay plain and cover the stripe ends at the
    // shoulders.
    Paint(c, Box(22, 52, 46, 64, 4), Hex(0xc8321e));  // sleeves
    Paint(c, Box(82, 52, 106, 64, 4), Hex(0xc8321e));
    for (float s : {-1.0f, 1.0f}) {  // straw hands
        // s mirrors the hand: x is 20 on the left and 108 on the right, and the straws spread
        // outwards from there.
        const float x = 64 + s * 44;
        Paint(c, Capsule(x, 58, x + s * 8, 50, 1.6f), straw);
        Paint(c, Capsule(x, 58, x + s * 9, 60, 1.6f), straw);
        Paint(c, Capsule(x, 58, x + s * 7, 68, 1.6f), straw);
    }
    Paint(c, Circle(64, 36, 14), Hex(0xf0dca8));  // sack head
    Paint(c, Circle(58, 34, 2.2f), kInk);
    Paint(c, Circle(70, 34, 2.2f), kInk);
    Paint(c, Capsule(58, 42, 70, 42, 1.2f), kInk);
    // The brim covers the top of the head, so the hat must follow it; the green band goes last,
    // over both brim and crown.
    Paint(c, Ellipse(64, 24, 28, 5), Hex(0x9a7a2a));  // hat brim and crown
    Paint(c, Box(52, 8, 76, 24, 4), Hex(0x9a7a2a));
    Paint(c, Box(52, 18, 76, 22, 1), Hex(0x3f8a36));
    return c;
}

}  // namespace

// The names become file names in main, which adds these pictures after the other textures; a name
// used twice would overwrite the earlier file.
std::vector<TextureAsset> ProductIcons() {
    return {
        {"ProductFertiliserSack", FertiliserSack()},
        {"ProductSeedPack", SeedPack()},
        {"ProductDieselCan", DieselCan()},
        {"ProductGoldenHorn", GoldenHorn()},
        {"ProductFarmDog", FarmDog()},
        {"ProductScarecrow", Scarecrow()},
    };
}

}  // namespace assetgen
