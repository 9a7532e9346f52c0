/*
 * Turns the world's renderers into instance lists for one camera. Gather empties the last result,
 * drops what is hidden, masked out or fully transparent, then tests a bounding sphere against the
 * frustum, so an instance is built only for what passes. The draw colour's alpha picks the list,
 * and the see-through one is sorted at the end.
 */
#include "app/gfx/DrawList.h"

#include <algorithm>

#include "app/gfx/Frustum.h"

#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"

namespace {
// No material leaves the plain colour with zero glow and gloss; a missing emission colour or
// texture leaves just its own part at the default.
ShapeInstance Instance(const Renderer& r, const glm::mat4& model, Color color, const RenderSettings& settings) {
    ShapeInstance i{model, color.ToVector4(), Vector4(0)};
    const Material* m = r.sharedMaterial().get();
    if (!m) return i;
    if (m->HasColor("_EmissionColor")) {
        Color glow = m->GetColor("_EmissionColor");
        i.glowGloss = Vector4(glow.r, glow.g, glow.b, 0);
    }
    // Read straight from the map: a material without a texture is no fault worth a log line.
    auto texture = m->Textures().find("_MainTex");
    if (texture != m->Textures().end()) {
        SurfaceLook look = settings.Surface(texture->second);
        // Alpha stays the draw colour's own, so a tint cannot contradict Gather's choice of list,
        // which was made from that alpha.
        i.color = Vector4(color.r * look.tint.r, color.g * look.tint.g, color.b * look.tint.b, color.a);
        i.glowGloss.w = look.gloss;
    }
    return i;
}

// The sphere round a shape's box: its centre and, from the matrix's columns, a radius that holds it.
float BoundingSphere(const Renderer& r, const glm::mat4& model, Vector3& centre) {
    Bounds local = r.localBounds();
    centre = Vector3(model * glm::vec4(local.center, 1));
    // A column's length is the scale along that axis, and the scaled half sizes summed are never
    // less than the half diagonal. Half sizes of 0.5 scaled by 2, 1, 1 give 1 + 0.5 + 0.5 = 2,
    // against a true 1.22: loose, but it cuts off no corner.
    return glm::length(Vector3(model[0])) * local.extents.x + glm::length(Vector3(model[1])) * local.extents.y +
           glm::length(Vector3(model[2])) * local.extents.z;
}
}  // namespace

void DrawList::Gather(World& world, const Camera& camera, const glm::mat4& viewProjection,
                      const RenderSettings& settings) {
    for (auto& batch : opaque) batch.clear();
    seeThrough.clear();
    shapesDrawn = shapesCulled = 0;
    Frustum frustum(viewProjection);
    Vector3 eye = camera.transform().Position();
    for (Renderer* r : world.FindObjectsOfType<Renderer>()) {
        if (!r->isVisible() || ((camera.cullingMask >> r->gameObject->layer) & 1) == 0) continue;
        if (dynamic_cast<LineRenderer*>(r)) continue;  // drawn as ribbons
        Color c = r->DrawColor();
        if (c.a <= 0) continue;
        glm::mat4 model = r->WorldMatrix();
        Vector3 centre;
        float radius = BoundingSphere(*r, model, centre);
        if (!frustum.Sees(centre, radius)) {
            // Counts frustum misses only; the renderers skipped above enter neither counter.
            ++shapesCulled;
            continue;
        }
        ++shapesDrawn;
        ShapeInstance instance = Instance(*r, model, c, settings);
        if (c.a < 1)
            seeThrough.push_back({Vec3::Distance(eye, centre), r->shape, instance});
        else
            opaque[static_cast<size_t>(r->shape)].push_back(instance);
    }
    // Blending needs the farther shape drawn first. Equal distances keep the order they were
    // gathered in.
    std::stable_sort(seeThrough.begin(), seeThrough.end(),
                     [](const SeeThroughShape& a, const SeeThroughShape& b) { return a.distance > b.distance; });
}
