// The looks of the forms: primitive models of the car, the flying car, the
// tiger, the bike and the rickshaw, the transformation burst and the map arrow.
#include "platform/physics/Layers.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "quests/MapPointer.h"
#include "scenes/characters/CharacterAnimators.h"
#include "scenes/characters/CharacterBodies.h"
#include "scenes/forms/FormPieces.h"
#include "session/GameManager.h"

namespace formscene {
namespace {
// Assembles the visible models from coloured primitives, without colliders of their own. Each
// vehicle model hangs from a "Model" child made by ModelRoot, and Shape adds the parts beneath it,
// passing tag and layer down from parent to child. Paint then lays a hub material over some parts.
// The burst and the map arrow are separate objects at the scene's root.
constexpr Color kTyre{0.08f, 0.08f, 0.09f, 1};
constexpr Color kGlass{0.35f, 0.55f, 0.75f, 1};
constexpr Color kChrome{0.75f, 0.75f, 0.8f, 1};

// Tag and layer are copied here because Shape reads them from its direct parent; without this the
// parts would not carry the form's own. A lift raises the whole model while the form's origin
// stays put.
GameObject& ModelRoot(GameObject& form, float lift = 0) {
    GameObject& model = GameObject::Create("Model", &form.transform);
    model.tag = form.tag;
    model.layer = form.layer;
    model.transform.SetLocalPosition({0, lift, 0});
    return model;
}

// A wheel across the x axis.
void Wheel(const std::string& name, GameObject& model, Vector3 at, float diameter, float width) {
    // The cylinder stands along y until the 90 degree turn about z lays it across x. Its height
    // scale is half the width, 0.15 for a 0.3 wide wheel, as suits a primitive two units tall.
    Shape(name, model.transform, PrimitiveShape::Cylinder, at, {diameter, width * 0.5f, diameter}, kTyre)
        .transform.SetLocalEulerAngles({0, 0, 90});
}

void Paint(GameObject& o, const std::shared_ptr<Material>& skin) {
    // A missing material is normal: the part then keeps the plain colour Shape gave it.
    if (skin)
        if (auto* r = o.GetComponent<Renderer>()) r->SetSharedMaterial(skin);
}
}  // namespace

// Tag and layer are taken once, at creation, so a parent must have its own set before parts are
// added; later changes do not reach them.
GameObject& Shape(const std::string& name, Transform& parent, PrimitiveShape shape, Vector3 localPosition, Vector3 scale,
                  Color color) {
    GameObject& o = GameObject::Create(name, &parent);
    o.tag = parent.gameObject->tag;
    o.layer = parent.gameObject->layer;
    o.transform.SetLocalPosition(localPosition);
    o.transform.SetLocalScale(scale);
    auto& look = o.AddComponent<Renderer>();
    look.shape = shape;
    look.color = color;
    return o;
}

GameObject& CarModel(GameObject& car, const GameManager& hub) {
    GameObject& m = ModelRoot(car);
    constexpr Color paint{0.85f, 0.12f, 0.1f, 1};
    Paint(Shape("Body", m.transform, PrimitiveShape::Box, {0, 0.75f, 0}, {1.9f, 0.6f, 4.3f}, paint), hub.CarBodyMaterial);
    Shape("Cabin", m.transform, PrimitiveShape::Box, {0, 1.3f, -0.3f}, {1.6f, 0.55f, 2.1f}, kGlass);
    Shape("Bumper", m.transform, PrimitiveShape::Box, {0, 0.55f, 2.2f}, {1.9f, 0.25f, 0.15f}, kChrome);
    for (int i = 0; i < 4; ++i) {
        // Odd indices go to the right and the first two to the front, so Wheel1 is front left and
        // Wheel4 back right. The height 0.38 is half the 0.76 diameter, which rests the wheels on
        // y 0.
        float x = i % 2 ? 0.9f : -0.9f, z = i < 2 ? 1.35f : -1.35f;
        Wheel("Wheel" + std::to_string(i + 1), m, {x, 0.38f, z}, 0.76f, 0.3f);
    }
    return m;
}

// Appends to rotors without clearing it, so the caller should pass an empty list; MakeFlyingCar
// hands it on to the propellers.
GameObject& FlyingCarModel(GameObject& flyer, const GameManager& hub, std::vector<Ref<GameObject>>& rotors) {
    GameObject& m = ModelRoot(flyer);
    constexpr Color paint{0.15f, 0.35f, 0.85f, 1};
    Paint(Shape("Body", m.transform, PrimitiveShape::Box, {0, 0.6f, 0}, {1.8f, 0.55f, 4.0f}, paint), hub.FlyingBodyMaterial);
    Shape("Canopy", m.transform, PrimitiveShape::Sphere, {0, 1.0f, 0.3f}, {1.3f, 0.6f, 2.0f}, kGlass);
    Paint(Shape("Tail", m.transform, PrimitiveShape::Box, {0, 1.0f, -1.9f}, {0.15f, 0.8f, 0.6f}, paint), hub.FlyingTailMaterial);
    for (int i = 0; i < 4; ++i) {
        float x = i % 2 ? 1.5f : -1.5f, z = i < 2 ? 1.4f : -1.4f;
        std::string n = std::to_string(i + 1);
        // At 0.7 of the rotor's x the arm is centred on 1.05 and spans 0.55 to 1.55, from inside
        // the body to just past the rotor's centre at 1.5.
        Shape("Arm" + n, m.transform, PrimitiveShape::Box, {x * 0.7f, 0.7f, z}, {1.0f, 0.1f, 0.15f}, kChrome);
        GameObject& rotor = Shape("Rotor" + n, m.transform, PrimitiveShape::Cylinder, {x, 0.85f, z},
                                  {1.3f, 0.02f, 1.3f}, Color(0.9f, 0.9f, 0.95f, 0.6f));
        // As the rotor's child the blade turns with it and inherits its flat scale, so the 2.0
        // height comes out at 0.04 and the length at 1.3.
        Shape("Blade", rotor.transform, PrimitiveShape::Box, Vec3::zero, {1.0f, 2.0f, 0.08f}, kTyre);
        rotors.push_back(&rotor);
    }
    return m;
}

// The tiger's jointed body, and the animator whose clips move it.
GameObject& TigerModel(GameObject& tiger) {
    GameObject& m = BuildTigerBody(tiger);
    AnimateTiger(tiger);
    return m;
}

GameObject& BikeModel(GameObject& bike, Color paint) {
    GameObject& m = ModelRoot(bike);
    Wheel("FrontWheel", m, {0, 0.35f, 0.75f}, 0.7f, 0.12f);
    Wheel("BackWheel", m, {0, 0.35f, -0.75f}, 0.7f, 0.12f);
    Shape("Frame", m.transform, PrimitiveShape::Box, {0, 0.6f, 0}, {0.12f, 0.12f, 1.4f}, paint);
    Shape("Seat", m.transform, PrimitiveShape::Box, {0, 0.95f, -0.35f}, {0.25f, 0.08f, 0.35f}, kTyre);
    Shape("Handlebar", m.transform, PrimitiveShape::Box, {0, 1.05f, 0.6f}, {0.6f, 0.06f, 0.06f}, kChrome);
    return m;
}

// The wheels differ in size, but each centre is half its diameter up, 0.3 and 0.4, so all three
// touch the ground at the same level.
GameObject& RickshawModel(GameObject& rickshaw, Color paint, float lift) {
    GameObject& m = ModelRoot(rickshaw, lift);
    Wheel("FrontWheel", m, {0, 0.3f, 1.1f}, 0.6f, 0.15f);
    Wheel("LeftWheel", m, {-0.7f, 0.4f, -0.6f}, 0.8f, 0.15f);
    Wheel("RightWheel", m, {0.7f, 0.4f, -0.6f}, 0.8f, 0.15f);
    Shape("Cabin", m.transform, PrimitiveShape::Box, {0, 1.0f, -0.4f}, {1.4f, 0.9f, 1.3f}, paint);
    Shape("Roof", m.transform, PrimitiveShape::Box, {0, 1.7f, -0.3f}, {1.5f, 0.08f, 1.7f}, Color(0.1f, 0.3f, 0.15f, 1));
    Shape("Seat", m.transform, PrimitiveShape::Box, {0, 0.8f, 0.6f}, {0.35f, 0.08f, 0.4f}, kTyre);
    return m;
}

GameObject& TransformationBurst() {
    GameObject& o = GameObject::Create("TransformationParticles");
    auto& particles = o.AddComponent<ParticleSystem>();
    particles.main.loop = false;
    particles.main.duration = 0.3f;
    particles.main.startLifetime = 0.8f;
    particles.main.startSpeed = 7;
    particles.main.startSize = 0.35f;
    particles.main.startColor = Color(0.4f, 0.85f, 1, 1);
    // In world space, particles already thrown stay where they are if the object moves with the
    // player.
    particles.main.simulationSpace = ParticleSimulationSpace::World;
    particles.emission.rateOverTime = 0;
    // With the steady rate at zero, all 80 particles come at once at the start, and the last fade
    // after 0.8 seconds.
    particles.emission.bursts = {{0, 80}};
    particles.shape.radius = 1.5f;
    o.SetActive(false);
    return o;
}

GameObject& MapMarker() {
    GameObject& marker = GameObject::Create("MapMarker");
    // Set before the shapes are added, as they copy it. HideMapLayerFromViews removes this layer
    // from the other cameras, so the arrow shows only on the map.
    marker.layer = Layers::MiniMap;
    marker.AddComponent<MapPointer>();  // where the road path starts
    // The shaft runs from z -2 to 4 and the wider head from 3.25 to 4.75, overlapping so that no
    // gap shows and pointing along forward.
    Shape("Arrow", marker.transform, PrimitiveShape::Box, {0, 0, 1}, {2.5f, 0.5f, 6}, Color(1, 0.85f, 0.1f, 1));
    Shape("Head", marker.transform, PrimitiveShape::Box, {0, 0, 4}, {5, 0.5f, 1.5f}, Color(1, 0.85f, 0.1f, 1));
    return marker;
}
}  // namespace formscene
