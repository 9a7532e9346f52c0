// The older holder of the remote game data record. Nothing in the game reads
// it; it survives loads and logs its record when created.
#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "session/ServerGameData.h"

class DataManager : public Component {
public:
    static inline Ref<DataManager> Instance;

    ServerGameData _ServerGameData;

    void SetDataFromServer(std::string DataString);

    static void Publish(Publisher<DataManager>& p);

protected:
    void Awake() override;
};
