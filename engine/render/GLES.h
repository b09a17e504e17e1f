/*
 * Names the OpenGL ES functions the engine calls and declares a pointer for each in engine::gl.
 * Two lists hold the type and name of every function, and the macros here and in the source file
 * expand the same lists to declare, define and load them, so the three cannot drift apart. The
 * pointers start as null, so Load must have succeeded with a context current before any GL call is
 * made through them. The prototypes are switched off before gl3.h is included, which leaves the
 * plain GL names to these pointers.
 */
#pragma once

// OpenGL ES 3.0 entry points, loaded at run time from the current context (through SDL on
// desktop and Android, the same code for the web build). The pointers live in this
// namespace rather than as global symbols, so they can never interpose on a driver's own.
#define GL_GLES_PROTOTYPES 0
#include <GLES3/gl3.h>
// The extensions' names and types (timer queries); needs gl3.h first.
#include <GLES2/gl2ext.h>

#include <string>

// Functions that Load insists on: if one is absent, loading fails and reports that name, so a
// function that only some drivers offer belongs in the optional list below. To add one, write a
// single X(type, name) line. The name is also the text handed to getProc, so it must be spelled
// exactly as GL spells it, and the type must be the one matching that function, because the cast
// in Load accepts any pointer type without complaint. glGetString has to stay here, as
// HasExtension depends on it. Each line but the last needs its closing backslash.
#define CROPLINE_GL_FUNCTIONS(X)                                   \
    X(PFNGLACTIVETEXTUREPROC, glActiveTexture)                     \
    X(PFNGLATTACHSHADERPROC, glAttachShader)                       \
    X(PFNGLBINDATTRIBLOCATIONPROC, glBindAttribLocation)           \
    X(PFNGLBINDBUFFERPROC, glBindBuffer)                           \
    X(PFNGLBINDFRAMEBUFFERPROC, glBindFramebuffer)                 \
    X(PFNGLBINDRENDERBUFFERPROC, glBindRenderbuffer)               \
    X(PFNGLBINDTEXTUREPROC, glBindTexture)                         \
    X(PFNGLBINDVERTEXARRAYPROC, glBindVertexArray)                 \
    X(PFNGLBLENDFUNCSEPARATEPROC, glBlendFuncSeparate)             \
    X(PFNGLBLITFRAMEBUFFERPROC, glBlitFramebuffer)                 \
    X(PFNGLBUFFERDATAPROC, glBufferData)                           \
    X(PFNGLBUFFERSUBDATAPROC, glBufferSubData)                     \
    X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, glCheckFramebufferStatus)   \
    X(PFNGLCLEARPROC, glClear)                                     \
    X(PFNGLCLEARCOLORPROC, glClearColor)                           \
    X(PFNGLCLEARDEPTHFPROC, glClearDepthf)                         \
    X(PFNGLCOLORMASKPROC, glColorMask)                             \
    X(PFNGLCOMPILESHADERPROC, glCompileShader)                     \
    X(PFNGLCREATEPROGRAMPROC, glCreateProgram)                     \
    X(PFNGLCREATESHADERPROC, glCreateShader)                       \
    X(PFNGLCULLFACEPROC, glCullFace)                               \
    X(PFNGLDELETEBUFFERSPROC, glDeleteBuffers)                     \
    X(PFNGLDELETEFRAMEBUFFERSPROC, glDeleteFramebuffers)           \
    X(PFNGLDELETEPROGRAMPROC, glDeleteProgram)                     \
    X(PFNGLDELETERENDERBUFFERSPROC, glDeleteRenderbuffers)         \
    X(PFNGLDELETESHADERPROC, glDeleteShader)                       \
    X(PFNGLDELETETEXTURESPROC, glDeleteTextures)                   \
    X(PFNGLDELETEVERTEXARRAYSPROC, glDeleteVertexArrays)           \
    X(PFNGLDEPTHFUNCPROC, glDepthFunc)                             \
    X(PFNGLDEPTHMASKPROC, glDepthMask)                             \
    X(PFNGLDISABLEPROC, glDisable)                                 \
    X(PFNGLDRAWELEMENTSPROC, glDrawElements)                       \
    X(PFNGLDRAWARRAYSPROC, glDrawArrays)                           \
    X(PFNGLENABLEPROC, glEnable)                                   \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, glEnableVertexAttribArray) \
    X(PFNGLFINISHPROC, glFinish)                                   \
    X(PFNGLFLUSHPROC, glFlush)                                     \
    X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, glFramebufferRenderbuffer) \
    X(PFNGLFRAMEBUFFERTEXTURE2DPROC, glFramebufferTexture2D)       \
    X(PFNGLFRONTFACEPROC, glFrontFace)                             \
    X(PFNGLGENBUFFERSPROC, glGenBuffers)                           \
    X(PFNGLGENFRAMEBUFFERSPROC, glGenFramebuffers)                 \
    X(PFNGLGENRENDERBUFFERSPROC, glGenRenderbuffers)               \
    X(PFNGLGENTEXTURESPROC, glGenTextures)                         \
    X(PFNGLGENVERTEXARRAYSPROC, glGenVertexArrays)                 \
    X(PFNGLGENERATEMIPMAPPROC, glGenerateMipmap)                   \
    X(PFNGLGENQUERIESPROC, glGenQueries)                           \
    X(PFNGLDELETEQUERIESPROC, glDeleteQueries)                     \
    X(PFNGLGETQUERYOBJECTUIVPROC, glGetQueryObjectuiv)             \
    X(PFNGLGETERRORPROC, glGetError)                               \
    X(PFNGLGETINTEGERVPROC, glGetIntegerv)                         \
    X(PFNGLGETPROGRAMINFOLOGPROC, glGetProgramInfoLog)             \
    X(PFNGLGETPROGRAMIVPROC, glGetProgramiv)                       \
    X(PFNGLGETSHADERINFOLOGPROC, glGetShaderInfoLog)               \
    X(PFNGLGETSHADERIVPROC, glGetShaderiv)                         \
    X(PFNGLGETSTRINGPROC, glGetString)                             \
    X(PFNGLGETUNIFORMLOCATIONPROC, glGetUniformLocation)           \
    X(PFNGLLINKPROGRAMPROC, glLinkProgram)                         \
    X(PFNGLPIXELSTOREIPROC, glPixelStorei)                         \
    X(PFNGLPOLYGONOFFSETPROC, glPolygonOffset)                     \
    X(PFNGLREADBUFFERPROC, glReadBuffer)                           \
    X(PFNGLREADPIXELSPROC, glReadPixels)                           \
    X(PFNGLRENDERBUFFERSTORAGEPROC, glRenderbufferStorage)         \
    X(PFNGLSCISSORPROC, glScissor)                                 \
    X(PFNGLSHADERSOURCEPROC, glShaderSource)                       \
    X(PFNGLTEXIMAGE2DPROC, glTexImage2D)                           \
    X(PFNGLTEXPARAMETERIPROC, glTexParameteri)                     \
    X(PFNGLTEXSUBIMAGE2DPROC, glTexSubImage2D)                     \
    X(PFNGLUNIFORM1FPROC, glUniform1f)                             \
    X(PFNGLUNIFORM1IPROC, glUniform1i)                             \
    X(PFNGLUNIFORM2FPROC, glUniform2f)                             \
    X(PFNGLUNIFORM3FPROC, glUniform3f)                             \
    X(PFNGLUNIFORM4FPROC, glUniform4f)                             \
    X(PFNGLUNIFORM4FVPROC, glUniform4fv)                           \
    X(PFNGLUNIFORMMATRIX3FVPROC, glUniformMatrix3fv)               \
    X(PFNGLUNIFORMMATRIX4FVPROC, glUniformMatrix4fv)               \
    X(PFNGLUSEPROGRAMPROC, glUseProgram)                           \
    X(PFNGLVERTEXATTRIBPOINTERPROC, glVertexAttribPointer)         \
    X(PFNGLVIEWPORTPROC, glViewport)

