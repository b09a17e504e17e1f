#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/DataAsset.h"
#include "engine/render/ImageData.h"

namespace engine {

// A picture the renderer samples: loaded by resource name from content/textures (see
// ImageData::Load) or made from pixels in code. The GPU copy is made on first use and
// follows Version(). Texture coordinates have their origin at the picture's lower left
// (v = 1 is its top row).
class Texture {
    CROPLINE_ASSET(Texture)
public:
    Texture();
    static std::shared_ptr<Texture> FromImage(std::string name, ImageData image);
    // A texture by name: a registered run-time texture first, else the resource of that
    // name from content/textures through the resource cache. A missing one is logged once
    // and reads as null until a texture of that name is registered.
    static std::shared_ptr<const Texture> Find(const std::string& name);

    // Makes a texture made at run time (a downloaded picture, a generated one) findable
    // under its Name() by Find, by the UI and by material references, and replaces for Find
    // and the UI any texture registered under that name before (a reference that already
    // resolved the name keeps its texture, as with content; to show new pixels under the
    // same name, SetImage the registered texture). The registry keeps the texture alive
    // until Unregister. Nameless or null textures are refused (returns false).
    static bool Register(std::shared_ptr<Texture> texture);
    static void Unregister(const std::string& name);
    // Changes whenever the set of registered textures changes, so that callers that cache
    // lookups by name (the renderer) know to look again.
    static std::uint64_t RegistryVersion();

    const std::string& Name() const { return name_; }
    int Width() const { return image_.width; }
    int Height() const { return image_.height; }
    const ImageData& Image() const { return image_; }
    void SetImage(ImageData image);

    std::uint64_t Id() const { return id_; }
    std::uint64_t Version() const { return version_; }

    // Sampling: repeat (tiling ground) or clamp (sprites, text); smooth with mipmaps or
    // nearest (pixel art, test patterns).
    bool repeat = true;
    bool smooth = true;

private:
    std::string name_;
    ImageData image_;
    std::uint64_t id_;
    std::uint64_t version_ = 1;
};

}  // namespace engine
