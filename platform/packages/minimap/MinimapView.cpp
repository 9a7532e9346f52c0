/*
 * Drives one map camera that serves both the minimap and the big map, and keeps it and the
 * player's marker above the player. SwitchBigMap records the mode in bigMapShown, swaps the two
 * frames, and has FrameCamera and Follow apply the mode to the camera's view and pose. LateUpdate
 * repeats Follow alone, so changes to sizes or screen rectangles show at the next switch or
 * enable.
 */
#include "platform/packages/minimap/MinimapView.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace {
void Show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.get()) o->SetActive(shown);
}
void SetRect(Camera& camera, const float (&rect)[4]) {
    camera.rectX = rect[0];
    camera.rectY = rect[1];
    camera.rectWidth = rect[2];
    camera.rectHeight = rect[3];
}
}  // namespace

void MinimapView::Publish(Publisher<MinimapView>& p) {
    p.Op("SetPlayer", &MinimapView::SetPlayer)
        .Op("SetCamera", &MinimapView::SetCamera)
        .Op("ShowMiniMap", &MinimapView::ShowMiniMap)
        .Op("SwitchBigMap", &MinimapView::SwitchBigMap)
        .Field("player", &MinimapView::player)
        .Field("playerCamera", &MinimapView::playerCamera)
        .Field("bigMapShown", &MinimapView::bigMapShown)
        .Field("miniMapSize", &MinimapView::miniMapSize)
        .Field("bigMapSize", &MinimapView::bigMapSize);
}

void MinimapView::SetPlayer(GameObject* target) {
    player = target;
    Follow();
}

void MinimapView::SetCamera(GameObject* camera) { playerCamera = camera; }

void MinimapView::ShowMiniMap() { SwitchBigMap(false); }

void MinimapView::SwitchBigMap(bool show) {
    // Set before the calls below, since FrameCamera and Follow both read it to choose between the
    // two maps.
    bigMapShown = show;
    Show(bigMapRoot, show);
    Show(miniMapRoot, !show);
    // Switched on in either mode, because the same camera draws both maps.
    if (Camera* camera = mapCamera.get()) camera->gameObject->SetActive(true);
    FrameCamera();
    Follow();
}

// The map camera draws the current map's size into its part of the screen.
// The big map draws over the UI below its own canvas (the HUD), when it has one.
void MinimapView::FrameCamera() {
    Camera* camera = mapCamera.get();
    if (!camera) return;
    camera->orthographic = true;
    camera->orthographicSize = bigMapShown ? bigMapSize : miniMapSize;
    SetRect(*camera, bigMapShown ? bigMapRect : miniMapRect);
    Canvas* canvas = bigMapRoot ? bigMapRoot->GetComponent<Canvas>() : nullptr;
    // The comparison with a null canvas makes this false for a big map without one, and the
    // sorting order is then left as it was.
    camera->drawsOverUi = bigMapShown && canvas;
    if (canvas) camera->uiSortingOrder = canvas->sortingOrder;
}

void MinimapView::OnEnable() {
    FrameCamera();
    Follow();
}

void MinimapView::LateUpdate() { Follow(); }

void MinimapView::Follow() {
    GameObject* p = player.get();
    if (!p) return;
    Vector3 at = p->transform.Position();
    float heading = p->transform.EulerAngles().y;
    if (marker) {
        // The marker has to stay lower than the camera to be in its view: by default it sits at
        // 100 and the camera at 150 above the player.
        marker->transform.SetPosition(at + Vec3::up * markerHeight);
        marker->transform.SetRotation(Quat::Euler(0, heading, 0));
    }
    if (Camera* camera = mapCamera.get()) {
        float mapYaw = 0;
        // The big map, or a minimap without a player camera, keeps a yaw of 0.
        if (rotateWithCamera && !bigMapShown && playerCamera) mapYaw = playerCamera->transform.EulerAngles().y;
        // Looking straight down, with the map's up along mapYaw.
        camera->transform().SetPositionAndRotation(at + Vec3::up * height, Quat::Euler(90, mapYaw, 0));
    }
}
