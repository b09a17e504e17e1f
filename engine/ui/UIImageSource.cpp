/*
 * Forwards image size and alpha queries to two installed callbacks, answering false for an empty
 * name or a callback not installed.
 */
#include "engine/ui/UIImageSource.h"

namespace engine {
namespace {
struct Lookups {
    UIImageSource::SizeLookup size;
    UIImageSource::AlphaLookup alpha;
};
Lookups& L() {
    static Lookups l;
    return l;
}
}  // namespace

void UIImageSource::Install(SizeLookup size, AlphaLookup alpha) {
    L().size = std::move(size);
    L().alpha = std::move(alpha);
}

bool UIImageSource::Size(const std::string& name, int& width, int& height) {
    // The outputs may already be written when a zero or negative size makes this false.
    return !name.empty() && L().size && L().size(name, width, height) && width > 0 && height > 0;
}

bool UIImageSource::Alpha(const std::string& name, float u, float v, float& alpha) {
    return !name.empty() && L().alpha && L().alpha(name, u, v, alpha);
}

}  // namespace engine
