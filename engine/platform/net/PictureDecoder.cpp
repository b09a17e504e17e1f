/*
 * Turns the bytes of a PNG, JPEG or GIF picture into RGBA pixels, four bytes each, rows from the
 * top without padding. Decode picks the decoder by the leading bytes and hands the result to the
 * caller only on success. Each decoder reads the size from the header and checks it with
 * WithinLimit before it allocates pixels, so a small file cannot claim a huge buffer. The
 * libraries report errors in different ways (a message in the image, a long jump, a return code),
 * and each decoder turns them into false and a text in `error`.
 */
#include "engine/platform/net/PictureDecoder.h"

#include <gif_lib.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>
// After jpeglib.h: the warning codes, to tell a file cut short.
#include <jerror.h>

namespace engine {
namespace {

bool StartsWith(const std::string& bytes, const char* signature, std::size_t length) {
    return bytes.size() >= length && bytes.compare(0, length, signature, length) == 0;
}

// A picture of exactly `maxPixels` passes: with a limit of 12000000, 4000 x 3000 is accepted and
// 4000 x 3001 is not. A zero side is refused too, so the decoders never index into an empty
// buffer.
bool WithinLimit(std::size_t width, std::size_t height, std::size_t maxPixels, std::string& error) {
    if (width == 0 || height == 0 || width * height > maxPixels) {
        error = "the picture is " + std::to_string(width) + " x " + std::to_string(height) +
                " pixels, more than " + std::to_string(maxPixels);
        return false;
    }
    return true;
}

// libjpeg reports a fatal error by calling error_exit, which must not return: it jumps
// back to the decoder with the library's message.
struct JpegErrors {
    // Must stay the first member: the library only knows the address of `base`, and the handlers
    // cast that pointer back to JpegErrors.
    jpeg_error_mgr base{};
    std::jmp_buf jump{};
    char message[JMSG_LENGTH_MAX]{};
};

// The text is formatted before the jump, while the library's error state is intact. It is kept in
// JpegErrors, which belongs to DecodeJpeg's frame and so survives the jump.
[[noreturn]] void JpegFail(j_common_ptr info) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// Warnings about damaged data (the library carries on past them) are not printed; a file
// cut short, which the library would finish in grey, is refused.
void JpegWarning(j_common_ptr info, int level) {
    // Negative levels are warnings, the others trace messages. The library sets msg_code before it
    // calls this handler.
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) {
        JpegFail(info);
    }
}

[[noreturn]] void JpegTooManyScans(j_common_ptr info) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    std::snprintf(errors->message, sizeof errors->message, "more than %d scans",
                  PictureDecoder::kMaxJpegScans);
    std::longjmp(errors->jump, 1);
}

// The library calls this repeatedly while it decodes. Each scan of a progressive file can cost
// another pass over the whole picture, so the scan count bounds the time spent, which the pixel
// limit alone does not. Scan number kMaxJpegScans is still accepted; the next one ends the
// decoding.
void JpegProgress(j_common_ptr info) {
    if (info->is_decompressor && reinterpret_cast<j_decompress_ptr>(info)->input_scan_number >
                                     PictureDecoder::kMaxJpegScans) {
        JpegTooManyScans(info);
    }
}

struct GifSource {
    // Borrowed: the string must outlive the GIF handle that reads from it.
    const std::string* bytes = nullptr;
    std::size_t pos = 0;
};

// The library's read callback. With 10 bytes left and 255 wanted it copies 10 and returns 10, and
// the library takes the short count as a failed read. `pos` never passes the end, so `left` cannot
// wrap around.
int GifRead(GifFileType* gif, GifByteType* into, int wanted) {
    auto* source = static_cast<GifSource*>(gif->UserData);
    const std::size_t left = source->bytes->size() - source->pos;
    const std::size_t n = wanted > 0 ? std::min(left, static_cast<std::size_t>(wanted)) : 0;
    std::memcpy(into, source->bytes->data() + source->pos, n);
    source->pos += n;
    return static_cast<int>(n);
}

struct GifCloser {
    void operator()(GifFileType* gif) const {
        // The close error is dropped: by then the decoder has settled its result.
        int ignored = 0;
        DGifCloseFile(gif, &ignored);
    }
};

std::string GifReason(int code) {
    // GifErrorString returns null for a code it does not know, and a null pointer must not be
    // appended to a string.
    const char* text = GifErrorString(code);
    return std::string("the GIF picture cannot be decoded (") + (text ? text : "unknown error") +
           ")";
}

}  // namespace

bool PictureDecoder::Decode(const std::string& bytes, std::size_t maxPixels, ImageData& out,
                            std::string& error) {
    if (bytes.empty()) {
        error = "the picture is empty";
        return false;
    }
    // The decoders fill this local, since they may fail with half the pixels written; `out` keeps
    // its old content unless the whole picture was decoded.
    ImageData decoded;
    bool ok = false;
    if (StartsWith(bytes, "\x89PNG\r\n\x1a\n", 8)) {
        ok = DecodePng(bytes, maxPixels, decoded, error);
    } else if (StartsWith(bytes, "\xff\xd8", 2)) {
        ok = DecodeJpeg(bytes, maxPixels, decoded, error);
    } else if (StartsWith(bytes, "GIF87a", 6) || StartsWith(bytes, "GIF89a", 6)) {
        ok = DecodeGif(bytes, maxPixels, decoded, error);
    } else {
        error = "not a PNG, JPEG or GIF picture";
    }
    if (ok) {
        out = std::move(decoded);
    }
    return ok;
}

