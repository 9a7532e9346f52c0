/*
 * A newly woken holder destroys the earlier one's object and takes its place in Instance. Text
 * from the server is read into the record it carries from scene to scene.
 */
#include "session/DataManager.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

void DataManager::Awake() {
    if (DataManager* earlier = Instance.get(); earlier && earlier != this) Destroy(*earlier->gameObject);
    Instance = this;
    DontDestroyOnLoad(*gameObject);
    Debug::Log(JsonUtility::ToJson(_ServerGameData));
}

void DataManager::SetDataFromServer(std::string DataString) {
    ReadServerGameData(DataString, _ServerGameData, _ServerGameData);
}

void DataManager::Publish(Publisher<DataManager>& p) { p.Op("SetDataFromServer", &DataManager::SetDataFromServer); }
