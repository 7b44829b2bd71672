/*
 * Holds the GLSL text that is compiled in vertex and fragment pairs, one pair per pass. The C++
 * side is tied to it by name and number: uniform names must match the strings given to
 * GlProgram::Uniform, and attribute locations must match the order of the vertex layout. A
 * misspelt uniform raises no error, because its location is -1 and writes to it are ignored. Mesh
 * and sprite shaders use the same fog formula, so a change to one belongs in both.
 */
#include "platform/gl/GlShaderSources.h"

namespace platform::shaders {

// World position is passed on for the fog distance. The normal has its own matrix and may arrive
// at any length, since the fragment stage normalises it.
const char* const kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
uniform vec2 uUvScale;
out vec3 vWorldPos;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
  vec4 world = uModel * vec4(aPos, 1.0);
  vWorldPos = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vUv = aUv * uUvScale;
  vColor = aColor;
  gl_Position = uViewProj * world;
}
)";

// uLightDir is the way the light travels, hence the minus in the dot product. Back faces flip
// their normal so both sides of a thin surface are lit. Fog grows linearly with distance: start
// 10, end 50 and distance 30 give f = 0.5. The 1e-4 floor prevents a division by zero when start
// equals end.
const char* const kMeshFragment = R"(#version 330 core
in vec3 vWorldPos;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform bool uUnlit;
uniform vec3 uEmissive;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform bool uFog;
uniform vec3 uFogColor;
uniform float uFogStart;
uniform float uFogEnd;
uniform vec3 uCameraPos;
uniform bool uOpaque;
out vec4 oColor;
void main() {
  vec4 base = uColor * vColor * texture(uTexture, vUv);
  vec3 rgb;
  if (uUnlit) {
    rgb = base.rgb + uEmissive;
  } else {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    float lambert = max(dot(n, -uLightDir), 0.0);
    rgb = base.rgb * (uAmbient + uLightColor * lambert) + uEmissive;
  }
  if (uFog) {
    float d = length(vWorldPos - uCameraPos);
    float f = clamp((d - uFogStart) / max(uFogEnd - uFogStart, 1e-4), 0.0, 1.0);
    rgb = mix(rgb, uFogColor, f);
  }
  oColor = vec4(rgb, uOpaque ? 1.0 : base.a);
}
)";

// One triangle that covers the screen, placed from gl_VertexID.
const char* const kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vNdc = p;
  gl_Position = vec4(p, 0.0, 1.0);
}
)";

// Each pixel is unprojected at the near and far planes, and the difference is its view ray. The
// square root makes the gradient change fastest near the horizon: h = 0.25 is already halfway to
// uTop. The sun is a disc fully bright within about 1.8 degrees and gone by about 2.6, plus a
// wide, weaker glow.
const char* const kSkyFragment = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
out vec4 oColor;
void main() {
  vec4 nearPoint = uInvViewProj * vec4(vNdc, -1.0, 1.0);
  vec4 farPoint = uInvViewProj * vec4(vNdc, 1.0, 1.0);
  vec3 dir = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
  float h = clamp(dir.y, -1.0, 1.0);
  vec3 rgb = h >= 0.0 ? mix(uHorizon, uTop, sqrt(h)) : mix(uHorizon, uBottom, sqrt(-h));
  float s = max(dot(dir, -uSunDir), 0.0);
  rgb += uSunColor * (smoothstep(0.9990, 0.9995, s) + 0.35 * pow(s, 48.0));
  oColor = vec4(rgb, 1.0);
}
)";

// Corners arrive already in world space, so there is no model matrix.
const char* const kSpriteVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec3 vWorldPos;
out vec2 vUv;
out vec4 vColor;
void main() {
  vWorldPos = aPos;
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// Fog changes the colour but leaves alpha alone, so the blend weight stays the same at any
// distance.
const char* const kSpriteFragment = R"(#version 330 core
in vec3 vWorldPos;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform bool uAdditive;
uniform bool uFog;
uniform vec3 uFogColor;
uniform float uFogStart;
uniform float uFogEnd;
uniform vec3 uCameraPos;
out vec4 oColor;
void main() {
  vec4 c = vColor * texture(uTexture, vUv);
  if (uFog) {
    float d = length(vWorldPos - uCameraPos);
    float f = clamp((d - uFogStart) / max(uFogEnd - uFogStart, 1e-4), 0.0, 1.0);
    // Glow fades out in fog; smoke turns fog coloured.
    c.rgb = uAdditive ? c.rgb * (1.0 - f) : mix(c.rgb, uFogColor, f);
  }
  oColor = c;
}
)";

// Maps pixels with y pointing down to clip space with y up: on an 800x600 screen, (200, 150)
// becomes (-0.5, 0.5).
const char* const kUIVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPos.x / uScreen.x * 2.0 - 1.0, 1.0 - aPos.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// A8 textures sample as (1, 1, 1, coverage), so alpha textures read .a.
const char* const kUIFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform bool uAlphaTexture;
out vec4 oColor;
void main() {
  vec4 t = texture(uTexture, vUv);
  oColor = uAlphaTexture ? vec4(vColor.rgb, vColor.a * t.a) : vColor * t;
}
)";

}  // namespace platform::shaders
