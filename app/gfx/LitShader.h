// The program of the lit shapes, drawn instanced: each instance brings its
// model matrix, its colour, and its glow (rgb, shown as the night comes) with
// its gloss (a: a wet or polished surface catching the lights and the sky).
#pragma once

namespace litshader {
// The fragment shader's light arrays spell out this 8 themselves, so both change together, and
// lightCount must not exceed it.
inline constexpr int kMaxLights = 8;

// Slots 2 to 7 match the layout PrimitiveMeshes sets up. Dividing the normal by the squared column
// lengths before the matrix multiplies it leaves rotation over scale: under a scale of 2, 1, 1 the
// normal (1, 1, 0) becomes (0.25, 1, 0), then (0.5, 1, 0), still square to the stretched surface.
// The 1e-8 floor avoids dividing by zero on a flattened axis. The length is not 1, so the fragment
// shader normalises it.
inline constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 model0;
layout(location = 3) in vec4 model1;
layout(location = 4) in vec4 model2;
layout(location = 5) in vec4 model3;
layout(location = 6) in vec4 color;
layout(location = 7) in vec4 glowGloss;
uniform mat4 viewProjection;
out vec3 worldPosition;
out vec3 worldNormal;
out vec4 baseColor;
out vec4 surface;
void main() {
    mat4 model = mat4(model0, model1, model2, model3);
    vec4 p = model * vec4(position, 1.0);
    worldPosition = p.xyz;
    // Rotation times scale: the normal goes through the rotation over the scale.
    mat3 m = mat3(model);
    vec3 s2 = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
    worldNormal = m * (normal / max(s2, vec3(1e-8)));
    baseColor = color;
    surface = glowGloss;
    gl_Position = viewProjection * p;
}
)";

// The sky fill runs from 0.2 on a face turned down to 1 on one turned up. A point light fades by
// the square of the range left: at 5 of 10 it gives 0.25, at 10 nothing. Glow is added after the
// lights, so it shows in the dark, but before the fog, which still hides it. A glossy surface
// mirrors 0.02 of the sky head on and 0.37 at a grazing angle. In the fog, f is the share of
// surface colour kept: linear from 10 to 50, a distance of 30 keeps half.
inline constexpr const char* kFragment = R"(#version 330 core
in vec3 worldPosition;
in vec3 worldNormal;
in vec4 baseColor;
in vec4 surface;
uniform vec3 ambient;
uniform vec3 skyFill;           // the soft light from above
uniform vec3 skyColor;          // what a glossy surface mirrors
uniform float glow;             // 0 by day, 1 at night: how much of the glow shows
uniform int lightCount;
uniform vec4 lightPosition[8];  // w 0: a direction the light shines along; w 1: a point
uniform vec4 lightColor[8];     // rgb times intensity, a: range
uniform vec3 cameraPosition;
uniform vec4 fogColor;          // a: 1 when fog is on
uniform vec3 fogParams;         // mode (0 linear, 1 exp, 2 exp2), density or start, end
out vec4 fragColor;
void main() {
    vec3 n = normalize(worldNormal);
    vec3 v = normalize(cameraPosition - worldPosition);
    float gloss = surface.a;
    vec3 light = ambient + skyFill * (0.6 + 0.4 * n.y);
    vec3 shine = vec3(0.0);
    for (int i = 0; i < lightCount; ++i) {
        vec3 l;
        vec3 c = lightColor[i].rgb;
        if (lightPosition[i].w == 0.0) {
            l = -normalize(lightPosition[i].xyz);
        } else {
            vec3 d = lightPosition[i].xyz - worldPosition;
            float fade = clamp(1.0 - length(d) / max(lightColor[i].a, 0.001), 0.0, 1.0);
            l = normalize(d);
            c *= fade * fade;
        }
        light += c * max(dot(n, l), 0.0);
        if (gloss > 0.0) shine += c * pow(max(dot(reflect(-l, n), v), 0.0), 24.0);
    }
    vec3 rgb = baseColor.rgb * light + surface.rgb * glow;
    if (gloss > 0.0) {
        float fresnel = pow(1.0 - max(dot(n, v), 0.0), 3.0);
        rgb += gloss * (shine + skyColor * (0.02 + 0.35 * fresnel));
    }
    if (fogColor.a > 0.5) {
        float dist = length(worldPosition - cameraPosition);
        float f;
        if (fogParams.x < 0.5) f = clamp((fogParams.z - dist) / max(fogParams.z - fogParams.y, 0.001), 0.0, 1.0);
        else if (fogParams.x < 1.5) f = exp(-fogParams.y * dist);
        else f = exp(-pow(fogParams.y * dist, 2.0));
        rgb = mix(fogColor.rgb, rgb, f);
    }
    fragColor = vec4(rgb, baseColor.a);
}
)";
}  // namespace litshader
