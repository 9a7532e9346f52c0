/*
 * Updates the game data from remote configuration, with a cached text and the scene's own values
 * to fall back on. Start uses the cache when there is no network; otherwise it begins a fetch, and
 * a coroutine checks once a frame until the answer is in. A good answer is cached and applied,
 * while a failed or unreadable one leads back to the cache. Both ways end with RemoteDataSettled
 * set, which tells readers that the attempt is over.
 */
#include "session/QuorvaneDataManager.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/services/Analytics.h"
#include "platform/services/Application.h"
#include "platform/services/PlayerPrefs.h"

void QuorvaneDataManager::Awake() {
    Instance = this;
    // Taken before any fetched or cached text is read into _ServerGameData; every later read gets
    // these values as its base.
    SceneValues = _ServerGameData;
    DontDestroyOnLoad(*gameObject);
}

// A zero minimum interval lets each fetch ask the server again instead of reusing a recent answer.
void QuorvaneDataManager::ConfigureFetch() {
    ConfigSettings settings;
    settings.fetchTimeout = std::chrono::milliseconds(0);
    settings.minimumFetchInterval = std::chrono::milliseconds(0);
    RemoteConfig::DefaultInstance().SetConfigSettings(settings);
}

void QuorvaneDataManager::Start() {
    SceneValues = _ServerGameData;
    ConfigureFetch();
    RemoteConfig::DefaultInstance().SetDefaults({{RemoteConfigDataKey, JsonUtility::ToJson(_ServerGameData)}});
    Analytics::LogEvent("SplashScreen");
    // This path sets RemoteDataSettled but does not raise the event, so code waiting for the data
    // must look at the flag as well.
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
    // The task is kept in a member because the coroutine started next polls it over many frames.
    fetchTask = RemoteConfig::DefaultInstance().FetchAsync(std::chrono::milliseconds(0));
    StartCoroutine(FetchRemoteConfigData());
}

Coroutine QuorvaneDataManager::FetchRemoteConfigData() {
    while (!fetchTask.IsCompleted()) co_await WaitForEndOfFrame();
    if (fetchTask.IsFaulted()) {
        // No answer, or an error: that is a start without network, so the cache stays.
        SetDataFromPrefs();
    } else {
        // Fetched values become visible to GetValue only once they are activated.
        RemoteConfig::DefaultInstance().Activate();
        std::string text = RemoteConfig::DefaultInstance().GetValue(RemoteConfigDataKey).AsString();
        // A trial read into a throwaway record: a text that cannot be read is found out before it
        // reaches the live data or the cache.
        ServerGameData check;
        if (!text.empty() && !ReadServerGameData(text, check, SceneValues)) {
            // A bad answer is not cached either: the last good text stays for the next start.
            SetDataFromPrefs();
        } else {
            // An empty text (no value on the server) empties the cache.
            RemoteDataText = std::move(text);
            PlayerPrefs::SetString(RemoteConfigDataKey, RemoteDataText);
            PlayerPrefs::Save();
            // With an empty text this changes nothing, and the data stays as it was.
            ApplyChanges();
        }
    }
    // Set before the event is raised, so a listener that checks the flag finds it true.
    RemoteDataSettled = true;
    if (RemoteConfigDataFetchedEvent.HasListeners()) RemoteConfigDataFetchedEvent.Raise();
}

void QuorvaneDataManager::SetDataFromPrefs() {
    // An absent key gives an empty text, which ApplyChanges skips, so a first start without
    // network plays with the scene's values.
    RemoteDataText = PlayerPrefs::GetString(RemoteConfigDataKey, "");
    ApplyChanges();
    RemoteDataSettled = true;
}

void QuorvaneDataManager::ApplyChanges() {
    if (!RemoteDataText.empty()) SetDataFromServer(RemoteDataText);
}

void QuorvaneDataManager::SetDataFromServer(std::string DataString) {
    ReadServerGameData(DataString, _ServerGameData, SceneValues);
}

void QuorvaneDataManager::Publish(Publisher<QuorvaneDataManager>& p) {
    p.Op("SetDataFromPrefs", &QuorvaneDataManager::SetDataFromPrefs)
        .Op("FetchData", &QuorvaneDataManager::FetchData)
        .Op("ApplyChanges", &QuorvaneDataManager::ApplyChanges)
        .Op("SetDataFromServer", &QuorvaneDataManager::SetDataFromServer)
        .Field("RemoteConfigDataKey", &QuorvaneDataManager::RemoteConfigDataKey)
        .Field("RemoteDataText", &QuorvaneDataManager::RemoteDataText)
        .Field("RemoteDataSettled", &QuorvaneDataManager::RemoteDataSettled);
}
