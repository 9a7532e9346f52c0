/*
 * Draws the world once per camera with OpenGL. DrawCamera goes through its passes in a fixed
 * order: clear, sky dome, opaque shapes, see-through shapes, then ribbons and particles, with
 * depth and blend state changed between them and put back at the end. Lights are gathered first
 * because the daylight they give also colours the sky, the fog and the ambient. The triangle
 * buffer is shared by the sky and the ribbon pass, and the counters add up from one Draw to the
 * next.
 */
#include "app/gfx/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/gfx/DrawList.h"
#include "app/gfx/FlatShader.h"
#include "app/gfx/LitShader.h"
#include "app/gfx/SceneLights.h"
#include "app/gfx/SkyDome.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"

namespace {
constexpr float kSkyShare = 0.9f;  // the dome's radius, of the camera's far plane

// A layer is a bit number in the mask: layer 5 is drawn when bit 5, value 32, is set.
bool Culled(const Camera& camera, const GameObject& o) {
    return ((camera.cullingMask >> o.layer) & 1) == 0;
}

// A ribbon through the points, facing the camera, its width and colour running from start to end.
void AddRibbon(ColorTriangles& out, const LineRenderer& line, Vector3 eye) {
    std::vector<Vector3> points = line.WorldPositions();
    // Repeating the first point closes the loop. With two points the closing segment would only
    // retrace the first.
    if (line.loop && points.size() > 2) points.push_back(points.front());
    if (points.size() < 2) return;
    Color tint = line.DrawColor();
    // Width and colour run by point index, not by length: with 5 points total is 4, and the second
    // segment runs from 0.25 to 0.5.
    float total = static_cast<float>(points.size() - 1);
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        Vector3 a = points[i], b = points[i + 1];
        Vector3 along = b - a;
        // The side is at right angles to both the segment and the line from its middle to the eye,
        // which turns the flat strip toward the viewer.
        Vector3 side = Vec3::Normalized(glm::cross(along, eye - (a + b) * 0.5f));
        // Without a side there is no direction to widen in, so the segment is skipped.
        if (side == Vec3::zero) continue;
        float ta = static_cast<float>(i) / total, tb = static_cast<float>(i + 1) / total;
        float wa = Mathf::Lerp(line.startWidth, line.endWidth, ta) * 0.5f;
        float wb = Mathf::Lerp(line.startWidth, line.endWidth, tb) * 0.5f;
        Color ca = Color::Lerp(line.startColor, line.endColor, ta) * tint;
        Color cb = Color::Lerp(line.startColor, line.endColor, tb) * tint;
        out.Quad({a - side * wa, ca}, {a + side * wa, ca}, {b + side * wb, cb}, {b - side * wb, cb});
    }
}

// Adds one quad for each particle, either a square in the plane of the camera's right and up or a
// streak along its flight.
void AddParticles(ColorTriangles& out, const ParticleSystem& system, Vector3 right, Vector3 up) {
    glm::mat4 toWorld = system.transform().LocalToWorldMatrix();
    bool local = system.main.simulationSpace == ParticleSimulationSpace::Local;
    const bool stretch = system.renderer.renderMode == ParticleRenderMode::Stretch;
    const Vector3 view = glm::cross(right, up);
    for (const Particle& p : system.Particles()) {
        // The w of 1 applies the system's translation to a position; the velocity below uses 0, so
        // it is turned and scaled but not moved.
        Vector3 c = local ? Vector3(toWorld * glm::vec4(p.position, 1)) : p.position;
        float h = p.size * 0.5f;
        Color color = p.color;
        // The floor on lifetime avoids a division by zero. At age 1 of 4 the alpha is multiplied
        // by 0.75.
        color.a *= 1 - Mathf::Clamp01(p.age / std::max(p.lifetime, 1e-3f));  // fades out as it ages
        if (stretch) {
            // A streak from where it was a moment ago to where it is, as wide as the particle, turned to the eye.
            Vector3 flight = (local ? Vector3(toWorld * glm::vec4(p.velocity, 0)) : p.velocity) *
                             system.renderer.velocityScale;
            Vector3 side = glm::cross(flight, view);
            // The side shrinks to nothing when the particle stands still or flies along the view
            // axis. It then falls through to the plain square.
            if (Vec3::SqrMagnitude(side) > 1e-10f) {
                side = Vec3::Normalized(side) * h;
                // velocityScale acts as a time: speed 10 with scale 0.05 leaves a tail 0.5 long.
                Vector3 tail = c - flight;
                out.Quad({tail - side, color}, {tail + side, color}, {c + side, color}, {c - side, color});
                continue;
            }
        }
        Vector3 r = right * h, u = up * h;
        out.Quad({c - r - u, color}, {c + r - u, color}, {c + r + u, color}, {c - r + u, color});
    }
}

}  // namespace