bool PictureDecoder::DecodePng(const std::string& bytes, std::size_t maxPixels, ImageData& out,
                               std::string& error) {
    // libpng's simplified reader catches the library's own error jumps and reports them
    // in `message`.
    png_image image{};
    // The reader requires a zeroed structure with the version set, and refuses to start otherwise.
    image.version = PNG_IMAGE_VERSION;
    // Copies the message out before the image is freed. For failures reported by the library only;
    // the size check writes its own text.
    const auto fail = [&] {
        error = std::string("the PNG picture cannot be decoded (") + image.message + ")";
        png_image_free(&image);
        return false;
    };
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        return fail();
    }
    if (!WithinLimit(image.width, image.height, maxPixels, error)) {
        png_image_free(&image);
        return false;
    }
    // The format has to be set before PNG_IMAGE_SIZE, which derives the byte count from it: 10 x 5
    // pixels in RGBA take 200 bytes. Pictures stored as grey, palette or RGB are converted to it
    // by the library.
    image.format = PNG_FORMAT_RGBA;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.pixels.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means rows packed without gaps, which matches the buffer size. On success
    // this call also releases the reader's state, so no png_image_free follows.
    if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr)) {
        return fail();
    }
    return true;
}

bool PictureDecoder::DecodeJpeg(const std::string& bytes, std::size_t maxPixels, ImageData& out,
                                std::string& error) {
    jpeg_decompress_struct info{};
    JpegErrors errors;
    jpeg_progress_mgr progress{};
    // Fills in the default handlers, so the replacements below must come after it. All of this
    // precedes jpeg_create_decompress, which can already report an error.
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = &JpegFail;
    errors.base.emit_message = &JpegWarning;
    progress.progress_monitor = &JpegProgress;
    // A library error comes back here. Between this point and the last library call no
    // object with a destructor is created, so the jump skips no clean-up.
    if (setjmp(errors.jump) != 0) {
        // Works even when the creation itself failed, because `info` starts zeroed and the library
        // then finds nothing to release.
        jpeg_destroy_decompress(&info);
        error = std::string("the JPEG picture cannot be decoded (") + errors.message + ")";
        return false;
    }
    jpeg_create_decompress(&info);
    // Set only now because jpeg_create_decompress clears the structure, apart from the error
    // manager and the client data.
    info.progress = &progress;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    if (!WithinLimit(info.image_width, info.image_height, maxPixels, error)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    // CMYK cannot be converted to RGB by the library; it is read as is and converted below.
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    // Both layouts have four bytes per pixel, so the buffer and row arithmetic below serves either
    // one. With JCS_EXT_RGBA the library fills alpha with 255.
    info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    if (info.output_components != 4) {
        jpeg_destroy_decompress(&info);
        error = "the JPEG picture cannot be decoded (unexpected colour layout)";
        return false;
    }
    const std::size_t width = info.output_width;
    out.width = static_cast<int>(info.output_width);
    out.height = static_cast<int>(info.output_height);
    out.pixels.resize(width * info.output_height * 4);
    // The library advances output_scanline with each row read, which both moves the target row and
    // ends the loop.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row =
            out.pixels.data() + static_cast<std::size_t>(info.output_scanline) * width * 4;
        jpeg_read_scanlines(&info, &row, 1);
    }
    const bool adobe = info.saw_Adobe_marker != 0;
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    if (cmyk) {
        // Adobe's files store the inks inverted (255 = no ink).
        for (std::size_t i = 0; i < out.pixels.size(); i += 4) {
            std::uint8_t* p = &out.pixels[i];
            // Both branches bring the values to 255 = no ink, then scale each colour by the black
            // part. Adobe bytes 200 and 128 give 200 * 128 / 255 = 100; the same colour stored
            // plainly as 55 and 127 becomes 200 and 128 first, and also gives 100.
            const unsigned k = adobe ? p[3] : 255u - p[3];
            for (int c = 0; c < 3; ++c) {
                const unsigned ink = adobe ? p[c] : 255u - p[c];
                p[c] = static_cast<std::uint8_t>(ink * k / 255u);
            }
            // This byte held the black ink and now becomes an opaque alpha.
            p[3] = 255;
        }
    }
    return true;
}

