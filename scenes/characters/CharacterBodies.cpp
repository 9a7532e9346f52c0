// The jointed bodies: one humanoid builder read from a table of proportions
// per kind and a table of colour schemes, and the tiger.
#include "scenes/characters/CharacterBodies.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/render/Renderer.h"

namespace {
// The rows of kProportions fill these fields by position, and all but headShape are floats, so
// moving or inserting a field shifts values without a compile error. Standing height follows as
// hipHeight + 0.06 + torsoHeight + 0.06 + head: for the robot 0.92 + 0.06 + 0.58 + 0.06 + 0.36 =
// 1.98.
struct Proportions {
    float hipHeight;                            // the hip joint above the soles
    float thigh;                                // the shin takes the rest, down to the foot
    float torsoWidth, torsoHeight, torsoDepth;  // the torso box above the hips
    float shoulder;                             // the arm joints out from the middle
    float upperArm, forearm;
    float limb;  // thickness of arms and legs
    float head;
    PrimitiveShape headShape;
};
// Indexed by the numeric value of BodyKind, so the rows keep the enum's order; a new kind needs a
// row here, a block in kSchemes and a case in Details.
constexpr std::array<Proportions, 5> kProportions{{
    /* Robot    */ {0.92f, 0.45f, 0.66f, 0.58f, 0.38f, 0.43f, 0.33f, 0.31f, 0.2f, 0.36f, PrimitiveShape::Box},
    /* Civilian */ {0.9f, 0.44f, 0.44f, 0.56f, 0.26f, 0.28f, 0.3f, 0.28f, 0.13f, 0.26f, PrimitiveShape::Sphere},
    /* Officer  */ {0.92f, 0.45f, 0.5f, 0.58f, 0.3f, 0.31f, 0.31f, 0.29f, 0.15f, 0.27f, PrimitiveShape::Sphere},
    /* Gangster */ {0.9f, 0.44f, 0.54f, 0.56f, 0.3f, 0.32f, 0.31f, 0.29f, 0.15f, 0.27f, PrimitiveShape::Sphere},
    /* Droid    */ {0.96f, 0.47f, 0.36f, 0.5f, 0.22f, 0.25f, 0.32f, 0.3f, 0.09f, 0.3f, PrimitiveShape::Box},
}};

// Some colours serve twice: head also paints the hands, legs also paints the hip box, the darkened
// feet and the droid's aerial, and accent goes to the kind's own parts, such as hair, cap or
// visor.
struct Scheme {
    Color torso, arms, legs, head, accent;
};
constexpr Color kSkinLight{0.93f, 0.76f, 0.62f}, kSkinMid{0.76f, 0.55f, 0.4f}, kSkinDark{0.45f, 0.3f, 0.2f};
// Indexed by kind, then by the wrapped scheme number. Raising kBodySchemes calls for one more row
// in each kind's block.
constexpr std::array<std::array<Scheme, kBodySchemes>, 5> kSchemes{{
    // Robot: painted torso, steel limbs, a lit visor.
    {{{{0.78f, 0.12f, 0.1f}, {0.55f, 0.58f, 0.62f}, {0.18f, 0.2f, 0.24f}, {0.55f, 0.58f, 0.62f}, {0.2f, 0.85f, 1}},
      {{0.15f, 0.35f, 0.8f}, {0.7f, 0.7f, 0.74f}, {0.2f, 0.2f, 0.24f}, {0.7f, 0.7f, 0.74f}, {1, 0.75f, 0.1f}},
      {{0.95f, 0.75f, 0.1f}, {0.3f, 0.3f, 0.34f}, {0.15f, 0.15f, 0.18f}, {0.3f, 0.3f, 0.34f}, {1, 0.2f, 0.15f}}}},
    // Civilian: shirt, skin, trousers, skin, hair.
    {{{{0.3f, 0.55f, 0.85f}, kSkinLight, {0.25f, 0.27f, 0.4f}, kSkinLight, {0.3f, 0.2f, 0.1f}},
      {{0.85f, 0.35f, 0.45f}, kSkinMid, {0.45f, 0.38f, 0.3f}, kSkinMid, {0.08f, 0.06f, 0.05f}},
      {{0.35f, 0.7f, 0.4f}, kSkinDark, {0.2f, 0.2f, 0.22f}, kSkinDark, {0.1f, 0.08f, 0.06f}}}},
    // Officer: a navy uniform and cap, the skin between.
    {{{{0.1f, 0.16f, 0.38f}, {0.1f, 0.16f, 0.38f}, {0.08f, 0.1f, 0.22f}, kSkinLight, {0.06f, 0.08f, 0.2f}},
      {{0.12f, 0.18f, 0.42f}, {0.12f, 0.18f, 0.42f}, {0.08f, 0.1f, 0.22f}, kSkinMid, {0.06f, 0.08f, 0.2f}},
      {{0.1f, 0.16f, 0.38f}, {0.1f, 0.16f, 0.38f}, {0.08f, 0.1f, 0.22f}, kSkinDark, {0.06f, 0.08f, 0.2f}}}},
    // Gangster: a dark jacket over a bright shirt colour on the arms.
    {{{{0.12f, 0.12f, 0.13f}, {0.12f, 0.12f, 0.13f}, {0.2f, 0.2f, 0.3f}, kSkinMid, {0.75f, 0.1f, 0.12f}},
      {{0.35f, 0.1f, 0.4f}, {0.35f, 0.1f, 0.4f}, {0.1f, 0.1f, 0.12f}, kSkinLight, {0.95f, 0.85f, 0.2f}},
      {{0.3f, 0.22f, 0.15f}, {0.3f, 0.22f, 0.15f}, {0.15f, 0.15f, 0.15f}, kSkinDark, {0.1f, 0.6f, 0.3f}}}},
    // Droid: bare metal with a coloured eye.
    {{{{0.75f, 0.76f, 0.8f}, {0.45f, 0.46f, 0.5f}, {0.45f, 0.46f, 0.5f}, {0.85f, 0.86f, 0.9f}, {1, 0.15f, 0.1f}},
      {{0.25f, 0.27f, 0.3f}, {0.5f, 0.5f, 0.55f}, {0.5f, 0.5f, 0.55f}, {0.3f, 0.32f, 0.36f}, {0.2f, 1, 0.4f}},
      {{0.85f, 0.55f, 0.15f}, {0.3f, 0.3f, 0.32f}, {0.3f, 0.3f, 0.32f}, {0.85f, 0.55f, 0.15f}, {0.2f, 0.6f, 1}}}},
}};

// A darker shade, still opaque (scaling a Color scales its alpha too).
constexpr Color Shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, 1}; }

