/*
 * Builds a square walled floor with crates, corner lamps and moonlight under one root object, and
 * returns the places where the hero, the boss and the droids start. Solid and merely painted
 * pieces go through one helper that makes a coloured shape and adds a collider on request.
 * Positions are worked out from the floor's size, with the floor's top at height zero, so most of
 * the layout follows when that size changes, while the crates, the ring and the hero's start are
 * fixed numbers. Building also changes the current render settings: sky, ambient light and fog.
 */
#include "scenes/secretmode/SecretModeArena.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "scenes/combat/CombatPieces.h"

namespace {
constexpr float kSize = 36;  // the floor, square
constexpr float kWallHeight = 3;

GameObject& Block(const std::string& name, Transform& parent, PrimitiveShape shape, Vector3 at, Vector3 scale, Color color,
                  bool solid) {
    GameObject& o = GameObject::Create(name, &parent);
    o.transform.SetLocalPosition(at);
    o.transform.SetLocalScale(scale);
    auto& look = o.AddComponent<Renderer>();
    look.shape = shape;
    look.color = color;
    // The collider is a unit box that relies on the object's scale to fit. A round lamp post
    // therefore collides as a square one.
    if (solid) AddSolidBox(o, Vec3::one);
    return o;
}

// Only x and z of `at` are used; the heights are fixed. The post is solid, while the bulb carries
// the light and has no collider.
void Lamp(const std::string& name, Transform& parent, Vector3 at, Color color) {
    Block(name + "Post", parent, PrimitiveShape::Cylinder, {at.x, 2.5f, at.z}, {0.3f, 2.5f, 0.3f}, Color(0.2f, 0.2f, 0.25f, 1),
          true);
    GameObject& bulb = Block(name, parent, PrimitiveShape::Sphere, {at.x, 5.2f, at.z}, Vec3::one * 0.7f, color, false);
    auto& light = bulb.AddComponent<Light>();
    light.type = LightType::Point;
    light.color = color;
    light.intensity = 2.2f;
    light.range = 22;
}
}  // namespace

ArenaLayout BuildArena() {
    GameObject& root = GameObject::Create("Arena");
    Transform& r = root.transform;
    const float half = kSize * 0.5f;
    // One unit thick and centred at -0.5, which puts the walking surface at y = 0, the height used
    // by every start and spawn point.
    Block("Floor", r, PrimitiveShape::Box, {0, -0.5f, 0}, {kSize, 1, kSize}, Color(0.22f, 0.2f, 0.28f, 1), true);
    // A ring painted on the floor round the middle, where the fights meet.
    Block("Ring", r, PrimitiveShape::Cylinder, {0, 0.01f, 0}, {14, 0.01f, 14}, Color(0.35f, 0.2f, 0.5f, 1), false);
    // Raised 0.01 above the outer disc so that it covers it without flicker. What stays visible is
    // a band (14 - 12.6) / 2 = 0.7 wide.
    Block("RingInner", r, PrimitiveShape::Cylinder, {0, 0.02f, 0}, {12.6f, 0.01f, 12.6f}, Color(0.24f, 0.21f, 0.3f, 1), false);

    const Color wall(0.32f, 0.3f, 0.38f, 1);
    // The walls are centred on the floor's edge at 18 and are one unit thick, so their inner faces
    // stand at 17.5.
    Block("NorthWall", r, PrimitiveShape::Box, {0, kWallHeight * 0.5f, half}, {kSize, kWallHeight, 1}, wall, true);
    Block("SouthWall", r, PrimitiveShape::Box, {0, kWallHeight * 0.5f, -half}, {kSize, kWallHeight, 1}, wall, true);
    Block("EastWall", r, PrimitiveShape::Box, {half, kWallHeight * 0.5f, 0}, {1, kWallHeight, kSize}, wall, true);
    Block("WestWall", r, PrimitiveShape::Box, {-half, kWallHeight * 0.5f, 0}, {1, kWallHeight, kSize}, wall, true);
    // Crates to fight round.
    const Color crate(0.45f, 0.33f, 0.2f, 1);
    // A height of 0.75 is half the 1.5 cube, so the crates rest on the floor.
    for (Vector3 at : {Vector3{-9, 0.75f, 6}, Vector3{9, 0.75f, -6}, Vector3{-10, 0.75f, -9}, Vector3{10, 0.75f, 9}})
        Block("Crate", r, PrimitiveShape::Box, at, Vec3::one * 1.5f, crate, true);

    Lamp("LampNorthWest", r, {-half + 3, 0, half - 3}, Color(0.8f, 0.4f, 1, 1));
    Lamp("LampNorthEast", r, {half - 3, 0, half - 3}, Color(0.3f, 0.8f, 1, 1));
    Lamp("LampSouthWest", r, {-half + 3, 0, -half + 3}, Color(0.3f, 0.8f, 1, 1));
    Lamp("LampSouthEast", r, {half - 3, 0, -half + 3}, Color(0.8f, 0.4f, 1, 1));

    GameObject& moon = GameObject::Create("Moon", &r);
    moon.transform.SetEulerAngles({55, 30, 0});
    auto& light = moon.AddComponent<Light>();
    light.type = LightType::Directional;
    light.color = Color(0.6f, 0.65f, 0.9f, 1);
    light.intensity = 0.6f;
    light.shadows = LightShadows::Soft;

    RenderSettings& look = RenderSettings::Current();
    auto sky = Material::Create("Skybox/Procedural", "ArenaSky");
    sky->SetColor("_Tint", Color(0.08f, 0.05f, 0.18f, 1));
    look.skybox = sky;
    look.ambientLight = Color(0.3f, 0.28f, 0.38f, 1);
    look.fog = true;
    look.fogMode = FogMode::Linear;
    // The arena's diagonal is about 51, so fog touches only the longest views across it.
    look.fogStartDistance = 40;
    look.fogEndDistance = 160;

    ArenaLayout layout;
    layout.heroStart = {0, 0, -6};
    // Puts the boss at z = 15, which is 21 from the hero along z.
    layout.bossStart = {0, 0, half - 3};
    // Three points along the north wall and one at each side. They lie 2 in from the wall's centre
    // line, at 16, which leaves 1.5 to its inner face.
    layout.spawnPoints = {{-half + 2, 0, half - 2}, {half - 2, 0, half - 2}, {0, 0, half - 2},
                          {-half + 2, 0, 0},        {half - 2, 0, 0}};
    return layout;
}
