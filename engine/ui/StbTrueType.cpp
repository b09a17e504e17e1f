// The implementation behind StbTrueType.h, compiled once for the whole engine.
#define STB_TRUETYPE_IMPLEMENTATION
#include "engine/ui/StbTrueType.h"
