// Build index 4: the guided tutorial's scene, a training ground with the
// player's forms, its hub in tutorial mode, and the opening, lesson and
// closing panels. The guided tutorial's own steps come with their issue;
// until then the lesson panel's buttons walk through the tutorial's
// transformations and on to the city.
#pragma once

class GameManager;
class Transform;

void BuildTutorialScene();
// The opening, lesson and closing panels and the hub's references to them.
void BuildTutorialPanels(GameManager& hub, Transform& canvas);
