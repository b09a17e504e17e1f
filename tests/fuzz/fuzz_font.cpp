// Font files: bytes → TrueTypeCheck, and for every font it accepts, what the game asks of
// the rasteriser: glyph lookups, metrics, kerning, outlines and bitmaps, for characters
// the input itself picks. Memory errors here are fonts the check let through.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/StbTrueType.h"
#include "engine/ui/TrueTypeCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    if (!engine::TrueTypeCheck::Check(data, size, error)) {
        if (error.empty()) {
            __builtin_trap();
        }
        return 0;
    }
    // The rasteriser keeps a pointer to the bytes: a copy of exactly the input, so that a
    // read past its end is caught.
    std::vector<unsigned char> bytes(data, data + size);
    stbtt_fontinfo info;
    if (!stbtt_InitFont(&info, bytes.data(), 0)) {
        return 0;
    }
    // Characters: a fixed few and the last bytes of the input read as code points.
    std::vector<int> chars = {0, 32, 65, 97, 0xe9, 0x100, 0xfffd, 0x10000, 0x10ffff};
    for (std::size_t i = size >= 16 ? size - 16 : 0; i + 2 <= size; i += 2) {
        chars.push_back(data[i] << 8 | data[i + 1]);
    }
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    const float scale = stbtt_ScaleForPixelHeight(&info, 24.0f);
    const float em = stbtt_ScaleForMappingEmToPixels(&info, 24.0f);
    std::vector<unsigned char> bitmap(128 * 128);
    for (int c : chars) {
        int advance = 0, lsb = 0;
        stbtt_GetCodepointHMetrics(&info, c, &advance, &lsb);
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetCodepointBitmapBox(&info, c, em, em, &x0, &y0, &x1, &y1);
        const int w = x1 - x0, h = y1 - y0;
        // As the game's atlas does: glyphs that do not fit are not drawn.
        if (w > 0 && h > 0 && w <= 128 && h <= 128) {
            stbtt_MakeCodepointBitmap(&info, bitmap.data(), w, h, 128, em, em, c);
        }
        stbtt_vertex* vertices = nullptr;
        stbtt_GetCodepointShape(&info, c, &vertices);
        stbtt_FreeShape(&info, vertices);
        for (int d : {32, 65, 86, c}) {
            (void)stbtt_GetCodepointKernAdvance(&info, c, d);
        }
    }
    // As the baked font does: the printable range packed into an atlas.
    std::vector<unsigned char> atlas(256 * 256);
    std::vector<stbtt_packedchar> packed(96);
    stbtt_pack_context pack;
    if (stbtt_PackBegin(&pack, atlas.data(), 256, 256, 0, 1, nullptr)) {
        stbtt_PackSetOversampling(&pack, 1, 1);
        stbtt_PackFontRange(&pack, bytes.data(), 0, 16.0f, 32, 96, packed.data());
        stbtt_PackEnd(&pack);
    }
    (void)scale;
    return 0;
}
