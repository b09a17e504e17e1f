#include "engine/platform/net/PictureDownload.h"

#include <curl/curl.h>

#include <cctype>
#include <chrono>
#include <mutex>
#include <sstream>
#include <thread>

#include "engine/platform/net/NetworkReachability.h"

// A static copy of the decoder: the header check below needs it, and the engine's other
// copies are private to their files.
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wsign-conversion"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wdouble-promotion"
#endif
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_GIF
#include <stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace engine {
namespace {

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool IsHttpAddress(const std::string& address) {
    std::string head = address.substr(0, 8);
    for (char& c : head) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0;
}

// True unless the bytes are a JPEG with a Huffman table of more than 256 codes. The
// decoder writes such a table past the end of its code-length array before it checks the
// segment, so the tables are checked here first, walking the markers the way it reads them.
bool JpegHuffmanTablesFit(const std::string& bytes) {
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const std::size_t n = bytes.size();
    // The decoder, like the format, takes any number of fill bytes 0xFF before a marker,
    // the start-of-image marker included.
    std::size_t pos = 0;
    while (pos < n && at(pos) == 0xFF) {
        ++pos;
    }
    if (pos == 0 || pos >= n || at(pos) != 0xD8) {
        return true;
    }
    ++pos;
    while (pos + 1 < n) {
        if (at(pos) != 0xFF) {
            // Entropy-coded data runs to the next marker: 0xFF not followed by a stuffed
            // zero, a restart marker or another 0xFF.
            ++pos;
            continue;
        }
        const unsigned char m = at(pos + 1);
        if (m == 0x00 || m == 0xFF || (m >= 0xD0 && m <= 0xD7) || m == 0x01 || m == 0xD8) {
            ++pos;
            continue;
        }
        if (m == 0xD9 || pos + 3 >= n) {
            return true;
        }
        pos += 2;
        const std::size_t length = static_cast<std::size_t>(at(pos)) << 8 | at(pos + 1);
        if (m == 0xC4) {
            // As the decoder does: tables follow one another until the segment's length is
            // used up, each a class byte, 16 code counts and then the codes. Bytes past the
            // end read as zero there.
            long left = static_cast<long>(length) - 2;
            std::size_t p = pos + 2;
            while (left > 0 && p < n) {
                std::size_t codes = 0;
                for (std::size_t i = 1; i <= 16 && p + i < n; ++i) {
                    codes += at(p + i);
                }
                if (codes > 256) {
                    return false;
                }
                left -= 17 + static_cast<long>(codes);
                p += 17 + codes;
            }
        }
        if (length < 2) {
            return true;  // the decoder refuses it
        }
        pos += length;
    }
    return true;
}

// The bytes without the PNG's empty image-data chunks, which add nothing to the picture: the
// decoder copies an empty first chunk from a null buffer, which the compiler may take as a
// promise that the buffer is set and drop the decoder's later check for a missing one.
std::string WithoutEmptyPngDataChunks(const std::string& bytes) {
    static const char kSignature[] = "\x89PNG\r\n\x1a\n";
    if (bytes.compare(0, 8, kSignature, 8) != 0) {
        return bytes;
    }
    std::string out = bytes.substr(0, 8);
    std::size_t pos = 8;
    while (pos + 12 <= bytes.size()) {
        const auto at = [&](std::size_t i) {
            return std::uint32_t{static_cast<unsigned char>(bytes[i])};
        };
        const std::uint32_t length =
            at(pos) << 24 | at(pos + 1) << 16 | at(pos + 2) << 8 | at(pos + 3);
        const bool emptyData = length == 0 && bytes.compare(pos + 4, 4, "IDAT") == 0;
        if (length > bytes.size() - pos - 12) {
            break;  // cut short: the decoder reports it
        }
        if (!emptyData) {
            out.append(bytes, pos, 12 + length);
        }
        pos += 12 + length;
    }
    out.append(bytes, pos, std::string::npos);
    return out;
}

CURL* Easy(void* p) {
    return static_cast<CURL*>(p);
}
CURLM* Multi(void* p) {
    return static_cast<CURLM*>(p);
}

}  // namespace

std::unique_ptr<PictureDownload> PictureDownload::Start(std::string address,
                                                        const PictureDownloadLimits& limits) {
    std::unique_ptr<PictureDownload> d(new PictureDownload(std::move(address), limits));
    d->Begin();
    return d;
}

PictureDownload::PictureDownload(std::string address, const PictureDownloadLimits& limits)
    : address_(std::move(address)), limits_(limits) {}

PictureDownload::~PictureDownload() {
    if (multi_ && easy_) {
        curl_multi_remove_handle(Multi(multi_), Easy(easy_));
    }
    if (easy_) {
        curl_easy_cleanup(Easy(easy_));
    }
    if (multi_) {
        curl_multi_cleanup(Multi(multi_));
    }
}

