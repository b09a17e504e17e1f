// The part of a picture download both transfers share (libcurl on the desktop, fetch() in
// the browser): making one, and refusing an address that is not http(s) or a run without a
// network before any transfer begins.
#include <cctype>

#include "engine/platform/net/NetworkReachability.h"
#include "engine/platform/net/PictureDownload.h"

namespace engine {

std::unique_ptr<PictureDownload> PictureDownload::Start(std::string address,
                                                        const PictureDownloadLimits& limits) {
    std::unique_ptr<PictureDownload> d(new PictureDownload(std::move(address), limits));
    if (!d->Refused()) {
        d->Begin();
    }
    return d;
}

PictureDownload::PictureDownload(std::string address, const PictureDownloadLimits& limits)
    : address_(std::move(address)), limits_(limits) {}

bool PictureDownload::Refused() {
    std::string head = address_.substr(0, 8);
    for (char& c : head) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (head.rfind("http://", 0) != 0 && head.rfind("https://", 0) != 0) {
        Finish("only http and https addresses are downloaded");
        return true;
    }
    if (!NetworkReachability::IsReachable()) {
        Finish("no network");
        return true;
    }
    return false;
}

}  // namespace engine
