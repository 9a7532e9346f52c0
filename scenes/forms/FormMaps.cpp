// What follows the active form: the minimap and big map, the off-screen
// target indicator, the random point the wandering enemies use, and the burst.
#include <algorithm>

#include "cameras/CameraZoomPinch.h"
#include "platform/engine/World.h"
#include "platform/packages/minimap/MinimapView.h"
#include "platform/packages/randompoint/RandomPointOnNavMesh.h"
#include "platform/packages/targetindicator/OffScreenIndicator.h"
#include "platform/physics/Layers.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/UiBuilder.h"
#include "scenes/forms/FormPieces.h"
#include "session/GameManager.h"

using ui::At;

namespace formscene {
namespace {
// The HUD's minimap frame (At(0, 1, 40, -140, 260, 260) on the 1920x1080 canvas) as a viewport rectangle.
constexpr float kMiniMapViewport[4] = {40 / 1920.0f, 680 / 1080.0f, 260 / 1920.0f, 260 / 1080.0f};
// The big map, in canvas pixels from the bottom left: under the HUD's top
// row (the bars, coins, Day and pause stay in sight above it).
constexpr float kBigMapX = 210, kBigMapY = 60, kBigMapWidth = 1500, kBigMapHeight = 800;

void BuildMap(GameManager& hub) {
    Transform* maps = hub.NavigationInterface ? &hub.NavigationInterface->transform : nullptr;
    // Under the maps' layer of the HUD, so the map shows only while the HUD's maps do.
    GameObject& o = GameObject::Create("MapUI", maps);
    auto& camera = o.AddComponent<Camera>();
    camera.orthographic = true;
    camera.depth = 10;
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = Color(0.08f, 0.1f, 0.08f, 1);
    camera.farClipPlane = 400;
    auto& view = o.AddComponent<MinimapView>();
    view.mapCamera = &camera;
    view.miniMapRoot = hub.MiniMap;
    view.bigMapRoot = hub.BigMap;
    view.marker = &MapMarker();
    std::copy(std::begin(kMiniMapViewport), std::end(kMiniMapViewport), view.miniMapRect);
    const float bigMap[4] = {kBigMapX / 1920, kBigMapY / 1080, kBigMapWidth / 1920, kBigMapHeight / 1080};
    std::copy(std::begin(bigMap), std::end(bigMap), view.bigMapRect);
    view.bigMapSize = 150;  // the blocks round the player fill the map, not the haze beyond the city
    view.player = hub.RobotPlayer;
    view.playerCamera = hub.RobotCamera;
    hub.MapUI = &view;

    // The frame tints the map faintly; a tap on it opens the big map, whose button closes it.
    if (GameObject* frame = hub.MiniMap.get()) {
        if (auto* tint = frame->GetComponent<Image>()) tint->color = Color(0.1f, 0.2f, 0.1f, 0.15f);
        frame->AddComponent<Button>().onClick.AddListener(view, "SwitchBigMap", true);
    }
    if (GameObject* bigMap = hub.BigMap.get()) {
        // Two fingers zoom the big map; on the minimap they are the player's thumbs on the controls.
        auto& pinch = bigMap->AddComponent<CameraZoomPinch>();
        pinch.mapCamera = &camera;
        pinch.TouchZoomSpeed = 0.3f;
        pinch.ZoomMinBound = 40;
        pinch.ZoomMaxBound = 400;
        // Clear, over the map: the touches on the map go to no HUD control under it.
        ui::Picture("BigMapFrame", bigMap->transform, At(0, 0, kBigMapX, kBigMapY, kBigMapWidth, kBigMapHeight),
                    Color(0, 0, 0, 0));
        // In the map's top right corner, below the HUD's Day and pause buttons.
        ui::PushButton("CloseBigMap", bigMap->transform,
                       At(0, 0, kBigMapX + kBigMapWidth - 180, kBigMapY + kBigMapHeight - 100, 160, 80), "CLOSE")
            .onClick.AddListener(hub, "HideBigMap");
    }
}

void BuildTargetIndicator(GameManager& hub) {
    GameObject* layer = hub.IndicatorCanvas.get();
    if (!layer) return;
    auto& indicator = layer->AddComponent<OffScreenIndicator>();
    indicator.indicatorLayer = layer->GetComponent<RectTransform>();
    if (hub.RobotCamera) indicator.targetCamera = hub.RobotCamera->GetComponentInChildren<Camera>(true);
    hub.TargetIndicator = &indicator;
}

void BuildRandomPoint(GameManager& hub) {
    auto& point = GameObject::Create("RandomPointOnNavMesh").AddComponent<RandomPointOnNavMesh>();
    point.AttachTo(hub.RobotPlayer.get());
    hub.RandomPoint = &point;
}
}  // namespace

void BuildFormFollowers(GameManager& hub) {
    hub.TransformationParticles = &TransformationBurst();
    BuildMap(hub);
    BuildTargetIndicator(hub);
    BuildRandomPoint(hub);
}

void HideMapLayerFromViews(const GameManager& hub) {
    Camera* map = hub.MapUI ? hub.MapUI->mapCamera.get() : nullptr;
    for (Camera* camera : FindObjectsOfType<Camera>(true))
        if (camera != map) camera->cullingMask &= ~LayerMask::Of(Layers::MiniMap);
}
}  // namespace formscene
