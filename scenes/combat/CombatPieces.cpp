// The combat pieces: sparks, muzzle flashes, shot lines, the ammunition
// crate, the blaster turret, and trigger and solid bodies.
#include "scenes/combat/CombatPieces.h"
#include "scenes/forms/FormPieces.h"

using formscene::Shape;
#include "combat/BlasterBullet.h"
#include "combat/BlasterWeapon.h"
#include "environment/ManualLightBehavior.h"
#include "platform/physics/Collider.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"

namespace {
// Shared by the bolt, its impact sparks, the muzzle flash and the muzzle light, so a turret's shot
// keeps one colour throughout.
constexpr Color kBoltColor{0.3f, 1.0f, 0.5f, 1};
// Must outlast the particles: a puff emits at time 0 and its particles live 0.3 s, so 1 s never
// cuts a burst short.
constexpr float kBurstSeconds = 1.0f;

// Sets up a single burst: with no looping and a zero emission rate, `count` is the total number of
// particles per play.
ParticleSystem& Puff(GameObject& o, Color color, int count, float speed, float size) {
    auto& particles = o.AddComponent<ParticleSystem>();
    particles.main.loop = false;
    particles.main.duration = 0.1f;
    particles.main.startLifetime = 0.3f;
    particles.main.startSpeed = speed;
    particles.main.startSize = size;
    particles.main.startColor = color;
    // In world space, particles already in the air stay behind when the hand or muzzle that
    // emitted them moves on.
    particles.main.simulationSpace = ParticleSimulationSpace::World;
    particles.emission.rateOverTime = 0;
    particles.emission.bursts = {{0, count}};
    particles.shape.radius = 0.05f;
    return particles;
}

// A part of a form that a shot shows: on its parent's tag and layer, hidden.
GameObject& HiddenPart(const std::string& name, Transform& parent, Vector3 localPosition) {
    GameObject& o = GameObject::Create(name, &parent);
    o.transform.SetLocalPosition(localPosition);
    // Tag and layer are copied once, so they must be set on the parent before its parts are made.
    o.tag = parent.gameObject->tag;
    o.layer = parent.gameObject->layer;
    // Switched off before the caller adds its particles or line, so nothing shows while the form
    // is being built.
    o.SetActive(false);
    return o;
}

// A bolt: a small glowing capsule that flies along its forward.
Template BlasterBolt(const std::string& name) {
    // Nothing is created until the factory runs. It captures the name by copy because the argument
    // may be a temporary, such as `name + "Bolt"` in BlasterTurret, that is gone by then.
    return {name, [name]() -> GameObject& {
                GameObject& bolt = GameObject::Create(name);
                bolt.tag = "Bullet";
                // The capsule's long side, 0.25, is along y; the quarter turn about x lays it
                // along z, the direction of flight.
                Shape("Glow", bolt.transform, PrimitiveShape::Capsule, Vec3::zero, {0.08f, 0.25f, 0.08f},
                      kBoltColor)
                    .transform.SetLocalEulerAngles({90, 0, 0});
                auto& bullet = bolt.AddComponent<BlasterBullet>();
                // The impact is itself a template, so a bolt carries only the recipe for its
                // sparks. A turret named "T" gives "TBolt" and "TBoltImpact".
                bullet.ImpactEffect = SparkBurst(name + "Impact", kBoltColor);
                return bolt;
            }};
}
}  // namespace

Template SparkBurst(const std::string& name, Color color) {
    return {name, [name, color]() -> GameObject& {
                GameObject& o = GameObject::Create(name);
                Puff(o, color, 16, 4, 0.08f);
                Destroy(o, kBurstSeconds);  // a one-off effect: it goes once it has played
                return o;
            }};
}

GameObject& MuzzleFlash(const std::string& name, Transform& parent, Vector3 localPosition, Color color) {
    GameObject& o = HiddenPart(name, parent, localPosition);
    Puff(o, color, 8, 1.5f, 0.15f);
    return o;
}

