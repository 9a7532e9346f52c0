// A camera: perspective or orthographic projection through +z of its object.
// Its matrices are left-handed (x right, y up, z forward) and map to OpenGL's
// clip space, so the app can use them as they are.
#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Color.h"
#include "platform/engine/Ray.h"

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Component {
public:
    float fieldOfView = 60;  // vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5;  // half the view's height, in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;  // cameras draw in rising depth; equal depths in the order of their objects' names
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    int cullingMask = -1;
    // The part of the screen it draws to, in viewport units.
    float rectX = 0, rectY = 0, rectWidth = 1, rectHeight = 1;
    // Cameras draw under the UI; one that draws over it comes after the
    // canvases sorted below uiSortingOrder and under the rest (a big map over
    // the HUD, under the pause screen).
    bool drawsOverUi = false;
    int uiSortingOrder = 0;

    // Width over height: set, or else the screen's (RenderSystem) share of it.
    float aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_ = 0; }
    // The screen size in pixels of the view (the render system's screen times the rect).
    float pixelWidth() const;
    float pixelHeight() const;

    glm::mat4 projectionMatrix() const;
    glm::mat4 worldToCameraMatrix() const;  // the view matrix
    glm::mat4 cameraToWorldMatrix() const;

    // Viewport points are (0,0) at the bottom left and (1,1) at the top right;
    // z is the distance in front of the camera. Screen points are in pixels.
    Ray ViewportPointToRay(Vector3 viewportPoint) const;
    Ray ScreenPointToRay(Vector3 screenPoint) const;
    Vector3 ViewportToWorldPoint(Vector3 viewportPoint) const;
    Vector3 WorldToViewportPoint(Vector3 worldPoint) const;
    Vector3 WorldToScreenPoint(Vector3 worldPoint) const;
    Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;
    Vector3 ScreenToViewportPoint(Vector3 screenPoint) const;
    Vector3 ViewportToScreenPoint(Vector3 viewportPoint) const;

    // The enabled camera on an active object tagged "MainCamera", else the
    // first enabled one; null when there is none.
    static Camera* main();
    // Every enabled camera on an active object, in depth order (equal depths by object name).
    static std::vector<Camera*> allCameras();

    static void Publish(Publisher<Camera>& p);

private:
    float aspect_ = 0;
};
