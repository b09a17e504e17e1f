#pragma once

#include <functional>
#include <string>

namespace engine {

// What the UI knows of textures by resource name: their pixel size (native size, tiling,
// slicing) and the alpha of a texel (alpha hit tests). The renderer's image decoder
// installs the lookups; until it does, images use the sizes set on the widgets and alpha
// tests let every hit through.
class UIImageSource {
public:
    using SizeLookup = std::function<bool(const std::string& name, int& width, int& height)>;
    // u, v in 0..1 from the image's top-left corner.
    using AlphaLookup =
        std::function<bool(const std::string& name, float u, float v, float& alpha)>;

    static void Install(SizeLookup size, AlphaLookup alpha);
    static bool Size(const std::string& name, int& width, int& height);
    static bool Alpha(const std::string& name, float u, float v, float& alpha);
};

}  // namespace engine
