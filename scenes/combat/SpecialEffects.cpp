// The looks of the special moves: the smash and jump dust, the energy ball,
// the five effect attacks' effects and the blood of a kicked civilian. Each
// is built from coloured shapes and particle bursts; every one starts hidden.
#include "common/DeactiveDelay.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "scenes/combat/SpecialParts.h"
#include "scenes/forms/FormPieces.h"

using formscene::Shape;

namespace {
// A burst thrown out from the object's origin, or a steady stream when `rate` > 0.
ParticleSystem& Particles(GameObject& o, Color color, int burst, float rate, float speed, float size, float life,
                          float radius) {
    auto& p = o.AddComponent<ParticleSystem>();
    // Without a rate the emitter runs a single 0.2 second cycle and stops, so dust and blood come
    // out once.
    p.main.loop = rate > 0;
    p.main.duration = rate > 0 ? 1.0f : 0.2f;
    p.main.startLifetime = life;
    p.main.startSpeed = speed;
    p.main.startSize = size;
    p.main.startColor = color;
    // Particles already out keep their place in the world, so those from effects parented to the
    // robot trail behind as it moves.
    p.main.simulationSpace = ParticleSimulationSpace::World;
    p.emission.rateOverTime = rate;
    // A burst of 0 adds no entry, which leaves a pure stream, as the rush aura uses.
    if (burst > 0) p.emission.bursts = {{0, burst}};
    p.shape.radius = radius;
    return p;
}

// Called last in each builder, once shapes and particles are in place; handing the object back
// lets the builder return it directly.
GameObject& Hidden(GameObject& o) {
    o.SetActive(false);
    return o;
}

// An effect object that hides itself once played, so its attack can come again.
GameObject& Effect(const std::string& name, Transform* parent, float seconds) {
    GameObject& o = GameObject::Create(name, parent);
    o.AddComponent<DeactiveDelay>().LifeTime = seconds;
    return o;
}

// A flat ring on the ground: a wide thin cylinder.
void Ring(GameObject& o, const std::string& name, float radius, float y, Color color) {
    // The scale takes a diameter, so the radius is doubled: a ring of radius 5 gets a scale of 10
    // in x and z.
    Shape(name, o.transform, PrimitiveShape::Cylinder, {0, y, 0}, {radius * 2, 0.04f, radius * 2}, color);
}
}  // namespace

