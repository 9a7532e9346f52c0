// The ride-in button and confirmation panel of a stand, shared by the bike and
// rickshaw stands: shown when the robot walks into a stand's volume, hidden
// when anything of the player leaves it and at every transformation.
#pragma once
#include "platform/engine/Object.h"

class Button;
class Collider;
class GameObject;

namespace RideInPrompt {
// The robot walked in: the panel, then the button, are shown.
void OnEnter(Collider& other, const Ref<Button>& rideIn, const Ref<GameObject>& confirm);
// Any form of the player left (the robot turning into another form leaves too):
// the button, then the panel, are hidden, so no ride is offered to a form that cannot take it.
void OnExit(Collider& other, const Ref<Button>& rideIn, const Ref<GameObject>& confirm);
void Hide(const Ref<Button>& rideIn, const Ref<GameObject>& confirm);
// Hides the prompts of the bike's and the rickshaw's Instance (each transformation does).
void HideAll();
}  // namespace RideInPrompt
