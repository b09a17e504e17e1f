#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/render/ImageData.h"

namespace engine {

struct PictureDownloadLimits {
    double timeoutSeconds = 15.0;              // the whole transfer, redirects included
    std::size_t maxBytes = 2UL * 1024 * 1024;  // of the picture file
    // Of the decoded picture: a small file may still unpack into a huge image.
    std::size_t maxPixels = 4096UL * 4096;
};

// One picture fetched by address and decoded (PNG, JPEG or GIF) into RGBA pixels.
//
// Only http and https are fetched, also across redirects (at most five). The transfer
// ends with an error when it takes longer than the timeout, when the file grows beyond
// the byte limit, when the server answers anything but a success, or when the bytes are
// not a picture within the pixel limit. Nothing blocks: the transfer advances when Poll()
// is called (once a frame, from the main thread), and the result is read once it is done.
// Destroying the object cancels a transfer under way.
class PictureDownload {
public:
    static std::unique_ptr<PictureDownload> Start(std::string address,
                                                  const PictureDownloadLimits& limits = {});
    ~PictureDownload();
    PictureDownload(const PictureDownload&) = delete;
    PictureDownload& operator=(const PictureDownload&) = delete;

    // Advances the transfer; true once it has ended, with a picture or with an error.
    bool Poll();
    bool Done() const { return done_; }
    bool Succeeded() const { return done_ && error_.empty(); }
    const std::string& Address() const { return address_; }
    // Names the address and the problem; empty on success.
    const std::string& Error() const { return error_; }
    ImageData& Image() { return image_; }

    // Polls until done or `realSeconds` have passed (tools and tests); true when done.
    bool WaitFor(double realSeconds);

    // Decodes picture bytes as a download does (PictureDecoder); false with the reason.
    static bool DecodePicture(const std::string& bytes, std::size_t maxPixels, ImageData& out,
                              std::string& error);

private:
    PictureDownload(std::string address, const PictureDownloadLimits& limits);
    // Finishes at once, with the reason, for an address or a run that gets no transfer.
    bool Refused();
    // Starts the transfer (the desktop's or the browser's).
    void Begin();
    void Finish(const std::string& error);
    static std::size_t Receive(char* data, std::size_t size, std::size_t count, void* self);

    std::string address_;
    PictureDownloadLimits limits_;
    void* easy_ = nullptr;
    void* multi_ = nullptr;
    std::string body_;
    bool tooLarge_ = false;
    bool done_ = false;
    std::string error_;
    ImageData image_;
};

}  // namespace engine
