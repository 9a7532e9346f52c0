/*
 * Keeps one UI marker per active target, drawn over the target when it is in view and at the
 * screen's edge when it is not. Each LateUpdate runs Refresh, which first drops the markers of
 * vanished targets, then checks that it can project, and finally creates or finds each target's
 * marker and hands it to Place. Place works in canvas units, so the scale taken from the canvas
 * must reach it along with the camera.
 */
#include "platform/packages/targetindicator/OffScreenIndicator.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/packages/targetindicator/IndicatorTarget.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

void OffScreenIndicator::Publish(Publisher<OffScreenIndicator>& p) {
    p.Op("Refresh", &OffScreenIndicator::Refresh)
        .Field("targetCamera", &OffScreenIndicator::targetCamera)
        .Field("edgeMargin", &OffScreenIndicator::edgeMargin);
}

void OffScreenIndicator::LateUpdate() { Refresh(); }

void OffScreenIndicator::OnDisable() { HideAll(); }

void OffScreenIndicator::HideAll() {
    for (Marker& m : markers)
        if (m.object) m.object->SetActive(false);
}

OffScreenIndicator::Marker& OffScreenIndicator::MarkerFor(IndicatorTarget& target) {
    for (Marker& m : markers)
        if (m.target.get() == &target) return m;
    Marker& m = markers.emplace_back();
    m.target = &target;
    GameObject& o = World::Current()->CreateObject("Indicator " + target.gameObject->name,
                                                   indicatorLayer ? &indicatorLayer->transform() : nullptr);
    auto& rect = o.AddComponent<RectTransform>();
    // Anchored to the layer's lower left corner, so that anchoredPosition counts from the same
    // corner as the viewport coordinates used in Place.
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.sizeDelta = {markerSize, markerSize};
    auto& picture = o.AddComponent<Image>();
    picture.color = target.color;
    picture.raycastTarget = false;
    m.object = &o;
    return m;
}

void OffScreenIndicator::Refresh() {
    const auto& active = IndicatorTarget::Active();
    // Markers of targets that went away go with them.
    std::erase_if(markers, [&](Marker& m) {
        bool gone = !m.target || std::none_of(active.begin(), active.end(), [&](auto& t) { return t == m.target; });
        if (gone && m.object) Destroy(*m.object);
        return gone;
    });

    Camera* camera = targetCamera.get();
    bool projecting = camera && camera->IsActiveAndEnabled() && indicatorLayer;
    // Markers are hidden rather than destroyed here, so they are reused once the camera and layer
    // are back.
    if (!projecting) {
        HideAll();
        return;
    }
    const Canvas* canvas = Canvas::Of(*indicatorLayer->gameObject);
    float scale = canvas && canvas->scaleFactor > 0 ? canvas->scaleFactor : 1.0f;
    for (const Ref<IndicatorTarget>& target : active) Place(MarkerFor(*target), *camera, scale);
}

void OffScreenIndicator::Place(Marker& m, Camera& camera, float scale) {
    IndicatorTarget& target = *m.target;
    // Screen pixels become canvas units: a 1920 pixel width at a scale of 2 is 960 units.
    Vector2 size{Screen::width() / scale, Screen::height() / scale};
    Vector3 view = camera.WorldToViewportPoint(target.transform().Position() + Vec3::up * target.heightOffset);
    m.onScreen = view.z > 0 && view.x >= 0 && view.x <= 1 && view.y >= 0 && view.y <= 1;
    Vector2 centre = size * 0.5f;
    if (m.onScreen) {
        m.position = Vector2(view.x, view.y) * size;
        m.angle = 0;
    } else {
        // Toward the target from the middle of the screen; behind the camera the picture is mirrored.
        Vector2 toward = Vector2(view.x, view.y) * size - centre;
        if (view.z < 0) toward = -toward;
        // A target straight behind or in line with the centre gives no direction, so the arrow
        // points down; this also keeps the reach below finite.
        if (toward == Vector2(0)) toward = {0, -1};
        Vector2 half = glm::max(centre - Vector2(edgeMargin), Vector2(0));
        // Stretches the direction until it meets the nearer border of the inset rectangle. With a
        // half size of (900, 480) and a direction of (1800, 480), the reaches are 0.5 and 1, so
        // the marker lands at (900, 240) from the centre.
        float reach = std::min(toward.x != 0 ? half.x / std::abs(toward.x) : Mathf::Infinity,
                               toward.y != 0 ? half.y / std::abs(toward.y) : Mathf::Infinity);
        m.position = centre + toward * reach;
        // The swapped arguments measure the angle clockwise from up: a target to the right gives
        // 90. It is negated when applied as a rotation below, where positive turns run
        // counter-clockwise.
        m.angle = std::atan2(toward.x, toward.y) * Mathf::Rad2Deg;
    }
    bool shown = m.onScreen ? target.showOnScreen : target.showOffScreen;
    GameObject& o = *m.object;
    o.SetActive(shown);
    if (auto* rect = o.GetComponent<RectTransform>()) rect->anchoredPosition = m.position;
    if (auto* picture = o.GetComponent<Image>()) picture->sprite = m.onScreen ? "TargetMarker" : "TargetArrow";
    o.transform.SetLocalEulerAngles({0, 0, -m.angle});
}
