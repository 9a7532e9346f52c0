#include "frontend/StartUp.h"

#include "platform/engine/Scenes.h"
#include "platform/services/Application.h"
#include "platform/services/PlayerPrefs.h"
#include "session/PrefKeys.h"

void DeletePreviousData::Start() {
    const std::string& version = Application::version();
    if (PlayerPrefs::HasKey(PrefKeys::CurrentVersion) && PlayerPrefs::GetString(PrefKeys::CurrentVersion) == version)
        return;
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetString(PrefKeys::CurrentVersion, version);
    PlayerPrefs::Save();
}

void NeverSleepInvoker::Start() { Application::sleepTimeout = SleepTimeout::NeverSleep; }

void LoadExamples::LoadExample(std::string level) { SceneManager::LoadScene(level); }

void LoadExamples::Publish(Publisher<LoadExamples>& p) { p.Op("LoadExample", &LoadExamples::LoadExample); }
