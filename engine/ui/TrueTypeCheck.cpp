/*
 * Checks the tables of a TrueType font held in memory before the rasteriser reads them, and
 * describes the first problem found. Check builds a Checker, whose Run takes its steps in a fixed
 * order and stops at the first failure. The directory step cuts the file into Bytes views stored
 * by tag, and the head step reads the glyph count and location format that the metrics, character
 * map and outline steps measure against. A Bytes view reads big-endian numbers relative to its own
 * start without testing bounds, so the steps ask Has before reading. Outlines are followed
 * recursively through their components, and each glyph's result is kept for later use.
 */
#include "engine/ui/TrueTypeCheck.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace engine {
namespace {

// Outlines deeper than this, or larger once their components are put together, are refused:
// the rasteriser builds them recursively and in one piece.
constexpr int kMaxComponentDepth = 8;
constexpr std::uint64_t kMaxOutlinePoints = 1u << 20;
// Format 4 codes have 16 bits, so a map without overlaps covers at most 65536 characters. The
// limit is 16 times that: sixteen segments that each span the whole range still pass, a
// seventeenth does not.
constexpr std::uint64_t kMaxMappedCharacters = 1u << 20;

// A part of the file: reads outside it fail.
class Bytes {
public:
    // Views the half-open range from begin to end, both counted from the start of `data`. Nothing
    // is copied, so the buffer must outlive the view, and end must not be less than begin or Size
    // wraps round.
    Bytes(const unsigned char* data, std::size_t begin, std::size_t end)
        : data_(data), begin_(begin), end_(end) {}

    // Counted from the start of the whole file, not from an enclosing part, so a view can be
    // rebuilt from data_ and this position.
    std::size_t Begin() const { return begin_; }
    std::size_t Size() const { return end_ - begin_; }
    // Whether `count` bytes from `at` (relative to the start) lie inside.
    bool Has(std::uint64_t at, std::uint64_t count) const {
        // Testing `at` first keeps the subtraction from wrapping, and not adding at + count keeps
        // huge values from the file from overflowing. With Size 10, at 8 and count 4, 4 <= 2
        // fails. A count of 0 passes even at the very end.
        return at <= Size() && count <= Size() - at;
    }
    // No bounds test here or in the other readers: the caller must have asked Has for the bytes.
    // The high byte comes first, so 0x01 0x2C reads as 300 whatever the byte order of the machine.
    std::uint16_t U16(std::size_t at) const {
        const unsigned char* p = data_ + begin_ + at;
        return static_cast<std::uint16_t>(p[0] << 8 | p[1]);
    }
    // The same 16 bits taken as two's complement: 0xFFFF gives -1.
    std::int16_t S16(std::size_t at) const { return static_cast<std::int16_t>(U16(at)); }
    std::uint32_t U32(std::size_t at) const { return std::uint32_t{U16(at)} << 16 | U16(at + 2); }
    std::uint8_t U8(std::size_t at) const { return data_[begin_ + at]; }
    // The part from `at` to the end (at must be inside).
    Bytes From(std::size_t at) const { return {data_, begin_ + at, end_}; }

private:
    const unsigned char* data_;
    std::size_t begin_, end_;
};

// The file's tables by tag. The views stay in the map from the directory step on, so pointers
// returned by Find remain valid for the whole check.
struct Tables {
    std::map<std::string, Bytes> found;  // the first entry of each tag, as the rasteriser looks
    // Gives null for a table the font does not have. Only the seven tables the directory step
    // demands may be dereferenced without a test; 'kern' and 'GPOS' are optional.
    const Bytes* Find(const std::string& tag) const {
        auto it = found.find(tag);
        return it == found.end() ? nullptr : &it->second;
    }
};

// Holds the state of one check. Later steps rely on the members that earlier ones filled, so it is
// meant to be built afresh for each font and run once.
class Checker {
public:
    Checker(const unsigned char* data, std::size_t size) : file_(data, 0, size), data_(data) {}

    // The order matters: Directory fills tables_, Head sets glyphs_ and longLocations_, and the
    // later steps use these untested. && stops at the first failure, so `error` describes that one
    // and is left untouched when every step passes.
    bool Run(std::string& error) {
        return Directory(error) && Head(error) && Metrics(error) && CharacterMap(error) &&
               Outlines(error) && Kerning(error) && Positioning(error);
    }

private:
    // Returns false so that a step can store its message and give up in a single return statement.
    bool Fail(std::string& error, std::string why) {
        error = std::move(why);
        return false;
    }

