// Building blocks of the combat scene pieces (CombatPieces.cpp): looks and
// simple bodies, also used by the tutorial's training ground.
#pragma once
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/engine/Color.h"

class LineRenderer;

// ---- looks ----
// A burst of sparks that removes itself after a second: impacts of shots and bolts.
Template SparkBurst(const std::string& name, Color color);
// A muzzle flash under `parent`: a bright particle puff, hidden until a shot shows it.
GameObject& MuzzleFlash(const std::string& name, Transform& parent, Vector3 localPosition, Color color);
// A thin line for a shot under `parent`, hidden until a shot draws it.
LineRenderer& ShotTracer(const std::string& name, Transform& parent, Vector3 localPosition, Color color);
// An ammunition crate with a coloured band.
GameObject& AmmoCrate(const std::string& name, Color band);
// A blaster on a post that fires a harmless bolt along its forward every 1.5 s.
GameObject& BlasterTurret(const std::string& name, Vector3 position, float heading);

// ---- bodies ----
// A trigger sphere on `object`.
void AddTriggerSphere(GameObject& object, float radius);
// A solid static box on `object`: a wall, a target.
void AddSolidBox(GameObject& object, Vector3 size);
