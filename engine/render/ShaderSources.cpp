/*
 * Holds the GLSL text for surfaces, shadow casters, the sky and the UI, each as a vertex and
 * fragment pair whose outputs and inputs must match by name and type. The defines are inserted
 * after the first line, so the version directive has to stay there. Surface, shadow and sky
 * shaders share one numbering of vertex attributes (0 position, 1 normal, 2 texture coordinates, 3
 * colour), while the UI has its own.
 */
#include "engine/render/ShaderSources.h"

namespace engine::shaders {

// Light is worked out per vertex. SHADOWS needs LIT as well, since vDiffuse and vShadowCoord are
// written only inside the LIT block. uSunDirection points the way the light travels, hence the
// minus signs. vFog is 1 where there is no fog and 0 where it is full: with a range of 50 to 100,
// a vertex 75 away gets 0.5.
const char* const kSurfaceVertex = R"(#version 300 es
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec4 uMainST;
uniform vec4 uDetailST;
uniform vec3 uCameraPosition;
uniform vec2 uFogRange;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform mat4 uShadowMatrix;
// Only what a variant uses is passed on: each value costs the rasteriser per pixel.
out vec2 vUv;
out vec4 vColor;  // vertex colour; lit variants have the light folded in (see below)
#ifdef DETAIL
out vec2 vDetailUv;
#endif
#ifdef SHADOWS
out vec3 vDiffuse;  // the sun's part, which the shadow darkens
out vec3 vShadowCoord;
#endif
#ifdef FOG
out float vFog;
#endif
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vUv = aUv * uMainST.xy + uMainST.zw;
    vColor = aColor;
#ifdef DETAIL
    vDetailUv = aUv * uDetailST.xy + uDetailST.zw;
#endif
#ifdef LIT
    vec3 n = normalize(uNormalMatrix * aNormal);
#ifdef TWO_SIDED
    // Thin double-sided surfaces (leaves, stalks) are lit the same from either side.
    vec3 diffuse = uSunColor * abs(dot(n, -uSunDirection));
    vec3 ambient = mix(uAmbientGround, uAmbientSky, abs(n.y) * 0.5 + 0.5);
#else
    vec3 diffuse = uSunColor * max(dot(n, -uSunDirection), 0.0);
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
#endif
#ifdef SHADOWS
    // Ambient light rides on the colour; the sun's is kept apart for the shadow.
    vColor.rgb *= ambient;
    vDiffuse = diffuse * aColor.rgb;
    vec4 s = uShadowMatrix * world;
    vShadowCoord = s.xyz / s.w;
#else
    vColor.rgb *= ambient + diffuse;
#endif
#endif
#ifdef FOG
    float d = length(world.xyz - uCameraPosition);
    vFog = clamp((uFogRange.y - d) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
#endif
    gl_Position = uViewProjection * world;
}
)";