    bool Directory(std::string& error) {
        if (file_.Size() == 0) {
            return Fail(error, "the font is empty");
        }
        // The table count read below sits at byte 4 of this 12-byte header, and the directory
        // records start right after it.
        if (!file_.Has(0, 12)) {
            return Fail(error, "the font is cut short (" + std::to_string(file_.Size()) +
                                   " bytes, less than its header)");
        }
        const std::uint32_t tag = file_.U32(0);
        if (tag == 0x74746366) {  // "ttcf"
            return Fail(error, "font collections are not supported");
        }
        if (tag == 0x4f54544f) {  // "OTTO"
            return Fail(error, "PostScript (CFF) outlines are not supported");
        }
        if (tag != 0x00010000 && tag != 0x74727565) {  // TrueType 1.0, "true"
            return Fail(error, "not a TrueType font");
        }
        const std::uint16_t count = file_.U16(4);
        // Each record takes 16 bytes, so 20 tables need 12 + 320 = 332 bytes. Widening the count
        // first keeps the product in 64 bits, as Has expects.
        if (!file_.Has(12, std::uint64_t{count} * 16)) {
            return Fail(error, "its table directory (" + std::to_string(count) +
                                   " tables) runs past the end of the file");
        }
        for (std::uint16_t i = 0; i < count; ++i) {
            const std::size_t record = 12 + std::size_t{i} * 16;
            std::string name;
            // The tag goes into error messages, so unprintable bytes become '?'. The test holds
            // whether char is signed or not: bytes from 128 up are either negative or above 126.
            for (int k = 0; k < 4; ++k) {
                const char c = static_cast<char>(file_.U8(record + static_cast<std::size_t>(k)));
                name += c >= 32 && c < 127 ? c : '?';
            }
            // A record is tag, checksum, offset and length, four bytes each. The checksum at
            // record + 4 is not compared.
            const std::uint32_t offset = file_.U32(record + 8);
            const std::uint32_t length = file_.U32(record + 12);
            // This applies to every listed table, even those no later step looks at. It also
            // guarantees that the views made below end within the file.
            if (!file_.Has(offset, length)) {
                return Fail(error, "its '" + name + "' table (" + std::to_string(length) +
                                       " bytes at " + std::to_string(offset) +
                                       ") runs past the end of the file (" +
                                       std::to_string(file_.Size()) + " bytes)");
            }
            // emplace leaves an existing entry alone, so with a duplicate tag the first record
            // wins.
            tables_.found.emplace(name, Bytes(data_, offset, std::size_t{offset} + length));
        }
        // From here on these seven can be looked up without a null test. A table added to a later
        // step must either join this list or be tested where it is used.
        for (const char* required : {"cmap", "head", "hhea", "hmtx", "maxp", "loca", "glyf"}) {
            if (!tables_.Find(required)) {
                return Fail(error, std::string("it has no '") + required + "' table");
            }
        }
        return true;
    }

    // The table must be known to exist, since Find's result is dereferenced untested. `least`
    // covers the fixed fields that the caller then reads without asking Has again.
    bool Sized(const char* tag, std::size_t least, std::string& error) {
        if (!tables_.Find(tag)->Has(0, least)) {
            return Fail(error, std::string("its '") + tag + "' table is " +
                                   std::to_string(tables_.Find(tag)->Size()) +
                                   " bytes, less than " + std::to_string(least));
        }
        return true;
    }

    bool Head(std::string& error) {
        if (!Sized("head", 54, error) || !Sized("maxp", 6, error) || !Sized("hhea", 36, error)) {
            return false;
        }
        const Bytes& head = *tables_.Find("head");
        const std::uint16_t unitsPerEm = head.U16(18);
        // Both ends are allowed: 16 and 16384 pass, 15 and 16385 fail.
        if (unitsPerEm < 16 || unitsPerEm > 16384) {
            return Fail(error, "its units per em (" + std::to_string(unitsPerEm) +
                                   ") lie outside 16 to 16384");
        }
        // 0 means 'loca' holds 16-bit entries, 1 means 32-bit ones. Outlines uses the value as a
        // plain yes or no, so anything else must be refused here.
        longLocations_ = head.U16(50);
        if (longLocations_ > 1) {
            return Fail(error, "its glyph location format (" + std::to_string(longLocations_) +
                                   ") is neither 0 nor 1");
        }
        // Read from a 16-bit field, so at most 65535. Refusing zero means that glyph 0 exists for
        // every later step.
        glyphs_ = tables_.Find("maxp")->U16(4);
        if (glyphs_ == 0) {
            return Fail(error, "it holds no glyphs");
        }
        const Bytes& hhea = *tables_.Find("hhea");
        // Descent is normally negative: 1900 and -500 give a height of 2400. The subtraction is
        // done in int, so extreme 16-bit values cannot overflow it.
        if (hhea.S16(4) - hhea.S16(6) <= 0) {
            return Fail(error, "its ascent and descent leave no line height");
        }
        return true;
    }

    bool Metrics(std::string& error) {
        const std::uint16_t longMetrics = tables_.Find("hhea")->U16(34);
        // The upper limit also keeps glyphs_ - longMetrics below from wrapping round.
        if (longMetrics == 0 || longMetrics > glyphs_) {
            return Fail(error, "its horizontal metrics count (" + std::to_string(longMetrics) +
                                   ") is not between 1 and the glyph count (" +
                                   std::to_string(glyphs_) + ")");
        }
        // The first longMetrics glyphs have an advance and a side bearing, 4 bytes together; the
        // rest have only the 2-byte bearing. With 100 glyphs and 60 long metrics that is 240 + 80
        // = 320 bytes.
        const std::uint64_t need = 4u * longMetrics + 2u * (glyphs_ - longMetrics);
        if (!tables_.Find("hmtx")->Has(0, need)) {
            return Fail(error,
                        "its 'hmtx' table is " + std::to_string(tables_.Find("hmtx")->Size()) +
                            " bytes, less than the " + std::to_string(need) + " its glyphs need");
        }
        return true;
    }

