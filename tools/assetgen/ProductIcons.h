#pragma once

#include <vector>

#include "Textures.h"

namespace assetgen {

// The store's product pictures (transparent 128 x 128): each shows the thing sold, drawn
// from simple shapes so it reads at the size of a shop shelf's cell.
std::vector<TextureAsset> ProductIcons();

}  // namespace assetgen
