// The common transformation: the old form goes, the new one appears above
// where it stood, and the camera, controls, buttons, weather, minimap, target
// indicator and the enemies' notion of the player follow it.
#include "enemies/ChangeCreatureTarget.h"
#include "enemies/EnemiesSpawnScript.h"
#include "forms/FormChange.h"
#include "forms/FormRides.h"
#include "forms/FormSteps.h"
#include "forms/RideInPrompt.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/packages/minimap/MinimapView.h"
#include "platform/packages/randompoint/RandomPointOnNavMesh.h"
#include "platform/packages/targetindicator/OffScreenIndicator.h"
#include "platform/render/Camera.h"
#include "platform/services/Analytics.h"
#include "quests/mapPathCreator.h"
#include "session/GameManager.h"
#include "session/SceneRefs.h"

namespace {
const char* FormName(Form form) {
    switch (form) {
        case Form::Robot: return "RobotPlayer";
        case Form::Car: return "CarPlayer";
        case Form::FlyingCar: return "FlyingCarPlayer";
        case Form::Tiger: return "TigerPlayer";
        case Form::Bike: return "BikePlayer";
        case Form::Rickshaw: return "RickshawPlayer";
    }
    return "?";
}

// The operation that shows a form's button set; the ridden vehicles borrow the car's.
const char* ShowButtonsOperation(Form form) {
    switch (form) {
        case Form::Robot: return "ActivateRobotTransformationButtons";
        case Form::FlyingCar: return "ActivateFlyingCarTransformationButtons";
        case Form::Tiger: return "ActivateTigerTransformationButtons";
        default: return "ActivateCarTransformationButtons";
    }
}

void SetFlags(GameManager& hub, const FormChange& c) {
    hub.PlayerFlightMode = c.to == Form::FlyingCar;
    hub.PlayerRobotMode = c.to == Form::Robot;
    hub.PlayerCarMode = c.to == Form::Car;
    hub.PlayerTigerMode = c.to == Form::Tiger;
    // The ridden forms' flags change only on getting on and off.
    switch (c.ride) {
        case Ride::MountBike: hub.PlayerBikeMode = true; break;
        case Ride::DismountBike: hub.PlayerBikeMode = false; break;
        case Ride::MountRickshaw:
            hub.PlayerBikeMode = false;
            hub.PlayerRickshawMode = true;
            break;
        case Ride::DismountRickshaw:
            hub.PlayerBikeMode = false;
            hub.PlayerRickshawMode = false;
            break;
        case Ride::None: break;
    }
}

// The new form's camera component: on the camera object for the robot and the
// flying car, on a child of it for the others.
Camera* ViewOf(const Ref<GameObject>& cameraObject) {
    return cameraObject ? cameraObject->GetComponentInChildren<Camera>() : nullptr;
}
}  // namespace

void RunFormChange(GameManager& hub, const FormChange& c) {
    FormParts from = PartsOf(hub, c.from), to = PartsOf(hub, c.to);
    GameObject* source = from.player.get();
    GameObject* target = to.player.get();
    if (!source || !target) {
        Debug::LogError(std::string("GameManager: no ") + FormName(source ? c.to : c.from) +
                        " in the scene; the transformation is skipped");
        return;
    }
    bool mounting = c.ride == Ride::MountBike || c.ride == Ride::MountRickshaw;
    // A ride-in button left up (the robot turned into a car at the stand) would
    // mount a bike from another form and leave both shown: only the robot gets on.
    if (mounting && !hub.PlayerRobotMode) {
        Debug::LogWarning(std::string("GameManager: only the robot can mount the ") + FormName(c.to) +
                          "; the transformation is skipped");
        return;
    }
    // Whatever the change, no stand offers a ride to the form that comes.
    RideInPrompt::HideAll();
    if (mounting) MountStand(hub, c.ride == Ride::MountBike ? Stand::Bike : Stand::Rickshaw);
    if (c.ride == Ride::DismountBike || c.ride == Ride::DismountRickshaw)
        DismountStand(hub, c.ride == Ride::DismountBike ? Stand::Bike : Stand::Rickshaw);

    Time::SetTimeScale(1);
    if (c.crosshair == CrosshairRule::Hide) SetActive(hub.Crosshair, false);
    if (c.crosshair == CrosshairRule::Show) SetActive(hub.Crosshair, true);
    SetActive(from.controls, false);
    source->SetActive(false);

    Vector3 position = source->transform.Position() + c.offset;
    target->transform.SetPosition(position);
    if (mounting) SetActive(to.controls, true);  // the ridden vehicle's controls come before it is turned
    Face(target->transform, source->transform, c.facing);
    ComeToRest(*target);

    ShowInPlaceOf(to, from);
    ShowTransformationBurst(hub, position);
    CarryRain(hub, *target, position);
    HideButtonSets(hub, c.hideButtons);
    if (!mounting) SetActive(to.controls, true);

    hub.ActivePlayer = target;
    Camera* view = ViewOf(to.camera);
    if (MinimapView* map = hub.MapUI.get()) {
        map->SetPlayer(target);
        map->SetCamera(view ? view->gameObject : to.camera.get());
        map->ShowMiniMap();
    }
    if (OffScreenIndicator* indicator = hub.TargetIndicator.get()) indicator->SetCamera(view);

    // The flags come first, so the flying enemies sent below see the flying car as the active form.
    SetFlags(hub, c);
    hub.DisconnectStickyInput();
    if (c.flyingEnemies && !hub.TutorialActive) hub.SpawnFlyingEnemies();
    if (c.drones != Drones::Leave)
        if (EnemiesSpawnScript* spawner = EnemiesSpawnScript::Instance.get())
            spawner->EnableDisableDroid(c.drones == Drones::Resume);
    if (c.releaseCar) hub.EnableVehicleKinematic(false);
    if (c.redrawPath) {
        hub.MapNavigationActive = true;
        if (mapPathCreator* path = hub.MapPath.get())
            if (!path->CallOperation("ShowLine")) Debug::LogError("GameManager: the map path cannot redraw its line");
    }
    if (c.crosshair == CrosshairRule::ShowIfArmed && hub.CurrentGun > 0) SetActive(hub.Crosshair, true);

    hub.Invoke(ShowButtonsOperation(c.buttonsAfter), 1);
    hub.Invoke("TurnOffTransformationParticles", 1);
    if (c.notifyCreatures) {
        Notification& retarget = ChangeCreatureTarget::OnCreatureTargetChange();
        if (retarget.HasListeners()) retarget.Raise();
    }
    if (c.reattachRandomPoint)
        if (RandomPointOnNavMesh* point = hub.RandomPoint.get()) point->AttachTo(target);
    Analytics::LogEvent(c.event);
}
