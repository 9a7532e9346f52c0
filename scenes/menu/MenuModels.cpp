// The robots, cars and animals of the showrooms, each from its look in the data files.
#include <algorithm>

#include "frontend/ItemCatalog.h"
#include "platform/render/Renderer.h"
#include "scenes/forms/FormPieces.h"
#include "scenes/menu/MenuScene.h"

using formscene::Shape;

namespace {
// Builds the showroom display models out of primitive shapes, one builder each for robots, cars
// and animals. Each builder parses the item's three colours, creates a root scaled by the item's
// proportions, hangs a fixed set of shapes under it and then adds the extras named in the item's
// part list. Offsets are in the root's own space with y = 0 as the floor and +z as the front, so
// the scale stretches positions and sizes together. The builders share no mutable state and can be
// called in any order.
constexpr Color kGlass{0.35f, 0.55f, 0.7f, 1}, kTyre{0.08f, 0.08f, 0.09f, 1}, kSteel{0.55f, 0.58f, 0.62f, 1};

// Filled by position in Colours, so changing the order of these fields would silently swap the
// colours of every model.
struct Palette {
    Color body, trim, accent;
};
Palette Colours(const ItemEntry& item) {
    return {ParseColor(item.BodyColor, kSteel), ParseColor(item.TrimColor, kSteel), ParseColor(item.AccentColor, kSteel)};
}

// Only presence counts: a part listed twice is still built once, an empty list gives the plain
// model, and a name no builder asks for has no effect.
bool Has(const ItemEntry& item, const char* part) {
    return std::find(item.Parts.begin(), item.Parts.end(), part) != item.Parts.end();
}

// The model's root, scaled by the item's proportions: width across, height up.
GameObject& Root(const ItemEntry& item, Transform& parent, const char* kind) {
    // The kind and the item's index form the name, so a robot with index 3 becomes "Robot3Model".
    GameObject& root = GameObject::Create(std::string(kind) + std::to_string(item.Index) + "Model", &parent);
    // Depth follows Width as well. With Width 1.5 and Height 1 the robot's torso grows from 0.72
    // by 0.42 to 1.08 by 0.63 across and keeps its height of 0.78.
    root.transform.SetLocalScale({item.Width, item.Height, item.Width});
    return root;
}
}  // namespace

