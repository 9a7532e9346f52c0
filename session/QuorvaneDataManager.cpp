#include "session/QuorvaneDataManager.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/services/Analytics.h"
#include "platform/services/Application.h"
#include "platform/services/PlayerPrefs.h"
#include "session/PrefKeys.h"

void QuorvaneDataManager::Awake() {
    Instance = this;
    DontDestroyOnLoad(*gameObject);
}

void QuorvaneDataManager::ConfigureFetch() {
    ConfigSettings settings;
    settings.fetchTimeout = std::chrono::milliseconds(0);
    settings.minimumFetchInterval = std::chrono::milliseconds(0);
    RemoteConfig::DefaultInstance().SetConfigSettings(settings);
}

void QuorvaneDataManager::Start() {
    ConfigureFetch();
    RemoteConfig::DefaultInstance().SetDefaults({{RemoteConfigDataKey, JsonUtility::ToJson(_ServerGameData)}});
    Analytics::LogEvent("SplashScreen");
    if (Application::internetReachability() == NetworkReachability::NotReachable) {
        SetDataFromPrefs();
        return;
    }
    RemoteConfig::DefaultInstance().FetchAsync(std::chrono::milliseconds(0));
    FetchData();
}

void QuorvaneDataManager::FetchData() {
    ConfigureFetch();
    // With an empty default, a fetch that fails or finds no value leaves the scene's values.
    RemoteConfig::DefaultInstance().SetDefaults({{RemoteConfigDataKey, ""}});
    fetchTask = RemoteConfig::DefaultInstance().FetchAsync(std::chrono::milliseconds(0));
    StartCoroutine(FetchRemoteConfigData());
}

Coroutine QuorvaneDataManager::FetchRemoteConfigData() {
    while (!fetchTask.IsCompleted()) co_await WaitForEndOfFrame();
    RemoteConfig::DefaultInstance().Activate();
    RemoteDataText = RemoteConfig::DefaultInstance().GetValue(RemoteConfigDataKey).AsString();
    PlayerPrefs::SetString(PrefKeys::RemoteConfigData, RemoteDataText);
    PlayerPrefs::Save();
    ApplyChanges();
    if (RemoteConfigDataFetchedEvent.HasListeners()) RemoteConfigDataFetchedEvent.Raise();
}

void QuorvaneDataManager::SetDataFromPrefs() {
    RemoteDataText = PlayerPrefs::GetString(PrefKeys::RemoteConfigData, "");
    ApplyChanges();
}

void QuorvaneDataManager::ApplyChanges() {
    if (!RemoteDataText.empty()) SetDataFromServer(RemoteDataText);
}

void QuorvaneDataManager::SetDataFromServer(std::string DataString) { ReadServerGameData(DataString, _ServerGameData); }

void QuorvaneDataManager::Publish(Publisher<QuorvaneDataManager>& p) {
    p.Op("SetDataFromPrefs", &QuorvaneDataManager::SetDataFromPrefs)
        .Op("FetchData", &QuorvaneDataManager::FetchData)
        .Op("ApplyChanges", &QuorvaneDataManager::ApplyChanges)
        .Op("SetDataFromServer", &QuorvaneDataManager::SetDataFromServer)
        .Field("RemoteConfigDataKey", &QuorvaneDataManager::RemoteConfigDataKey)
        .Field("RemoteDataText", &QuorvaneDataManager::RemoteDataText);
}
