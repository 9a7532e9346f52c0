/*
 * Turns the polled state of a button into one operation call per change. held_ keeps the last
 * state acted on, so a steady button calls nothing.
 */
#include "forms/vehicles/ButtonHoldBinding.h"

#include "platform/engine/Log.h"
#include "platform/input/CrossPlatformInputManager.h"

void ButtonHoldBinding::Publish(Publisher<ButtonHoldBinding>& p) {
    p.Field("buttonName", &ButtonHoldBinding::buttonName)
        .Field("pressOperation", &ButtonHoldBinding::pressOperation)
        .Field("releaseOperation", &ButtonHoldBinding::releaseOperation);
}

void ButtonHoldBinding::Update() {
    bool held = CrossPlatformInputManager::GetButton(buttonName);
    if (held == held_) return;
    // Stored before the call: should the press operation disable this component, OnDisable finds
    // held_ set and still calls the release.
    held_ = held;
    Call(held ? pressOperation : releaseOperation);
}

// Hidden with its controls: a button let go meanwhile must not leave the press standing.
void ButtonHoldBinding::OnDisable() {
    if (!held_) return;
    held_ = false;
    Call(releaseOperation);
}

// An empty target or operation name is a valid set-up and is passed over silently; a name the
// target does not know is logged.
void ButtonHoldBinding::Call(const std::string& operation) {
    Component* c = target.get();
    if (!c || operation.empty()) return;
    if (!c->CallOperation(operation))
        Debug::LogWarning("ButtonHoldBinding: " + c->ClassName() + " has no operation \"" + operation + "\"");
}