namespace menumodels {
GameObject& Robot(const ItemEntry& item, Transform& parent) {
    Palette c = Colours(item);
    GameObject& root = Root(item, parent, "Robot");
    Transform& m = root.transform;
    Shape("Torso", m, PrimitiveShape::Box, {0, 1.18f, 0}, {0.72f, 0.78f, 0.42f}, c.body);
    // The torso is 0.42 deep, so its front lies at z = 0.21. The plate spans 0.20 to 0.24 and
    // therefore shows in front of it instead of vanishing inside.
    Shape("Chest", m, PrimitiveShape::Box, {0, 1.3f, 0.22f}, {0.3f, 0.16f, 0.04f}, c.accent);
    Shape("Hips", m, PrimitiveShape::Box, {0, 0.78f, 0}, {0.5f, 0.18f, 0.32f}, c.trim);
    Shape("Head", m, PrimitiveShape::Box, {0, 1.76f, 0}, {0.38f, 0.34f, 0.34f}, c.trim);
    Shape("Visor", m, PrimitiveShape::Box, {0, 1.79f, 0.17f}, {0.3f, 0.08f, 0.04f}, c.accent);
    Shape("LeftArm", m, PrimitiveShape::Capsule, {-0.48f, 1.12f, 0}, {0.2f, 0.36f, 0.2f}, c.body);
    Shape("RightArm", m, PrimitiveShape::Capsule, {0.48f, 1.12f, 0}, {0.2f, 0.36f, 0.2f}, c.body);
    Shape("LeftLeg", m, PrimitiveShape::Capsule, {-0.17f, 0.4f, 0}, {0.24f, 0.36f, 0.24f}, c.trim);
    Shape("RightLeg", m, PrimitiveShape::Capsule, {0.17f, 0.4f, 0}, {0.24f, 0.36f, 0.24f}, c.trim);
    // The head extras sit at different x so that they can be combined: the crest reaches 0.03 from
    // the middle, the antenna stands at 0.1 and the horns at 0.15 on either side.
    if (Has(item, "Antenna")) {
        Shape("Antenna", m, PrimitiveShape::Cylinder, {0.1f, 2.08f, 0}, {0.03f, 0.14f, 0.03f}, kSteel);
        Shape("AntennaTip", m, PrimitiveShape::Sphere, {0.1f, 2.24f, 0}, {0.07f, 0.07f, 0.07f}, c.accent);
    }
    // The lower edge at 1.92 sinks just below the top of the head at 1.93, which leaves no gap.
    if (Has(item, "Crest")) Shape("Crest", m, PrimitiveShape::Box, {0, 2.0f, -0.02f}, {0.06f, 0.16f, 0.34f}, c.accent);
    // The sign of x picks both the name and the tilt, so the two horns mirror each other. The
    // other left and right pairs choose their names the same way.
    if (Has(item, "Horns"))
        for (float x : {-0.15f, 0.15f})
            Shape(x < 0 ? "LeftHorn" : "RightHorn", m, PrimitiveShape::Box, {x, 2.0f, 0.05f}, {0.06f, 0.2f, 0.06f}, c.accent)
                .transform.SetLocalEulerAngles({0, 0, x < 0 ? 20.0f : -20.0f});
    // Each pad spans x from 0.33 to 0.67 and so covers the arm at 0.48, with its top level with
    // the torso's at 1.57.
    if (Has(item, "ShoulderPads"))
        for (float x : {-0.5f, 0.5f})
            Shape(x < 0 ? "LeftShoulderPad" : "RightShoulderPad", m, PrimitiveShape::Box, {x, 1.5f, 0},
                  {0.34f, 0.14f, 0.36f}, c.trim);
    if (Has(item, "Backpack")) {
        // The front face at z = -0.2 reaches slightly into the torso, whose back is at -0.21. The
        // thrusters hang at the lower edge, y = 0.92.
        Shape("Backpack", m, PrimitiveShape::Box, {0, 1.2f, -0.3f}, {0.5f, 0.56f, 0.2f}, c.trim);
        for (float x : {-0.14f, 0.14f})
            Shape(x < 0 ? "LeftThruster" : "RightThruster", m, PrimitiveShape::Cylinder, {x, 0.88f, -0.32f},
                  {0.12f, 0.08f, 0.12f}, c.accent);
    }
    return root;
}

GameObject& Car(const ItemEntry& item, Transform& parent) {
    Palette c = Colours(item);
    GameObject& root = Root(item, parent, "Car");
    Transform& m = root.transform;
    Shape("Body", m, PrimitiveShape::Box, {0, 0.75f, 0}, {1.9f, 0.6f, 4.3f}, c.body);
    Shape("Cabin", m, PrimitiveShape::Box, {0, 1.3f, -0.3f}, {1.6f, 0.55f, 2.1f}, kGlass);
    Shape("Bumper", m, PrimitiveShape::Box, {0, 0.55f, 2.2f}, {1.9f, 0.25f, 0.15f}, c.trim);
    Shape("RearBumper", m, PrimitiveShape::Box, {0, 0.55f, -2.2f}, {1.9f, 0.25f, 0.15f}, c.trim);
    for (int i = 0; i < 4; ++i) {
        // The parity of i gives the side and its half gives the axle: wheels 1 and 2 are front
        // left and right, 3 and 4 rear left and right.
        float x = i % 2 ? 0.9f : -0.9f, z = i < 2 ? 1.35f : -1.35f;
        // The quarter turn about z lays the cylinder's axis across the car. The centre height 0.38
        // is half the 0.76 diameter, so the tyre touches the floor; change both together.
        Shape("Wheel" + std::to_string(i + 1), m, PrimitiveShape::Cylinder, {x, 0.38f, z}, {0.76f, 0.15f, 0.76f}, kTyre)
            .transform.SetLocalEulerAngles({0, 0, 90});
    }
    // The lower edge, 1.7 - 0.125 = 1.575, is exactly the top of the cabin.
    if (Has(item, "RoofSign")) Shape("RoofSign", m, PrimitiveShape::Box, {0, 1.7f, -0.3f}, {0.7f, 0.25f, 0.3f}, c.accent);
    if (Has(item, "Spoiler")) {
        // The posts run from 0.975 to 1.325, so they start inside the body, whose top is 1.05, and
        // end inside the blade, which begins at 1.31.
        Shape("Spoiler", m, PrimitiveShape::Box, {0, 1.35f, -2.0f}, {1.8f, 0.08f, 0.4f}, c.trim);
        for (float x : {-0.7f, 0.7f})
            Shape(x < 0 ? "LeftSpoilerPost" : "RightSpoilerPost", m, PrimitiveShape::Box, {x, 1.15f, -2.0f},
                  {0.08f, 0.35f, 0.08f}, c.trim);
    }
    // The stripes lie on the body's top at 1.05 and are 0.02 thick. They run from z = 0.25, under
    // the cabin, to the nose at 2.15.
    if (Has(item, "Stripes"))
        for (float x : {-0.3f, 0.3f})
            Shape(x < 0 ? "LeftStripe" : "RightStripe", m, PrimitiveShape::Box, {x, 1.06f, 1.2f}, {0.22f, 0.02f, 1.9f},
                  c.accent);
    if (Has(item, "Bullbar")) Shape("Bullbar", m, PrimitiveShape::Box, {0, 0.8f, 2.35f}, {1.5f, 0.5f, 0.12f}, c.trim);
    if (Has(item, "RoofRack")) Shape("RoofRack", m, PrimitiveShape::Box, {0, 1.62f, -0.4f}, {1.4f, 0.08f, 1.6f}, c.trim);
    if (Has(item, "Fins"))
        for (float x : {-0.85f, 0.85f})
            Shape(x < 0 ? "LeftFin" : "RightFin", m, PrimitiveShape::Box, {x, 1.15f, -1.8f}, {0.06f, 0.4f, 0.7f}, c.accent);
    return root;
}

GameObject& Animal(const ItemEntry& item, Transform& parent) {
    Palette c = Colours(item);
    GameObject& root = Root(item, parent, "Animal");
    Transform& m = root.transform;
    // Turned about x so that the capsule's long axis runs from tail to head.
    Shape("Body", m, PrimitiveShape::Capsule, {0, 0.9f, 0}, {0.8f, 0.9f, 0.8f}, c.body)
        .transform.SetLocalEulerAngles({90, 0, 0});
    Shape("Head", m, PrimitiveShape::Sphere, {0, 1.2f, 1.05f}, {0.62f, 0.55f, 0.6f}, c.body);
    Shape("Muzzle", m, PrimitiveShape::Box, {0, 1.08f, 1.36f}, {0.3f, 0.2f, 0.18f}, c.accent);
    Shape("Nose", m, PrimitiveShape::Box, {0, 1.16f, 1.46f}, {0.1f, 0.06f, 0.04f}, c.trim);
    for (float x : {-0.2f, 0.2f}) {
        Shape(x < 0 ? "LeftEar" : "RightEar", m, PrimitiveShape::Box, {x, 1.5f, 1.0f}, {0.12f, 0.14f, 0.06f}, c.body);
        // The factor 0.7 brings the eyes to x = 0.14, closer together than the ears at 0.2.
        Shape(x < 0 ? "LeftEye" : "RightEye", m, PrimitiveShape::Sphere, {x * 0.7f, 1.3f, 1.33f}, {0.07f, 0.07f, 0.04f},
              Color(0.95f, 0.85f, 0.2f, 1));
    }
    for (int i = 0; i < 4; ++i) {
        // Same numbering as the car's wheels: front pair first, left before right.
        float x = i % 2 ? 0.25f : -0.25f, z = i < 2 ? 0.55f : -0.55f;
        Shape("Leg" + std::to_string(i + 1), m, PrimitiveShape::Cylinder, {x, 0.3f, z}, {0.18f, 0.3f, 0.18f}, c.body);
    }
    // Each animal gets a tail; the part only selects the long one. A cylinder grows both ways from
    // its centre, so the longer tail is also moved back by 0.2 to keep it from reaching deeper
    // into the body.
    bool longTail = Has(item, "Tail");
    Shape("Tail", m, PrimitiveShape::Cylinder, {0, 1.0f, longTail ? -1.3f : -1.1f}, {0.07f, longTail ? 0.55f : 0.35f, 0.07f},
          c.body)
        .transform.SetLocalEulerAngles({-60, 0, 0});
    // The bands lie at z = 0.45, 0.15, -0.15 and -0.45, evenly about the middle of the body.
    if (Has(item, "Stripes"))
        for (int i = 0; i < 4; ++i)
            Shape("Stripe" + std::to_string(i + 1), m, PrimitiveShape::Box, {0, 1.28f, 0.45f - 0.3f * i},
                  {0.7f, 0.06f, 0.07f}, c.trim);
    // Wider than the head, 0.85 against 0.62, and set behind its centre, so it shows as a ring
    // around the face.
    if (Has(item, "Mane")) Shape("Mane", m, PrimitiveShape::Sphere, {0, 1.15f, 0.8f}, {0.85f, 0.8f, 0.4f}, c.accent);
    // The tops at 1.02 reach into the muzzle, whose lower edge is 0.98, so the fangs appear to
    // grow out of it.
    if (Has(item, "Fangs"))
        for (float x : {-0.07f, 0.07f})
            Shape(x < 0 ? "LeftFang" : "RightFang", m, PrimitiveShape::Box, {x, 0.95f, 1.42f}, {0.04f, 0.14f, 0.04f},
                  Color(0.98f, 0.98f, 0.92f, 1));
    return root;
}
}  // namespace menumodels
