// The off-screen target indicator: for each enabled IndicatorTarget, a marker
// on the HUD over the target while the camera sees it, or an arrow at the
// screen's edge on the side of the target while it does not. It projects
// through the camera the game hands it (the active form's); with none, it
// shows nothing.
#pragma once
#include <vector>

#include "platform/engine/Component.h"

class Camera;
class IndicatorTarget;
class RectTransform;

class OffScreenIndicator : public Component {
public:
    // Set in the scene.
    Ref<RectTransform> indicatorLayer;  // a full-screen HUD element the markers are laid out in
    float edgeMargin = 60;              // canvas pixels kept between an arrow and the edge
    float markerSize = 56;              // canvas pixels

    // Run-time.
    Ref<Camera> targetCamera;  // the camera it projects with

    void SetCamera(Camera* camera) { targetCamera = camera; }
    // Lays out the markers now, as every frame does after the cameras move.
    void Refresh();

    struct Marker {
        Ref<IndicatorTarget> target;
        Ref<GameObject> object;  // the marker's picture under indicatorLayer
        bool onScreen = false;
        Vector2 position{0};     // canvas pixels from the bottom left
        float angle = 0;         // degrees, 0 up, clockwise: the arrow's direction
    };
    std::vector<Marker> markers;

    static void Publish(Publisher<OffScreenIndicator>&);

private:
    void LateUpdate() override;
    void OnDisable() override;
    void HideAll();
    Marker& MarkerFor(IndicatorTarget& target);
    void Place(Marker& marker, Camera& camera, float scale);
};
