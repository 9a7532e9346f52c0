// The sixteen transformations bound to the HUD buttons: each is the common
// routine with its row of the table.
#include "forms/FormChange.h"
#include "session/GameManager.h"

// Nothing here checks that the row's from is the active form; the button set on screen has to
// offer the right ones.
void GameManager::TransformRobotToCar() { RunFormChange(*this, FormChanges::RobotToCar); }
// Appears 30 units up: a robot at height 1 becomes a flying car at height 31.
void GameManager::TransformRobotToFlyingCar() { RunFormChange(*this, FormChanges::RobotToFlyingCar); }
void GameManager::TransformRobotToTiger() { RunFormChange(*this, FormChanges::RobotToTiger); }
void GameManager::TransformCarToRobot() { RunFormChange(*this, FormChanges::CarToRobot); }
void GameManager::TransformCarToFlyingCar() { RunFormChange(*this, FormChanges::CarToFlyingCar); }
void GameManager::TransformCarToTiger() { RunFormChange(*this, FormChanges::CarToTiger); }
// Lands level: a flying car pitched 20 degrees at world yaw 90 gives a car at (0, 90, 0).
void GameManager::TransformFlyingCarToCar() { RunFormChange(*this, FormChanges::FlyingCarToCar); }
void GameManager::TransformFlyingCarToRobot() { RunFormChange(*this, FormChanges::FlyingCarToRobot); }
void GameManager::TransformFlyingCarToTiger() { RunFormChange(*this, FormChanges::FlyingCarToTiger); }
void GameManager::TransformTigerToRobot() { RunFormChange(*this, FormChanges::TigerToRobot); }
void GameManager::TransformTigerToCar() { RunFormChange(*this, FormChanges::TigerToCar); }
void GameManager::TransformTigerToFlyingCar() { RunFormChange(*this, FormChanges::TigerToFlyingCar); }
// MountStand comes before the common steps, and the car's button set follows.
void GameManager::TransformRobotToBike() { RunFormChange(*this, FormChanges::RobotToBike); }
// With a zero offset the robot appears at the bike's own position, while DismountStand parks a
// bike beside it.
void GameManager::TransformBikeToRobot() { RunFormChange(*this, FormChanges::BikeToRobot); }
void GameManager::TransformRobotToRickshaw() { RunFormChange(*this, FormChanges::RobotToRickshaw); }
void GameManager::TransformRickshawToRobot() { RunFormChange(*this, FormChanges::RickshawToRobot); }