// The detail texture is doubled, so mid-grey (0.5) leaves the colour unchanged. Points outside the
// shadow map or beyond its depth count as fully lit. The strength limits the darkening: at 0.6 a
// fully shadowed pixel keeps 0.4 of the sun's part, and its ambient part is untouched. Emission is
// added after the light, so shadow cannot dim it, but before the fog, which can hide it.
const char* const kSurfaceFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uMainTexture;
uniform sampler2D uDetailTexture;
uniform highp sampler2DShadow uShadowMap;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform float uAlphaCutoff;
uniform vec3 uFogColor;
uniform float uShadowStrength;
uniform vec2 uShadowTexel;
in vec2 vUv;
in vec4 vColor;
#ifdef DETAIL
in vec2 vDetailUv;
#endif
#ifdef SHADOWS
in vec3 vDiffuse;
in highp vec3 vShadowCoord;
#endif
#ifdef FOG
in float vFog;
#endif
out vec4 fragColor;
void main() {
    vec4 texel = texture(uMainTexture, vUv);
#ifdef DETAIL
    texel.rgb *= texture(uDetailTexture, vDetailUv).rgb * 2.0;
#endif
    vec4 c = texel * uColor;
#ifdef ALPHA_TEST
    if (c.a * vColor.a < uAlphaCutoff) discard;
    c.a = 1.0;
#endif
#ifdef SHADOWS
    float light = 1.0;
    highp vec3 sc = vShadowCoord;
    if (sc.x > 0.0 && sc.x < 1.0 && sc.y > 0.0 && sc.y < 1.0 && sc.z < 1.0) {
#ifdef SOFT_SHADOWS
        // Two filtered lookups half a texel apart: each blends four depth tests.
        highp vec2 o = uShadowTexel * 0.5;
        float s = (texture(uShadowMap, vec3(sc.xy - o, sc.z)) + texture(uShadowMap, vec3(sc.xy + o, sc.z))) * 0.5;
#else
        float s = texture(uShadowMap, sc);
#endif
        light = mix(1.0, s, uShadowStrength);
    }
    c.rgb *= vColor.rgb + vDiffuse * light;
#else
    c.rgb *= vColor.rgb;
#endif
#ifndef ALPHA_TEST
    c.a *= vColor.a;
#endif
    c.rgb += uEmission;
#ifdef FOG
    c.rgb = mix(uFogColor, c.rgb, vFog);
#endif
    fragColor = c;
}
)";

// Uses the surface shader's attribute numbers, so the same vertex arrays can be drawn, and its
// texture scale and offset, so that the holes of a cut-out shadow line up with the visible ones.
const char* const kShadowVertex = R"(#version 300 es
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uLightViewProjection;
uniform vec4 uMainST;
out vec2 vUv;
void main() {
    vUv = aUv * uMainST.xy + uMainST.zw;
    gl_Position = uLightViewProjection * (uModel * vec4(aPosition, 1.0));
}
)";

// Depth is the result that counts; the white output is only a placeholder. Discarded pixels write
// no depth, which lets the light through the holes.
const char* const kShadowFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uMainTexture;
uniform float uAlphaCutoff;
uniform float uAlpha;
in vec2 vUv;
out vec4 fragColor;
void main() {
#ifdef ALPHA_TEST
    if (texture(uMainTexture, vUv).a * uAlpha < uAlphaCutoff) discard;
#endif
    fragColor = vec4(1.0);
}
)";

// Setting z to w gives a depth of exactly 1 after the divide, whatever uRadius is, so neither the
// near nor the far plane clips the dome. The depth test must accept equality for it to show
// against a cleared depth of 1.
const char* const kSkyVertex = R"(#version 300 es
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform float uRadius;
out vec4 vColor;
void main() {
    vColor = aColor;
    vec4 p = uViewProjection * vec4(uCameraPosition + aPosition * uRadius, 1.0);
    gl_Position = p.xyww;  // on the far plane, behind everything drawn
}
)";

// Alpha is passed through for the sun's disc, which is blended by it.
const char* const kSkyFragment = R"(#version 300 es
precision mediump float;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// Positions are in the units of uScreenSize, from the top left with y downwards. On an 800 by 600
// screen, (400, 150) becomes (0, 0.5) in clip space.
const char* const kUiVertex = R"(#version 300 es
precision highp float;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition.x / uScreenSize.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreenSize.y * 2.0, 0.0, 1.0);
}
)";

// The mode is a float, so it is compared at 0.5 and 1.5 rather than for equality. In mode 2 the
// texture affects only alpha, and the colour comes from the vertices.
const char* const kUiFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
uniform float uMode;  // 0: colour alone, 1: texture times colour, 2: red channel as coverage
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    // A uniform branch: a software rasteriser skips the fetch for plain panels.
    if (uMode < 0.5) {
        fragColor = vColor;
        return;
    }
    vec4 t = texture(uTexture, vUv);
    fragColor = uMode > 1.5 ? vec4(vColor.rgb, vColor.a * t.r) : t * vColor;
}
)";

}  // namespace engine::shaders
