// Spinning models: wheels about their left axis, rotors about their up axis,
// tail rotors about their forward axis, each by `Speed` degrees every frame
// (a rate per frame, not per second).
#pragma once
#include "platform/engine/Component.h"

class Tyre_Rotate : public Component {
public:
    int Speed = 0;  // degrees a frame
    static void Publish(Publisher<Tyre_Rotate>& p) { p.Field("Speed", &Tyre_Rotate::Speed); }

protected:
    void Update() override;
};

class Wings_Rotate : public Component {
public:
    float Speed = 0;  // degrees a frame
    static void Publish(Publisher<Wings_Rotate>& p) { p.Field("Speed", &Wings_Rotate::Speed); }

protected:
    void Update() override;
};

class Wings_RotateHeli : public Component {
public:
    float Speed = 0;  // degrees a frame
    static void Publish(Publisher<Wings_RotateHeli>& p) { p.Field("Speed", &Wings_RotateHeli::Speed); }

protected:
    void Update() override;
};
