/*
 * Alternates clear weather and rain through two delayed calls that arm each other: EnableRain
 * schedules DisableRain, which schedules EnableRain again. Start arms only the first. With the
 * default times one round lasts 180 + 60 = 240 seconds.
 */
#include "environment/WeatherSystem.h"

#include "session/SceneRefs.h"

void WeatherSystem::Start() { Invoke("EnableRain", StartRainAfterMinutes); }

void WeatherSystem::EnableRain() {
    SetActive(DayLight, false);
    SetActive(RainLight, true);
    for (const Ref<GameObject>& effect : Rain) SetActive(effect, true);
    isRaining = true;
    InvokeRepeating("EnableRainThunder", 5, 10);
    Invoke("DisableRain", RainTime);
}

void WeatherSystem::EnableRainThunder() { SetActive(RainThunder, true); }

void WeatherSystem::DisableRain() {
    SetActive(DayLight, true);
    SetActive(RainLight, false);
    for (const Ref<GameObject>& effect : Rain) SetActive(effect, false);
    isRaining = false;
    // The repeating call has no end of its own: left running, it would bring thunder into the
    // clear spell.
    CancelInvoke("EnableRainThunder");
    Invoke("EnableRain", StartRainAfterMinutes);
}

void WeatherSystem::Publish(Publisher<WeatherSystem>& p) {
    p.Op("EnableRain", &WeatherSystem::EnableRain)
        .Op("EnableRainThunder", &WeatherSystem::EnableRainThunder)
        .Op("DisableRain", &WeatherSystem::DisableRain)
        .Field("StartRainAfterMinutes", &WeatherSystem::StartRainAfterMinutes)
        .Field("RainTime", &WeatherSystem::RainTime)
        .Field("isRaining", &WeatherSystem::isRaining);
}
