/*
 * Holds the GLSL texts for surfaces, for drawing depth alone and for the sky. The surface's vertex
 * stage lights both paper and ink; its fragment stage mixes the two by the pattern, takes off the
 * shadow and adds the fog. What passes between them depends on the switches, so both must be
 * compiled with the same values. Colours are premultiplied, which is why the sheen is scaled by
 * alpha before it is added. For solids `vPaper.a` is haze and not opacity.
 */
#pragma once

#include <string_view>

// Without a graphics processor every pixel counts, so light is worked out at the vertices.

namespace hop::Shaders {

/// Both stages take the switches SHADOW, BLEND and INKING (0 for none, 1 from a sheet, 2 for a grid).
inline constexpr std::string_view kSurfaceVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 paper;
layout(location = 4) in vec4 ink;
layout(location = 5) in vec2 glowAndHaze;

uniform mat4 worldToClip;
uniform mat4 worldToShadow;
uniform vec3 viewForward;
uniform vec3 towardsSun;
uniform vec3 halfway;
uniform vec3 sunlight;
uniform vec3 skyLight;
uniform vec3 groundLight;

/// Solids keep their haze in the paper's alpha, which they do not use.
out vec4 vPaper;
#if BLEND
out float vHaze;
#endif
#if INKING
out vec4 vInk;
out vec2 vUv;
#endif
#if SHADOW
out vec4 vShadow;
#endif

void main() {
    gl_Position = worldToClip * vec4(position, 1.0);
    vec3 n = normalize(normal);
    float sun = clamp(dot(n, towardsSun) * 1.3, 0.0, 1.0);
    float rim = 1.0 - abs(dot(n, viewForward));
    vec3 ambient = mix(groundLight, skyLight, n.y * 0.5 + 0.5) * (1.0 + 0.14 * rim * rim * (1.0 - n.y * n.y));
    vec4 light = vec4(mix(ambient + sunlight * sun, vec3(1.0), glowAndHaze.x), 1.0);

    // The twelfth power, in four products.
    float facing = max(dot(n, halfway), 0.0);
    float square = facing * facing;
    float fourth = square * square;
    float gloss = fourth * fourth * fourth * (1.0 - glowAndHaze.x);
    vec4 sheen = vec4(sunlight * (gloss * 0.45), 0.0);

    vPaper = paper * light + sheen * paper.a;
#if BLEND
    vHaze = glowAndHaze.y;
#else
    vPaper.a = glowAndHaze.y;
#endif
#if INKING
    vInk = ink * light + sheen * ink.a;
    vUv = uv;
#endif
#if SHADOW
    vShadow = vec4((worldToShadow * vec4(position + n * 0.04, 1.0)).xyz, sun * (1.0 - glowAndHaze.x));
#endif
}
)";

inline constexpr std::string_view kSurfaceFragment = R"(
uniform vec3 fogColor;
uniform vec2 fogRange;
in vec4 vPaper;
#if BLEND
in float vHaze;
#endif
#if INKING
uniform mediump sampler2D pattern;
in vec4 vInk;
in vec2 vUv;
#endif
#if SHADOW
uniform mediump sampler2DShadow shadowMap;
uniform vec3 shadowLoss;
in vec4 vShadow;
#endif
out vec4 result;

#if INKING == 2
uniform vec2 gridWidth;
uniform float gridStart;
uniform float gridOverlap;
uniform float gridZigzag;

// The width of all the lines that lie before a point.
vec2 linesUpTo(vec2 at) {
    return floor(at) * gridWidth + min(fract(at), gridWidth);
}
#endif

void main() {
#if BLEND
    vec4 color = vPaper;
    float haze = vHaze;
#else
    vec4 color = vec4(vPaper.rgb, 1.0);
    float haze = vPaper.a;
#endif
#if INKING == 1
    color = mix(color, vInk, texture(pattern, vUv).r);
#elif INKING == 2
    vec2 at = vUv + vec2(0.0, gridZigzag * (1.0 - abs(fract(vUv.x * 2.0) * 2.0 - 1.0)));
    vec2 pixel = fwidth(at) + 1e-4;
    vec2 from = fract(at - gridStart - pixel * 0.5);
    vec2 lines = (linesUpTo(from + pixel) - min(from, gridWidth)) / pixel;
    color = mix(color, vInk, lines.x + lines.y - gridOverlap * lines.x * lines.y);
#endif
#if SHADOW
    vec2 offCenter = vShadow.xy - 0.5;
    float reach = clamp(3.0 - 12.0 * dot(offCenter, offCenter), 0.0, 1.0);
    color.rgb *= 1.0 - shadowLoss * ((1.0 - texture(shadowMap, vShadow.xyz)) * reach * vShadow.w);
#endif
#if !BLEND
    color.a = 1.0;
#endif
    // The fog's depth is the eye's distance along its view, which is 1 / w.
    float fog = clamp((1.0 / gl_FragCoord.w - fogRange.x) / (fogRange.y - fogRange.x), 0.0, 1.0);
    result = vec4(mix(color.rgb, fogColor * color.a, fog * (2.0 - fog) * haze), color.a);
}
)";

// Reads only the position, at the same location as the surface shader, so the same vertices can
// serve both.
inline constexpr std::string_view kDepthVertex = R"(
layout(location = 0) in vec3 position;
uniform mat4 worldToClip;

void main() {
    gl_Position = worldToClip * vec4(position, 1.0);
}
)";

// Writes no colour; depth comes from the position alone.
inline constexpr std::string_view kDepthFragment = "void main() {}";

/// The position is on the screen, and the normal is the direction seen there.
inline constexpr std::string_view kSkyVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
out vec3 vDirection;

void main() {
    gl_Position = vec4(position.xy, 1.0, 1.0);
    vDirection = normal;
}
)";

// The direction is normalized again because interpolation shortens it. The blend to the zenith is
// complete where `direction.y` reaches 2/3. The glow begins where the cosine to the sun passes
// 0.8, and the steep second term draws the sun's disc from about 0.998. Multiplying by the height
// removes both below the horizon, where `height` is 0. The vertex stage sets z equal to w, which
// puts the sky at the farthest depth.
inline constexpr std::string_view kSkyFragment = R"(
uniform vec3 zenith;
uniform vec3 horizon;
uniform vec3 glare;
uniform vec3 towardsSun;
in vec3 vDirection;
out vec4 result;

void main() {
    vec3 direction = normalize(vDirection);
    float low = 1.0 - clamp(direction.y * 1.5, 0.0, 1.0);
    float height = 1.0 - low * low * low;
    float nearSun = max(dot(direction, towardsSun) * 5.0 - 4.0, 0.0);
    float shine = nearSun * nearSun * 0.6 + clamp((nearSun - 0.988) * 900.0, 0.0, 2.0);
    result = vec4(mix(horizon, zenith, height) + glare * (shine * min(height * 3.0, 1.0)), 1.0);
}
)";

}  // namespace hop::Shaders
