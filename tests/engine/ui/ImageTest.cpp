#include "engine/ui/Image.h"

#include <cmath>

#include "UITestKit.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UIImageSource.h"
#include "engine/ui/UILayout.h"

namespace {

using engine::FillMethod;
using engine::Image;
using engine::ImageType;
using engine::RectF;
using engine::UIMesh;
using engine::Vector2;

// Adds up the triangles' areas as half the absolute cross product, so winding does not matter but
// overlapping triangles count twice. Writing the bound as i + 2 < size keeps an empty mesh from
// wrapping the unsigned subtraction.
float Area(const UIMesh& m) {
    float area = 0.0f;
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        Vector2 a = m.vertices[m.indices[i]].position;
        Vector2 b = m.vertices[m.indices[i + 1]].position;
        Vector2 c = m.vertices[m.indices[i + 2]].position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

// Averages the triangles' centres weighted by their areas. A mesh without area gives the zero
// vector instead of a division by zero.
Vector2 Centroid(const UIMesh& m) {
    Vector2 sum;
    float total = 0.0f;
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        Vector2 a = m.vertices[m.indices[i]].position;
        Vector2 b = m.vertices[m.indices[i + 1]].position;
        Vector2 c = m.vertices[m.indices[i + 2]].position;
        float w = std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        sum += (a + b + c) * (w / 3.0f);
        total += w;
    }
    return total > 0 ? sum / total : Vector2{};
}

class ImageTest : public uitest::UITest {
protected:
    void SetUp() override {
        // The base class sets up first, since the canvas and widget made next depend on it.
        UITest::SetUp();
        image = MakeWidget<Image>("Image", MakeCanvas(), {100, 100});
    }
    UIMesh Build(RectF rect = {-50, -50, 100, 100}) {
        UIMesh m;
        image->Populate(m, rect, 1.0f);
        return m;
    }
    Image* image = nullptr;
};

TEST_F(ImageTest, FilledImagesShowTheirFillAmountFromTheOrigin) {
    image->type = ImageType::Filled;
    struct Case {
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        float area;
        Vector2 centroid;  // of the shown part, in the 100×100 rectangle centred on 0
    };
    // For example, 0.3 from the left shows x from -50 to -20: 30 × 100 = 3000, centred on -35. An
    // eighth of a turn from the bottom is the triangle (0,0), (0,-50), (-50,-50), with area 1250
    // and its centre at a third of the corners' sum, (-50/3, -100/3).
    const Case cases[] = {
        {FillMethod::Horizontal, 0, true, 0.3f, 3000, {-35, 0}},
        {FillMethod::Horizontal, 1, true, 0.3f, 3000, {35, 0}},
        {FillMethod::Vertical, 1, true, 0.5f, 5000, {0, 25}},
        // Round the centre from the bottom: clockwise goes left first.
        {FillMethod::Radial360, 0, true, 0.25f, 2500, {-25, -25}},
        {FillMethod::Radial360, 0, false, 0.25f, 2500, {25, -25}},
        {FillMethod::Radial360, 0, true, 0.125f, 1250, {-50.0f / 3, -100.0f / 3}},
        {FillMethod::Radial360, 2, true, 0.5f, 5000, {25, 0}},
        {FillMethod::Radial360, 0, true, 1.0f, 10000, {0, 0}},
        // Round the bottom-left corner: clockwise sweeps from the left edge.
        {FillMethod::Radial90, 0, true, 0.5f, 5000, {-50.0f / 3, 50.0f / 3}},
        {FillMethod::Radial90, 0, false, 0.5f, 5000, {50.0f / 3, -50.0f / 3}},
        // Round the bottom edge's middle: half the sweep is the left half.
        {FillMethod::Radial180, 0, true, 0.5f, 5000, {-25, 0}},
        {FillMethod::Radial360, 0, true, 0.0f, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillClockwise = c.clockwise;
        image->SetFillAmount(c.amount);
        UIMesh m = Build();
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.method) << " origin " << c.origin
                                        << " cw " << c.clockwise << " amount " << c.amount);
        EXPECT_NEAR(Area(m), c.area, 0.5f);
        // An empty fill has no centre to compare.
        if (c.area > 0) {
            Vector2 k = Centroid(m);
            EXPECT_NEAR(k.x, c.centroid.x, 0.5f);
            EXPECT_NEAR(k.y, c.centroid.y, 0.5f);
        }
    }
}

