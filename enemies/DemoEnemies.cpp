/*
 * Sets the enemies and the two buttons from one flag, the buttons to opposite states, so a single
 * call keeps all three in step; an unset reference is passed over.
 */
#include "enemies/DemoEnemies.h"

#include "platform/engine/GameObject.h"

namespace {
void Show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.get()) o->SetActive(shown);
}
}  // namespace

void DemoEnemies::Publish(Publisher<DemoEnemies>& p) {
    p.Op("ActivateEnemies", &DemoEnemies::ActivateEnemies)
        .Field("Enemies", &DemoEnemies::Enemies)
        .Field("ActivateButton", &DemoEnemies::ActivateButton)
        .Field("DeactivateButton", &DemoEnemies::DeactivateButton);
}

void DemoEnemies::ActivateEnemies(bool State) {
    Show(Enemies, State);
    Show(ActivateButton, !State);
    Show(DeactivateButton, State);
}
