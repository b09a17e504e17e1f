/*
 * Runs one picture transfer on a libcurl multi handle that holds a single easy handle. Begin
 * configures both and returns at once; after that, repeated Poll calls move the transfer along on
 * the calling thread, with Receive collecting the bytes in body_. Once libcurl reports the end,
 * Poll turns the result into an error text or a decoded image. Each ending goes through Finish,
 * which sets done_ and lets later Poll calls return straight away.
 */
#include "engine/platform/net/PictureDownload.h"

#include <curl/curl.h>

#include <chrono>
#include <mutex>
#include <sstream>
#include <thread>

#include "engine/platform/net/PictureDecoder.h"

namespace engine {
namespace {

// libcurl's global setup must come before the first easy handle and is not to be repeated per
// download, hence the once flag.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CURL* Easy(void* p) {
    return static_cast<CURL*>(p);
}
CURLM* Multi(void* p) {
    return static_cast<CURLM*>(p);
}

}  // namespace

// The order matters to libcurl: the easy handle leaves the multi handle before either is cleaned
// up. Both pointers are null when the address was refused before Begin ran.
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
    GlobalInit();
    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    // Stored before the null check so that the destructor frees whichever handle was created when
    // the other one failed.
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
    // libcurl reads a timeout of 0 as no limit, so anything that rounds down to 0 ms or is
    // negative becomes 1 ms. The default of 15.0 s gives 15000.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs > 0 ? timeoutMs : 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Stops a transfer early when the server announces its size; Receive does the counting when it
    // does not.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.maxBytes));
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Cropline");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &PictureDownload::Receive);
    // Receive gets this pointer back, so the object has to stay at one address while the transfer
    // lives.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
        Finish("the download cannot be started");
    }
}

std::size_t PictureDownload::Receive(char* data, std::size_t size, std::size_t count, void* self) {
    auto* d = static_cast<PictureDownload*>(self);
    const std::size_t n = size * count;
    // A body of exactly maxBytes passes: with a limit of 2097152, 2097000 bytes held plus 152 new
    // ones are kept, and one more is refused.
    if (d->body_.size() + n > d->limits_.maxBytes) {
        d->tooLarge_ = true;
        return 0;  // ends the transfer with a write error
    }
    d->body_.append(data, n);
    return n;
}

bool PictureDownload::Poll() {
    // Also protects a download that ended in Refused or Begin, whose handles may be null.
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
        // tooLarge_ is tested first because stopping in Receive reaches this point as a plain
        // write error, which would hide the real reason.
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
            // An HTTP error page still counts as CURLE_OK, so a 404 is caught here and its body
            // never reaches the decoder.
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

// An empty text means success, so a failing caller must pass a reason. The downloaded bytes are
// dropped either way, since the image or the error is all that is needed from here on.
void PictureDownload::Finish(const std::string& error) {
    done_ = true;
    error_ = error.empty() ? std::string() : address_ + ": " + error;
    body_.clear();
    body_.shrink_to_fit();
}

bool PictureDownload::WaitFor(double realSeconds) {
    const auto end = std::chrono::steady_clock::now() +
                     std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                         std::chrono::duration<double>(realSeconds));
    // Polls at least once, even for a wait of zero seconds. A false return leaves the transfer
    // running, and it can still be polled further.
    while (!Poll()) {
        if (std::chrono::steady_clock::now() >= end) {
            return false;
        }
        int ignored = 0;
        // Sleeps until there is network activity or 20 ms have passed, which keeps the loop from
        // spinning and lets the deadline be checked regularly.
        curl_multi_poll(Multi(multi_), nullptr, 0, 20, &ignored);
    }
    return true;
}

bool PictureDownload::DecodePicture(const std::string& bytes, std::size_t maxPixels, ImageData& out,
                                    std::string& error) {
    return PictureDecoder::Decode(bytes, maxPixels, out, error);
}

}  // namespace engine
