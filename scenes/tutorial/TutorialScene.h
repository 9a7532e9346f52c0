// Build index 4: the guided tutorial's scene, a training ground with the
// player's forms, its hub in tutorial mode, and the opening, lesson and
// closing panels. Until the guided tutorial's own steps arrive, the lesson
// (TrainingLesson) has the robot knock down the practice targets, then walks
// it through the tutorial's transformations and on to the city.
#pragma once
#include <vector>

#include "platform/engine/Object.h"

class GameManager;
class Transform;
class TrainingTarget;

void BuildTutorialScene();
// The opening, lesson and closing panels, the hub's references to them, and
// the lesson that counts `targets`.
void BuildTutorialPanels(GameManager& hub, Transform& canvas, const std::vector<Ref<TrainingTarget>>& targets);
