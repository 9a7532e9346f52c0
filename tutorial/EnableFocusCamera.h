// The focus effect of a cutscene camera: its focal point follows the
// component's enabling, each change a moment later.
#pragma once
#include "platform/engine/Component.h"

class EnableFocusCamera : public Component {
public:
    Ref<GameObject> CameraFocalPoint;
    float EnableDelayTime = 0.1f;
    float DisableDelayTime = 0.1f;

    void ShowFocalPoint();
    void HideFocalPoint();

    static void Publish(Publisher<EnableFocusCamera>& p);

protected:
    void OnEnable() override;
    void OnDisable() override;
};
