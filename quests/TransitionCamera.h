// The quest giver's shot of a vehicle form while the controls are away: shown,
// it frames the form from a short distance and circles it slowly, then glides
// into the form's main camera and hides itself, leaving the view to that camera.
#pragma once
#include "platform/engine/Component.h"

class TransitionCamera : public Component {
public:
    // Set in the scene.
    Ref<GameObject> Form;        // the form it frames
    Ref<GameObject> MainCamera;  // the form's main camera, which takes the view back
    float Seconds = 10;          // the whole shot: as long as the controls stay hidden
    float GlideSeconds = 3;      // its end, spent gliding into the main camera
    float Distance = 4.5f;       // from the form, ahead of it and to the side
    float Height = 1.6f;
    float OrbitDegrees = 70;     // how far it circles the form before the glide

    static void Publish(Publisher<TransitionCamera>& p);

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    float elapsed_ = 0;
};
