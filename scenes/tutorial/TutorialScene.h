// Build index 4: the guided tutorial's scene, a training ground with
// practice targets and the player's forms, its hub in tutorial mode, and the
// guided tutorial (Tutorial) with its steps, box, fade and panels.
#pragma once
#include <vector>

#include "platform/engine/Object.h"

class GameManager;
class Transform;
class TrainingTarget;

void BuildTutorialScene();
// The opening and closing windows, the tutorial box and the guided
// tutorial's steps, with the hub's references to them.
void BuildTutorialPanels(GameManager& hub, Transform& canvas);