TEST_F(ImageTest, SlicedImagesKeepTheirBordersAndTiledOnesRepeat) {
    image->sprite = "Frame";
    image->spriteSize = {30, 30};
    image->spriteBorder = {10, 10, 10, 10};
    image->type = ImageType::Sliced;
    UIMesh m = Build({0, 0, 200, 60});
    // A grid of three by three pieces with four vertices each. ASSERT guards the fixed indices
    // used below.
    ASSERT_EQ(m.vertices.size(), 9u * 4u);
    // The bottom-left corner piece: 10×10 units, texture 0..1/3 from the bottom-left.
    EXPECT_EQ(m.vertices[0].position, (Vector2{0, 0}));
    EXPECT_EQ(m.vertices[2].position, (Vector2{10, 10}));
    // The border takes 10 of the sprite's 30 units, hence a third of the texture.
    EXPECT_NEAR(m.vertices[2].uv.x, 1.0f / 3, 1e-5f);
    // v runs up as layout y does (the renderer has v = 0 at the picture's lower edge): the
    // bottom-left piece shows the picture's bottom-left corner, not its top-left one.
    EXPECT_NEAR(m.vertices[2].uv.y, 1.0f / 3, 1e-5f) << "the picture would be upside down";
    EXPECT_EQ(m.sections.front().texture.name, "Frame");
    // Without the centre, eight border pieces remain.
    image->fillCenter = false;
    EXPECT_EQ(Build({0, 0, 200, 60}).vertices.size(), 8u * 4u);
    // Too small for the borders: they shrink in proportion.
    UIMesh small = Build({0, 0, 10, 60});
    // The left and right borders need 10 + 10 = 20 units but only 10 are there, so they are halved
    // to 5.
    EXPECT_NEAR(small.vertices[2].position.x, 5.0f, 1e-4f);

    image->spriteBorder = {};
    image->type = ImageType::Tiled;
    image->spriteSize = {32, 32};
    UIMesh tiles = Build({0, 0, 100, 64});
    // 100 / 32 leaves three whole tiles and a strip of 4 units, and 64 / 32 gives two rows: 4 × 2
    // = 8 tiles.
    EXPECT_EQ(tiles.vertices.size(), 8u * 4u) << "3 whole and one cut tile in each of 2 rows";
    EXPECT_NEAR(Area(tiles), 6400.0f, 0.01f);
    // Piece 3 is the last of the first row, 100 - 96 = 4 units wide, so its right edge stops at
    // 4/32 of the texture instead of being squeezed.
    EXPECT_NEAR(tiles.vertices[3 * 4 + 2].uv.x, 4.0f / 32, 1e-5f) << "the cut tile shows its part";
}

TEST_F(ImageTest, PreserveAspectNativeSizeAndTheImageDecodersSizes) {
    image->sprite = "Wide";
    image->spriteSize = {200, 100};
    image->preserveAspect = true;
    UIMesh m = Build();
    // A 2:1 sprite in a 100 × 100 rectangle keeps the full width and gets a height of 50, centred,
    // so its lower edge lies at -25.
    EXPECT_NEAR(Area(m), 100 * 50, 0.01f);
    EXPECT_EQ(m.vertices[0].position, (Vector2{-50, -25}));
    image->pixelsPerUnitMultiplier = 2.0f;
    image->SetNativeSize();
    // The native size is divided by the multiplier: 200 / 2 by 100 / 2.
    EXPECT_EQ(image->Rect()->sizeDelta, (Vector2{100, 50}));
    // Once the decoder knows the texture, its size wins.
    engine::UIImageSource::Install(
        [](const std::string& name, int& w, int& h) {
            if (name != "Wide") {
                return false;
            }
            w = 64;
            h = 32;
            return true;
        },
        [](const std::string&, float u, float, float& alpha) {
            alpha = u < 0.5f ? 0.0f : 1.0f;
            return true;
        });
    image->SetNativeSize();
    // The decoder's 64 × 32 replaces the 200 × 100 still set on the widget, and the multiplier of
    // 2 halves it.
    EXPECT_EQ(image->Rect()->sizeDelta, (Vector2{32, 16}));
    // Alpha hit testing: the transparent left half lets hits through.
    image->preserveAspect = false;
    image->alphaHitTestMinimumThreshold = 0.5f;
    // The layout is updated before the hits so that they are tested against the new size. Being 32
    // wide around x = 640, the image covers 624 to 656, and the two points fall at u = 6/32 and
    // 26/32, one in each half.
    engine::UILayout::Update();
    EXPECT_EQ(engine::UILayout::Raycast({640 - 10, 360}), nullptr);
    EXPECT_EQ(engine::UILayout::Raycast({640 + 10, 360}), image);
    // The callbacks are installed globally, so they are removed to keep them from reaching later
    // tests.
    engine::UIImageSource::Install(nullptr, nullptr);
}

TEST_F(ImageTest, RawImagesShowATextureOrARenderTargetPart) {
    auto* raw = MakeWidget<engine::RawImage>("Map", MakeCanvas("Other"), {100, 100});
    raw->texture = "MapCamera";
    raw->renderTarget = true;
    // Given as x, y, width and height: u runs from 0.25 to 0.25 + 0.5 = 0.75, and v from 0.5 to 1.
    raw->uvRect = {0.25f, 0.5f, 0.5f, 0.5f};
    UIMesh m;
    raw->Populate(m, {-50, -50, 100, 100}, 1.0f);
    ASSERT_EQ(m.sections.size(), 1u);
    EXPECT_EQ(m.sections[0].texture.kind, engine::UITexture::Kind::RenderTarget);
    EXPECT_EQ(m.vertices[0].uv, (Vector2{0.25f, 0.5f}));  // bottom left
    EXPECT_EQ(m.vertices[2].uv, (Vector2{0.75f, 1.0f}));  // top right: the part's top
}

}  // namespace
