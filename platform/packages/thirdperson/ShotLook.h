// The look of a shot, shared by the guns and the launchers: the tracer drawn
// along it and the muzzle flash shown for a moment, and the sparks moved to
// where it landed and replayed (one spark object a gun: a shot costs no new
// object). Any of the three may be missing.
#pragma once
#include "platform/engine/Mathf.h"

class GameObject;
class LineRenderer;

// Shows the shot; true when a tracer or a flash is now shown and wants hiding later.
bool ShowShotLook(LineRenderer* tracer, GameObject* muzzleFlash, GameObject* impactSpark, Vector3 from, Vector3 to,
                  bool struck, int sparks);
void HideShotLook(LineRenderer* tracer, GameObject* muzzleFlash);
