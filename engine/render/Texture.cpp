/*
 * Keeps a process-wide table of run-time textures and links textures to the resource loader and
 * the UI. Static initialisers hand LoadTexture to Resources and the two UI lookups to
 * UIImageSource, and both routes look into the table before content is read. One mutex guards the
 * table and the set of failed names. Register and Unregister raise the registry's version, while
 * SetImage raises only the texture's own.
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
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> byName;
    std::set<std::string, std::less<>> missing;
    std::atomic<std::uint64_t> version{1};
};

// Built on the first call, so it does not depend on the order in which static objects of different
// files are initialised.
Registry& Textures() {
    static Registry registry;
    return registry;
}

// The shared pointer is copied under the lock, so the caller's texture outlives a later
// Unregister.
std::shared_ptr<Texture> Registered(const std::string& name) {
    Registry& r = Textures();
    std::lock_guard<std::mutex> lock(r.mutex);
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : it->second;
}

std::shared_ptr<void> LoadTexture(const std::string& name, ContentError& error) {
    if (auto registered = Registered(name)) {
        return registered;
    }
    ImageData image;
    std::string why;
    if (!ImageData::Load(name, image, why)) {
        error = {"content/textures/" + name, "", why};
        return nullptr;
    }
    return Texture::FromImage(name, std::move(image));
}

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
    if (!t || t->Image().Empty()) {
        return false;
    }
    const ImageData& img = t->Image();
    // The clamp matters at the edge: with a width of 64, u = 1 gives 64, which becomes the last
    // column, 63.
    int x = std::clamp(static_cast<int>(std::floor(u * static_cast<float>(img.width))), 0,
                       img.width - 1);
    int y = std::clamp(static_cast<int>(std::floor(v * static_cast<float>(img.height))), 0,
                       img.height - 1);
    alpha = img.Pixel(x, y).a;
    return true;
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
        // The lock ends before the load below, because LoadTexture calls Registered, which takes
        // the same non-recursive mutex.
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
    // Find looks at registered names before missing ones, so this counts after an Unregister: the
    // name is then tried as content again instead of being refused at once.
    r.missing.erase(texture->Name());
    std::string name = texture->Name();
    r.byName[std::move(name)] = std::move(texture);
    ++r.version;
    return true;
}

void Texture::Unregister(const std::string& name) {
    Registry& r = Textures();
    std::lock_guard<std::mutex> lock(r.mutex);
    // Removing an unknown name leaves the version alone, so cached lookups are not redone for
    // nothing.
    if (r.byName.erase(name) > 0) {
        ++r.version;
    }
}

std::uint64_t Texture::RegistryVersion() {
    return Textures().version.load();
}

void Texture::SetImage(ImageData image) {
    image_ = std::move(image);
    ++version_;
}

}  // namespace engine