namespace specialscene {
GameObject& SmashDust(const std::string& name, Color color) {
    GameObject& o = GameObject::Create(name);
    Ring(o, "Crack", 2.5f, 0.03f, Color(0.25f, 0.2f, 0.15f, 0.9f));
    Particles(o, color, 60, 0, 7, 0.45f, 0.7f, 0.6f);
    return Hidden(o);
}

// Also without a timer, since the move decides how long the ball stays. AddRobotSpecials passes
// the same local position here as to the energy collider, so move both together or the ball will
// be seen away from where it hits.
GameObject& EnergyBall(Transform& parent, Vector3 localPosition) {
    GameObject& o = GameObject::Create("EnergyBallParticles", &parent);
    o.transform.SetLocalPosition(localPosition);
    Shape("Ball", o.transform, PrimitiveShape::Sphere, Vec3::zero, {1.1f, 1.1f, 1.1f}, Color(0.35f, 0.8f, 1, 0.85f));
    Shape("Core", o.transform, PrimitiveShape::Sphere, Vec3::zero, {0.6f, 0.6f, 0.6f}, Color(0.9f, 1, 1, 1));
    Particles(o, Color(0.5f, 0.9f, 1, 1), 30, 60, 3, 0.2f, 0.4f, 0.5f);
    return Hidden(o);
}

GameObject& RoarEffect() {
    // Three seconds outlasts the effect moves' clips, which run 2.5 seconds, or 2.8 for the rush.
    GameObject& o = Effect("EffectRoar", nullptr, 3.0f);
    Ring(o, "ShockRing", 5, 0.05f, Color(1, 0.55f, 0.1f, 0.6f));
    // Sits 0.03 above the wide ring so that its top face isn't buried in it.
    Ring(o, "InnerRing", 3, 0.08f, Color(1, 0.85f, 0.3f, 0.7f));
    Particles(o, Color(1, 0.6f, 0.15f, 1), 120, 40, 9, 0.5f, 0.8f, 1.0f);
    return Hidden(o);
}

GameObject& MagicEffect() {
    GameObject& o = Effect("EffectMagic", nullptr, 3.0f);
    Ring(o, "Circle", 4, 0.05f, Color(0.7f, 0.3f, 1, 0.6f));
    for (int i = 0; i < 6; ++i) {
        // Six orbs 60 degrees apart, in radians for cos and sin: orb 1 lands at about x 1.75, z
        // 3.03. At 3.5 out they stay inside the circle's radius of 4.
        const float a = i * 60 * Mathf::Deg2Rad;
        Shape("Orb" + std::to_string(i), o.transform, PrimitiveShape::Sphere,
              {std::cos(a) * 3.5f, 1.2f, std::sin(a) * 3.5f}, {0.7f, 0.7f, 0.7f}, Color(0.85f, 0.5f, 1, 0.9f));
    }
    Particles(o, Color(0.8f, 0.4f, 1, 1), 80, 50, 4, 0.35f, 1.0f, 3.0f);
    return Hidden(o);
}

GameObject& TornadoEffect() {
    GameObject& o = Effect("EffectTornado", nullptr, 3.0f);
    // A funnel: discs widening upward.
    for (int i = 0; i < 6; ++i) {
        // The radius runs from 0.8 at the lowest disc to 3.8 at the sixth, while the centres climb
        // from 0.6 to 6.6.
        const float r = 0.8f + i * 0.6f;
        Shape("Funnel" + std::to_string(i), o.transform, PrimitiveShape::Cylinder, {0, 0.6f + i * 1.2f, 0},
              {r * 2, 0.9f, r * 2}, Color(0.65f, 0.7f, 0.75f, 0.45f));
    }
    Particles(o, Color(0.8f, 0.8f, 0.85f, 1), 60, 60, 6, 0.4f, 0.9f, 2.0f);
    return Hidden(o);
}

GameObject& SharkEffect() {
    GameObject& o = Effect("EffectShark", nullptr, 3.0f);
    Ring(o, "Water", 4.5f, 0.05f, Color(0.1f, 0.4f, 0.9f, 0.7f));
    Shape("Body", o.transform, PrimitiveShape::Capsule, {0, 1.6f, 0}, {1.4f, 2.4f, 1.4f}, Color(0.45f, 0.5f, 0.6f, 1))
        .transform.SetLocalEulerAngles({60, 0, 0});
    // The fin is a sibling of the body, not its child, so it has its own tilt and must be moved by
    // hand if the body changes.
    Shape("Fin", o.transform, PrimitiveShape::Box, {0, 3.2f, -0.4f}, {0.15f, 1.1f, 0.8f}, Color(0.4f, 0.45f, 0.55f, 1))
        .transform.SetLocalEulerAngles({-25, 0, 0});
    Particles(o, Color(0.6f, 0.85f, 1, 1), 120, 30, 8, 0.35f, 0.9f, 1.5f);
    return Hidden(o);
}

// The only one of the five attack effects parented to the robot, so the aura travels with the
// rush.
GameObject& RunSmashEffect(Transform& robot) {
    GameObject& o = Effect("EffectRunSmash", &robot, 3.0f);
    Shape("Aura", o.transform, PrimitiveShape::Sphere, {0, 1.2f, 0.6f}, {2.2f, 2.6f, 2.6f}, Color(1, 0.25f, 0.15f, 0.35f));
    Particles(o, Color(1, 0.4f, 0.2f, 1), 0, 80, 3, 0.35f, 0.5f, 1.0f);
    return Hidden(o);
}

GameObject& BloodSpatter() {
    // One second leaves room for the 0.6 second particles to fade before the object is hidden.
    GameObject& o = Effect("BloodSpatter", nullptr, 1.0f);
    Particles(o, Color(0.7f, 0.05f, 0.05f, 1), 40, 0, 4, 0.15f, 0.6f, 0.3f);
    return Hidden(o);
}
}  // namespace specialscene
