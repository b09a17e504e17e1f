#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/render/ImageData.h"

namespace engine {

// A picture the renderer samples: loaded by resource name from content/textures (see
// ImageData::Load) or made from pixels in code. The GPU copy is made on first use and
// follows Version(). Texture coordinates have their origin at the picture's lower left
// (v = 1 is its top row).
//
// A picture read from content lets its decoded pixels go once the renderer has its GPU
// copy (ReleasePixels): its size stays known, the UI's alpha hit tests read a small alpha
// mask made from the file when first asked, and a new GPU copy (a lost context, a copy
// dropped while unused) decodes the file again (RestorePixels). A picture made in code from
// something it can be made from again (a font's glyph atlas, FromSource) is treated the same
// way; other pictures made in code keep their pixels: there is nothing to make them again from.
class Texture {
    CROPLINE_ASSET(Texture)
public:
    Texture();
    static std::shared_ptr<Texture> FromImage(std::string name, ImageData image);
    // A picture decoded from content/textures/NAME: its pixels can be read again from there.
    static std::shared_ptr<Texture> FromContent(std::string name, ImageData image);
    // Makes a picture's pixels again; false with the reason when it cannot.
    using PixelSource = std::function<bool(ImageData& image, std::string& why)>;
    // A picture made in code that `source` can make again: its pixels go once the GPU has
    // them, as a content picture's do. `where` names it in error messages.
    static std::shared_ptr<Texture> FromSource(std::string name, ImageData image, std::string where,
                                               PixelSource source);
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
    // The decoded picture; its pixels are empty (its size kept) while released.
    const ImageData& Image() const { return image_; }
    // New pixels (kept from then on: nothing else can make them again).
    void SetImage(ImageData image);

    bool HasPixels() const { return !image_.pixels.empty(); }
    // Lets the decoded pixels go when they can be read from the file (or made from their
    // source) again; true if they went. The GPU copy is unaffected.
    bool ReleasePixels() const;
    // Decodes the file (or makes from the source) again after ReleasePixels; true when the
    // pixels are there (again). A file that no longer decodes, or decodes to another size,
    // is logged and refused.
    bool RestorePixels() const;
    // The alpha (0..1) at u, v from the picture's top-left corner, from its pixels or,
    // once they are released, from its alpha mask; false when the picture has neither.
    bool AlphaAt(float u, float v, float& alpha) const;
    // The longest side of the alpha mask: larger pictures keep the highest alpha of each
    // block of texels (an edge answers as hit rather than as missed).
    static constexpr int kMaskSide = 256;

    std::uint64_t Id() const { return id_; }
    std::uint64_t Version() const { return version_; }

    // Sampling: repeat (tiling ground) or clamp (sprites, text); smooth with mipmaps or
    // nearest (pixel art, test patterns).
    bool repeat = true;
    bool smooth = true;
    // The picture is white and only its alpha varies (a font's glyph atlas): the GPU keeps
    // the alpha alone, a quarter of an RGBA copy, and samples it as white with that alpha.
    bool whiteWithAlpha = false;

private:
    struct AlphaMask {
        int width = 0, height = 0, step = 1;  // step: texels per mask value along each side
        std::vector<std::uint8_t> alpha;
    };
    void MakeMask() const;

    std::string name_;
    // Mutable: releasing and restoring pixels changes what is in memory, not the picture.
    mutable ImageData image_;
    mutable AlphaMask mask_;
    PixelSource source_;  // empty: the pixels cannot be made again
    std::string where_;
    std::uint64_t id_;
    std::uint64_t version_ = 1;
};

}  // namespace engine
