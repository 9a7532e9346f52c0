// The city core: what the city scene, the tutorial scene and the tests' hubs
// all stand on, built in one place.
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "scenes/CityBuilders.h"
#include "scenes/UiBuilder.h"
#include "session/GameManager.h"

CityCore BuildCityCore(const CityLayout& city, const CityCoreOptions& options) {
    GameObject& hubObject = GameObject::Create("GameManager");
    GameManager& hub = hubObject.AddComponent<GameManager>();
    auto& hubSound = hubObject.AddComponent<AudioSource>();
    hubSound.playOnAwake = false;
    hub.InteractableTutorialAudioSource = &hubSound;

    // The fly-through's cameras come before the robot's, so they lead while they are shown.
    if (options.flyThrough) BuildCityFlyThrough(hub, city);

    GameObject& hud = ui::Canvas("HUD", 0);
    BuildCityHud(hub, hud.transform);
    GameObject& screens = ui::Canvas("Screens", 10);
    BuildCityScreens(hub, screens.transform);
    BuildCityCallScreens(hub, screens.transform);
    BuildCityEnvironment(hub, city);
    BuildCityQuestActors(hub, hud.transform, screens.transform);
    // The full screens cover everything else on their canvas (the quest banner, the
    // call screens, the quest popups) and take its taps: the failed screen over the
    // death screen, the pause screen over all.
    for (const Ref<GameObject>& screen : {hub.DeathScreen, hub.FailedScreen, hub.PauseScreen})
        if (GameObject* s = screen.get()) s->transform.SetAsLastSibling();
    return {hub, hud.transform, screens.transform};
}
