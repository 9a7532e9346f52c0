// The robot's look: body parts, gun models with their shot effects, and its camera.
#include "scenes/robot/RobotLook.h"

#include <array>

#include "platform/engine/World.h"
#include "platform/packages/thirdperson/Gun.h"
#include "scenes/robot/RobotForm.h"
#include "platform/packages/thirdperson/ThirdPersonCamera.h"
#include "platform/packages/thirdperson/ThirdPersonInput.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Renderer.h"

namespace {
// A part of the robot's look: a shape in a colour, without a collider.
struct Part {
    const char* name;
    PrimitiveShape shape;
    Vector3 position;
    Vector3 scale;
    Color color;
};
constexpr Color kPaint{0.78f, 0.12f, 0.1f}, kSteel{0.55f, 0.58f, 0.62f}, kDark{0.18f, 0.2f, 0.24f};
constexpr std::array<Part, 9> kParts{{
    {"Torso", PrimitiveShape::Box, {0, 1.18f, 0}, {0.72f, 0.78f, 0.42f}, kPaint},
    {"Chest", PrimitiveShape::Box, {0, 1.3f, 0.22f}, {0.3f, 0.16f, 0.04f}, {0.95f, 0.8f, 0.1f}},
    {"Hips", PrimitiveShape::Box, {0, 0.78f, 0}, {0.5f, 0.18f, 0.32f}, kDark},
    {"Head", PrimitiveShape::Box, {0, 1.76f, 0}, {0.38f, 0.34f, 0.34f}, kSteel},
    {"Visor", PrimitiveShape::Box, {0, 1.79f, 0.17f}, {0.3f, 0.08f, 0.04f}, {0.2f, 0.85f, 1.0f}},
    {"LeftArm", PrimitiveShape::Capsule, {-0.48f, 1.12f, 0}, {0.2f, 0.36f, 0.2f}, kSteel},
    {"RightArm", PrimitiveShape::Capsule, {0.48f, 1.12f, 0}, {0.2f, 0.36f, 0.2f}, kSteel},
    {"LeftLeg", PrimitiveShape::Capsule, {-0.17f, 0.4f, 0}, {0.24f, 0.36f, 0.24f}, kDark},
    {"RightLeg", PrimitiveShape::Capsule, {0.17f, 0.4f, 0}, {0.24f, 0.36f, 0.24f}, kDark},
}};

Renderer& AddShape(GameObject& o, PrimitiveShape shape, Vector3 scale, Color color) {
    o.transform.SetLocalScale(scale);
    auto& r = o.AddComponent<Renderer>();
    r.shape = shape;
    r.color = color;
    return r;
}
}  // namespace

GameObject& RobotChild(const std::string& name, GameObject& parent, Vector3 localPosition) {
    GameObject& o = World::Current()->CreateObject(name, &parent.transform);
    o.transform.SetLocalPosition(localPosition);
    o.tag = parent.tag;
    o.layer = parent.layer;
    return o;
}

void AddRobotModel(GameObject& robot) {
    GameObject& model = RobotChild("Model", robot, Vec3::zero);
    for (const Part& part : kParts)
        AddShape(RobotChild(part.name, model, part.position), part.shape, part.scale, part.color);
}

void AddGunModel(Gun& gun, Vector3 size) {
    GameObject& g = *gun.gameObject;
    AddShape(RobotChild("Model", g, Vec3::zero), PrimitiveShape::Box, size, {0.12f, 0.12f, 0.14f});
    GameObject& muzzle = RobotChild("Muzzle", g, {0, 0.02f, size.z * 0.5f + 0.02f});
    gun.muzzle = muzzle;
    GameObject& flash = RobotChild("MuzzleFlash", muzzle, Vec3::zero);
    AddShape(flash, PrimitiveShape::Sphere, Vector3(0.18f), {1.0f, 0.85f, 0.3f});
    flash.SetActive(false);
    gun.muzzleFlash = flash;
    auto& line = RobotChild("Tracer", g, Vec3::zero).AddComponent<LineRenderer>();
    line.SetWidth(0.03f);
    line.startColor = {1.0f, 0.95f, 0.6f};
    line.endColor = {1.0f, 0.7f, 0.2f, 0.4f};
    line.SetEnabled(false);
    gun.tracer = line;
}

GameObject& MakeRobotCamera(GameObject& robot, const std::string& name) {
    GameObject& o = World::Current()->CreateObject(name);
    o.tag = "MainCamera";
    auto& view = o.AddComponent<Camera>();
    view.nearClipPlane = 0.1f;
    view.farClipPlane = 1500;
    auto& cam = o.AddComponent<ThirdPersonCamera>();
    cam.target = robot;
    cam.horizontalAngle = robot.transform.EulerAngles().y;
    if (auto* input = robot.GetComponent<ThirdPersonInput>()) {
        input->camera = cam;
        for (auto& gun : input->Guns)
            if (gun) gun->aimCamera = cam;
    }
    cam.Place();
    return o;
}
