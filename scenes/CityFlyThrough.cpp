// The intro fly-through of the first visits: scenic cameras over the city,
// each with a line and a voice clip, and a dialog box with a skip button.
#include "platform/audio/AudioClip.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/CityBuilders.h"
#include "scenes/UiBuilder.h"
#include "scenes/city/CityGenerator.h"
#include "session/GameManager.h"

using ui::At;

void BuildCityFlyThrough(GameManager& hub, const CityLayout& city) {
    // The cameras live under the fly-through's root, so hiding it ends the shots.
    GameObject& root = GameObject::Create("InteractableTutorialObject");
    hub.InteractableTutorialObject = &root;

    struct Shot {
        Vector3 offset;
        const char* line;
        float clipSeconds;
    };
    const Shot shots[] = {
        {{0, 90, -0.9f}, "Welcome to Robo City. Somebody has to keep these streets in line.", 3.5f},
        {{0.6f, 40, -0.6f}, "The gangs run the blocks downtown. Take them on and earn their respect.", 3.5f},
        {{-0.5f, 25, 0.5f}, "Keep your phone close: the calls bring the jobs that pay.", 3.0f},
    };
    const Vector3 centre{0, 0, 0};
    for (size_t i = 0; i < std::size(shots); ++i) {
        const Shot& shot = shots[i];
        GameObject& camera = GameObject::Create("FlyThroughCamera" + std::to_string(i + 1), &root.transform);
        camera.tag = "MainCamera";
        auto& view = camera.AddComponent<Camera>();
        view.farClipPlane = 1500;
        view.depth = 1;  // drawn after the robot's camera, which stays on behind the shots
        Vector3 position{shot.offset.x * city.size.x, shot.offset.y, shot.offset.z * city.size.z};
        camera.transform.SetPosition(position);
        camera.transform.LookAt(centre);
        camera.SetActive(false);
        hub.InteractableTutorialCameras.push_back(&camera);
        hub.InteractableTutorialTexts.push_back(shot.line);
        hub.InteractableTutorialClips.push_back(AudioClip::Create("FlyThroughLine" + std::to_string(i + 1), shot.clipSeconds));
    }

    GameObject& canvas = ui::Canvas("FlyThroughCanvas", 20, &root.transform);
    Image& box = ui::Picture("DialogBox", canvas.transform, At(0.5f, 0, 0, 60, 1500, 200), Color(0, 0, 0, 0.75f), "Panel");
    hub.InteractableTutorialDialogText = &ui::Label("InteractableTutorialDialogText", box.transform(),
                                                    At(0.5f, 0.5f, -90, 0, 1250, 160), "", 40);
    ui::PushButton("SkipButton", box.transform(), At(1, 0.5f, -20, 0, 180, 90), "SKIP")
        .onClick.AddListener(hub, "SkipInteractableTutorial");
    root.SetActive(false);
}
