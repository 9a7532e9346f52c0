#include "app/gfx/SceneRenderer.h"

#include <algorithm>
#include <vector>

#include "app/gfx/FlatShader.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"

namespace {
constexpr int kMaxLights = 4;

const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
uniform mat4 model;
uniform mat4 viewProjection;
out vec3 worldPosition;
out vec3 worldNormal;
void main() {
    vec4 p = model * vec4(position, 1.0);
    worldPosition = p.xyz;
    worldNormal = mat3(transpose(inverse(model))) * normal;
    gl_Position = viewProjection * p;
}
)";

const char* kLitFragment = R"(#version 330 core
in vec3 worldPosition;
in vec3 worldNormal;
uniform vec4 color;
uniform vec3 ambient;
uniform int lightCount;
uniform vec4 lightPosition[4];  // w 0: a direction the light shines along; w 1: a point
uniform vec4 lightColor[4];     // rgb times intensity, a: range
uniform vec3 cameraPosition;
uniform vec4 fogColor;          // a: 1 when fog is on
uniform vec3 fogParams;         // mode (0 linear, 1 exp, 2 exp2), density or start, end
out vec4 fragColor;
void main() {
    vec3 n = normalize(worldNormal);
    // The scene's ambient plus a soft sky fill from above, so faces turned from the sun keep their colour.
    vec3 light = ambient + vec3(0.22) * (0.6 + 0.4 * n.y);
    for (int i = 0; i < lightCount; ++i) {
        if (lightPosition[i].w == 0.0) {
            light += lightColor[i].rgb * max(dot(n, -normalize(lightPosition[i].xyz)), 0.0);
        } else {
            vec3 d = lightPosition[i].xyz - worldPosition;
            float fade = clamp(1.0 - length(d) / max(lightColor[i].a, 0.001), 0.0, 1.0);
            light += lightColor[i].rgb * max(dot(n, normalize(d)), 0.0) * fade * fade;
        }
    }
    vec3 rgb = color.rgb * light;
    if (fogColor.a > 0.5) {
        float dist = length(worldPosition - cameraPosition);
        float f;
        if (fogParams.x < 0.5) f = clamp((fogParams.z - dist) / max(fogParams.z - fogParams.y, 0.001), 0.0, 1.0);
        else if (fogParams.x < 1.5) f = exp(-fogParams.y * dist);
        else f = exp(-pow(fogParams.y * dist, 2.0));
        rgb = mix(fogColor.rgb, rgb, f);
    }
    fragColor = vec4(rgb, color.a);
}
)";

bool Culled(const Camera& camera, const GameObject& o) {
    return ((camera.cullingMask >> o.layer) & 1) == 0;
}

// A ribbon through the points, facing the camera, its width and colour running from start to end.
void AddRibbon(ColorTriangles& out, const LineRenderer& line, Vector3 eye) {
    std::vector<Vector3> points = line.WorldPositions();
    if (line.loop && points.size() > 2) points.push_back(points.front());
    if (points.size() < 2) return;
    Color tint = line.DrawColor();
    float total = static_cast<float>(points.size() - 1);
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        Vector3 a = points[i], b = points[i + 1];
        Vector3 along = b - a;
        Vector3 side = Vec3::Normalized(glm::cross(along, eye - (a + b) * 0.5f));
        if (side == Vec3::zero) continue;
        float ta = static_cast<float>(i) / total, tb = static_cast<float>(i + 1) / total;
        float wa = Mathf::Lerp(line.startWidth, line.endWidth, ta) * 0.5f;
        float wb = Mathf::Lerp(line.startWidth, line.endWidth, tb) * 0.5f;
        Color ca = Color::Lerp(line.startColor, line.endColor, ta) * tint;
        Color cb = Color::Lerp(line.startColor, line.endColor, tb) * tint;
        out.Quad({a - side * wa, ca}, {a + side * wa, ca}, {b + side * wb, cb}, {b - side * wb, cb});
    }
}

void AddParticles(ColorTriangles& out, const ParticleSystem& system, Vector3 right, Vector3 up) {
    glm::mat4 toWorld = system.transform().LocalToWorldMatrix();
    bool local = system.main.simulationSpace == ParticleSimulationSpace::Local;
    for (const Particle& p : system.Particles()) {
        Vector3 c = local ? Vector3(toWorld * glm::vec4(p.position, 1)) : p.position;
        float h = p.size * 0.5f;
        Color color = p.color;
        color.a *= 1 - Mathf::Clamp01(p.age / std::max(p.lifetime, 1e-3f));  // fades out as it ages
        Vector3 r = right * h, u = up * h;
        out.Quad({c - r - u, color}, {c + r - u, color}, {c + r + u, color}, {c - r + u, color});
    }
}
}  // namespace

SceneRenderer::SceneRenderer(std::string& error) {
    lit_ = std::make_unique<Shader>(kLitVertex, kLitFragment, error);
    if (!lit_->Valid()) return;
    flat_ = std::make_unique<Shader>(flatshader::kVertex, flatshader::kFragment, error);
    if (!flat_->Valid()) return;
    meshes_ = std::make_unique<PrimitiveMeshes>();
    triangles_ = std::make_unique<ColorTriangles>();
}

