#pragma once

#include <string>
#include <vector>

#include "Canvas.h"

namespace assetgen {

struct TextureAsset {
    std::string name;  // content/textures/NAME.png
    Canvas canvas;
};

// Every texture of the game, painted from fixed seeds.
std::vector<TextureAsset> AllTextures();

}  // namespace assetgen
