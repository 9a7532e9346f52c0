#include "frontend/StartUp.h"

#include "platform/engine/Log.h"
#include "platform/engine/Scenes.h"
#include "platform/services/Application.h"
#include "platform/services/PlayerPrefs.h"
#include "session/PrefKeys.h"

void DeletePreviousData::Start() {
    const std::string& version = Application::version();
    const bool known = PlayerPrefs::HasKey(PrefKeys::CurrentVersion);
    const std::string stored = known ? PlayerPrefs::GetString(PrefKeys::CurrentVersion) : std::string();
    if (known && stored == version) return;
    // An update keeps what the player earned (coins, robots, the tutorials
    // seen): every key still means what it meant, so only the version moves on.
    if (known) Debug::Log("Saved progress kept across the update from " + stored + " to " + version);
    PlayerPrefs::SetString(PrefKeys::CurrentVersion, version);
    PlayerPrefs::Save();
}

void NeverSleepInvoker::Start() { Application::sleepTimeout = SleepTimeout::NeverSleep; }

void LoadExamples::LoadExample(std::string level) { SceneManager::LoadScene(level); }

void LoadExamples::Publish(Publisher<LoadExamples>& p) { p.Op("LoadExample", &LoadExamples::LoadExample); }