// Each part copies tag and layer from its direct parent as it is created, which passes the owner's
// values down the whole hierarchy. They are copied once here, so set them on the owner before
// building.
GameObject& Joint(const std::string& name, GameObject& parent, Vector3 at) {
    GameObject& o = GameObject::Create(name, &parent.transform);
    o.tag = parent.tag;
    o.layer = parent.layer;
    o.transform.SetLocalPosition(at);
    return o;
}

// A shape hanging from a joint, without a collider.
GameObject& Look(GameObject& joint, const std::string& name, PrimitiveShape shape, Vector3 at, Vector3 scale,
                 Color color) {
    // The shape is an object of its own below the joint, so its scale stretches the shape alone
    // and not the limbs further down the chain.
    GameObject& o = Joint(name, joint, at);
    o.transform.SetLocalScale(scale);
    auto& r = o.AddComponent<Renderer>();
    r.shape = shape;
    r.color = color;
    return o;
}

constexpr float kHipDrop = 0.04f, kFootHeight = 0.07f;

// A limb segment: a capsule hanging from a little above the joint (to cover
// the bend) down to `length` below it.
void Segment(GameObject& joint, float length, float thickness, Color color) {
    // The halved y scale fits a capsule two units tall. For the robot's upper arm, thickness 0.2
    // and length 0.33 give top 0.05, a centre at -0.14 and a y scale of 0.19, so the capsule spans
    // 0.05 to -0.33.
    float top = thickness * 0.25f;
    Look(joint, joint.name + "Mesh", PrimitiveShape::Capsule, {0, (top - length) * 0.5f, 0},
         {thickness, (top + length) * 0.5f, thickness}, color);
}

