// Fetches the remote game data once per application start, caches its text in
// the preference store for starts without network, and holds the record that
// the rest of the game reads. Created in the first scene; survives every load.
#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Notification.h"
#include "platform/services/RemoteConfig.h"
#include "session/ServerGameData.h"

class QuorvaneDataManager : public Component {
public:
    static inline Ref<QuorvaneDataManager> Instance;
    // Raised after each completed fetch, when someone listens.
    static inline Notification RemoteConfigDataFetchedEvent;

    ServerGameData _ServerGameData;  // the scene's values until remote data arrive
    std::string RemoteConfigDataKey = "RemoteConfigData";
    std::string RemoteDataText;  // the last fetched or cached text
    FetchTask fetchTask;
    // Run-time: the record in force at the start, before any text; the values a
    // faulty member falls back to.
    ServerGameData SceneValues;
    // Run-time: set once the start's data are in place (fetched, cached or none),
    // which the splash waits for.
    bool RemoteDataSettled = false;

    void SetDataFromPrefs();
    void FetchData();
    void ApplyChanges();
    void SetDataFromServer(std::string DataString);

    static void Publish(Publisher<QuorvaneDataManager>& p);

protected:
    void Awake() override;
    void Start() override;

private:
    Coroutine FetchRemoteConfigData();
    void ConfigureFetch();
};
