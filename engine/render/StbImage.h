#pragma once

// The engine's one copy of the image reader and writer for bundled textures and
// screenshots (stb_image, stb_image_write; compiled in StbImage.cpp). Pictures from the
// network are decoded by PictureDecoder instead.
// clang-format off
#include "engine/core/ThirdPartyBegin.h"
#define STBI_NO_STDIO
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_TGA
#define STBI_ONLY_BMP
#include <stb_image.h>
#include <stb_image_write.h>
#include "engine/core/ThirdPartyEnd.h"
// clang-format on
