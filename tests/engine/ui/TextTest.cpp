/*
 * Lays out strings in a 200×100 text widget and checks line breaks, placement, chosen font size,
 * rich text and the glyphs that reach the draw list. The fixture builds the widget under a canvas,
 * and each test sets fields on it. Most then call Lay(), which runs a frame before fetching the
 * layout, so the draw list read afterwards comes from that same frame. Expected positions are in
 * the widget's own units, with the origin at its centre and y running up, so its edges lie at ±100
 * and ±50.
 */
#include "engine/ui/Text.h"

#include "UITestKit.h"
#include "engine/ui/Font.h"
#include "engine/ui/UIDrawList.h"

namespace {

using engine::Text;
using engine::TextAnchor;
using engine::Vector2;

class TextTest : public uitest::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        engine::FontStyle synthetic;
        // Glyph sizes are measured against this face, so without it the tests are skipped.
        // GTEST_SKIP leaves SetUp at once with text still null; GoogleTest then passes over the
        // test body but still runs TearDown.
        if (!engine::Font::Get("DejaVuSans", engine::FontStyle::Normal, synthetic)) {
            GTEST_SKIP() << "DejaVu Sans is not installed";
        }
        text = MakeWidget<Text>("Label", MakeCanvas(), {200, 100});
        text->fontSize = 20;
        text->color = {1, 1, 1, 1};
    }
    // Returns a reference to the layout the widget hands out, so a later call may change what an
    // earlier result shows. Copy out what must survive a second call.
    const engine::TextLayoutResult& Lay() {
        Frame();
        return text->Layout();
    }
    int ShownGlyphLines(const engine::TextLayoutResult& r) {
        int lines = 0;
        for (int i = 0; i < r.shownLines; ++i) {
            const auto& l = r.lines[static_cast<std::size_t>(i)];
            lines += l.endChar > l.firstChar ? 1 : 0;
        }
        return lines;
    }
    Text* text = nullptr;
};

// Starts with wrapping and truncation on, then relaxes the vertical limit and after it the
// horizontal one, so each step isolates one overflow mode.
TEST_F(TextTest, WrapsAtWordsWithinTheWidthAndTruncatesBelowTheBottom) {
    text->text = "Harvest your crops using the combine harvester before the rain";
    // The rectangle is now 60 high and spans -30 to 30, which is where the -30 in the bottom check
    // comes from.
    text->Rect()->sizeDelta = {200, 60};
    const auto& wrapped = Lay();
    ASSERT_GT(wrapped.lines.size(), 2u);
    for (const auto& line : wrapped.lines) {
        EXPECT_LE(line.width, 200.0f + 1e-3f);
        // Lines break at spaces: none starts with a cut word.
        if (line.firstChar > 0) {
            EXPECT_EQ(wrapped.chars[static_cast<std::size_t>(line.firstChar - 1)].codepoint, ' ');
        }
    }
    // The full count is saved before the next Lay(), because wrapped is a reference and the count
    // is needed again once overflow is allowed.
    const int total = static_cast<int>(wrapped.lines.size());
    // A line of size 20 is about 23 units high, so two take about 46 and a third would need about
    // 70. The lines that don't fit stay in the lines list; shownLines tells how many are drawn.
    EXPECT_EQ(wrapped.shownLines, 2) << "60 units hold two lines of size 20";
    for (int i = 0; i < wrapped.shownLines; ++i) {
        EXPECT_GE(wrapped.lines[static_cast<std::size_t>(i)].bottom, -30.0f - 0.5f);
    }
    text->verticalOverflow = engine::VerticalWrapMode::Overflow;
    EXPECT_EQ(Lay().shownLines, total);
    // With horizontal overflow nothing wraps, so the whole sentence becomes one line that is wider
    // than the widget.
    text->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    EXPECT_EQ(Lay().lines.size(), 1u);
    EXPECT_GT(text->Layout().lines[0].width, 200.0f);
}

TEST_F(TextTest, AlignmentPlacesLinesAndTheBlock) {
    text->text = "Go";
    text->alignment = TextAnchor::UpperLeft;
    // The line is copied by value, since each alignment below lays the text out again.
    auto left = Lay().lines[0];
    EXPECT_NEAR(left.left, -100.0f, 0.5f);
    EXPECT_NEAR(left.top, 50.0f, 0.5f);
    text->alignment = TextAnchor::MiddleCenter;
    auto mid = Lay().lines[0];
    EXPECT_NEAR(mid.left + mid.width * 0.5f, 0.0f, 0.5f);
    EXPECT_NEAR((mid.top + mid.bottom) * 0.5f, 0.0f, 0.5f);
    text->alignment = TextAnchor::LowerRight;
    auto right = Lay().lines[0];
    EXPECT_NEAR(right.left + right.width, 100.0f, 0.5f);
    EXPECT_NEAR(right.bottom, -50.0f, 0.5f);
}

