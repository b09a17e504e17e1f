#pragma once

#include <cstddef>
#include <string>

namespace engine {

// Checks the bytes of a TrueType font before the rasteriser (stb_truetype) sees them. The
// rasteriser trusts every offset and count in the file, so a damaged, cut or hostile font
// would make it read outside the bytes, recurse without end or write past its buffers.
// The check walks everything the rasteriser can reach from any character and any pair of
// characters: the table directory, each table inside the file, the character map the
// rasteriser picks (and every glyph it can yield, within the glyph count), the head, hhea,
// maxp and hmtx sizes, the glyph locations inside glyf, every outline's points and
// components (no cycles, a bounded depth and size), and the kerning the rasteriser reads
// (the kern table, and GPOS pair adjustments). A font that passes can be handed to the
// rasteriser with any text.
class TrueTypeCheck {
public:
    // True for a usable font; otherwise false with what is wrong (without the file name).
    static bool Check(const unsigned char* data, std::size_t size, std::string& error);
};

}  // namespace engine
