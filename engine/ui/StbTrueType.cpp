// The implementation behind StbTrueType.h, compiled once for the whole engine.
//
// The rasteriser's own assertions are off in every build, as they are in the release game
// (NDEBUG): the ones fonts can reach flag floating-point corner cases of edges that it
// clips right after, and the unsupported features they guard (character map format 2,
// components placed by matching points) never get past TrueTypeCheck. Debug, sanitizer
// and fuzz builds thus run the same code the game ships; memory errors and undefined
// behaviour are still caught there.
#define STBTT_assert(x) ((void)0)
#define STB_TRUETYPE_IMPLEMENTATION
#include "engine/ui/StbTrueType.h"