TEST_F(TextTest, BestFitPicksTheLargestSizeThatFits) {
    text->text = "Level Complete";
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 10;
    text->resizeTextMaxSize = 80;
    const auto& r = Lay();
    // Strict bounds show that the size was found by fitting: a result of 10 or 80 could just be a
    // limit being returned.
    EXPECT_GT(r.fontSize, 10);
    EXPECT_LT(r.fontSize, 80);
    EXPECT_LE(r.extent.x, 200.5f);
    EXPECT_LE(r.extent.y, 100.5f);
    // One size more would not fit.
    engine::TextSettings bigger = text->Settings();
    bigger.bestFit = false;
    bigger.fontSize = r.fontSize + 1;
    bigger.verticalOverflow = engine::VerticalWrapMode::Overflow;
    // The rectangle is the widget's own, given as left, bottom, width and height around its
    // centre.
    auto over = engine::LayoutText(text->text, bigger, {-100, -50, 200, 100}, 1.0f);
    EXPECT_TRUE(over.extent.y > 100.5f || over.extent.x > 200.5f);
}

TEST_F(TextTest, RichTextColoursAndStylesAndTheDrawnGlyphs) {
    text->text = "a<color=#ff0000>b</color><b>c</b><i>d</i><nope>";
    text->color = {0, 1, 0, 0.5f};
    const auto& r = Lay();
    // The four letters a, b, c and d remain once the known tags are removed, and the six
    // characters of the unknown tag are kept, which gives ten.
    ASSERT_EQ(r.chars.size(), 2u + 2u + 6u) << "an unknown tag stays as text";
    ASSERT_GE(r.glyphs.size(), 4u);
    EXPECT_FALSE(r.glyphs[0].hasColor);
    EXPECT_TRUE(r.glyphs[1].hasColor);
    EXPECT_EQ(r.glyphs[1].color, (engine::Color{1, 0, 0, 1}));
    // The bold face is a separate font (DejaVu ships one); its atlas is its own texture.
    EXPECT_NE(r.glyphs[2].font, r.glyphs[0].font);
    const auto& list = engine::CurrentUIDrawList();
    ASSERT_FALSE(list.batches.empty());
    EXPECT_EQ(list.batches[0].texture.kind, engine::UITexture::Kind::FontAtlas);
    ASSERT_FALSE(list.atlases.empty());
    EXPECT_EQ(list.atlases[0].version, list.batches[0].texture.version);
    // The tag colour replaces the text colour but keeps its alpha.
    EXPECT_EQ(list.vertices[4].color, (engine::Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(list.vertices[0].color, (engine::Color{0, 1, 0, 0.5f}));
    // The atlas holds the glyph's coverage where its texture coordinates point.
    const engine::UIFontAtlas& atlas = list.atlases[0];
    const auto& g = r.glyphs[0];
    // Takes the column halfway between two opposite corners of the first glyph and walks it from
    // the smaller v to the larger. The atlas has one coverage byte per pixel, and more than two
    // pixels above 128 show that the strokes of the letter really lie there.
    int x = static_cast<int>((g.uv[0].x + g.uv[2].x) * 0.5f * static_cast<float>(atlas.width));
    int y0 = static_cast<int>(g.uv[1].y * static_cast<float>(atlas.height));
    int y1 = static_cast<int>(g.uv[0].y * static_cast<float>(atlas.height));
    int covered = 0;
    for (int y = y0; y < y1; ++y) {
        covered += atlas.pixels[y * atlas.width + x] > 128 ? 1 : 0;
    }
    EXPECT_GT(covered, 2);
}

// Needs no frame: the preferred size is asked for straight after the text is set.
TEST_F(TextTest, PreferredSizeIsTheUnwrappedExtentAndTextFollowsItsField) {
    text->text = "Coins: 300";
    Vector2 size;
    ASSERT_TRUE(text->PreferredSize(size));
    EXPECT_GT(size.x, 60.0f);
    // DejaVu Sans has a line height of roughly 1.16 times its size, so 20 gives about 23.2; the
    // tolerance of 2 leaves room for rounding.
    EXPECT_NEAR(size.y, 20.0f * 1.16f, 2.0f);
    // Calls the setter by name through the reflection interface, then reads the value back both
    // from the member and through the field's registered getter, so the two must agree.
    EXPECT_TRUE(text->CallMethod("SetText", engine::Value(std::string("Coins: 600"))));
    EXPECT_EQ(text->text, "Coins: 600");
    EXPECT_EQ(text->Type().FindField("text")->get(text).ToText(), "Coins: 600");
}

}  // namespace