// Sets only the look; the end points are left to the shooter, which knows where the shot landed.
LineRenderer& ShotTracer(const std::string& name, Transform& parent, Vector3 localPosition, Color color) {
    auto& line = HiddenPart(name, parent, localPosition).AddComponent<LineRenderer>();
    line.SetWidth(0.04f);
    line.startColor = color;
    // The same colour at 0.2 alpha, so an opaque line fades to a fifth of its strength at the far
    // end.
    line.endColor = Color(color.r, color.g, color.b, 0.2f);
    line.castShadows = false;
    return line;
}

GameObject& AmmoCrate(const std::string& name, Color band) {
    GameObject& crate = GameObject::Create(name);
    Shape("Crate", crate.transform, PrimitiveShape::Box, {0, 0.3f, 0}, {0.6f, 0.4f, 0.4f},
          Color(0.3f, 0.4f, 0.2f, 1));
    // Wider and deeper than the crate by 0.02, so it stands out 0.01 on each side and its faces
    // don't flicker against the crate's.
    Shape("Band", crate.transform, PrimitiveShape::Box, {0, 0.3f, 0}, {0.62f, 0.1f, 0.42f}, band);
    return crate;
}

// `position` is the centre of the body, not the foot of the post, which hangs below it; callers
// must pass a raised point. `heading` is in degrees about the vertical.
GameObject& BlasterTurret(const std::string& name, Vector3 position, float heading) {
    GameObject& turret = GameObject::Create(name);
    turret.transform.SetPositionAndRotation(position, Quat::Euler(0, heading, 0));
    Shape("Post", turret.transform, PrimitiveShape::Cylinder, {0, -1.5f, 0}, {0.2f, 1.5f, 0.2f},
          Color(0.3f, 0.3f, 0.35f, 1));
    Shape("Body", turret.transform, PrimitiveShape::Box, Vec3::zero, {0.5f, 0.4f, 0.9f},
          Color(0.2f, 0.45f, 0.3f, 1));

    // The barrel's tip fires: bolts leave from it along the turret's forward.
    GameObject& muzzle = GameObject::Create("Muzzle", &turret.transform);
    // The body is 0.9 long, so its front is at 0.45, and bolts start 0.15 clear of it.
    muzzle.transform.SetLocalPosition({0, 0, 0.6f});
    // Unlike the hidden flashes of MuzzleFlash, this object stays active, and the blaster is given
    // its particle system instead.
    GameObject& flash = GameObject::Create("MuzzleFlash", &muzzle.transform);
    ParticleSystem& flashParticles = Puff(flash, kBoltColor, 10, 2, 0.2f);
    GameObject& sparks = GameObject::Create("MuzzleSparks", &flash.transform);
    Puff(sparks, Color(1, 1, 0.6f, 1), 6, 5, 0.05f);
    auto& glow = muzzle.AddComponent<Light>();
    glow.color = kBoltColor;
    glow.range = 4;
    glow.intensity = 0;  // dark until a bolt lights it
    auto& glowFlash = muzzle.AddComponent<ManualLightBehavior>();
    // Starts and ends at 0, the light's resting intensity, with a peak of 3 a fifth of the way
    // along, so the muzzle goes dark again after a shot.
    glowFlash.LightCurve = AnimationCurve{{0, 0}, {0.2f, 3}, {1, 0}};
    glowFlash.GraphScaleX = 0.15f;
    glowFlash.GraphScaleY = 1;

    auto& blaster = muzzle.AddComponent<BlasterWeapon>();
    blaster.Bullet = BlasterBolt(name + "Bolt");
    blaster.MuzzleFlashPs = &flashParticles;
    blaster.ManualLightBehavior = &glowFlash;
    // At a steady 25 for 2 s, a bolt that hits nothing covers about 50 units. With a shot every
    // 1.5 s, two can be in flight together.
    blaster.BulletSpeed = 25;
    blaster.LifeTime = 2;
    blaster.LifeTimeAfterCollision = 0.3f;
    blaster.Duration = 1.5f;
    return turret;
}

void AddTriggerSphere(GameObject& object, float radius) {
    auto& sphere = object.AddComponent<SphereCollider>();
    sphere.isTrigger = true;
    sphere.radius = radius;
}

// The box's centre keeps its default, so an object whose origin is at its base needs the centre
// raised separately, as the dummy cars do for their hull.
void AddSolidBox(GameObject& object, Vector3 size) {
    object.AddComponent<BoxCollider>().size = size;
}
