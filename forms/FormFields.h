// The player's form objects, their cameras and control sets, as the hub holds them.
#pragma once
#include "platform/engine/Object.h"

class GameObject;

struct FormFields {
    Ref<GameObject> ActivePlayer;  // the one active form object; enemies and pickups aim at it
    Ref<GameObject> RobotPlayer, CarPlayer, FlyingCarPlayer, TigerPlayer, BikePlayer, RickshawPlayer;
    Ref<GameObject> RobotCamera, CarCamera, FlyingCarCamera, TigerCamera, BikeCamera, RickshawCamera;
    Ref<GameObject> RobotControls, CarControls, FlyingCarControls, TigerControls, BikeControls, RickshawControls;
    Ref<GameObject> Crosshair;  // the aiming mark of the robot's guns
};
