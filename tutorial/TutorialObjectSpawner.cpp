/*
 * Instantiates the template at the spawn point on each enabling, or logs a warning if either
 * reference is unset.
 */
#include "tutorial/TutorialObjectSpawner.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

void TutorialObjectSpawner::OnEnable() {
    if (!TutorialSpawnerPoint || !TutorialObject) {
        Debug::LogWarning("TutorialObjectSpawner: no spawn point or object to place");
        return;
    }
    // Takes only the point's position; its rotation is not used.
    Instantiate(TutorialObject, TutorialSpawnerPoint->transform.Position(), Quat::identity);
}
