/*
 * Defines the function pointers that the header declares and fills them from the current context.
 * Required functions come first, since the extension check calls glGetString through one of them;
 * a missing one ends loading, with those before it already set.
 */
#include "engine/render/GLES.h"

#include <cstring>

namespace engine::gl {

#define CROPLINE_GL_DEFINE(type, name) type name = nullptr;
CROPLINE_GL_FUNCTIONS(CROPLINE_GL_DEFINE)
CROPLINE_GL_OPTIONAL_FUNCTIONS(CROPLINE_GL_DEFINE)
#undef CROPLINE_GL_DEFINE

bool Load(void* (*getProc)(const char*), std::string& missing) {
#define CROPLINE_GL_LOAD(type, name)               \
    name = reinterpret_cast<type>(getProc(#name)); \
    if (name == nullptr) {                         \
        missing = #name;                           \
        return false;                              \
    }
    CROPLINE_GL_FUNCTIONS(CROPLINE_GL_LOAD)
#undef CROPLINE_GL_LOAD
    const bool timer = HasExtension("GL_EXT_disjoint_timer_query");
// Without the extension the pointer is set to null without asking getProc, since a loader may
// return an address for a function the driver does not support.
#define CROPLINE_GL_LOAD_OPTIONAL(type, name) \
    name = timer ? reinterpret_cast<type>(getProc(#name)) : nullptr;
    CROPLINE_GL_OPTIONAL_FUNCTIONS(CROPLINE_GL_LOAD_OPTIONAL)
#undef CROPLINE_GL_LOAD_OPTIONAL
    return true;
}

bool HasExtension(const char* extension) {
    const auto* list =
        reinterpret_cast<const char*>(glGetString ? glGetString(GL_EXTENSIONS) : nullptr);
    if (!list) {
        return false;
    }
    const std::size_t n = std::strlen(extension);
    // Searches on after a partial hit, so a longer name containing this one does not count.
    for (const char* p = std::strstr(list, extension); p; p = std::strstr(p + 1, extension)) {
        const bool starts = p == list || p[-1] == ' ';
        const bool ends = p[n] == '\0' || p[n] == ' ';
        if (starts && ends) {
            return true;
        }
    }
    return false;
}

}  // namespace engine::gl
