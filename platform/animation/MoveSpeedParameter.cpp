/*
 * Works out ground speed from the change in position between frames, eases it and hands it to the
 * animator found when the component was enabled.
 */
#include "platform/animation/MoveSpeedParameter.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

void MoveSpeedParameter::Publish(Publisher<MoveSpeedParameter>& p) {
    p.Field("parameter", &MoveSpeedParameter::parameter).Field("speed", &MoveSpeedParameter::speed);
}

void MoveSpeedParameter::OnEnable() {
    animator_ = GetComponent<Animator>();
    last_ = transform().Position();  // a jump into place (a transformation) is no movement
    speed = 0;
}

void MoveSpeedParameter::Update() {
    float dt = Time::deltaTime();
    // Leaves last_ alone, so movement made while time stands still counts in the next running
    // frame.
    if (dt <= 0) return;
    Vector3 now = transform().Position();
    Vector3 moved = now - last_;
    last_ = now;
    float measured = Vec3::Magnitude(Vector3(moved.x, 0, moved.z)) / dt;
    // With smoothing 12 at 60 frames a second, each frame closes 12/60 = 0.2 of the gap. The cap
    // at 1 stops a long frame from overshooting.
    speed += (measured - speed) * std::min(1.0f, smoothing * dt);
    if (parameterName_ != parameter) {  // the id is looked up again only when the name changes
        parameterName_ = parameter;
        parameterId_ = Animator::ParameterId(parameter);
    }
    // Asking first avoids the log line for a controller without this parameter.
    if (Animator* a = animator_.get(); a && a->HasParameter(parameterId_)) a->SetFloat(parameterId_, speed);
}