bool PictureDecoder::DecodeGif(const std::string& bytes, std::size_t maxPixels, ImageData& out,
                               std::string& error) {
    // Declared before the handle, so it is destroyed after it. DGifOpen already reads the header
    // through GifRead, so a damaged header fails there, with the reason in `code`.
    GifSource source{&bytes, 0};
    int code = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&source, &GifRead, &code));
    if (!gif) {
        error = GifReason(code);
        return false;
    }
    const auto screenWidth = static_cast<std::size_t>(std::max(0, gif->SWidth));
    const auto screenHeight = static_cast<std::size_t>(std::max(0, gif->SHeight));
    if (!WithinLimit(screenWidth, screenHeight, maxPixels, error)) {
        return false;
    }
    // Matches no colour index, so a frame without a transparent colour is drawn in full. A
    // graphics control extension ahead of the frame replaces it.
    int transparent = -1;
    // Records are read one by one up to the first frame: the library's whole-file reader
    // would allocate every frame the file announces.
    for (;;) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif.get(), &type) == GIF_ERROR) {
            error = GifReason(gif->Error);
            return false;
        }
        if (type == TERMINATE_RECORD_TYPE) {
            error = "the GIF picture holds no frame";
            return false;
        }
        if (type == EXTENSION_RECORD_TYPE) {
            int kind = 0;
            GifByteType* block = nullptr;
            if (DGifGetExtension(gif.get(), &kind, &block) == GIF_ERROR) {
                error = GifReason(gif->Error);
                return false;
            }
            // The first byte of a block is its length and the data follows; the control block
            // needs four data bytes.
            if (kind == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4) {
                GraphicsControlBlock control{};
                if (DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK) {
                    transparent = control.TransparentColor;
                }
            }
            // The remaining sub-blocks have to be read until the library returns a null block,
            // otherwise the next record would be looked for in the middle of this extension.
            while (block) {
                if (DGifGetExtensionNext(gif.get(), &block) == GIF_ERROR) {
                    error = GifReason(gif->Error);
                    return false;
                }
            }
            continue;
        }
        if (type != IMAGE_DESC_RECORD_TYPE) {
            continue;
        }
        if (DGifGetImageDesc(gif.get()) == GIF_ERROR) {
            error = GifReason(gif->Error);
            return false;
        }
        const GifImageDesc& frame = gif->Image;
        const auto frameWidth = static_cast<std::size_t>(std::max(0, frame.Width));
        const auto frameHeight = static_cast<std::size_t>(std::max(0, frame.Height));
        // The frame has a size of its own, which may exceed the screen's, and the index buffer
        // below is sized by it.
        if (!WithinLimit(frameWidth, frameHeight, maxPixels, error)) {
            error = "the GIF frame: " + error;
            return false;
        }
        // A frame's own colour table takes precedence over the one shared by the whole file.
        const ColorMapObject* colours = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
        if (!colours || !colours->Colors || colours->ColorCount <= 0) {
            error = "the GIF picture has no colour table";
            return false;
        }
        std::vector<GifPixelType> indices(frameWidth * frameHeight);
        std::vector<std::size_t> rows;
        if (frame.Interlace) {
            // Interlaced rows are stored in four passes. For a height of 10 the order is 0, 8,
            // then 4, then 2, 6, then 1, 3, 5, 7, 9, so each row comes exactly once.
            const std::size_t start[] = {0, 4, 2, 1}, step[] = {8, 8, 4, 2};
            for (int pass = 0; pass < 4; ++pass) {
                for (std::size_t y = start[pass]; y < frameHeight; y += step[pass]) {
                    rows.push_back(y);
                }
            }
        } else {
            for (std::size_t y = 0; y < frameHeight; ++y) {
                rows.push_back(y);
            }
        }
        // Lines arrive in file order, and `y` puts each one at its true place, so the drawing
        // below need not know about interlacing.
        for (std::size_t y : rows) {
            if (DGifGetLine(gif.get(), &indices[y * frameWidth], static_cast<int>(frameWidth)) ==
                GIF_ERROR) {
                error = GifReason(gif->Error);
                return false;
            }
        }
        // The frame on its logical screen, which starts transparent; parts of the frame
        // outside the screen are cut off.
        out.width = static_cast<int>(screenWidth);
        out.height = static_cast<int>(screenHeight);
        out.pixels.assign(screenWidth * screenHeight * 4, 0);
        const auto left = static_cast<std::size_t>(std::max(0, frame.Left));
        const auto top = static_cast<std::size_t>(std::max(0, frame.Top));
        // On a screen 100 wide, a frame 20 wide at left 90 draws its columns 0 to 9 and drops the
        // rest.
        for (std::size_t y = 0; y < frameHeight && top + y < screenHeight; ++y) {
            for (std::size_t x = 0; x < frameWidth && left + x < screenWidth; ++x) {
                const int index = indices[y * frameWidth + x];
                // Skipped pixels keep the zeroed RGBA of the screen. An index beyond the colour
                // table is treated like the transparent one instead of reading past the table.
                if (index == transparent || index >= colours->ColorCount) {
                    continue;
                }
                const GifColorType& c = colours->Colors[index];
                std::uint8_t* p = &out.pixels[((top + y) * screenWidth + left + x) * 4];
                p[0] = c.Red;
                p[1] = c.Green;
                p[2] = c.Blue;
                p[3] = 255;
            }
        }
        // Ends at the first frame, so an animated GIF yields a still picture and later frames are
        // never read.
        return true;
    }
}

}  // namespace engine