void SceneRenderer::Draw(World& world, int width, int height) {
    glEnable(GL_SCISSOR_TEST);
    std::vector<Camera*> cameras = Camera::allCameras();
    if (cameras.empty()) {
        // No camera: the sky alone, so a scene without one still shows what it is.
        Color sky = RenderSystem::Current().settings.SkyColor();
        glViewport(0, 0, width, height);
        glScissor(0, 0, width, height);
        glClearColor(sky.r, sky.g, sky.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (Camera* camera : cameras) DrawCamera(world, *camera, width, height);
    glDisable(GL_SCISSOR_TEST);
}

void SceneRenderer::DrawCamera(World& world, Camera& camera, int width, int height) {
    int x = static_cast<int>(camera.rectX * width), y = static_cast<int>(camera.rectY * height);
    int w = static_cast<int>(camera.rectWidth * width), h = static_cast<int>(camera.rectHeight * height);
    if (w <= 0 || h <= 0) return;
    glViewport(x, y, w, h);
    glScissor(x, y, w, h);
    const RenderSettings& settings = RenderSystem::Current().settings;
    switch (camera.clearFlags) {
        case CameraClearFlags::Skybox:
        case CameraClearFlags::SolidColor: {
            Color c =
                camera.clearFlags == CameraClearFlags::Skybox ? settings.SkyColor() : camera.backgroundColor;
            glClearColor(c.r, c.g, c.b, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case CameraClearFlags::Depth:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }
    glm::mat4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    Vector3 eye = camera.transform().Position();

    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);  // shapes are seen from inside too (a camera in a building)
    lit_->Use();
    lit_->Set("viewProjection", viewProjection);
    lit_->Set("cameraPosition", eye);
    Color ambient = settings.ambientLight;
    lit_->Set("ambient", Vector3(ambient.r, ambient.g, ambient.b));
    lit_->Set("fogColor",
              Vector4(settings.fogColor.r, settings.fogColor.g, settings.fogColor.b, settings.fog ? 1 : 0));
    float fogMode = settings.fogMode == FogMode::Linear        ? 0.0f
                    : settings.fogMode == FogMode::Exponential ? 1.0f
                                                               : 2.0f;
    lit_->Set("fogParams", settings.fogMode == FogMode::Linear
                               ? Vector3(fogMode, settings.fogStartDistance, settings.fogEndDistance)
                               : Vector3(fogMode, settings.fogDensity, 0));

    int lights = 0;
    std::vector<Vector4> positions, colors;
    for (Light* l : world.FindObjectsOfType<Light>()) {
        if (!l->IsActiveAndEnabled() || lights == kMaxLights) continue;
        bool directional = l->type == LightType::Directional;
        Vector3 where = directional ? l->transform().Forward() : l->transform().Position();
        positions.emplace_back(where, directional ? 0 : 1);
        colors.emplace_back(l->color.r * l->intensity, l->color.g * l->intensity, l->color.b * l->intensity,
                            l->range);
        ++lights;
    }
    if (lights == 0) {
        // A scene without lights still shows its shapes: a soft sun from above and behind.
        positions.emplace_back(Vec3::Normalized(Vector3(0.4f, -1, 0.6f)), 0);
        colors.emplace_back(0.8f, 0.8f, 0.8f, 0);
        lights = 1;
    }
    lit_->Set("lightCount", lights);
    glUniform4fv(lit_->Uniform("lightPosition"), lights, &positions[0].x);
    glUniform4fv(lit_->Uniform("lightColor"), lights, &colors[0].x);

    // Opaque shapes first, then see-through ones from far to near.
    std::vector<std::pair<float, Renderer*>> seeThrough;
    for (Renderer* r : world.FindObjectsOfType<Renderer>()) {
        if (!r->isVisible() || Culled(camera, *r->gameObject) || dynamic_cast<LineRenderer*>(r)) continue;
        Color c = r->DrawColor();
        if (c.a <= 0) continue;
        if (c.a < 1) {
            seeThrough.emplace_back(Vec3::Distance(eye, r->transform().Position()), r);
            continue;
        }
        lit_->Set("model", r->WorldMatrix());
        lit_->Set("color", c.ToVector4());
        meshes_->Draw(r->shape);
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    std::sort(seeThrough.begin(), seeThrough.end(), [](auto& a, auto& b) { return a.first > b.first; });
    glDepthMask(GL_FALSE);
    for (auto& [distance, r] : seeThrough) {
        lit_->Set("model", r->WorldMatrix());
        lit_->Set("color", r->DrawColor().ToVector4());
        meshes_->Draw(r->shape);
    }

    triangles_->Clear();
    for (LineRenderer* line : world.FindObjectsOfType<LineRenderer>())
        if (line->isVisible() && !Culled(camera, *line->gameObject)) AddRibbon(*triangles_, *line, eye);
    Vector3 right = camera.transform().Right(), up = camera.transform().Up();
    for (ParticleSystem* system : world.FindObjectsOfType<ParticleSystem>())
        if (system->IsActiveAndEnabled() && !Culled(camera, *system->gameObject))
            AddParticles(*triangles_, *system, right, up);
    flat_->Use();
    flat_->Set("viewProjection", viewProjection);
    triangles_->Draw();
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}
