/*
 * Collects the lights for one eye position into two lists matched by index. Directional lights go
 * in first, in the order found, then the others from near to far, all sharing the single maxLights
 * limit. With a limit of at least 1 the lists are never empty.
 */
#include "app/gfx/SceneLights.h"

#include <algorithm>

#include "platform/engine/World.h"
#include "platform/render/Light.h"

SceneLights SceneLights::Gather(World& world, Vector3 eye, int maxLights) {
    SceneLights out;
    std::vector<std::pair<float, Light*>> points;
    float sun = 0;
    bool any = false;
    for (Light* l : world.FindObjectsOfType<Light>()) {
        if (!l->IsActiveAndEnabled()) continue;
        any = true;
        if (l->type != LightType::Directional) {
            points.emplace_back(Vec3::Distance(eye, l->transform().Position()), l);
            continue;
        }
        // A directional light past the limit is left out of the daylight too.
        if (static_cast<int>(out.positions.size()) == maxLights) continue;
        out.positions.emplace_back(l->transform().Forward(), 0);
        out.colors.emplace_back(l->color.r * l->intensity, l->color.g * l->intensity, l->color.b * l->intensity, 0);
        sun += l->intensity * std::max({l->color.r, l->color.g, l->color.b});
    }
    // Tests for enabled lights, not filled slots. Daylight keeps its default of 1 here.
    if (!any) {
        out.positions.emplace_back(Vec3::Normalized(Vector3(0.4f, -1, 0.6f)), 0);
        out.colors.emplace_back(0.8f, 0.8f, 0.8f, 0);
        return out;
    }
    out.daylight = Mathf::Clamp01(sun);
    // Dropped before the sort and the fill, so night lights take no slots by day.
    if (out.daylight > 0.5f) std::erase_if(points, [](auto& p) { return p.second->nightOnly; });
    std::sort(points.begin(), points.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& [distance, l] : points) {
        if (static_cast<int>(out.positions.size()) == maxLights) break;
        out.positions.emplace_back(l->transform().Position(), 1);
        out.colors.emplace_back(l->color.r * l->intensity, l->color.g * l->intensity, l->color.b * l->intensity,
                                l->range);
    }
    return out;
}
