/*
 * Defines the GL function pointers as null and fills them by name from the list in GLES.h.
 */
#include "engine/render/GLES.h"

namespace engine::gl {

#define CROPLINE_GL_DEFINE(type, name) type name = nullptr;
CROPLINE_GL_FUNCTIONS(CROPLINE_GL_DEFINE)
#undef CROPLINE_GL_DEFINE

bool Load(void* (*getProc)(const char*), std::string& missing) {
// The name serves as both variable and lookup string. The first null result ends Load, leaving
// later pointers as they were.
#define CROPLINE_GL_LOAD(type, name)               \
    name = reinterpret_cast<type>(getProc(#name)); \
    if (name == nullptr) {                         \
        missing = #name;                           \
        return false;                              \
    }
    CROPLINE_GL_FUNCTIONS(CROPLINE_GL_LOAD)
#undef CROPLINE_GL_LOAD
    return true;
}

}  // namespace engine::gl
