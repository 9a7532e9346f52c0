// The intro fly-through and the hint box of the city, and the tutorial
// scene's panels that the guided tutorial's entry points show and hide.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"

class AudioClip;
class GameObject;
class Text;

struct InteractableTutorialFields {
    Ref<GameObject> InteractableTutorialObject;  // the fly-through's panel, dialog box and skip button
    std::vector<Ref<GameObject>> InteractableTutorialCameras;           // the shots, in order
    std::vector<std::string> InteractableTutorialTexts;                 // one line per shot
    std::vector<std::shared_ptr<AudioClip>> InteractableTutorialClips;  // one voice clip per shot
    Ref<Text> InteractableTutorialDialogText;
    int InteractableWindowCounter = 0;  // the current shot

    Ref<GameObject> InteractableTutorialWindow;  // the hint box
    Ref<Text> InteractableTutorialText;
    Ref<GameObject> NavTogglePointer;
    std::shared_ptr<AudioClip> NavToggleClip;
    std::shared_ptr<AudioClip> CallRejectClip;

    // The tutorial scene.
    Ref<GameObject> UserControlsTutorial;  // the controls the tutorial teaches
    Ref<GameObject> TutorialManager;       // the Tutorial component's object
    Ref<GameObject> TutorialUI;
    Ref<GameObject> TutorialStartWindow, TutorialEndWindow;
};