    // Takes 64 bits so that sums made by the callers arrive unwrapped. Valid indices run from 0 to
    // glyphs_ - 1, and 0 always passes because Head refuses a font without glyphs.
    bool GlyphInRange(std::uint64_t glyph, std::string& error) {
        if (glyph >= glyphs_) {
            return Fail(error, "its character map names glyph " + std::to_string(glyph) +
                                   ", beyond its " + std::to_string(glyphs_) + " glyphs");
        }
        return true;
    }

    // The map the rasteriser uses: the last Unicode one in the list.
    bool CharacterMap(std::string& error) {
        const Bytes& cmap = *tables_.Find("cmap");
        if (!cmap.Has(0, 4)) {
            return Fail(error, "its 'cmap' table is cut short");
        }
        const std::uint16_t count = cmap.U16(2);
        if (!cmap.Has(4, std::uint64_t{count} * 8)) {
            return Fail(error, "its 'cmap' table lists more maps than it holds");
        }
        std::uint64_t chosen = 0;
        // Needed beside `chosen`, since an offset of 0 could come from a record and would look the
        // same as having found none.
        bool any = false;
        for (std::uint16_t i = 0; i < count; ++i) {
            const std::size_t record = 4 + std::size_t{i} * 8;
            const std::uint16_t platform = cmap.U16(record);
            const std::uint16_t encoding = cmap.U16(record + 2);
            // Accepts platform 0 with any encoding, and platform 3 with encoding 1 or 10. A later
            // match overwrites an earlier one, so there is no break.
            if (platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10))) {
                chosen = cmap.U32(record + 4);
                any = true;
            }
        }
        if (!any) {
            return Fail(error, "its 'cmap' table has no Unicode character map");
        }
        // Four bytes cover the format number and, for format 0, the length that ByteMap reads
        // straight away. The other formats ask for their longer headers themselves.
        if (!cmap.Has(chosen, 4)) {
            return Fail(error, "its character map lies outside the 'cmap' table");
        }
        // The view reaches to the end of 'cmap', not to the end of this map, because the map's own
        // length is not known yet.
        const Bytes map = cmap.From(chosen);
        const std::uint16_t format = map.U16(0);
        switch (format) {
            case 0:
                return ByteMap(map, error);
            case 4:
                return SegmentMap(map, error);
            case 6:
                return TrimmedMap(map, error);
            case 12:
            case 13:
                return GroupMap(map, format, error);
            default:
                return Fail(error, "its character map format " + std::to_string(format) +
                                       " is not supported");
        }
    }

    // Format 0: after a 6-byte header each byte is the glyph of one character code. A length of
    // 262 therefore gives 256 codes, and one of 6 or less leaves nothing to check.
    bool ByteMap(const Bytes& map, std::string& error) {
        const std::uint16_t length = map.U16(2);
        if (!map.Has(0, length)) {
            return Fail(error, "its character map runs past the 'cmap' table");
        }
        for (std::size_t i = 6; i < length; ++i) {
            if (!GlyphInRange(map.U8(i), error)) {
                return false;
            }
        }
        return true;
    }

    // Format 6: a run of consecutive characters with a 16-bit glyph each, counted at byte 8 and
    // listed from byte 10. The first character's code is not read, because the glyphs must be in
    // range whichever characters they belong to.
    bool TrimmedMap(const Bytes& map, std::string& error) {
        if (!map.Has(0, 10)) {
            return Fail(error, "its character map runs past the 'cmap' table");
        }
        const std::uint16_t entries = map.U16(8);
        if (!map.Has(10, std::uint64_t{entries} * 2)) {
            return Fail(error, "its character map runs past the 'cmap' table");
        }
        for (std::size_t i = 0; i < entries; ++i) {
            if (!GlyphInRange(map.U16(10 + i * 2), error)) {
                return false;
            }
        }
        return true;
    }

    // Formats 12 and 13: groups of 12 bytes holding the first character, the last character and a
    // glyph. The two formats share this layout and differ only in how the glyph is used.
    bool GroupMap(const Bytes& map, std::uint16_t format, std::string& error) {
        if (!map.Has(0, 16)) {
            return Fail(error, "its character map runs past the 'cmap' table");
        }
        const std::uint32_t groups = map.U32(12);
        if (!map.Has(16, std::uint64_t{groups} * 12)) {
            return Fail(error, "its character map (" + std::to_string(groups) +
                                   " groups) runs past the 'cmap' table");
        }
        for (std::size_t i = 0; i < groups; ++i) {
            const std::size_t at = 16 + i * 12;
            const std::uint32_t first = map.U32(at), last = map.U32(at + 4);
            // Held in 64 bits so that adding the length of the group cannot wrap back into range.
            const std::uint64_t glyph = map.U32(at + 8);
            if (first > last) {
                continue;  // never matched
            }
            // In format 12 glyphs count up along the group, so testing the highest one covers them
            // all: characters 65 to 90 from glyph 36 end at glyph 61. In format 13 the whole group
            // shares one glyph.
            if (!GlyphInRange(format == 12 ? glyph + (last - first) : glyph, error)) {
                return false;
            }
        }
        return true;
    }

    // Format 4. The rasteriser binary-searches the segments with the file's own search
    // fields, so the furthest place that search can reach is worked out here.
    bool SegmentMap(const Bytes& map, std::string& error) {
        if (!map.Has(0, 14)) {
            return Fail(error, "its character map runs past the 'cmap' table");
        }
        // The field stores twice the number of segments.
        const std::size_t segments = map.U16(6) >> 1;
        if (segments == 0) {
            return Fail(error, "its character map has no segments");
        }
        // Four parallel arrays of 16-bit values follow the header, with one unused word after the
        // end codes, hence the + 2. With 2 segments they start at 14, 20, 24 and 28, and the last
        // ends at 32.
        const std::size_t ends = 14;
        const std::size_t starts = ends + segments * 2 + 2;
        const std::size_t deltas = starts + segments * 2;
        const std::size_t rangeOffsets = deltas + segments * 2;
        if (!map.Has(0, rangeOffsets + segments * 2)) {
            return Fail(error, "its character map (" + std::to_string(segments) +
                                   " segments) runs past the 'cmap' table");
        }
        // The file stores these in bytes; halving gives segments. For 5 segments the usual fields
        // are 8, 2 and 2, giving a range of 4, a selector of 2 and a shift of 1.
        std::uint64_t searchRange = map.U16(8) >> 1;
        const std::uint64_t entrySelector = map.U16(10);
        const std::uint64_t rangeShift = map.U16(12) >> 1;
        // Bytes past the start of the end codes, of each read the search makes.
        std::uint64_t furthest = rangeShift * 2;
        std::uint64_t search = rangeShift * 2;  // then 2 bytes back, before the loop
        // Follows the search as if each comparison moved it forward, which takes it furthest. With
        // the 5 segments above, search starts at 2, moves by 4 to 6 and by 2 to 8. That is below
        // 10 bytes and yields index 4, the last segment, so the fields pass.
        for (std::uint64_t k = 0; k < entrySelector; ++k) {
            searchRange >>= 1;
            furthest = std::max(furthest, search + searchRange * 2);  // read at search - 2 + ...
            search += searchRange * 2;
        }
        // `search` ends 2 bytes past its loop position: the segment index it yields.
        if (furthest >= segments * 2 || search / 2 >= segments) {
            return Fail(error, "its character map's search fields lead outside its segments");
        }
        std::uint64_t mapped = 0;
        for (std::size_t s = 0; s < segments; ++s) {
            const std::uint32_t last = map.U16(ends + s * 2);
            const std::uint32_t first = map.U16(starts + s * 2);
            const std::uint16_t delta = map.U16(deltas + s * 2);
            const std::uint16_t offset = map.U16(rangeOffsets + s * 2);
            // Such a segment matches no character. Skipping it also keeps last - first + 1 from
            // wrapping.
            if (first > last) {
                continue;
            }
            // Sound maps cover each character once; overlapping segments only cost time.
            mapped += last - first + 1;
            if (mapped > kMaxMappedCharacters) {
                return Fail(error, "its character map's segments overlap");
            }
            // The counter has 32 bits, so a segment ending at 65535 still ends the loop; a 16-bit
            // one would wrap to 0 and never stop.
            for (std::uint32_t c = first; c <= last; ++c) {
                std::uint64_t glyph = 0;
                if (offset == 0) {
                    // The sum wraps at 16 bits, which is how a delta can lower a code: 65 + 65507
                    // = 65572, which becomes glyph 36.
                    glyph = (c + delta) & 0xffffu;
                } else {
                    // The offset counts from its own place in the array, not from the start of the
                    // map. With 2 segments, the first one's offset is at byte 28, so a value of 4
                    // leads to byte 32, just past the array.
                    const std::uint64_t at = rangeOffsets + s * 2 + offset + (c - first) * 2;
                    if (!map.Has(at, 2)) {
                        return Fail(error,
                                    "its character map's glyph list runs past the "
                                    "'cmap' table");
                    }
                    glyph = map.U16(static_cast<std::size_t>(at));
                }
                if (!GlyphInRange(glyph, error)) {
                    return false;
                }
            }
        }
        return true;
    }

    bool Outlines(std::string& error) {
        const Bytes& loca = *tables_.Find("loca");
        const std::uint64_t entry = longLocations_ ? 4 : 2;
        // There is one entry more than there are glyphs, because each glyph ends where the next
        // begins and the last one needs an end too.
        if (!loca.Has(0, (std::uint64_t{glyphs_} + 1) * entry)) {
            return Fail(error, "its 'loca' table is " + std::to_string(loca.Size()) +
                                   " bytes, too short for " + std::to_string(glyphs_) + " glyphs");
        }
        const Bytes& glyf = *tables_.Find("glyf");
        spans_.resize(glyphs_);
        for (std::size_t g = 0; g < glyphs_; ++g) {
            // Short entries store half the byte offset, so 50 and 80 mean bytes 100 to 160 of
            // 'glyf'. Long entries are byte offsets as they stand.
            const std::uint64_t begin =
                longLocations_ ? loca.U32(g * 4) : std::uint64_t{loca.U16(g * 2)} * 2;
            const std::uint64_t end =
                longLocations_ ? loca.U32(g * 4 + 4) : std::uint64_t{loca.U16(g * 2 + 2)} * 2;
            if (begin > end || end > glyf.Size()) {
                return Fail(error, "glyph " + std::to_string(g) + " (bytes " +
                                       std::to_string(begin) + " to " + std::to_string(end) +
                                       ") lies outside its 'glyf' table (" +
                                       std::to_string(glyf.Size()) + " bytes)");
            }
            spans_[g] = {static_cast<std::size_t>(begin), static_cast<std::size_t>(end)};
        }
        // All spans are filled before any outline is followed, because a component may name a
        // glyph with a higher number than its own.
        points_.assign(glyphs_, kUnknown);
        extents_.assign(glyphs_, 0);
        for (std::size_t g = 0; g < glyphs_; ++g) {
            if (!Outline(g, 0, error)) {
                return false;
            }
        }
        return true;
    }

    // Two marks at the top of the 64-bit range, far above any count that gets stored: composites
    // stop at kMaxOutlinePoints, and a simple glyph's points and contours are counted in 16 bits.
    static constexpr std::uint64_t kUnknown = ~std::uint64_t{0};
    static constexpr std::uint64_t kVisiting = kUnknown - 1;

    // Checks one glyph's outline and records how many points it adds up to.
    bool Outline(std::size_t g, int depth, std::string& error) {
        // Met when a glyph is reached again while its own components are still being followed, as
        // when glyph 5 uses 7 and 7 uses 5. Without this the recursion would go round the loop.
        if (points_[g] == kVisiting) {
            return Fail(error, "glyph " + std::to_string(g) + " is made of itself");
        }
        // Already worked out, on its own turn or as a part of another glyph. This keeps widely
        // shared components from being walked again for each use.
        if (points_[g] != kUnknown) {
            return true;
        }
        const std::string name = "glyph " + std::to_string(g);
        const auto [begin, end] = spans_[g];
        // An empty span is a valid glyph with nothing to draw, such as a space, and has no header
        // to read.
        if (begin == end) {
            points_[g] = 0;
            extents_[g] = 0;
            return true;
        }
        // Spans count from the start of 'glyf', so its position in the file is added. The view
        // ends with the glyph's own span, so damaged data cannot run on into the next glyph
        // unnoticed.
        const Bytes glyph(data_, tables_.Find("glyf")->Begin() + begin,
                          tables_.Find("glyf")->Begin() + end);
        if (!glyph.Has(0, 10)) {
            return Fail(error, name + " is cut short");
        }
        // Bytes 2 to 9 hold the least x and y, then the greatest x and y. Equal values pass, as
        // for an outline with no width.
        if (glyph.S16(2) > glyph.S16(6) || glyph.S16(4) > glyph.S16(8)) {
            return Fail(error, name + " has an inverted bounding box");
        }
        const std::int16_t contours = glyph.S16(0);
        // A count of zero or more means a simple outline; a negative one marks a glyph put
        // together from components.
        if (contours >= 0) {
            std::uint64_t points = 0;
            if (!SimpleOutline(glyph, static_cast<std::size_t>(contours), points, extents_[g], name,
                               error)) {
                return false;
            }
            // Two are added for each contour on top of the stored points, so 40 points in 3
            // contours count as 46 towards a composite's limit.
            points_[g] = points + 2u * static_cast<std::uint64_t>(contours);
            return true;
        }
        if (depth >= kMaxComponentDepth) {
            return Fail(error, name + " nests its components more than " +
                                   std::to_string(kMaxComponentDepth) + " deep");
        }
        // Must be set before the first component is followed, or a cycle would go unseen. It is
        // replaced by the total at the end; after a failure it may stay, since the whole check
        // stops.
        points_[g] = kVisiting;
        std::uint64_t total = 0;
        double extent = 0;
        std::size_t at = 10;
        // Each round moves `at` forward by at least 6 bytes and tests it against the glyph's end,
        // so a flag that keeps asking for more cannot loop forever.
        for (bool more = true; more;) {
            if (!glyph.Has(at, 4)) {
                return Fail(error, name + "'s components run past its end");
            }
            const std::uint16_t flags = glyph.U16(at);
            const std::uint16_t part = glyph.U16(at + 2);
            at += 4;
            if (!(flags & 2)) {
                return Fail(error, name +
                                       " places a component by matching points, which is "
                                       "not supported");
            }
            const std::size_t argumentsAt = at;
            // Flag 1 selects 16-bit offsets instead of 8-bit ones. Then comes one scale (8), two
            // scales (64), a full matrix (128) or nothing, tried in that order. Flags of 11 (1, 2
            // and 8) give 4 + 4 + 2 = 10 bytes with the header.
            at += (flags & 1) ? 4 : 2;
            const std::size_t matrixAt = at;
            at += (flags & 8) ? 2 : (flags & 64) ? 4 : (flags & 128) ? 8 : 0;
            if (!glyph.Has(0, at)) {
                return Fail(error, name + "'s components run past its end");
            }
            // The placement as the rasteriser reads it: an offset and a 2x2 matrix in
            // 2.14 fixed point.
            double offsetX = 0, offsetY = 0;
            if (flags & 1) {
                offsetX = glyph.S16(argumentsAt);
                offsetY = glyph.S16(argumentsAt + 2);
            } else {
                offsetX = static_cast<std::int8_t>(glyph.U8(argumentsAt));
                offsetY = static_cast<std::int8_t>(glyph.U8(argumentsAt + 1));
            }
            // 16384 stands for 1.0 and 8192 for 0.5, so a value runs from -2 to just under 2. The
            // view is checked up to the end of the matrix, and only the entries its flags announce
            // are read.
            const auto fixed = [&](std::size_t k) { return glyph.S16(matrixAt + k * 2) / 16384.0; };
            double a = 1, b = 0, c = 0, d = 1;
            if (flags & 8) {
                a = d = fixed(0);
            } else if (flags & 64) {
                a = fixed(0);
                d = fixed(1);
            } else if (flags & 128) {
                a = fixed(0);
                b = fixed(1);
                c = fixed(2);
                d = fixed(3);
            }
            // Set before the skip below, so that a skipped component still decides whether another
            // follows.
            more = (flags & 32) != 0;
            if (part >= glyphs_) {
                continue;  // the rasteriser skips a component it cannot find
            }
            if (!Outline(part, depth + 1, error)) {
                return false;
            }
            // Placed points must still fit the rasteriser's 16-bit vertices.
            const double e = extents_[part];
            // An upper bound for any point of the part: both coordinates are taken at its largest
            // magnitude with all signs adding up, then scaled by the length of the matrix row.
            // With a = d = 0.5, e = 1000 and an offset of 200 this gives 0.5 * (500 + 200) = 350.
            const double x =
                std::hypot(a, b) * ((std::abs(a) + std::abs(c)) * e + std::abs(offsetX));
            const double y =
                std::hypot(c, d) * ((std::abs(b) + std::abs(d)) * e + std::abs(offsetY));
            if (x >= 32767 || y >= 32767) {
                return Fail(error, name + " places glyph " + std::to_string(part) +
                                       " outside the coordinate range");
            }
            extent = std::max({extent, x, y});
            // A part used several times counts each time, because its points are repeated in the
            // assembled outline. Testing inside the loop stops the sum soon after it passes the
            // limit.
            total += points_[part];
            if (total > kMaxOutlinePoints) {
                return Fail(error, name + " adds up to more than " +
                                       std::to_string(kMaxOutlinePoints) + " points");
            }
        }
        points_[g] = total;
        extents_[g] = extent;
        return true;
    }

    // `points` gets the outline's point count and `extent` its largest coordinate.
    bool SimpleOutline(const Bytes& glyph, std::size_t contours, std::uint64_t& points,
                       double& extent, const std::string& name, std::string& error) {
        extent = 0;
        if (contours == 0) {
            points = 0;
            return true;
        }
        const std::size_t endsAt = 10;
        // The extra 2 bytes are the instruction length that follows the list of contour ends.
        if (!glyph.Has(endsAt, contours * 2 + 2)) {
            return Fail(error, name + "'s contours run past its end");
        }
        // Starting at -1 lets the first contour end at point 0 and makes sure that at least one
        // point exists, which flags[count - 1] below depends on. Ends of 3 and 7 describe 8
        // points.
        long previous = -1;
        for (std::size_t c = 0; c < contours; ++c) {
            const long last = glyph.U16(endsAt + c * 2);
            if (last <= previous) {
                return Fail(error, name + "'s contour ends do not increase");
            }
            previous = last;
        }
        const std::size_t count = static_cast<std::size_t>(previous) + 1;
        const std::size_t instructions = glyph.U16(endsAt + contours * 2);
        // Instructions are stepped over unread. If their length leads past the glyph, the first
        // Has in the flag loop fails.
        std::size_t at = endsAt + contours * 2 + 2 + instructions;
        std::vector<std::uint8_t> flags(count);
        std::size_t repeat = 0;
        std::uint8_t flag = 0;
        // Flags are run-length coded: one with bit 8 set is followed by a byte saying how many
        // more points share it, so a repeat of 3 covers 4 points. A run that reaches beyond the
        // last point is simply cut off.
        for (std::size_t i = 0; i < count; ++i) {
            if (repeat == 0) {
                if (!glyph.Has(at, 1)) {
                    return Fail(error, name + "'s points run past its end");
                }
                flag = glyph.U8(at++);
                if (flag & 8) {
                    if (!glyph.Has(at, 1)) {
                        return Fail(error, name + "'s points run past its end");
                    }
                    repeat = glyph.U8(at++);
                }
            } else {
                --repeat;
            }
            flags[i] = flag;
        }
        // Adds up the bytes that both coordinate lists take, so that the reads below need no test
        // of their own. A short delta takes 1 byte, an unchanged coordinate none and any other 2.
        // A flag of 18 (2 and 16) gives 1 for x and 2 for y.
        std::uint64_t coordinates = 0;
        for (std::uint8_t f : flags) {
            coordinates += (f & 2) ? 1 : (f & 16) ? 0 : 2;
            coordinates += (f & 4) ? 1 : (f & 32) ? 0 : 2;
        }
        if (!glyph.Has(at, coordinates)) {
            return Fail(error, name + "'s points run past its end");
        }
        // The coordinates as the rasteriser sums them: in 32 bits, each kept as 16.
        double largest = 0;
        // All x deltas come before all y deltas, so `at` carries on from one axis to the next
        // while the sum starts again at zero.
        for (int axis = 0; axis < 2; ++axis) {
            const std::uint8_t shortBit = axis == 0 ? 2 : 4, sameBit = axis == 0 ? 16 : 32;
            std::int64_t sum = 0;
            for (std::uint8_t f : flags) {
                // The second bit has two meanings. For a short delta it is the sign, so a byte of
                // 10 without it means -10; for a long one it says the coordinate repeats and
                // nothing is stored.
                if (f & shortBit) {
                    const std::int64_t d = glyph.U8(at++);
                    sum += (f & sameBit) ? d : -d;
                } else if (!(f & sameBit)) {
                    sum += glyph.S16(at);
                    at += 2;
                }
                if (sum > INT32_MAX || sum < INT32_MIN) {
                    return Fail(error, name + "'s coordinates add up past 32 bits");
                }
                // Keeps the low 16 bits as a signed number: a sum of 40000 becomes -25536. The
                // extent is taken from this wrapped value, while `sum` itself goes on unwrapped.
                const auto kept =
                    static_cast<std::int16_t>(static_cast<std::uint16_t>(sum & 0xffff));
                largest = std::max(largest, std::abs(static_cast<double>(kept)));
            }
        }
        extent = largest;
        // A last contour of one point off the curve makes the rasteriser look one point
        // past the outline.
        const std::size_t lastStart =
            contours > 1 ? static_cast<std::size_t>(glyph.U16(endsAt + (contours - 2) * 2)) + 1 : 0;
        // With contour ends of 3 and 4 the last contour starts at point 4, which is also the last
        // of 5 points. Bit 1 of a flag marks a point on the curve, and such a single point is
        // accepted.
        if (lastStart == count - 1 && !(flags[count - 1] & 1)) {
            return Fail(error, name + " ends with a contour of one point off the curve");
        }
        points = count;
        return true;
    }

    // The legacy kerning table, read when the font has no GPOS table.
    bool Kerning(std::string& error) {
        const Bytes* kern = tables_.Find("kern");
        // A missing 'kern' table is no error. When 'GPOS' is present this table is passed over
        // even if it is damaged.
        if (!kern || tables_.Find("GPOS")) {
            return true;
        }
        if (!kern->Has(0, 4)) {
            return Fail(error, "its 'kern' table is cut short");
        }
        // No subtables means no pairs, so the longer header is not asked for.
        if (kern->U16(2) < 1) {
            return true;
        }
        if (!kern->Has(0, 10)) {
            return Fail(error, "its 'kern' table is cut short");
        }
        // Only the first subtable is considered, and only when this field is exactly 1: horizontal
        // kerning in format 0.
        if (kern->U16(8) != 1) {
            return true;
        }
        // Pairs start at byte 18 and take 6 bytes each, so 100 pairs need 618 bytes. Even with no
        // pairs the table must reach byte 18.
        if (!kern->Has(0, 12) || !kern->Has(18, std::uint64_t{kern->U16(10)} * 6)) {
            return Fail(error, "its 'kern' table's pairs run past its end");
        }
        return true;
    }

    // The largest index a coverage table can give, or -1 for none; false when it is damaged.
    bool Coverage(const Bytes& table, std::int64_t& largest) {
        largest = -1;
        if (!table.Has(0, 2)) {
            return false;
        }
        const std::uint16_t format = table.U16(0);
        if (format != 1 && format != 2) {
            return true;  // the rasteriser finds nothing in it
        }
        if (!table.Has(0, 4)) {
            return false;
        }
        const std::uint16_t count = table.U16(2);
        if (format == 1) {
            // Format 1 lists its glyphs one by one and the index is the place in the list. An
            // empty list leaves -1, the same as no coverage.
            largest = std::int64_t{count} - 1;
            return table.Has(4, std::uint64_t{count} * 2);
        }
        if (!table.Has(4, std::uint64_t{count} * 6)) {
            return false;
        }
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t at = 4 + i * 6;
            const std::int64_t first = table.U16(at), last = table.U16(at + 2);
            if (first <= last) {
                // Format 2 gives ranges of glyphs with the index of the first. Glyphs 10 to 19
                // starting at index 5 reach index 14. The 64-bit sum may exceed 16 bits, and the
                // caller compares it with the number of pair sets.
                largest = std::max(largest, std::int64_t{table.U16(at + 4)} + (last - first));
            }
        }
        return true;
    }

    // Format 1 stores one 16-bit class per glyph after a 6-byte header, format 2 a list of 6-byte
    // ranges after a 4-byte one. Any other format passes with nothing further read.
    bool ClassDefinition(const Bytes& table) {
        if (!table.Has(0, 2)) {
            return false;
        }
        const std::uint16_t format = table.U16(0);
        if (format == 1) {
            return table.Has(0, 6) && table.Has(6, std::uint64_t{table.U16(4)} * 2);
        }
        if (format == 2) {
            return table.Has(0, 4) && table.Has(4, std::uint64_t{table.U16(2)} * 6);
        }
        return true;
    }

    // Pair adjustments in GPOS, as far as the rasteriser reads them (pair positioning
    // lookups with x advances only).
    bool Positioning(std::string& error) {
        const Bytes* gpos = tables_.Find("GPOS");
        if (!gpos) {
            return true;
        }
        const auto damaged = [&] { return Fail(error, "its 'GPOS' table is damaged"); };
        if (!gpos->Has(0, 4)) {
            return damaged();
        }
        if (gpos->U16(0) != 1 || gpos->U16(2) != 0) {
            return true;  // a version the rasteriser leaves alone
        }
        if (!gpos->Has(0, 10)) {
            return damaged();
        }
        // Offsets in this table are relative to the part that holds them: the lookup list to
        // 'GPOS', a lookup to the list, a subtable to its lookup, and coverage, pair sets and
        // classes to the subtable. Hence a new view at each level.
        const std::size_t listAt = gpos->U16(8);
        if (!gpos->Has(listAt, 2)) {
            return damaged();
        }
        const Bytes list = gpos->From(listAt);
        const std::uint16_t lookups = list.U16(0);
        if (!list.Has(2, std::uint64_t{lookups} * 2)) {
            return damaged();
        }
        for (std::size_t i = 0; i < lookups; ++i) {
            const std::size_t lookupAt = list.U16(2 + i * 2);
            if (!list.Has(lookupAt, 6)) {
                return damaged();
            }
            const Bytes lookup = list.From(lookupAt);
            // Lookups and subtables may be shared; each is checked once.
            if (lookup.U16(0) != 2 || !checkedParts_.insert(lookup.Begin()).second) {
                continue;
            }
            const std::uint16_t subtables = lookup.U16(4);
            if (!lookup.Has(6, std::uint64_t{subtables} * 2)) {
                return damaged();
            }
            for (std::size_t s = 0; s < subtables; ++s) {
                const std::size_t tableAt = lookup.U16(6 + s * 2);
                if (!lookup.Has(tableAt, 4)) {
                    return damaged();
                }
                const Bytes table = lookup.From(tableAt);
                if (!checkedParts_.insert(table.Begin()).second) {
                    continue;
                }
                std::int64_t largest = -1;
                const std::size_t coverageAt = table.U16(2);
                if (!table.Has(coverageAt, 2) || !Coverage(table.From(coverageAt), largest)) {
                    return damaged();
                }
                const std::uint16_t format = table.U16(0);
                // With nothing covered no glyph can reach the pair data, so the rest of the
                // subtable is left unread.
                if (largest < 0 || (format != 1 && format != 2)) {
                    continue;
                }
                if (!table.Has(0, 8)) {
                    return damaged();
                }
                // 4 asks for an x advance on the first glyph and 0 for nothing on the second, so
                // each adjustment is a single 16-bit value. The sizes tested below depend on this.
                if (table.U16(4) != 4 || table.U16(6) != 0) {
                    continue;  // value formats the rasteriser does not read
                }
                if (format == 1) {
                    // Every index the coverage gives must have its pair set.
                    if (!table.Has(0, 10) || largest >= table.U16(8) ||
                        !table.Has(10, std::uint64_t(largest + 1) * 2)) {
                        return damaged();
                    }
                    for (std::int64_t k = 0; k <= largest; ++k) {
                        const std::size_t setAt = table.U16(10 + static_cast<std::size_t>(k) * 2);
                        // A pair set is a count followed by 4 bytes per pair, the second glyph and
                        // the advance. A set with 3 pairs takes 2 + 12 = 14 bytes.
                        if (!table.Has(setAt, 2) ||
                            !table.Has(setAt + 2, std::uint64_t{table.U16(setAt)} * 4)) {
                            return damaged();
                        }
                    }
                } else {
                    // Format 2 keeps a grid of advances from byte 16, with a row for each class of
                    // first glyph and a column for each class of second. 10 by 20 classes need 400
                    // bytes; the counts are 64-bit so that the product cannot overflow.
                    if (!table.Has(0, 16)) {
                        return damaged();
                    }
                    const std::size_t first = table.U16(8), second = table.U16(10);
                    const std::uint64_t classes1 = table.U16(12), classes2 = table.U16(14);
                    // Has with a count of 0 only makes sure that the offset lies inside, which
                    // From requires. ClassDefinition then does its own size tests.
                    if (!table.Has(first, 0) || !ClassDefinition(table.From(first)) ||
                        !table.Has(second, 0) || !ClassDefinition(table.From(second)) ||
                        !table.Has(16, classes1 * classes2 * 2)) {
                        return damaged();
                    }
                }
            }
        }
        return true;
    }

    Bytes file_;
    // The caller's buffer, borrowed for the duration of the check. Views of tables and glyphs are
    // built from it with positions counted from the start of the file.
    const unsigned char* data_ = nullptr;
    Tables tables_;
    std::uint16_t longLocations_ = 0;
    std::size_t glyphs_ = 0;
    // Begin and end of each glyph within 'glyf', in bytes.
    std::vector<std::pair<std::size_t, std::size_t>> spans_;
    // The point count of each glyph, or one of the two marks while it is not yet known.
    std::vector<std::uint64_t> points_;
    std::vector<double> extents_;  // largest coordinate of each outline, placed
    std::set<std::size_t> checkedParts_;
};

}  // namespace

bool TrueTypeCheck::Check(const unsigned char* data, std::size_t size, std::string& error) {
    // Null data is treated as a file of no bytes, so it ends in the message for an empty font
    // instead of being read.
    if (!data) {
        size = 0;
    }
    Checker checker(data, size);
    return checker.Run(error);
}

}  // namespace engine
