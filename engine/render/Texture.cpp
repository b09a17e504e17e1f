/*
 * Holds pictures by name and answers questions about their size and alpha. A lookup tries the
 * run-time registry first, then the names known to fail, then the resource system, which calls
 * back into the loader here. A texture that knows where its pixels came from can drop them and
 * read them again on demand. For hit tests after that it keeps a small alpha mask, so the file
 * need not be read for each one.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <mutex>
#include <set>

#include "engine/core/Log.h"
#include "engine/ui/UIImageSource.h"

#include "engine/scene/Resources.h"

namespace engine {
namespace {
std::atomic<std::uint64_t> nextTextureId{1};

// Run-time textures by name, and the names that failed to load (logged once each).
struct Registry {
    // Guards byName and missing; version is atomic so that it can be read without the lock.
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> byName;
    std::set<std::string, std::less<>> missing;
    std::atomic<std::uint64_t> version{1};
};

// A local static is built on first use, so the registry is ready even if a static initialiser
// elsewhere asks for it early.
Registry& Textures() {
    static Registry registry;
    return registry;
}

std::shared_ptr<Texture> Registered(const std::string& name) {
    Registry& r = Textures();
    std::lock_guard<std::mutex> lock(r.mutex);
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : it->second;
}

std::shared_ptr<void> LoadTexture(const std::string& name, ContentError& error) {
    // Checked here too, since a load through Resources can arrive without passing Texture::Find; a
    // run-time texture then still wins over a content file of the same name.
    if (auto registered = Registered(name)) {
        return registered;
    }
    ImageData image;
    std::string why;
    if (!ImageData::Load(name, image, why)) {
        error = {"content/textures/" + name, "", why};
        return nullptr;
    }
    return Texture::FromContent(name, std::move(image));
}

// The comma expression runs the registration while statics are initialised; the constant itself
// has no other use.
[[maybe_unused]] const bool kLoader =
    (Resources::RegisterLoader(Texture::StaticType(), &LoadTexture), true);

// The UI reads picture sizes and texel alpha through these, headless runs included.
bool UISize(const std::string& name, int& width, int& height) {
    auto t = Texture::Find(name);
    if (!t) {
        return false;
    }
    width = t->Width();
    height = t->Height();
    return true;
}

bool UIAlpha(const std::string& name, float u, float v, float& alpha) {
    auto t = Texture::Find(name);
    return t && t->AlphaAt(u, v, alpha);
}

int TexelAt(float f, int size) {
    // The clamp catches the edges: with size 64, 0.5 gives texel 32, 1.0 gives 64 and is pulled
    // back to 63, and -0.1 gives -7 and becomes 0. The size must be at least 1.
    return std::clamp(static_cast<int>(std::floor(f * static_cast<float>(size))), 0, size - 1);
}

[[maybe_unused]] const bool kUiLookups = (UIImageSource::Install(&UISize, &UIAlpha), true);
}  // namespace

CROPLINE_REGISTER_ASSET(Texture)

Texture::Texture() : id_(nextTextureId++) {}

std::shared_ptr<Texture> Texture::FromImage(std::string name, ImageData image) {
    auto t = std::make_shared<Texture>();
    t->name_ = std::move(name);
    t->image_ = std::move(image);
    return t;
}

std::shared_ptr<const Texture> Texture::Find(const std::string& name) {
    if (name.empty()) {
        return nullptr;
    }
    if (auto registered = Registered(name)) {
        return registered;
    }
    Registry& r = Textures();
    {
        // The lock ends with this block, before TryLoad: the loader takes the same mutex in
        // Registered, and holding it across the call would deadlock.
        std::lock_guard<std::mutex> lock(r.mutex);
        if (r.missing.count(name)) {
            return nullptr;
        }
    }
    ContentError error;
    auto found =
        std::static_pointer_cast<const Texture>(Resources::TryLoad(StaticType(), name, error));
    if (!found) {
        std::lock_guard<std::mutex> lock(r.mutex);
        // Later lookups of this name return null quietly, without touching the disk, until
        // Register clears it.
        r.missing.insert(name);
        Log::Error(error.ToText());
    }
    return found;
}

bool Texture::Register(std::shared_ptr<Texture> texture) {
    if (!texture || texture->Name().empty()) {
        Log::Error("Texture::Register: a run-time texture needs a name");
        return false;
    }
    Registry& r = Textures();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.missing.erase(texture->Name());
    std::string name = texture->Name();
    // A texture already registered under the name is replaced; whoever still holds the old one
    // keeps it alive.
    r.byName[std::move(name)] = std::move(texture);
    ++r.version;
    return true;
}

void Texture::Unregister(const std::string& name) {
    Registry& r = Textures();
    std::lock_guard<std::mutex> lock(r.mutex);
    if (r.byName.erase(name) > 0) {
        ++r.version;
    }
}

std::uint64_t Texture::RegistryVersion() {
    return Textures().version.load();
}

std::shared_ptr<Texture> Texture::FromContent(std::string name, ImageData image) {
    // Copied before the name is moved away; the reader below keeps its own copy for as long as the
    // texture lives.
    std::string file = name;
    return FromSource(
        std::move(name), std::move(image), "content/textures/" + file,
        [file](ImageData& again, std::string& why) { return ImageData::Load(file, again, why); });
}

std::shared_ptr<Texture> Texture::FromSource(std::string name, ImageData image, std::string where,
                                             PixelSource source) {
    auto t = FromImage(std::move(name), std::move(image));
    t->where_ = std::move(where);
    t->source_ = std::move(source);
    return t;
}

void Texture::SetImage(ImageData image) {
    image_ = std::move(image);
    // The old source would bring back the former picture, so it is dropped; from now on
    // ReleasePixels refuses and the pixels stay in memory. The mask goes too, as it was made from
    // the old alpha.
    source_ = nullptr;
    mask_ = {};
    ++version_;
}

bool Texture::ReleasePixels() const {
    // Without a source the pixels could not be recovered, so they are kept.
    if (!source_ || image_.pixels.empty()) {
        return false;
    }
    image_.pixels.clear();
    // clear() alone would keep the memory reserved. Width and height stay set, because
    // RestorePixels and AlphaAt still rely on them.
    image_.pixels.shrink_to_fit();
    return true;
}

bool Texture::RestorePixels() const {
    if (!image_.pixels.empty()) {
        return true;
    }
    if (!source_) {
        return false;
    }
    ImageData again;
    std::string why;
    if (!source_(again, why)) {
        Log::Error(where_ + ": cannot be read again: " + why);
        return false;
    }
    // A file that changed size is refused, since the mask's step and the size already reported to
    // callers belong to the old one. image_ is left as it was.
    if (again.width != image_.width || again.height != image_.height) {
        Log::Error(where_ + ": is " + std::to_string(again.width) + "x" +
                   std::to_string(again.height) + " now, was " + std::to_string(image_.width) +
                   "x" + std::to_string(image_.height) + "; the picture is not read again");
        return false;
    }
    image_ = std::move(again);
    return true;
}

void Texture::MakeMask() const {
    AlphaMask m;
    // Rounds up, so the longer side fits in kMaskSide cells: a side 2.5 times as long gives step
    // 3, and a small picture gets step 1. The width and height round up as well: 10 texels at step
    // 3 make 4 cells, the last covering one column.
    m.step = std::max(1, (std::max(image_.width, image_.height) + kMaskSide - 1) / kMaskSide);
    m.width = (image_.width + m.step - 1) / m.step;
    m.height = (image_.height + m.step - 1) / m.step;
    m.alpha.assign(static_cast<std::size_t>(m.width) * static_cast<std::size_t>(m.height), 0);
    for (int y = 0; y < image_.height; ++y) {
        for (int x = 0; x < image_.width; ++x) {
            std::uint8_t a =
                image_
                    .pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image_.width) +
                             static_cast<std::size_t>(x)) *
                                4 +
                            3];
            std::uint8_t& cell =
                m.alpha[static_cast<std::size_t>(y / m.step) * static_cast<std::size_t>(m.width) +
                        static_cast<std::size_t>(x / m.step)];
            // Each cell keeps the highest alpha beneath it, so a thin opaque line is still hit;
            // near edges the mask can report more than the exact texel would.
            cell = std::max(cell, a);
        }
    }
    mask_ = std::move(m);
}

bool Texture::AlphaAt(float u, float v, float& alpha) const {
    if (image_.Empty()) {
        return false;
    }
    if (!image_.pixels.empty()) {
        alpha = image_.Pixel(TexelAt(u, image_.width), TexelAt(v, image_.height)).a;
        return true;
    }
    if (mask_.alpha.empty()) {
        // First hit test since the pixels went: read the file once for the mask.
        if (!RestorePixels()) {
            // The mask stays empty, so the next hit test tries the source again; alpha is left
            // unset.
            return false;
        }
        MakeMask();
        ReleasePixels();
    }
    // The texel is found at full size, then divided down to its cell: texel 7 at step 3 lies in
    // cell 2.
    const int x = TexelAt(u, image_.width) / mask_.step;
    const int y = TexelAt(v, image_.height) / mask_.step;
    alpha = static_cast<float>(
                mask_.alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(mask_.width) +
                            static_cast<std::size_t>(x)]) /
            255.0f;
    return true;
}

}  // namespace engine
