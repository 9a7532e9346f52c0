// The city's weather: clear for StartRainAfterMinutes, then rain for RainTime
// with thunder 5 s in and every 10 s after, then clear again, for as long as
// the scene runs. The rain sound is the sound manager's own loop.
#pragma once
#include <vector>

#include "platform/engine/Component.h"

class WeatherSystem : public Component {
public:
    Ref<GameObject> DayLight;
    Ref<GameObject> RainLight;
    std::vector<Ref<GameObject>> Rain;  // the rain effects
    Ref<GameObject> RainThunder;        // plays and hides itself when shown
    float StartRainAfterMinutes = 180;  // taken as seconds, as the designers tuned it
    float RainTime = 60;                // seconds
    bool isRaining = false;

    void EnableRain();
    void EnableRainThunder();
    void DisableRain();

    static void Publish(Publisher<WeatherSystem>& p);

protected:
    void Start() override;
};
