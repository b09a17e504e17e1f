#include "engine/render/BakedFont.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/io/ContentPaths.h"
#include "engine/io/FileReader.h"
#include "engine/scene/Resources.h"

using engine::BakedFont;
using engine::GlyphQuad;
using engine::TextAlignment;

namespace {

TEST(BakedFontTest, LaysOutLinesThatGrowWithTheirText) {
    auto font = BakedFont::Default();
    ASSERT_TRUE(font);
    // Used for each call in turn: Layout replaces the contents, so the sizes below count one text
    // and not a running total.
    std::vector<GlyphQuad> q;
    engine::Vector2 one = font->Layout("Farm", TextAlignment::Left, q);
    EXPECT_EQ(q.size(), 4u);
    engine::Vector2 longer = font->Layout("Farmer", TextAlignment::Left, q);
    EXPECT_GT(longer.x, one.x);
    EXPECT_FLOAT_EQ(longer.y, font->LineHeight());
    engine::Vector2 two = font->Layout("Farm\nyard", TextAlignment::Left, q);
    EXPECT_FLOAT_EQ(two.y, 2 * font->LineHeight());
    // The line break makes no quad, so 4 + 4 letters give 8 and q[4] is the "y" that starts the
    // second line.
    EXPECT_EQ(q.size(), 8u);
    EXPECT_GT(q[4].y0, q[0].y0);  // the second line is lower
    // Spaces take room but draw nothing; unknown characters show as '?'.
    font->Layout("a b", TextAlignment::Left, q);
    EXPECT_EQ(q.size(), 2u);
    // Three bytes but one character, so a single quad; a layout that went byte by byte would give
    // three.
    font->Layout("\xe2\x98\x83", TextAlignment::Left, q);  // U+2603, not in the atlas
    EXPECT_EQ(q.size(), 1u);
    font->Layout("caf\xc3\xa9", TextAlignment::Left, q);  // é is
    EXPECT_EQ(q.size(), 4u);
}

TEST(BakedFontTest, AlignmentShiftsShorterLines) {
    auto font = BakedFont::Default();
    std::vector<GlyphQuad> left, centre, right;
    font->Layout("Wheat\nrice", TextAlignment::Left, left);
    font->Layout("Wheat\nrice", TextAlignment::Center, centre);
    font->Layout("Wheat\nrice", TextAlignment::Right, right);
    EXPECT_FLOAT_EQ(centre[0].x0, left[0].x0);  // the widest line does not move
    // "Wheat" takes quads 0 to 4, so index 5 is the "r" of "rice", the first letter of the shorter
    // line.
    EXPECT_GT(centre[5].x0, left[5].x0);
    EXPECT_GT(right[5].x0, centre[5].x0);
}

// The atlas's pixels go after upload and are packed again, the same, from the font's bytes
// (a lost context, a GPU copy dropped while unused); layout never needs them.
TEST(BakedFontTest, TheAtlasLetsItsPixelsGoAndMakesTheSameOnesAgain) {
    std::string bytes, why;
    ASSERT_TRUE(engine::FileReader::Read(engine::ContentPaths::Root() / "fonts" / "DejaVuSans.ttf",
                                         engine::FileReader::Kind::Font, bytes, why))
        << why;
    auto font = BakedFont::FromTtf("Kept", std::move(bytes), why);
    ASSERT_TRUE(font) << why;
    const std::shared_ptr<engine::Texture>& atlas = font->Atlas();
    const std::vector<std::uint8_t> first = atlas->Image().pixels;
    ASSERT_EQ(first.size(), static_cast<std::size_t>(atlas->Width() * atlas->Height() * 4));
    std::vector<GlyphQuad> before, after;
    font->Layout("Harvest 42", TextAlignment::Center, before);
    ASSERT_TRUE(atlas->ReleasePixels());
    EXPECT_FALSE(atlas->HasPixels());
    EXPECT_EQ(atlas->Width(), 1024);
    // The atlas is only as tall as the glyphs need, and the last of them is in it too.
    EXPECT_LE(atlas->Height(), 1024);
    font->Layout("\xc5\xbf", TextAlignment::Left, after);  // U+017F, the last glyph baked
    ASSERT_EQ(after.size(), 1u);
    EXPECT_GT(after[0].u1, after[0].u0);
    EXPECT_GT(after[0].v1, after[0].v0);
    EXPECT_LE(after[0].v1, 1.0f);
    font->Layout("Harvest 42", TextAlignment::Center, after);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_FLOAT_EQ(after[i].x0, before[i].x0);
        EXPECT_FLOAT_EQ(after[i].u1, before[i].u1);
    }
    ASSERT_TRUE(atlas->RestorePixels());
    EXPECT_TRUE(atlas->Image().pixels == first);
    EXPECT_EQ(atlas->Version(), 1u);  // the same picture: nothing to upload for it
}

TEST(BakedFontTest, BytesThatAreNotAFontAreRefused) {
    std::string error;
    EXPECT_FALSE(BakedFont::FromTtf("junk", "this is not a font file", error));
    EXPECT_EQ(error, "not a TrueType font");
}

}  // namespace

namespace engine {
namespace {

// A damaged font file: the other bundled font stands in, with a line naming both files; a
// missing one is only "no font".
TEST(BakedFontTest, ADamagedFontIsReplacedByAnotherBundledOne) {
    namespace fs = std::filesystem;
    const fs::path content =
        fs::temp_directory_path() / ("cropline-bakedfont-" + std::to_string(::getpid()));
    fs::remove_all(content);
    fs::create_directories(content / "fonts");
    const fs::path bundled = ContentPaths::Root() / "fonts";
    fs::copy_file(bundled / "DejaVuSans-Bold.ttf", content / "fonts" / "DejaVuSans-Bold.ttf");
    std::ofstream(content / "fonts" / "DejaVuSans.ttf") << "OTTO and then nothing";
    ContentPaths::SetOverride(content);
    Resources::ClearCache();
    Log::ClearCapture();
    ContentError error;
    auto font = std::static_pointer_cast<BakedFont>(
        Resources::TryLoad(BakedFont::StaticType(), "DejaVuSans", error));
    ASSERT_TRUE(font) << error.ToText();
    EXPECT_GT(font->LineHeight(), 0.0f);
    EXPECT_NE(Log::Find("Font " + (content / "fonts" / "DejaVuSans.ttf").string() +
                            " cannot be used: PostScript (CFF) outlines are not supported; " +
                            (content / "fonts" / "DejaVuSans-Bold.ttf").string() +
                            " is used in its place",
                        false),
              nullptr);
    EXPECT_FALSE(Resources::TryLoad(BakedFont::StaticType(), "Missing", error));
    EXPECT_NE(error.message.find("no font \"Missing\" (no such file)"), std::string::npos)
        << error.message;
    Resources::ClearCache();
    ContentPaths::SetOverride({});
    fs::remove_all(content);
}

}  // namespace
}  // namespace engine
