// The implementation behind StbImage.h, compiled once for the engine and the tools.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include "engine/render/StbImage.h"