// side is -1 for the left and 1 for the right and mirrors only the x offset. Each joint is placed
// at the end of the segment before it, so turning the upper arm carries forearm and hand along.
void Arm(GameObject& torso, const Proportions& p, const Scheme& s, float side, const char* suffix) {
    std::string n = suffix;
    GameObject& upper = Joint("UpperArm" + n, torso, {side * p.shoulder, p.torsoHeight * 0.92f, 0});
    Segment(upper, p.upperArm, p.limb, s.arms);
    GameObject& lower = Joint("LowerArm" + n, upper, {0, -p.upperArm, 0});
    Segment(lower, p.forearm, p.limb * 0.9f, s.arms);
    GameObject& hand = Joint("Hand" + n, lower, {0, -p.forearm, 0});
    Look(hand, hand.name + "Mesh", PrimitiveShape::Sphere, {0, -p.limb * 0.3f, 0}, Vector3(p.limb * 1.1f), s.head);
}

void Leg(GameObject& hips, const Proportions& p, const Scheme& s, float side, const char* suffix) {
    std::string n = suffix;
    // For the robot 0.92 - 0.04 - 0.45 - 0.07 = 0.36. A thigh longer than hipHeight - 0.11 would
    // make this negative, so those two proportions change together.
    float shin = p.hipHeight - kHipDrop - p.thigh - kFootHeight;  // the sole lands on the ground
    GameObject& upper = Joint("UpperLeg" + n, hips, {side * p.torsoWidth * 0.26f, -kHipDrop, 0});
    Segment(upper, p.thigh, p.limb * 1.15f, s.legs);
    GameObject& lower = Joint("LowerLeg" + n, upper, {0, -p.thigh, 0});
    Segment(lower, shin, p.limb, s.legs);
    // There is no ankle joint: the foot hangs from the lower leg and turns with the knee. Its box
    // reaches 1.6 limb widths forward of the shin's middle and 0.7 back.
    Look(lower, lower.name + "Foot", PrimitiveShape::Box, {0, -shin - kFootHeight * 0.5f, p.limb * 0.45f},
         {p.limb * 1.1f, kFootHeight, p.limb * 2.3f}, Shade(s.legs, 0.6f));
}

