// The player's six form objects as the hub holds them: each form's object,
// main camera, control set, transformation buttons and front camera, and what
// the transformations carry along from form to form.
#pragma once
#include <vector>

#include "platform/engine/Object.h"

class GameObject;
class MinimapView;
class OffScreenIndicator;
class RandomPointOnNavMesh;
class mapPathCreator;

struct FormFields {
    Ref<GameObject> ActivePlayer;  // the one active form object; enemies and pickups aim at it

    // Per form, set in the scene. The bike and the rickshaw show the car's button set.
    Ref<GameObject> RobotPlayer, CarPlayer, FlyingCarPlayer, TigerPlayer, BikePlayer, RickshawPlayer;
    Ref<GameObject> RobotCamera, CarCamera, FlyingCarCamera, TigerCamera, BikeCamera, RickshawCamera;
    Ref<GameObject> RobotControls, CarControls, FlyingCarControls, TigerControls, BikeControls, RickshawControls;
    Ref<GameObject> RobotTransformationButtons, CarTransformationButtons, FlyingCarTransformationButtons,
        TigerTransformationButtons;
    // The cameras the call screens look through.
    Ref<GameObject> PlayerFrontCamera, CarFrontCamera, FlyingFrontCamera, AnimalFrontCamera, BikeFrontCamera,
        RickshawFrontCam;

    // Carried along by every transformation.
    Ref<GameObject> Crosshair;                // the aiming mark of the robot's guns
    Ref<GameObject> TransformationParticles;  // the burst where the new form appears
    Ref<MinimapView> MapUI;
    Ref<OffScreenIndicator> TargetIndicator;
    Ref<RandomPointOnNavMesh> RandomPoint;    // rides with the active form; wandering enemies use it
    Ref<mapPathCreator> MapPath;              // the road path, redrawn on landing

    // The stands.
    Ref<GameObject> Bike, Rickshaw;            // the parked ones, shown where the player gets off
    std::vector<Ref<GameObject>> Bikes, Rickshaws;  // the stand vehicles, hidden while one is ridden
    Ref<GameObject> BikeCutScene;              // the bike's introduction, shown on the first ride

    Ref<GameObject> VehicleAudioSources;  // the car's "All Audio Sources", looked up once
};