// Stops at the first shader that fails, which leaves meshes_ and triangles_ null. Check Valid()
// before drawing.
SceneRenderer::SceneRenderer(std::string& error) {
    lit_ = std::make_unique<Shader>(litshader::kVertex, litshader::kFragment, error);
    if (!lit_->Valid()) return;
    flat_ = std::make_unique<Shader>(flatshader::kVertex, flatshader::kFragment, error);
    if (!flat_->Valid()) return;
    meshes_ = std::make_unique<PrimitiveMeshes>();
    triangles_ = std::make_unique<ColorTriangles>();
}

void SceneRenderer::Draw(World& world, int width, int height) {
    // The figures restart here and not in DrawOverUi, so an over-UI camera must be drawn after
    // this call to be counted in the same frame.
    stats_ = {};
    // glClear ignores the viewport but obeys the scissor box, so this is what keeps a camera's
    // clear inside its own rectangle.
    glEnable(GL_SCISSOR_TEST);
    std::vector<Camera*> cameras = Camera::allCameras();
    std::erase_if(cameras, [](const Camera* c) { return c->drawsOverUi; });
    // Tested after the filter, so a scene whose cameras all draw over the UI gets this clear as
    // well.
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

void SceneRenderer::DrawOverUi(World& world, Camera& camera, int width, int height) {
    glEnable(GL_SCISSOR_TEST);
    DrawCamera(world, camera, width, height);
    glDisable(GL_SCISSOR_TEST);
}

void SceneRenderer::DrawCamera(World& world, Camera& camera, int width, int height) {
    // The rectangle is given in fractions of the target: at width 1280, a rectX and rectWidth of
    // 0.5 give x = 640 and w = 640.
    int x = static_cast<int>(camera.rectX * width), y = static_cast<int>(camera.rectY * height);
    int w = static_cast<int>(camera.rectWidth * width), h = static_cast<int>(camera.rectHeight * height);
    if (w <= 0 || h <= 0) return;
    glViewport(x, y, w, h);
    glScissor(x, y, w, h);
    RenderSystem& render = RenderSystem::Current();
    const RenderSettings& settings = render.settings;
    glm::mat4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    // A shake moves the picture, never the camera the game reads.
    if (Vector3 shake = render.ShakeOffset(); shake != Vec3::zero)
        viewProjection = viewProjection * glm::translate(glm::mat4(1), -shake);
    // Taken without the shake, so the choice of nearest lights does not flicker while the picture
    // shakes.
    Vector3 eye = camera.transform().Position();
    SceneLights lights = SceneLights::Gather(world, eye, litshader::kMaxLights);
    SkyLook sky = LookOfSky(settings.SkyColor(), lights.daylight);

    switch (camera.clearFlags) {
        case CameraClearFlags::Skybox:
        case CameraClearFlags::SolidColor: {
            // The haze is also the whole background of an orthographic Skybox camera, which gets
            // no dome.
            Color c = camera.clearFlags == CameraClearFlags::Skybox ? sky.haze : camera.backgroundColor;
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
    bool skybox = camera.clearFlags == CameraClearFlags::Skybox && !camera.orthographic;
    if (skybox) {
        triangles_->Clear();
        AddSkyDome(*triangles_, eye, camera.farClipPlane * kSkyShare, sky, settings.horizon);
        // With the depth test off nothing is written to the depth buffer either, so the dome
        // cannot hide a shape drawn later.
        glDisable(GL_DEPTH_TEST);
        flat_->Use();
        flat_->Set("viewProjection", viewProjection);
        triangles_->Draw();
        ++stats_.drawCalls;
    }

    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);  // shapes are seen from inside too (a camera in a building)
    // Must come before the Set calls, since glUniform writes to the program in use.
    lit_->Use();
    lit_->Set("viewProjection", viewProjection);
    lit_->Set("cameraPosition", eye);
    // Night takes the ambient and the sky's fill down with the sun.
    float day = lights.daylight;
    // Night keeps 30 percent of the ambient; a daylight of 0.5 gives 65 percent.
    Color ambient = settings.ambientLight * (0.3f + 0.7f * day);
    lit_->Set("ambient", Vector3(ambient.r, ambient.g, ambient.b));
    Vector3 dayFill = Vector3(0.16f) + Vector3(sky.zenith.r, sky.zenith.g, sky.zenith.b) * 0.1f;
    lit_->Set("skyFill", Vec3::Lerp(Vector3(0.07f, 0.08f, 0.13f), dayFill, day));
    lit_->Set("skyColor", Vector3(sky.haze.r, sky.haze.g, sky.haze.b));
    lit_->Set("glow", 1 - day);
    // With a horizon the fog takes the haze colour, so distant shapes fade into the same tone as
    // the dome's rim.
    Color fog = settings.horizon.enabled ? sky.haze : settings.fogColor;
    lit_->Set("fogColor", Vector4(fog.r, fog.g, fog.b, settings.fog ? 1 : 0));
    float fogMode = settings.fogMode == FogMode::Linear        ? 0.0f
                    : settings.fogMode == FogMode::Exponential ? 1.0f
                                                               : 2.0f;
    // Linear fog is thick before the far plane, so nothing ends in a hard edge.
    float fogEnd = std::min(settings.fogEndDistance, camera.farClipPlane * kSkyShare);
    // With the far plane at 1000 the end is at most 900 and the start at most 810, which keeps the
    // start short of the end.
    float fogStart = std::min(settings.fogStartDistance, fogEnd * 0.9f);
    // The second number is a distance for linear fog and a density for the other modes.
    lit_->Set("fogParams", settings.fogMode == FogMode::Linear ? Vector3(fogMode, fogStart, fogEnd)
                                                               : Vector3(fogMode, settings.fogDensity, 0));
    int lightCount = static_cast<int>(lights.positions.size());
    lit_->Set("lightCount", lightCount);
    // Reading element 0 relies on SceneLights::Gather leaving at least one light. Both lists have
    // the same length, so one count serves both.
    glUniform4fv(lit_->Uniform("lightPosition"), lightCount, &lights.positions[0].x);
    glUniform4fv(lit_->Uniform("lightColor"), lightCount, &lights.colors[0].x);

    // Opaque shapes batched by shape, then see-through ones from far to near.
    list_.Gather(world, camera, viewProjection, settings);
    stats_.shapesDrawn += list_.shapesDrawn;
    stats_.shapesCulled += list_.shapesCulled;
    // The batch index is the PrimitiveShape value itself, so the two must stay in step.
    for (int s = 0; s < DrawList::kShapes; ++s) {
        const auto& batch = list_.opaque[static_cast<size_t>(s)];
        if (batch.empty()) continue;
        meshes_->DrawInstances(static_cast<PrimitiveShape>(s), batch.data(), static_cast<int>(batch.size()));
        ++stats_.drawCalls;
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // From here on, depth is tested but not written: opaque shapes still hide what lies behind
    // them, while blended ones do not cut each other out.
    glDepthMask(GL_FALSE);
    for (const SeeThroughShape& s : list_.seeThrough) {
        // Drawn one by one, because batching by shape would break the far to near order.
        meshes_->DrawInstances(s.shape, &s.instance, 1);
        ++stats_.drawCalls;
    }

    // The buffer may still hold this camera's sky dome.
    triangles_->Clear();
    for (LineRenderer* line : world.FindObjectsOfType<LineRenderer>())
        if (line->isVisible() && !Culled(camera, *line->gameObject)) AddRibbon(*triangles_, *line, eye);
    Vector3 right = camera.transform().Right(), up = camera.transform().Up();
    for (ParticleSystem* system : world.FindObjectsOfType<ParticleSystem>())
        if (system->IsActiveAndEnabled() && !Culled(camera, *system->gameObject))
            AddParticles(*triangles_, *system, right, up);
    if (!triangles_->Empty()) {
        flat_->Use();
        // Set again because the sky pass, which also sets it, may have been skipped.
        flat_->Set("viewProjection", viewProjection);
        triangles_->Draw();
        ++stats_.drawCalls;
    }
    // glClear obeys the depth mask, so leaving it off would stop the next camera's depth clear
    // from working.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}
