/*
 * Copies the source button's clickable state and its graphic's colour to each follower once a
 * frame. Doing so in LateUpdate picks up changes made during the same frame's Update calls.
 */
#include "combat/EnergyButtonGate.h"

#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

void EnergyButtonGate::LateUpdate() {
    const Button* source = Source.get();
    if (!source) return;
    const Graphic* tint = source->targetGraphic.get();
    for (const Ref<Button>& follower : Followers) {
        Button* button = follower.get();
        if (!button) continue;
        button->interactable = source->interactable;
        // The colour needs a target graphic on both buttons; the clickable state is copied without
        // one.
        if (Graphic* picture = button->targetGraphic.get(); picture && tint) picture->color = tint->color;
    }
}

void EnergyButtonGate::Publish(Publisher<EnergyButtonGate>& p) {
    p.Field("Source", &EnergyButtonGate::Source);
}
