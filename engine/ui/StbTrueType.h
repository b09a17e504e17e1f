#pragma once

// The engine's one copy of the font rasteriser (stb_truetype, compiled in StbTrueType.cpp).
// Hand it only bytes that TrueTypeCheck accepted: it trusts every offset in the file.
// clang-format off
#include "engine/core/ThirdPartyBegin.h"
#include <stb_truetype.h>
#include "engine/core/ThirdPartyEnd.h"
// clang-format on
