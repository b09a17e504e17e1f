// What the standalone GL programs of bench/ (no engine) share.
#pragma once

#include <GLES3/gl3.h>

#include <cstdio>
#include <cstdlib>

namespace glprobe {

// A compiled shader; a shader that does not compile ends the program with its log, named
// after the program `who`.
inline GLuint Compile(GLenum type, const char* source, const char* who) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        std::fprintf(stderr, "%s: shader: %s\n", who, log);
        std::exit(1);
    }
    return s;
}

}  // namespace glprobe
