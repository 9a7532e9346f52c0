// The robot's look: body parts, gun models with their shot effects, and its camera.
#include "scenes/robot/RobotLook.h"

#include "platform/engine/World.h"
#include "platform/packages/thirdperson/Gun.h"
#include "scenes/characters/CharacterBodies.h"
#include "scenes/robot/RobotForm.h"
#include "platform/packages/thirdperson/ThirdPersonCamera.h"
#include "platform/packages/thirdperson/ThirdPersonInput.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"

namespace {
// Sets the object's own scale, which its children would inherit. That is why each shape gets a
// childless object of its own instead of sitting on the gun or the flash.
Renderer& AddShape(GameObject& o, PrimitiveShape shape, Vector3 scale, Color color) {
    o.transform.SetLocalScale(scale);
    auto& r = o.AddComponent<Renderer>();
    r.shape = shape;
    r.color = color;
    return r;
}
}  // namespace

// Tag and layer are copied once at creation. Changing them on the parent later does not reach
// children that already exist.
GameObject& RobotChild(const std::string& name, GameObject& parent, Vector3 localPosition) {
    GameObject& o = World::Current()->CreateObject(name, &parent.transform);
    o.transform.SetLocalPosition(localPosition);
    o.tag = parent.tag;
    o.layer = parent.layer;
    return o;
}

void AddRobotModel(GameObject& robot) { BuildHumanoidBody(robot, BodyKind::Robot); }

// Builds the visible gun under the gun's object, and the muzzle with its effects under the robot,
// then stores the effects in the gun's fields. The gun's object must already have its name,
// because the muzzle's name is made from it, as in "Gun1Muzzle".
void AddGunModel(Gun& gun, Vector3 size, GameObject& robot, Vector3 muzzleAt) {
    GameObject& g = *gun.gameObject;
    constexpr Color kGunMetal{0.12f, 0.12f, 0.14f};
    AddShape(RobotChild("Model", g, Vec3::zero), PrimitiveShape::Box, size, kGunMetal);
    // The grip's place and size follow from the gun's box. For a box of 0.08 x 0.14 x 0.3 it sits
    // 0.112 below and 0.075 behind the middle, and measures 0.064 x 0.14 x 0.096.
    AddShape(RobotChild("Grip", g, {0, -size.y * 0.8f, -size.z * 0.25f}), PrimitiveShape::Box,
             {size.x * 0.8f, size.y, size.x * 1.2f}, kGunMetal);
    // `muzzleAt` is in the robot's space. As a child of the robot, the muzzle ignores both the
    // gun's quarter turn in the hand and the arm's animation.
    GameObject& muzzle = RobotChild(g.name + "Muzzle", robot, muzzleAt);
    gun.muzzle = muzzle;
    // The flash: a hot core, a star of rays and a light that lights the street at night.
    GameObject& flash = RobotChild("MuzzleFlash", muzzle, {0, 0, 0.08f});
    AddShape(RobotChild("Core", flash, Vec3::zero), PrimitiveShape::Sphere, Vector3(0.16f), {1, 0.95f, 0.7f});
    AddShape(RobotChild("RayX", flash, Vec3::zero), PrimitiveShape::Box, {0.5f, 0.05f, 0.05f}, {1, 0.8f, 0.25f});
    AddShape(RobotChild("RayY", flash, Vec3::zero), PrimitiveShape::Box, {0.05f, 0.5f, 0.05f}, {1, 0.8f, 0.25f});
    AddShape(RobotChild("RayZ", flash, {0, 0, 0.12f}), PrimitiveShape::Box, {0.06f, 0.06f, 0.45f}, {1, 0.85f, 0.35f});
    auto& light = flash.AddComponent<Light>();
    light.type = LightType::Point;
    light.color = {1, 0.8f, 0.45f};
    light.intensity = 1.4f;
    light.range = 7;
    // Turning off the one parent hides the core, the rays and the light together.
    flash.SetActive(false);
    gun.muzzleFlash = flash;
    auto& line = RobotChild("Tracer", muzzle, Vec3::zero).AddComponent<LineRenderer>();
    line.startWidth = 0.06f;
    line.endWidth = 0.03f;
    line.startColor = {1.0f, 0.97f, 0.7f};
    line.endColor = {1.0f, 0.75f, 0.25f, 0.5f};
    // Only the line component is switched off here. The tracer's object stays active, unlike the
    // flash.
    line.SetEnabled(false);
    gun.tracer = line;
    // Sparks where the shot lands, flying free of the gun.
    GameObject& spark = RobotChild("ImpactSpark", muzzle, Vec3::zero);
    auto& sparks = spark.AddComponent<ParticleSystem>();
    sparks.main.loop = false;
    // With looping and play on awake both off, the sparks stay quiet when the robot appears.
    sparks.main.playOnAwake = false;
    sparks.main.startLifetime = 0.35f;
    sparks.main.startSpeed = 5;
    sparks.main.startSize = 0.09f;
    sparks.main.startColor = {1, 0.85f, 0.4f};
    sparks.main.gravityModifier = 1;
    sparks.main.simulationSpace = ParticleSimulationSpace::World;
    // No steady stream: sparks have to be asked for as a burst.
    sparks.emission.rateOverTime = 0;
    sparks.shape.radius = 0.05f;
    gun.impactSpark = spark;
}

// Run this after the guns are in the input's list, as they are once MakeRobotForm returns. A gun
// added later would get no aim camera from here.
GameObject& MakeRobotCamera(GameObject& robot, const std::string& name) {
    GameObject& o = World::Current()->CreateObject(name);
    o.tag = "MainCamera";
    auto& view = o.AddComponent<Camera>();
    view.nearClipPlane = 0.1f;
    view.farClipPlane = 1500;
    auto& cam = o.AddComponent<ThirdPersonCamera>();
    cam.target = robot;
    // Starts the orbit at the robot's own yaw, so the first view looks the way the robot faces.
    cam.horizontalAngle = robot.transform.EulerAngles().y;
    cam.shoulder = 0.7f;  // the robot stands left of the crosshair, not under it
    if (auto* input = robot.GetComponent<ThirdPersonInput>()) {
        input->camera = cam;
        for (auto& gun : input->Guns)
            if (gun) gun->aimCamera = cam;
    }
    // Placed last, once the target, angle and shoulder offset are set.
    cam.Place();
    return o;
}
