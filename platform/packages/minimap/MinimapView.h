// The minimap and the big map. An orthographic map camera looks straight down
// from high above the player and draws into a corner of the screen (the
// minimap) or across most of it (the big map); on the minimap it turns with
// the player's camera, so up on the map is where the camera looks, and the big
// map stays north up. A marker object above the player, seen only by the map
// camera, points the player's heading.
//
// The game hands the view a new player and camera whenever the player's form
// changes, and re-shows the minimap.
#pragma once
#include "platform/engine/Component.h"

class Camera;

class MinimapView : public Component {
public:
    // Set in the scene.
    Ref<Camera> mapCamera;
    Ref<GameObject> miniMapRoot;  // the minimap's frame on the HUD
    Ref<GameObject> bigMapRoot;   // the big map's frame and buttons; with a canvas, the map draws over the UI below it
    Ref<GameObject> marker;       // the player's arrow, on a layer only the map camera draws
    float height = 150;           // of the map camera above the player
    float markerHeight = 100;     // of the marker above the player
    float miniMapSize = 60;       // half the height the minimap shows, metres
    float bigMapSize = 260;       // the same for the big map
    float miniMapRect[4] = {0.02f, 0.64f, 0.2f, 0.33f};  // viewport x, y, width, height
    float bigMapRect[4] = {0.1f, 0.08f, 0.8f, 0.84f};
    bool rotateWithCamera = true;

    // Run-time.
    Ref<GameObject> player;        // held by its object, since a Transform is no Object
    Ref<GameObject> playerCamera;  // the object whose heading turns the minimap
    bool bigMapShown = false;

    void SetPlayer(GameObject* target);
    void SetCamera(GameObject* camera);
    // Shows the minimap again (after a transformation, a cutscene or a call) and closes the big map.
    void ShowMiniMap();
    // Opens (true) or closes (false) the big map; closing it brings the minimap back.
    void SwitchBigMap(bool show);
    // Puts the map camera and the marker over the player now.
    void Follow();

    static void Publish(Publisher<MinimapView>&);

private:
    void OnEnable() override;
    void LateUpdate() override;
    void FrameCamera();
};
