/*
 * Turns a sprite and a layout rectangle into textured quads, or into a fan for radial fills.
 * Populate sets the texture, lets DrawnRect shrink the rectangle to the sprite's aspect where
 * asked, then passes it to the method for the image type, with one stretched quad as the fallback
 * when slicing or tiling has no size or borders to work from. HitLocal's alpha test uses the same
 * DrawnRect, so it samples the picture where it is drawn. Nothing is cached between calls: they
 * read the fields as they stand.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImageSource.h"

namespace engine {

CROPLINE_REGISTER_COMPONENT(Image)

void Image::Bind(TypeBuilder<Image>& t) {
    t.Field("sprite", &Image::sprite)
        .Field("spriteSize", &Image::spriteSize)
        .Field("spriteBorder", &Image::spriteBorder)
        .Field("type", &Image::type)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("fillCenter", &Image::fillCenter)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("useSpriteMesh", &Image::useSpriteMesh)
        .Field("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier)
        .Field("alphaHitTestMinimumThreshold", &Image::alphaHitTestMinimumThreshold)
        .Method("SetSprite", &Image::SetSprite)
        .Method("SetFillAmount", &Image::SetFillAmount)
        .Method("SetNativeSize", &Image::SetNativeSize);
}

namespace {

constexpr float kPi = 3.14159265358979f;
// The most quads one sliced or tiled image may emit, shared by its nine parts. A 1×1 sprite tiled
// over 1000×1000 units would otherwise need a million.
constexpr int kMaxTiles = 4096;

UITexture TextureFor(const std::string& sprite) {
    UITexture t;
    if (!sprite.empty()) {
        t.kind = UITexture::Kind::Asset;
        t.name = sprite;
    }
    return t;
}

// Texture coordinates as the renderer samples them: v = 0 is the picture's lower edge (its
// last row), the same way up as layout y.
Vector2 UV(float nx, float ny) {
    return {nx, ny};
}

}  // namespace

// PopulateFilled clamps again, because the public field can also be set without coming through
// here.
void Image::SetFillAmount(float amount) {
    fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

// The decoder's size wins over spriteSize, which counts only when both sides are above zero. On
// false `size` is left untouched, so callers must test the result before using it.
bool Image::NativePixelSize(Vector2& size) const {
    int w = 0, h = 0;
    if (UIImageSource::Size(ActiveSprite(), w, h)) {
        size = {static_cast<float>(w), static_cast<float>(h)};
        return true;
    }
    if (spriteSize.x > 0.0f && spriteSize.y > 0.0f) {
        size = spriteSize;
        return true;
    }
    return false;
}

void Image::SetNativeSize() {
    Vector2 px;
    RectTransform* rt = Rect();
    if (!rt || !NativePixelSize(px)) {
        return;
    }
    float ppu = pixelsPerUnitMultiplier > 0.0f ? pixelsPerUnitMultiplier : 1.0f;
    // With both anchors at one point the size no longer depends on the parent, so sizeDelta alone
    // gives it: 128 pixels at a multiplier of 2 make 64 units.
    rt->anchorMax = rt->anchorMin;
    rt->sizeDelta = px / ppu;
}

RectF Image::DrawnRect(const RectF& rect) const {
    Vector2 px;
    // Sliced and Tiled keep the whole rectangle, since they fill it without scaling the picture as
    // one piece. The size tests come before the divisions by width and height below.
    if (!preserveAspect || (type != ImageType::Simple && type != ImageType::Filled) ||
        !NativePixelSize(px) || rect.width <= 0.0f || rect.height <= 0.0f) {
        return rect;
    }
    // The sprite's aspect, fitted inside and placed by the rectangle's pivot.
    float aspect = px.x / px.y;
    RectF r = rect;
    // The rectangle is relative to its pivot, so -x / width is the pivot as a fraction. For a
    // square sprite in a 200×100 rectangle with x = -100 the fraction is 0.5: the width becomes
    // 100 and x moves to -100 + 100 * 0.5 = -50, which keeps the picture centred on the pivot.
    Vector2 pivotAt{-rect.x / rect.width, -rect.y / rect.height};
    if (rect.width / rect.height > aspect) {
        r.width = rect.height * aspect;
        r.x += (rect.width - r.width) * pivotAt.x;
    } else {
        r.height = rect.width / aspect;
        r.y += (rect.height - r.height) * pivotAt.y;
    }
    return r;
}

void Image::Populate(UIMesh& mesh, const RectF& rect, float) {
    mesh.SetTexture(TextureFor(ActiveSprite()));
    RectF r = DrawnRect(rect);
    if (r.width <= 0.0f || r.height <= 0.0f) {
        return;
    }
    Vector2 px;
    bool known = NativePixelSize(px);
    switch (type) {
        case ImageType::Simple:
            PopulateSimple(mesh, r);
            break;
        case ImageType::Sliced:
            // Slicing needs the pixel size to turn borders into texture fractions; with no borders
            // the nine parts would come down to the centre alone, so one quad does.
            if (known && !spriteBorder.IsZero()) {
                PopulateSliced(mesh, r, px, false);
            } else {
                PopulateSimple(mesh, r);
            }
            break;
        case ImageType::Tiled:
            if (known) {
                PopulateSliced(mesh, r, px, true);
            } else {
                PopulateSimple(mesh, r);
            }
            break;
        case ImageType::Filled:
            PopulateFilled(mesh, r);
            break;
    }
}

void Image::PopulateSimple(UIMesh& mesh, const RectF& r) {
    mesh.AddRect(r.x, r.y, r.XMax(), r.YMax(), UV(0, 0), UV(1, 1), color);
}

namespace {

// Fills [x0,x1]×[y0,y1] with copies of the texture part [u0,u1]×[v0,v1] (layout-up
// fractions), `tw`×`th` units each (<= 0: stretched on that axis), cutting the last ones.
void TileArea(UIMesh& mesh, float x0, float y0, float x1, float y1, float u0, float v0, float u1,
              float v1, float tw, float th, Color color, int& budget) {
    if (x1 <= x0 || y1 <= y0) {
        return;
    }
    float stepX = tw > 0.0f ? tw : x1 - x0;
    float stepY = th > 0.0f ? th : y1 - y0;
    // The small tolerance keeps rounding in the repeated additions from adding a sliver at the far
    // edge. For a width of 100 and tiles of 40 the copies are 40, 40 and 20 wide, and the last one
    // shows the first half of the texture part.
    for (float y = y0; y < y1 - 1e-4f; y += stepY) {
        float yTop = std::min(y + stepY, y1);
        float vTop = v0 + (v1 - v0) * (yTop - y) / stepY;
        for (float x = x0; x < x1 - 1e-4f; x += stepX) {
            // The budget is the caller's, so once it is spent the parts still to come draw nothing
            // either.
            if (--budget < 0) {
                return;
            }
            float xRight = std::min(x + stepX, x1);
            float uRight = u0 + (u1 - u0) * (xRight - x) / stepX;
            mesh.AddRect(x, y, xRight, yTop, UV(u0, v0), UV(uRight, vTop), color);
        }
    }
}

}  // namespace

void Image::PopulateSliced(UIMesh& mesh, const RectF& r, Vector2 px, bool tiled) {
    float ppu = pixelsPerUnitMultiplier > 0.0f ? pixelsPerUnitMultiplier : 1.0f;
    // Borders in units; when the rectangle is too small for them they shrink in proportion.
    float bl = spriteBorder.left / ppu, br = spriteBorder.right / ppu;
    float bb = spriteBorder.bottom / ppu, bt = spriteBorder.top / ppu;
    // Borders of 60 + 60 in a width of 100 are scaled by 100 / 120 to 50 each. The middle column
    // then has no width and TileArea skips it.
    if (bl + br > r.width && bl + br > 0.0f) {
        float k = r.width / (bl + br);
        bl *= k;
        br *= k;
    }
    if (bb + bt > r.height && bb + bt > 0.0f) {
        float k = r.height / (bb + bt);
        bb *= k;
        bt *= k;
    }
    const float xs[4] = {r.x, r.x + bl, r.XMax() - br, r.XMax()};
    const float ys[4] = {r.y, r.y + bb, r.YMax() - bt, r.YMax()};
    // Taken from the full borders, not the shrunk ones, so a squeezed border still shows its whole
    // strip of the picture.
    const float us[4] = {0.0f, spriteBorder.left / px.x, 1.0f - spriteBorder.right / px.x, 1.0f};
    const float vs[4] = {0.0f, spriteBorder.bottom / px.y, 1.0f - spriteBorder.top / px.y, 1.0f};
    // One repeat of the centre part, in units.
    float tileW = (px.x - spriteBorder.left - spriteBorder.right) / ppu;
    float tileH = (px.y - spriteBorder.bottom - spriteBorder.top) / ppu;
    int budget = kMaxTiles;
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            // Without borders the centre is the whole picture, so fillCenter can't hide it.
            if (i == 1 && j == 1 && !fillCenter && !spriteBorder.IsZero()) {
                continue;
            }
            // Zero means stretch. Corners are never repeated, the bottom and top edges repeat only
            // sideways, the left and right edges only upwards, and the centre both ways.
            float tw = tiled && i == 1 ? tileW : 0.0f;
            float th = tiled && j == 1 ? tileH : 0.0f;
            TileArea(mesh, xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j], us[i + 1], vs[j + 1],
                     tw, th, color, budget);
        }
    }
}

namespace {

// Where a ray from `c` (inside or on the unit square) in direction `angle` leaves it.
Vector2 ExitPoint(Vector2 c, float degrees) {
    // Finds the nearest side the ray meets, skipping an axis it runs almost parallel to, which
    // would divide by nearly zero. From (0.5, 0.5) at 45 degrees both sides are 0.707 away, giving
    // the corner (1, 1). The clamp removes rounding past the edge.
    float rad = degrees * kPi / 180.0f;
    float dx = std::cos(rad), dy = std::sin(rad);
    float t = 1e9f;
    if (dx > 1e-6f) {
        t = std::min(t, (1.0f - c.x) / dx);
    } else if (dx < -1e-6f) {
        t = std::min(t, -c.x / dx);
    }
    if (dy > 1e-6f) {
        t = std::min(t, (1.0f - c.y) / dy);
    } else if (dy < -1e-6f) {
        t = std::min(t, -c.y / dy);
    }
    return {std::clamp(c.x + dx * t, 0.0f, 1.0f), std::clamp(c.y + dy * t, 0.0f, 1.0f)};
}

float Wrap360(float a) {
    // fmod keeps the sign of its input, so -45 stays -45 and needs the added turn to become 315.
    a = std::fmod(a, 360.0f);
    return a < 0.0f ? a + 360.0f : a;
}

}  // namespace

void Image::PopulateFilled(UIMesh& mesh, const RectF& r) {
    float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f) {
        return;
    }
    auto emitRect = [&](float nx0, float ny0, float nx1, float ny1) {
        mesh.AddRect(r.x + nx0 * r.width, r.y + ny0 * r.height, r.x + nx1 * r.width,
                     r.y + ny1 * r.height, UV(nx0, ny0), UV(nx1, ny1), color);
    };
    if (fillMethod == FillMethod::Horizontal) {
        if (fillOrigin == static_cast<int>(OriginHorizontal::Right)) {
            emitRect(1.0f - amount, 0, 1, 1);
        } else {
            emitRect(0, 0, amount, 1);
        }
        return;
    }
    if (fillMethod == FillMethod::Vertical) {
        if (fillOrigin == static_cast<int>(OriginVertical::Top)) {
            emitRect(0, 1.0f - amount, 1, 1);
        } else {
            emitRect(0, 0, 1, amount);
        }
        return;
    }
    // Radial: a sweep round `c`, in the unit square of the rectangle.
    Vector2 c;
    float lo = 0.0f, span = 360.0f, start = 0.0f;
    int origin = std::clamp(fillOrigin, 0, 3);
    if (fillMethod == FillMethod::Radial90) {
        // Indexed by origin: bottom left, top left, top right, bottom right. `los` holds the
        // angle, anticlockwise from the right, at which the quarter turn lying inside the
        // rectangle begins; the two tables must stay in step.
        static const Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        static const float los[4] = {0.0f, -90.0f, 180.0f, 90.0f};
        c = corners[origin];
        lo = los[origin];
        span = 90.0f;
    } else if (fillMethod == FillMethod::Radial180) {
        static const Vector2 middles[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        static const float los[4] = {0.0f, -90.0f, 180.0f, 90.0f};
        c = middles[origin];
        lo = los[origin];
        span = 180.0f;
    } else {
        static const float starts[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
        c = {0.5f, 0.5f};
        start = starts[origin];
    }
    // The sweep starts at `from` and turns by `delta` degrees (negative: clockwise).
    float from, delta;
    if (fillMethod == FillMethod::Radial360) {
        from = start;
        delta = (fillClockwise ? -360.0f : 360.0f) * amount;
    } else {
        // A clockwise sweep begins at the far end of the span and turns back. For the bottom left
        // corner at half fill it goes from 90 down to 45 degrees.
        from = fillClockwise ? lo + span : lo;
        delta = (fillClockwise ? -span : span) * amount;
    }
    const float sign = delta < 0.0f ? -1.0f : 1.0f;
    const float sweep = std::fabs(delta);
    struct Corner {
        float along;
        Vector2 p;
    };
    std::vector<Corner> inside;
    static const Vector2 square[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const Vector2& q : square) {
        Vector2 d = q - c;
        if (std::fabs(d.x) < 1e-6f && std::fabs(d.y) < 1e-6f) {
            continue;
        }
        float angle = std::atan2(d.y, d.x) * 180.0f / kPi;
        // How far into the sweep this corner lies, whichever way it turns. With Radial360 from the
        // bottom (-90), clockwise at 0.25, the sweep is 90 and corner (0, 0) at -135 degrees lies
        // 45 along it, so it is kept. Corners on either end are dropped, because ExitPoint already
        // yields those points.
        float along = Wrap360((angle - from) * sign);
        if (along > 1e-3f && along < sweep - 1e-3f) {
            inside.push_back({along, q});
        }
    }
    // The outline must follow the sweep; corners out of order would make the fan's triangles
    // overlap.
    std::sort(inside.begin(), inside.end(),
              [](const Corner& a, const Corner& b) { return a.along < b.along; });
    std::vector<Vector2> n;
    n.push_back(c);
    n.push_back(ExitPoint(c, from));
    for (const Corner& k : inside) {
        n.push_back(k.p);
    }
    n.push_back(ExitPoint(c, from + delta));
    std::vector<Vector2> points, uvs;
    for (const Vector2& q : n) {
        points.push_back({r.x + q.x * r.width, r.y + q.y * r.height});
        uvs.push_back(UV(q.x, q.y));
    }
    mesh.AddFan(points, uvs, color);
}

bool Image::HitLocal(Vector2 local, const RectF& rect) const {
    // With no threshold the whole layout rectangle takes hits, including the margins
    // preserveAspect leaves empty. With one, those margins let hits through.
    if (alphaHitTestMinimumThreshold <= 0.0f) {
        return true;
    }
    RectF r = DrawnRect(rect);
    if (!r.Contains(local) || r.width <= 0.0f || r.height <= 0.0f) {
        return false;
    }
    float nx = (local.x - r.x) / r.width;
    float ny = (local.y - r.y) / r.height;
    Vector2 uv = UV(nx, ny);
    float alpha = 1.0f;
    if (!UIImageSource::Alpha(ActiveSprite(), uv.x, uv.y, alpha)) {
        return true;  // no pixels to test against: the rectangle counts
    }
    return alpha >= alphaHitTestMinimumThreshold;
}

}  // namespace engine
