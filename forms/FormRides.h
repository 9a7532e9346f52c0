// Getting on and off the stand vehicles: the steps that come before the
// common transformation when the robot mounts a bike or a rickshaw and when
// it gets off again.
#pragma once

class GameManager;

enum class Stand { Bike, Rickshaw };

// Hides the stand vehicles while one is ridden, plays the bike's introduction
// on the first ride and saves the coins (bike only).
void MountStand(GameManager& hub, Stand stand);
// Brings the stand vehicles back and parks one next to where the player gets off.
void DismountStand(GameManager& hub, Stand stand);
