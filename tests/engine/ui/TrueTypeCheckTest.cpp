/*
 * Checks that a font checker accepts the bundled fonts and refuses damaged ones with the right
 * reason. Sfnt holds the bytes of a font and finds fields in it through the table directory, so
 * that a case can spoil one field and leave the rest intact. Each damaged copy goes to the checker
 * and then to the baked font reader, which must fail with the same message. A last test keeps a
 * stored fuzzing input refused.
 */
#include "engine/ui/TrueTypeCheck.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "engine/io/ContentPaths.h"
#include "engine/render/BakedFont.h"

namespace engine {
namespace {

// Reads the file byte for byte. A file that cannot be opened gives an empty string, not an error,
// so callers have to notice that themselves.
std::string Bundled(const char* name) {
    std::ifstream in(ContentPaths::Root() / "fonts" / name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Big-endian fields of a font, found through its table directory.
struct Sfnt {
    std::string bytes;
    // Goes through unsigned char because a plain char may be signed, and a byte above 0x7f would
    // then spread ones over the higher bits. There is no bounds check: four bytes must remain from
    // the given position.
    std::uint32_t U32(std::size_t at) const {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            v = v << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
        }
        return v;
    }
    std::uint16_t U16(std::size_t at) const {
        return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) << 8 |
                                          static_cast<unsigned char>(bytes[at + 1]));
    }
    void Put16(std::size_t at, std::uint16_t v) {
        bytes[at] = static_cast<char>(v >> 8);
        bytes[at + 1] = static_cast<char>(v & 0xff);
    }
    // The high half goes first: 0x7ffffff0 is stored as 0x7fff and then 0xfff0.
    void Put32(std::size_t at, std::uint32_t v) {
        Put16(at, static_cast<std::uint16_t>(v >> 16));
        Put16(at + 2, static_cast<std::uint16_t>(v & 0xffff));
    }
    // The directory record of a table.
    std::size_t Record(const std::string& tag) const {
        // The table count is at byte 4, and the 16-byte records follow the 12-byte header, so the
        // third one starts at 12 + 2 * 16 = 44. Each record begins with its four-letter tag.
        for (std::size_t i = 0; i < U16(4); ++i) {
            if (bytes.compare(12 + i * 16, 4, tag) == 0) {
                return 12 + i * 16;
            }
        }
        // Marks the test as failed but does not stop it, so a position still has to be returned.
        ADD_FAILURE() << "no table " << tag;
        return 0;
    }
    // A record holds tag, checksum, offset and length, four bytes each, so the table's offset from
    // the start of the file is at 8.
    std::size_t Table(const std::string& tag) const { return U32(Record(tag) + 8); }
    // The character map the rasteriser picks: the last Unicode one.
    std::size_t ChosenMap() const {
        const std::size_t cmap = Table("cmap");
        std::size_t chosen = 0;
        for (std::size_t i = 0; i < U16(cmap + 2); ++i) {
            const std::size_t r = cmap + 4 + i * 8;
            // Platform 0 counts with whatever encoding it has, platform 3 only with encoding 1 or
            // 10. A later match overwrites an earlier one, and 0 comes back when nothing matches.
            if (U16(r) == 0 || (U16(r) == 3 && (U16(r + 2) == 1 || U16(r + 2) == 10))) {
                // Offsets of character maps count from the start of the cmap table, not of the
                // file.
                chosen = cmap + U32(r + 4);
            }
        }
        return chosen;
    }
    // Where glyph g's outline starts in the file (short or long locations).
    std::size_t Glyph(std::size_t g) const {
        const std::size_t loca = Table("loca");
        const bool longForm = U16(Table("head") + 50) == 1;
        // Short locations store half the real offset, so an entry of 100 means byte 200 of the
        // glyf table; long ones store it whole.
        return Table("glyf") + (longForm ? U32(loca + g * 4) : std::size_t{U16(loca + g * 2)} * 2);
    }
    // The first composite glyph.
    std::size_t FirstComposite() const {
        for (std::size_t g = 0; g < U16(Table("maxp") + 4); ++g) {
            // A glyph that starts where the next one does has no outline, so it is skipped before
            // its header is read. The header opens with the contour count, which is negative for a
            // composite. The location list has one entry more than there are glyphs, so g + 1 is
            // valid for the last one too.
            if (Glyph(g) != Glyph(g + 1) && static_cast<std::int16_t>(U16(Glyph(g))) < 0) {
                return g;
            }
        }
        ADD_FAILURE() << "no composite glyph";
        return 0;
    }
};

TEST(TrueTypeCheck, TheBundledFontsPass) {
    for (const char* name : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
        const std::string font = Bundled(name);
        std::string error;
        EXPECT_TRUE(TrueTypeCheck::Check(reinterpret_cast<const unsigned char*>(font.data()),
                                         font.size(), error))
            << name << ": " << error;
    }
}

// Damaged copies of the bundled font: each is refused with what is wrong, and the baked
// font reader (which hands the bytes to the rasteriser) reports it instead of crashing.
TEST(TrueTypeCheck, DamagedFontsAreRefusedWithTheReason) {
    const Sfnt good{Bundled("DejaVuSans.ttf")};
    // Stops here if the font is missing or far too short, because the damage functions write at
    // positions found in it without checking bounds.
    ASSERT_GT(good.bytes.size(), 100000u);
    // The reason need only be part of the message. Some cases follow from arithmetic: 20 tables
    // need 12 + 20 * 16 = 332 bytes, more than the 100 left, and 'glyf' would end at 56648 +
    // 557508 = 614156, past 379860. With 60000 glyphs the 'hmtx' size is what gets reported. The
    // character map cases write to its first group, whose first glyph is at 16 + 8, and to its
    // group count at 12.
    const struct {
        const char* name;
        std::function<void(Sfnt&)> damage;
        std::string reason;
    } cases[] = {
        {"empty", [](Sfnt& f) { f.bytes.clear(); }, "the font is empty"},
        {"cut in its header", [](Sfnt& f) { f.bytes.resize(7); },
         "the font is cut short (7 bytes, less than its header)"},
        {"cut in its table directory", [](Sfnt& f) { f.bytes.resize(100); },
         "its table directory (20 tables) runs past the end of the file"},
        {"cut in its tables", [](Sfnt& f) { f.bytes.resize(f.bytes.size() / 2); },
         "its 'glyf' table (557508 bytes at 56648) runs past the end of the file (379860 bytes)"},
        {"cut by one byte", [](Sfnt& f) { f.bytes.pop_back(); }, "its 'prep' table"},
        {"not a font", [](Sfnt& f) { f.bytes.replace(0, 4, "<?xm"); }, "not a TrueType font"},
        {"a table offset past the end", [](Sfnt& f) { f.Put32(f.Record("cmap") + 8, 0x7ffffff0u); },
         "its 'cmap' table"},
        {"no glyf table", [](Sfnt& f) { f.bytes.replace(f.Record("glyf"), 4, "gly_"); },
         "it has no 'glyf' table"},
        {"zero glyphs", [](Sfnt& f) { f.Put16(f.Table("maxp") + 4, 0); }, "it holds no glyphs"},
        {"more glyphs than locations", [](Sfnt& f) { f.Put16(f.Table("maxp") + 4, 60000); },
         "its 'hmtx' table is 24982 bytes, less than the"},
        {"no units per em", [](Sfnt& f) { f.Put16(f.Table("head") + 18, 0); },
         "its units per em (0) lie outside 16 to 16384"},
        {"no line height",
         [](Sfnt& f) {
             // Line height comes from ascent and descent together, so both are zeroed; one alone
             // could still leave some.
             f.Put16(f.Table("hhea") + 4, 0);
             f.Put16(f.Table("hhea") + 6, 0);
         },
         "its ascent and descent leave no line height"},
        {"no horizontal metrics", [](Sfnt& f) { f.Put16(f.Table("hhea") + 34, 0); },
         "its horizontal metrics count (0) is not between 1 and the glyph count"},
        {"a character map format it cannot read", [](Sfnt& f) { f.Put16(f.ChosenMap(), 2); },
         "its character map format 2 is not supported"},
        {"a character map naming glyphs past the last",
         [](Sfnt& f) { f.Put32(f.ChosenMap() + 16 + 8, 0xfff0u); },
         "its character map names glyph"},
        {"a character map with more groups than bytes",
         [](Sfnt& f) { f.Put32(f.ChosenMap() + 12, 0x10000000u); },
         "its character map (268435456 groups) runs past the 'cmap' table"},
        {"a glyph location past its table",
         [](Sfnt& f) {
             // Glyph 1 ends far past the table.
             const std::size_t loca = f.Table("loca");
             // Glyph g runs from location g to location g + 1, so entry 2 is the end of glyph 1.
             // The entry is four or two bytes wide, depending on the form this font uses.
             if (f.U16(f.Table("head") + 50) == 1) {
                 f.Put32(loca + 2 * 4, 0xffff0000u);
             } else {
                 f.Put16(loca + 2 * 2, 0xffff);
             }
         },
         "glyph 1 (bytes"},
        {"a kerning lookup list past its table",
         [](Sfnt& f) { f.Put16(f.Table("GPOS") + 8, 0xfff0); }, "its 'GPOS' table is damaged"},
        {"a composite glyph made of itself",
         [](Sfnt& f) {
             const std::size_t g = f.FirstComposite();
             // A glyph header takes 10 bytes and the first component's flags 2 more, so its glyph
             // number is at 12. Writing g there makes the glyph its own first component.
             f.Put16(f.Glyph(g) + 12, static_cast<std::uint16_t>(g));
         },
         "is made of itself"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case, so damage does not pile up.
        Sfnt font = good;
        c.damage(font);
        std::string error;
        EXPECT_FALSE(TrueTypeCheck::Check(reinterpret_cast<const unsigned char*>(font.bytes.data()),
                                          font.bytes.size(), error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        std::string baked;
        EXPECT_EQ(BakedFont::FromTtf("Damaged", font.bytes, baked), nullptr);
        EXPECT_EQ(baked, error);
    }
}

// Found by fuzzing: a composite glyph whose component, placed, lies outside the 16-bit
// coordinates the rasteriser stores its points in.
TEST(TrueTypeCheck, FuzzFindingsStayRefused) {
    std::ifstream in(std::string(CROPLINE_TEST_FIXTURES) +
                         "/../fuzz/corpus/fuzz_font/regression-component-out-of-range",
                     std::ios::binary);
    // The extra parentheses around the first argument keep this from being read as a function
    // declaration.
    const std::string font((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // An empty font is refused as well, so a fixture that failed to load is reported here instead
    // of as a wrong message.
    ASSERT_FALSE(font.empty());
    std::string error;
    EXPECT_FALSE(TrueTypeCheck::Check(reinterpret_cast<const unsigned char*>(font.data()),
                                      font.size(), error));
    // The whole message is compared, which ties the refusal to this placement and not to some
    // earlier fault in the file.
    EXPECT_EQ(error, "glyph 27 places glyph 28 outside the coordinate range");
}

}  // namespace
}  // namespace engine
