// The minimap's pinch zoom: two fingers spreading apart zoom the map in,
// pinching together zoom it out, within the zoom bounds.
#pragma once
#include "platform/engine/Component.h"

class Camera;

class CameraZoomPinch : public Component {
public:
    // Set in the scene.
    Ref<Camera> mapCamera;  // the minimap's orthographic camera
    float MouseZoomSpeed = 15;
    float TouchZoomSpeed = 0.1f;
    float ZoomMinBound = 0.1f;
    float ZoomMaxBound = 179.9f;

    // Changes the map's size by the change of the distance between the fingers
    // (positive: they came closer) times `speed`, kept within the bounds.
    void Zoom(float deltaMagnitudeDiff, float speed);

    static void Publish(Publisher<CameraZoomPinch>&);

protected:
    void Update() override;
};
