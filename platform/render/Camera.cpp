/*
 * Turns the camera's fields into matrices and converts points between world, viewport and screen
 * space. World and screen points meet in viewport space; the rect enters in the screen step and in
 * the default aspect. Matrices and pixel sizes are worked out at each call, so a moved object, a
 * changed field or a new screen size shows at the next one. The two static lookups search the
 * current World for cameras that are active and enabled.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/RenderSystem.h"

float Camera::pixelWidth() const { return RenderSystem::Current().screenWidth * rectWidth; }
float Camera::pixelHeight() const { return RenderSystem::Current().screenHeight * rectHeight; }

float Camera::aspect() const {
    // Zero or less means that no aspect is set. A view without height falls back to 1 instead of
    // dividing by zero.
    if (aspect_ > 0) return aspect_;
    float h = pixelHeight();
    return h > 0 ? pixelWidth() / h : 1.0f;
}

glm::mat4 Camera::projectionMatrix() const {
    float a = aspect();
    if (orthographic)
        return glm::orthoLH_NO(-orthographicSize * a, orthographicSize * a, -orthographicSize, orthographicSize,
                               nearClipPlane, farClipPlane);
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), a, nearClipPlane, farClipPlane);
}

glm::mat4 Camera::cameraToWorldMatrix() const {
    // Position and rotation only: a scaled parent does not stretch the view.
    return glm::translate(glm::mat4(1), transform().Position()) * glm::mat4_cast(transform().Rotation());
}

glm::mat4 Camera::worldToCameraMatrix() const { return glm::inverse(cameraToWorldMatrix()); }

Ray Camera::ViewportPointToRay(Vector3 v) const {
    glm::mat4 inv = glm::inverse(projectionMatrix() * worldToCameraMatrix());
    // Depths -1 and 1 are the near and far planes in this clip space, so the ray starts on the
    // near plane and points toward the far one.
    glm::vec4 n = inv * glm::vec4(2 * v.x - 1, 2 * v.y - 1, -1, 1);
    glm::vec4 f = inv * glm::vec4(2 * v.x - 1, 2 * v.y - 1, 1, 1);
    Vector3 nearPoint = Vector3(n) / n.w, farPoint = Vector3(f) / f.w;
    return Ray(nearPoint, farPoint - nearPoint);
}

Ray Camera::ScreenPointToRay(Vector3 s) const { return ViewportPointToRay(ScreenToViewportPoint(s)); }

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    float a = aspect();
    // In perspective the view grows with distance: at 60 degrees and z = 10 half the height is 10
    // * tan(30 degrees), about 5.77. An orthographic view has the same height at every z.
    float halfH = orthographic ? orthographicSize : v.z * std::tan(glm::radians(fieldOfView) * 0.5f);
    Vector3 local((2 * v.x - 1) * halfH * a, (2 * v.y - 1) * halfH, v.z);
    return Vector3(cameraToWorldMatrix() * glm::vec4(local, 1));
}

Vector3 Camera::WorldToViewportPoint(Vector3 p) const {
    glm::vec4 c = worldToCameraMatrix() * glm::vec4(p, 1);
    glm::vec4 clip = projectionMatrix() * c;
    // In perspective w is the distance in front of the camera, so a point in the camera's own
    // plane would divide by zero; it reads as the centre. A point behind has a negative z, which
    // callers must check before they use x and y.
    if (clip.w == 0) return {0.5f, 0.5f, c.z};
    return {(clip.x / clip.w + 1) * 0.5f, (clip.y / clip.w + 1) * 0.5f, c.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    auto& r = RenderSystem::Current();
    return {(rectX + v.x * rectWidth) * r.screenWidth, (rectY + v.y * rectHeight) * r.screenHeight, v.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    auto& r = RenderSystem::Current();
    float w = r.screenWidth * rectWidth, h = r.screenHeight * rectHeight;
    // On a screen 800 wide with rectX and rectWidth both 0.5, the view is 400 wide and starts at
    // 400, so s.x = 600 gives 0.5. A view without width or height gives 0 on that axis.
    return {w > 0 ? (s.x - rectX * r.screenWidth) / w : 0, h > 0 ? (s.y - rectY * r.screenHeight) / h : 0, s.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 p) const { return ViewportToScreenPoint(WorldToViewportPoint(p)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const { return ViewportToWorldPoint(ScreenToViewportPoint(s)); }

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    if (!World::Current()) return out;
    for (Camera* c : World::Current()->FindObjectsOfType<Camera>())
        if (c->IsActiveAndEnabled()) out.push_back(c);
    // Equal depths draw in the order of their objects' names, never in the order they were made.
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) {
        if (a->depth != b->depth) return a->depth < b->depth;
        // Cameras equal in both depth and name keep the order the world listed them in, as the
        // sort is stable.
        return a->gameObject->name < b->gameObject->name;
    });
    return out;
}

Camera* Camera::main() {
    if (!World::Current()) return nullptr;
    Camera* first = nullptr;
    for (Camera* c : World::Current()->FindObjectsOfType<Camera>()) {
        if (!c->IsActiveAndEnabled()) continue;
        // A tagged camera ends the search at once, even when an untagged one was met earlier.
        if (c->gameObject->CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

void Camera::Publish(Publisher<Camera>& p) {
    p.Field("fieldOfView", &Camera::fieldOfView)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth)
        .Field("drawsOverUi", &Camera::drawsOverUi)
        .Field("uiSortingOrder", &Camera::uiSortingOrder);
}
