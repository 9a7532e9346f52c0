// The program of everything drawn in plain vertex colours (lines, particles,
// the UI): positions through one matrix, "viewProjection".
#pragma once

namespace flatshader {
inline constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
uniform mat4 viewProjection;
out vec4 vertexColor;
void main() {
    vertexColor = color;
    gl_Position = viewProjection * vec4(position, 1.0);
}
)";

inline constexpr const char* kFragment = R"(#version 330 core
in vec4 vertexColor;
out vec4 fragColor;
void main() { fragColor = vertexColor; }
)";
}  // namespace flatshader
