// The line of a ray-cast shot, drawn from the line's own position to where
// the shot struck. Apart from the shooter, since the physics and render
// headers cannot meet in one file.
#pragma once
#include "platform/engine/Mathf.h"
#include "platform/engine/Object.h"

class LineRenderer;

void ShowShotLine(const Ref<LineRenderer>& line, Vector3 hitPoint);
void HideShotLine(const Ref<LineRenderer>& line);
