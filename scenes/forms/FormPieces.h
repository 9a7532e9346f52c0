// Building blocks of the form scene pieces. The physics and render headers
// cannot meet in one file, so the bodies (FormBodies.cpp) and the looks
// (FormLooks.cpp) are made apart.
#pragma once
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Color.h"

class AnimBehaviour;
class Camera;
class GameManager;
enum class PrimitiveShape;
struct CityLayout;

namespace formscene {
// ---- looks (FormLooks.cpp) ----
// A shape in a colour under `parent`, without a collider, on the parent's layer and tag.
GameObject& Shape(const std::string& name, Transform& parent, PrimitiveShape shape, Vector3 localPosition, Vector3 scale,
                  Color color);
// The models under a "Model" child; each returns that child.
GameObject& CarModel(GameObject& car, const GameManager& hub);
// The flying car's model, with its four rotors (returned through `rotors`).
GameObject& FlyingCarModel(GameObject& flyer, const GameManager& hub, std::vector<Ref<GameObject>>& rotors);
GameObject& TigerModel(GameObject& tiger);
GameObject& BikeModel(GameObject& bike, Color paint);
// `lift`: how far above the object's origin the wheels stand.
GameObject& RickshawModel(GameObject& rickshaw, Color paint, float lift = 0);
// The burst where a new form appears; hidden.
GameObject& TransformationBurst();
// An arrow for the minimap, on the map layer.
GameObject& MapMarker();

// ---- bodies (FormBodies.cpp) ----
// A dynamic body with a box for its hull; the object's origin is under the box.
// The box stands `clearance` above the origin (a car on ray wheels
// clears the kerbs under it), up to `size.y`.
void AddHull(GameObject& o, float mass, Vector3 size, bool freezeRotation = false, float clearance = 0);
// A dynamic body with a capsule along z (an animal on four legs).
void AddAnimalBody(GameObject& o, float mass, float radius, float length, float height);
// A trigger box around the object's origin, standing on the ground.
void AddTriggerBox(GameObject& o, Vector3 size);

// ---- forms (FormObjects.cpp) ----
// The car, the flying car, the tiger, the bike and the rickshaw, hidden, with
// their cameras and front cameras; and the robot's front camera.
void BuildFormObjects(GameManager& hub);
// A camera that follows `target` as the vehicle camera does, with its Camera on a child "Camera".
GameObject& FollowCamera(const std::string& name, GameObject& target, float distance, float height);
// A front camera under the form, looking back at it; hidden.
GameObject& FrontCamera(const std::string& name, GameObject& form, Vector3 localPosition);

// ---- weapons (FormWeapons.cpp) ----
// The car's machine guns, missile, shark attack, nitro flame and engine glow.
void ArmCar(GameObject& car, const Ref<GameObject>& carCamera);
// The tiger's paws: their hit volume and the attack clip's events that open it and end the attack.
void ArmTiger(GameObject& tiger, AnimBehaviour& animal);
// A spinning tail rotor on the flying car's model.
void AddTailRotor(GameObject& flyer);

// ---- followers (FormMaps.cpp) ----
// The transformation burst, the minimap view, the off-screen target indicator
// and the random point, all following the robot to begin with.
void BuildFormFollowers(GameManager& hub);
// Keeps the minimap's marker out of every view but the map's.
void HideMapLayerFromViews(const GameManager& hub);

// ---- stands (FormStands.cpp) ----
void BuildStands(GameManager& hub, const CityLayout& city);
}  // namespace formscene
