/*
 * Turns the change in distance between two touches into a change of the camera's orthographic
 * size. Update measures the change and Zoom applies and clamps it.
 */
#include "cameras/CameraZoomPinch.h"

#include "platform/input/Input.h"
#include "platform/render/Camera.h"

void CameraZoomPinch::Publish(Publisher<CameraZoomPinch>& p) {
    p.Field("TouchZoomSpeed", &CameraZoomPinch::TouchZoomSpeed)
        .Field("ZoomMinBound", &CameraZoomPinch::ZoomMinBound)
        .Field("ZoomMaxBound", &CameraZoomPinch::ZoomMaxBound);
}

void CameraZoomPinch::Update() {
    if (Input::touchCount() != 2) return;
    Touch first = Input::GetTouch(0), second = Input::GetTouch(1);
    // Subtracting each delta gives last frame's finger positions. Fingers going from 200 to 240
    // apart give -40, which at speed 0.1 lowers the size by 4.
    float previous = glm::distance(first.position - first.deltaPosition, second.position - second.deltaPosition);
    float current = glm::distance(first.position, second.position);
    Zoom(previous - current, TouchZoomSpeed);
}

void CameraZoomPinch::Zoom(float deltaMagnitudeDiff, float speed) {
    Camera* camera = mapCamera.get();
    if (!camera) return;
    // Fingers spreading (a negative difference) show less of the map.
    camera->orthographicSize =
        Mathf::Clamp(camera->orthographicSize + deltaMagnitudeDiff * speed, ZoomMinBound, ZoomMaxBound);
}