// What sets a kind apart at a glance: the robot's chest plate and visor, an
// officer's cap and badge, a gangster's bandana, a droid's eye and aerial, hair.
void Details(BodyKind kind, GameObject& torso, GameObject& head, const Proportions& p, const Scheme& s) {
    // Head parts scale with h, and front is the z of the torso's front face, where the plate and
    // badge are centred, so they stand out by half their depth.
    float h = p.head, front = p.torsoDepth * 0.5f;
    switch (kind) {
        case BodyKind::Robot:
            Look(torso, "ChestPlate", PrimitiveShape::Box, {0, p.torsoHeight * 0.65f, front}, {0.3f, 0.16f, 0.04f},
                 {0.95f, 0.8f, 0.1f});
            Look(head, "Visor", PrimitiveShape::Box, {0, h * 0.55f, h * 0.5f}, {h * 0.8f, h * 0.22f, 0.04f}, s.accent);
            break;
        case BodyKind::Officer:
            Look(head, "Cap", PrimitiveShape::Cylinder, {0, h * 0.95f, 0.02f}, {h * 1.1f, h * 0.14f, h * 1.15f}, s.accent);
            Look(head, "Peak", PrimitiveShape::Box, {0, h * 0.85f, h * 0.55f}, {h * 0.9f, 0.03f, h * 0.4f}, s.accent);
            Look(torso, "Badge", PrimitiveShape::Box, {-p.torsoWidth * 0.22f, p.torsoHeight * 0.7f, front},
                 {0.07f, 0.08f, 0.02f}, {0.95f, 0.8f, 0.2f});
            break;
        case BodyKind::Gangster:
            Look(head, "Bandana", PrimitiveShape::Box, {0, h * 0.8f, 0}, {h * 1.02f, h * 0.2f, h * 1.02f}, s.accent);
            break;
        case BodyKind::Droid:
            Look(head, "Eye", PrimitiveShape::Sphere, {0, h * 0.55f, h * 0.48f}, Vector3(h * 0.3f), s.accent);
            Look(head, "Aerial", PrimitiveShape::Cylinder, {h * 0.3f, h * 1.05f, 0}, {0.02f, h * 0.15f, 0.02f}, s.legs);
            break;
        case BodyKind::Civilian:
            // Larger than the head but set back: its front reaches -0.08h + 0.525h = 0.445h, short
            // of the head's front at 0.5h, so the face shows.
            Look(head, "Hair", PrimitiveShape::Sphere, {0, h * 0.65f, -h * 0.08f}, {h * 1.05f, h * 0.7f, h * 1.05f},
                 s.accent);
            break;
    }
}
}  // namespace

// kind is used as an index unchecked, so it must be one of the enum's values. Nothing here removes
// an earlier body: a second call on the same owner adds a second Model.
GameObject& BuildHumanoidBody(GameObject& owner, BodyKind kind, int scheme) {
    const Proportions& p = kProportions[static_cast<size_t>(kind)];
    // The remainder keeps the sign of the dividend, so the count is added before a second
    // remainder: scheme -1 gives -1, then 2, then 2, and scheme 4 gives 1, then 4, then 1.
    const Scheme& s = kSchemes[static_cast<size_t>(kind)][static_cast<size_t>(
        ((scheme % kBodySchemes) + kBodySchemes) % kBodySchemes)];
    GameObject& model = Joint("Model", owner, Vec3::zero);
    GameObject& hips = Joint("Hips", model, {0, p.hipHeight, 0});
    Look(hips, "HipsMesh", PrimitiveShape::Box, {0, 0, 0}, {p.torsoWidth * 0.8f, 0.18f, p.torsoDepth * 0.9f}, s.legs);
    GameObject& torso = Joint("Torso", hips, {0, 0.06f, 0});
    Look(torso, "TorsoMesh", PrimitiveShape::Box, {0, p.torsoHeight * 0.5f + 0.03f, 0},
         {p.torsoWidth, p.torsoHeight, p.torsoDepth}, s.torso);
    GameObject& head = Joint("Head", torso, {0, p.torsoHeight + 0.06f, 0});
    Look(head, "HeadMesh", p.headShape, {0, p.head * 0.5f, 0}, Vector3(p.head), s.head);
    Arm(torso, p, s, -1, "L");
    Arm(torso, p, s, 1, "R");
    Leg(hips, p, s, -1, "L");
    Leg(hips, p, s, 1, "R");
    Details(kind, torso, head, p, s);
    return model;
}