void PictureDownload::Begin() {
    if (!IsHttpAddress(address_)) {
        Finish("only http and https addresses are downloaded");
        return;
    }
    if (!NetworkReachability::IsReachable()) {
        Finish("no network");
        return;
    }
    GlobalInit();
    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    easy_ = easy;
    multi_ = multi;
    if (!easy || !multi) {
        Finish("the download cannot be set up");
        return;
    }
    const auto timeoutMs = static_cast<long>(limits_.timeoutSeconds * 1000.0);
    curl_easy_setopt(easy, CURLOPT_URL, address_.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs > 0 ? timeoutMs : 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.maxBytes));
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Cropline");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &PictureDownload::Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
        Finish("the download cannot be started");
    }
}

std::size_t PictureDownload::Receive(char* data, std::size_t size, std::size_t count, void* self) {
    auto* d = static_cast<PictureDownload*>(self);
    const std::size_t n = size * count;
    if (d->body_.size() + n > d->limits_.maxBytes) {
        d->tooLarge_ = true;
        return 0;  // ends the transfer with a write error
    }
    d->body_.append(data, n);
    return n;
}

bool PictureDownload::Poll() {
    if (done_) {
        return true;
    }
    int running = 0;
    if (curl_multi_perform(Multi(multi_), &running) != CURLM_OK) {
        Finish("the download failed");
        return true;
    }
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(Multi(multi_), &left)) {
        if (msg->msg != CURLMSG_DONE) {
            continue;
        }
        const CURLcode code = msg->data.result;
        if (tooLarge_ || code == CURLE_FILESIZE_EXCEEDED) {
            Finish("the picture is larger than " + std::to_string(limits_.maxBytes) + " bytes");
        } else if (code == CURLE_OPERATION_TIMEDOUT) {
            std::ostringstream seconds;
            seconds << limits_.timeoutSeconds;
            Finish("no answer within " + seconds.str() + " s");
        } else if (code == CURLE_UNSUPPORTED_PROTOCOL) {
            Finish("redirected to an address that is not http or https");
        } else if (code != CURLE_OK) {
            Finish(curl_easy_strerror(code));
        } else {
            long status = 0;
            curl_easy_getinfo(Easy(easy_), CURLINFO_RESPONSE_CODE, &status);
            if (status < 200 || status > 299) {
                Finish("the server answered " + std::to_string(status));
            } else {
                std::string why;
                if (DecodePicture(body_, limits_.maxPixels, image_, why)) {
                    Finish("");
                } else {
                    Finish(why);
                }
            }
        }
        return true;
    }
    return done_;
}

void PictureDownload::Finish(std::string error) {
    done_ = true;
    error_ = error.empty() ? std::string() : address_ + ": " + error;
    body_.clear();
    body_.shrink_to_fit();
}

bool PictureDownload::WaitFor(double realSeconds) {
    const auto end = std::chrono::steady_clock::now() +
                     std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                         std::chrono::duration<double>(realSeconds));
    while (!Poll()) {
        if (std::chrono::steady_clock::now() >= end) {
            return false;
        }
        int ignored = 0;
        curl_multi_poll(Multi(multi_), nullptr, 0, 20, &ignored);
    }
    return true;
}

bool PictureDownload::DecodePicture(const std::string& bytes, std::size_t maxPixels, ImageData& out,
                                    std::string& error) {
    if (bytes.empty()) {
        error = "the picture is empty";
        return false;
    }
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
        error = "the picture is too large";
        return false;
    }
    const std::string cleaned = WithoutEmptyPngDataChunks(bytes);
    const auto* data = reinterpret_cast<const stbi_uc*>(cleaned.data());
    const int size = static_cast<int>(cleaned.size());
    if (!JpegHuffmanTablesFit(bytes)) {
        error = "the picture is a damaged JPEG (a Huffman table holds more than 256 codes)";
        return false;
    }
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(data, size, &w, &h, &channels)) {
        error = "not a PNG, JPEG or GIF picture";
        return false;
    }
    if (w <= 0 || h <= 0 || static_cast<std::size_t>(w) * static_cast<std::size_t>(h) > maxPixels) {
        error = "the picture is " + std::to_string(w) + " x " + std::to_string(h) +
                " pixels, more than " + std::to_string(maxPixels);
        return false;
    }
    stbi_uc* pixels = stbi_load_from_memory(data, size, &w, &h, &channels, 4);
    if (!pixels) {
        error = std::string("the picture cannot be decoded (") + stbi_failure_reason() + ")";
        return false;
    }
    out.width = w;
    out.height = h;
    out.pixels.assign(pixels,
                      pixels + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    stbi_image_free(pixels);
    return true;
}

}  // namespace engine
