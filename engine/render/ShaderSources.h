#pragma once

namespace engine::shaders {

// GLSL ES 3.00 sources. The lit surface shader has variants chosen by #defines: LIT,
// SHADOWS, SOFT_SHADOWS, ALPHA_TEST, DETAIL, FOG, TWO_SIDED.
extern const char* const kSurfaceVertex;
extern const char* const kSurfaceFragment;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;  // ALPHA_TEST variant for cut-out casters
// The sky: a dome of vertex colours around the camera, on the far plane.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace engine::shaders
