#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/GLES.h"

namespace engine {

struct Matrix4;

// A linked GL program with its uniform locations looked up once by name.
class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // Compiles and links; false with the driver's log in `error`. `defines` is a block of
    // #define lines placed after the version line.
    bool Build(const char* vertexSource, const char* fragmentSource, const std::string& defines,
               std::string& error);
    // Forgets the program without deleting it (its context is gone).
    void Abandon() { program_ = 0; }

    GLuint Id() const { return program_; }
    void Use() const;
    GLint Location(const char* name);

    void Set(const char* name, float v);
    void Set(const char* name, int v);
    void Set(const char* name, float x, float y);
    void Set(const char* name, float x, float y, float z);
    void Set(const char* name, float x, float y, float z, float w);
    void Set(const char* name, const Matrix4& m);
    void SetMatrix3(const char* name, const float* m9);

private:
    GLuint program_ = 0;
    std::unordered_map<std::string, GLint> locations_;
};

// Lets go of a pass's program and its vertex array and buffers: deleted while the context
// lives, only forgotten once it is gone (deleting then would touch a dead context).
void ReleasePassObjects(std::unique_ptr<ShaderProgram>& program, GLuint& vao, GLuint& vbo,
                        GLuint& ibo, bool contextAlive);

}  // namespace engine
