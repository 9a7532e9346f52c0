// Places a fresh copy of an object at a spawn point each time it is enabled
// (a new practice target for each try).
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/World.h"

class TutorialObjectSpawner : public Component {
public:
    Ref<GameObject> TutorialSpawnerPoint;
    Template TutorialObject;

    static void Publish(Publisher<TutorialObjectSpawner>& p) {}

protected:
    void OnEnable() override;
};
