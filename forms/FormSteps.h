// Steps that every transformation takes, the guided tutorial's reduced ones
// too: turning the new form, bringing it to rest, swapping the cameras, the
// burst, the weather and the button sets.
#pragma once
#include "forms/FormChange.h"

class GameManager;
class GameObject;
class Transform;

// Turns `target` as `facing` says, from `source`'s orientation.
void Face(Transform& target, const Transform& source, Facing facing);
// Stops the form's body: a form brought back would otherwise roll on with the speed it was left at.
void ComeToRest(GameObject& form);
// Shows the new form's object and main camera, then hides the old form's camera.
void ShowInPlaceOf(FormParts& to, FormParts& from);
// The burst at the new form's place, shown.
void ShowTransformationBurst(GameManager& hub, Vector3 at);
// The weather moved to the new form and riding along with it.
void CarryRain(GameManager& hub, GameObject& form, Vector3 at);
void HideButtonSets(GameManager& hub, FormSet sets);
