// A light: kind, colour, intensity, reach. The app lights its shapes with the
// enabled lights on active objects.
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Color.h"

enum class LightType { Directional, Point, Spot };
enum class LightShadows { None, Hard, Soft };

class Light : public Component {
public:
    LightType type = LightType::Point;
    Color color = Color::white();
    float intensity = 1;
    float range = 10;
    float spotAngle = 30;  // degrees, spot lights
    LightShadows shadows = LightShadows::None;
    bool nightOnly = false;  // a street lamp: it shines only while no sun is up

    static void Publish(Publisher<Light>& p);
};
