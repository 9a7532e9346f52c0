/*
 * Registers three small scenes that share one load routine, then loads the city so that the global
 * timer exists before its pointer is kept. Later loads run the same routine, and the lookups go by
 * object name.
 */
#include "tests/timers/cases/TimerWorld.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "scenes/SceneParts.h"
#include "scenes/secretmode/SecretModeScene.h"
#include "session/QuorvaneDataManager.h"
#include "timers/GlobalTimer.h"

namespace {
// As the game's scenes do: the first one to load brings the remote data and the timer.
void SceneWithSound(const std::string& name, int remoteSeconds) {
    // Only the first load creates the manager, so later scenes keep its remote length.
    if (!QuorvaneDataManager::Instance) MakeRemoteDataManager()._ServerGameData.SecretModeTimer = remoteSeconds;
    MakeGlobalTimer();
    // SceneSound finds this object by the same name pattern, scene name plus "Music".
    GameObject& music = GameObject::Create(name + "Music");
    music.AddComponent<AudioSource>().loop = true;
}
}  // namespace

TimerWorld::TimerWorld(int remoteSeconds) {
    for (auto [index, name] : {std::pair{3, "MainMenu"}, {5, "City"}, {6, "SecretMode"}})
        SceneManager::Register(index, name, [name, remoteSeconds] { SceneWithSound(name, remoteSeconds); });
    Load("City");
    timer = GlobalTimer::Instance.get();
    test.Step();  // the timer's first frame
}

void TimerWorld::Load(const std::string& scene) {
    SceneManager::LoadScene(scene);
    test.Step();
}

AudioSource* TimerWorld::SceneSound() const {
    GameObject* music = GameObject::Find(SceneManager::ActiveSceneName() + "Music");
    return music ? music->GetComponent<AudioSource>() : nullptr;
}

// An inactive object counts as not shown, since Find passes it over.
bool TimerWorld::Shown(const std::string& object) const { return GameObject::Find(object) != nullptr; }

const std::string& TimerWorld::BadgeText() const { return timer->TimerText->text; }