// Extension entry points: null where the driver lacks the extension.
#define CROPLINE_GL_OPTIONAL_FUNCTIONS(X)          \
    X(PFNGLQUERYCOUNTEREXTPROC, glQueryCounterEXT) \
    X(PFNGLGETQUERYIVEXTPROC, glGetQueryivEXT)     \
    X(PFNGLGETQUERYOBJECTUI64VEXTPROC, glGetQueryObjectui64vEXT)

namespace engine::gl {

// Turns each list entry into a declaration, so X(PFNGLCLEARPROC, glClear) becomes "extern
// PFNGLCLEARPROC glClear;". The extern matters: without it every source file that includes this
// header would define its own copy of the pointers, and the program would fail to link. The single
// definition of each, starting as null, is in GLES.cpp.
#define CROPLINE_GL_DECLARE(type, name) extern type name;
// Both lists are declared the same way, so the compiler does not tell an optional function from a
// required one. Code that uses an optional pointer has to test it for null first, while a required
// one can be called directly once Load has returned true. The expansion sits inside the namespace,
// so code elsewhere reaches the pointers as engine::gl::glClear or through a using directive. The
// helper macro is dropped right after, which keeps it out of the files that include this header.
CROPLINE_GL_FUNCTIONS(CROPLINE_GL_DECLARE)
CROPLINE_GL_OPTIONAL_FUNCTIONS(CROPLINE_GL_DECLARE)
#undef CROPLINE_GL_DECLARE

// Loads every entry point through `getProc`; false with the first missing name. Optional
// ones are loaded only when the current context names their extension.
bool Load(void* (*getProc)(const char*), std::string& missing);
// Whether the current context names `extension` in its extension string.
bool HasExtension(const char* extension);

}  // namespace engine::gl
