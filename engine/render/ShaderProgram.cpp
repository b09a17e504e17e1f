/*
 * Turns a vertex and a fragment source into one linked GL program and sets its uniforms by name.
 * Build compiles both stages through Compile and stores the new handle only after a good link. Use
 * has to come before Set, because a glUniform call writes to whichever program is in use. Location
 * remembers the driver's answers until the next successful Build. ReleasePassObjects ends a pass's
 * objects, whether or not the context still lives.
 */
#include "engine/render/ShaderProgram.h"

#include <string>
#include <vector>

#include "engine/render/Matrix4.h"

namespace engine {
using namespace gl;

namespace {

GLuint Compile(GLenum kind, const char* source, const std::string& defines, std::string& error) {
    // The version line must come first; the defines follow it.
    std::string text = source;
    // For a source opening with "#version 300 es" the break is at index 15, so the defines go in
    // at 16; with no break they go at the end.
    std::size_t eol = text.find('\n');
    text.insert(eol == std::string::npos ? text.size() : eol + 1, defines);
    GLuint shader = glCreateShader(kind);
    const char* p = text.c_str();
    glShaderSource(shader, 1, &p, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &len);
        // At least one zeroed byte, so a driver that gives no log still yields a valid empty
        // string.
        std::vector<char> log(static_cast<std::size_t>(len > 1 ? len : 1));
        glGetShaderInfoLog(shader, len, nullptr, log.data());
        error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                " shader: " + log.data();
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
    // Zero after Abandon, which is how a program outlives its context without a GL call here.
    if (program_ != 0 && glDeleteProgram) {
        glDeleteProgram(program_);
    }
}

bool ShaderProgram::Build(const char* vs, const char* fs, const std::string& defines,
                          std::string& error) {
    GLuint v = Compile(GL_VERTEX_SHADER, vs, defines, error);
    if (!v) {
        return false;
    }
    GLuint f = Compile(GL_FRAGMENT_SHADER, fs, defines, error);
    if (!f) {
        glDeleteShader(v);
        return false;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    // GL only marks an attached shader for deletion; it goes when the program does.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetProgramiv(p, GL_INFO_LOG_LENGTH, &len);
        std::vector<char> log(static_cast<std::size_t>(len > 1 ? len : 1));
        glGetProgramInfoLog(p, len, nullptr, log.data());
        error = std::string("link: ") + log.data();
        glDeleteProgram(p);
        return false;
    }
    // Written last, so a failed build leaves the handle and the cached locations as they were.
    program_ = p;
    locations_.clear();
    return true;
}

void ShaderProgram::Use() const {
    glUseProgram(program_);
}

GLint ShaderProgram::Location(const char* name) {
    auto it = locations_.find(name);
    if (it != locations_.end()) {
        return it->second;
    }
    GLint loc = glGetUniformLocation(program_, name);
    // A missing uniform is cached too, as -1, which glUniform calls silently ignore; callers may
    // therefore set names that a variant does not use.
    locations_.emplace(name, loc);
    return loc;
}

void ShaderProgram::Set(const char* name, float v) {
    glUniform1f(Location(name), v);
}
void ShaderProgram::Set(const char* name, int v) {
    glUniform1i(Location(name), v);
}
void ShaderProgram::Set(const char* name, float x, float y) {
    glUniform2f(Location(name), x, y);
}
void ShaderProgram::Set(const char* name, float x, float y, float z) {
    glUniform3f(Location(name), x, y, z);
}
void ShaderProgram::Set(const char* name, float x, float y, float z, float w) {
    glUniform4f(Location(name), x, y, z, w);
}
void ShaderProgram::Set(const char* name, const Matrix4& m) {
    // GL_FALSE means the floats are read column by column.
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, m.m);
}
void ShaderProgram::SetMatrix3(const char* name, const float* m9) {
    glUniformMatrix3fv(Location(name), 1, GL_FALSE, m9);
}

void ReleasePassObjects(std::unique_ptr<ShaderProgram>& program, GLuint& vao, GLuint& vbo,
                        GLuint& ibo, bool contextAlive) {
    // Must precede the reset, whose destructor would otherwise delete the program.
    if (program && !contextAlive) {
        program->Abandon();
    }
    program.reset();
    if (contextAlive) {
        if (vao) {
            glDeleteVertexArrays(1, &vao);
        }
        if (vbo) {
            glDeleteBuffers(1, &vbo);
        }
        if (ibo) {
            glDeleteBuffers(1, &ibo);
        }
    }
    vao = vbo = ibo = 0;
}

}  // namespace engine
