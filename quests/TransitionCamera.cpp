#include "quests/TransitionCamera.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Time.h"
#include "platform/physics/CameraClearance.h"
#include "platform/render/Camera.h"

namespace {
constexpr float kStartAngle = 150;  // degrees round from the form's back: ahead of it, to its right
constexpr float kRadius = 0.3f;      // keeps the near plane out of walls
}

void TransitionCamera::Publish(Publisher<TransitionCamera>& p) {
    p.Field("Seconds", &TransitionCamera::Seconds)
        .Field("GlideSeconds", &TransitionCamera::GlideSeconds)
        .Field("Distance", &TransitionCamera::Distance);
}

void TransitionCamera::OnEnable() {
    elapsed_ = 0;
    LateUpdate();  // the first frame already shows the form
}

void TransitionCamera::LateUpdate() {
    GameObject* form = Form.get();
    // The shot ends with its time, or at once when its form is no longer out.
    if (!form || !form->ActiveInHierarchy() || elapsed_ >= Seconds) {
        gameObject->SetActive(false);
        return;
    }
    const float hold = std::max(0.0f, Seconds - GlideSeconds);
    const float turn = hold > 0 ? std::min(elapsed_ / hold, 1.0f) : 1.0f;
    const float heading = form->transform.EulerAngles().y + kStartAngle + OrbitDegrees * turn;
    const Vector3 focus = form->transform.Position() + Vector3(0, Height * 0.6f, 0);
    // Pulled in where a wall stands between: it circles close by, so a building
    // beside the form would otherwise fill the shot.
    const Vector3 offset = Quat::Euler(0, heading, 0) * Vector3(0, Height * 0.4f, -Distance);
    const float reach = Vec3::Magnitude(offset);
    const Vector3 place = focus + offset * (ClearDistance(focus, offset / reach, reach, kRadius, kCameraBlockers, 1.0f) / reach);
    Vector3 position = place;
    Quaternion rotation = Quat::LookRotation(focus - place);

    // The glide: from the circling shot into the main camera's own view.
    Camera* main = MainCamera ? MainCamera->GetComponentInChildren<Camera>() : nullptr;
    if (main && elapsed_ > hold) {
        const float t = Mathf::SmoothStep(0, 1, (elapsed_ - hold) / std::max(GlideSeconds, 1e-3f));
        position = Vec3::Lerp(place, main->transform().Position(), t);
        rotation = Quat::Slerp(rotation, main->transform().Rotation(), t);
        if (Camera* own = GetComponent<Camera>()) own->fieldOfView = Mathf::Lerp(45, main->fieldOfView, t);
    } else if (Camera* own = GetComponent<Camera>()) {
        own->fieldOfView = 45;
    }
    transform().SetPosition(position);
    transform().SetRotation(rotation);
    elapsed_ += Time::deltaTime();
}