GameObject& BuildTigerBody(GameObject& owner) {
    constexpr Color fur{0.95f, 0.5f, 0.1f}, belly{0.98f, 0.9f, 0.78f}, stripe{0.1f, 0.08f, 0.05f};
    // The heights add up to the ground: 0.95 - 0.1 (where the legs attach) - 0.42 - 0.4 leaves the
    // paw segment ending at 0.03, and the foot box, centred 0.01 above that and 0.08 tall, reaches
    // down to 0.
    constexpr float kShoulder = 0.95f, kLeg = 0.42f, kPaw = 0.4f;
    GameObject& model = Joint("Model", owner, Vec3::zero);
    GameObject& body = Joint("Body", model, {0, kShoulder, 0});
    // The capsule is upright by default and is laid along z here. Only the look is turned, so the
    // Body joint's axes stay straight for the legs, head and tail.
    Look(body, "BodyMesh", PrimitiveShape::Capsule, Vec3::zero, {0.75f, 0.9f, 0.7f}, fur)
        .transform.SetLocalEulerAngles({90, 0, 0});
    Look(body, "Belly", PrimitiveShape::Box, {0, -0.25f, 0}, {0.45f, 0.2f, 1.3f}, belly);
    for (int i = 0; i < 4; ++i)
        Look(body, "Stripe" + std::to_string(i + 1), PrimitiveShape::Box, {0, 0.36f, 0.6f - 0.4f * i},
             {0.62f, 0.06f, 0.1f}, stripe);

    GameObject& head = Joint("Head", body, {0, 0.25f, 1.05f});
    Look(head, "HeadMesh", PrimitiveShape::Sphere, {0, 0.05f, 0.1f}, {0.6f, 0.55f, 0.6f}, fur);
    Look(head, "Muzzle", PrimitiveShape::Box, {0, -0.05f, 0.38f}, {0.3f, 0.2f, 0.2f}, belly);
    Look(head, "EarL", PrimitiveShape::Box, {-0.2f, 0.33f, 0.05f}, {0.12f, 0.14f, 0.06f}, fur);
    Look(head, "EarR", PrimitiveShape::Box, {0.2f, 0.33f, 0.05f}, {0.12f, 0.14f, 0.06f}, fur);

    GameObject& tail = Joint("Tail", body, {0, 0.15f, -1.05f});
    tail.transform.SetLocalEulerAngles({-120, 0, 0});  // out and up behind
    Segment(tail, 0.45f, 0.12f, fur);
    GameObject& tip = Joint("TailTip", tail, {0, -0.45f, 0});
    Segment(tip, 0.4f, 0.1f, stripe);

    struct LegSpec {
        const char *leg, *paw;
        Vector3 at;
    };
    // The names are the last parts of the bodypath constants, by which the clips address the legs.
    constexpr std::array<LegSpec, 4> kLegs{{{"FrontLegL", "FrontPawL", {-0.24f, -0.1f, 0.62f}},
                                            {"FrontLegR", "FrontPawR", {0.24f, -0.1f, 0.62f}},
                                            {"BackLegL", "BackPawL", {-0.24f, -0.1f, -0.62f}},
                                            {"BackLegR", "BackPawR", {0.24f, -0.1f, -0.62f}}}};
    for (const LegSpec& l : kLegs) {
        GameObject& leg = Joint(l.leg, body, l.at);
        Segment(leg, kLeg, 0.22f, fur);
        GameObject& paw = Joint(l.paw, leg, {0, -kLeg, 0});
        Segment(paw, kPaw, 0.18f, fur);
        Look(paw, std::string(l.paw) + "Foot", PrimitiveShape::Box, {0, -kPaw + 0.01f, 0.06f}, {0.2f, 0.08f, 0.26f},
             belly);
    }
    return model;
}

// Walks the tree with its own stack, starting at the owner itself. A matching name alone isn't
// enough: an object without a Mesh child, such as Model, is passed over and the search goes on
// below it.
GameObject* BodyPartLook(GameObject& owner, const std::string& joint) {
    // Joint names are unique in a body, so any search order finds the same one.
    std::vector<Transform*> open{&owner.transform};
    while (!open.empty()) {
        Transform* at = open.back();
        open.pop_back();
        if (at->gameObject->name == joint)
            if (Transform* look = at->Find(joint + "Mesh")) return look->gameObject;
        for (Transform* c : at->Children()) open.push_back(c);
    }
    return nullptr;
}
