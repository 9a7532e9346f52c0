// The engine glow brightens over a second of W held and fades after, each
// material up to its own greatest alpha; the spinning parts turn a set
// number of degrees each frame about their own axes.
#include <gtest/gtest.h>

#include "forms/vehicles/EngineController.h"
#include "forms/vehicles/SpinningParts.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "tests/support/TestWorld.h"

namespace {

// A car with two glowing pipes, one with an edge-lit material and one plain, to show that the
// controller colours each kind differently and holds each to its own limit.
struct GlowFixture {
    TestWorld w;
    EngineController* engine = nullptr;
    Renderer *edged = nullptr, *plain = nullptr;
    GlowFixture() {
        w.Build([&] {
            GameObject& car = w.Create("Car");
            engine = &car.AddComponent<EngineController>();
            // The order matters: the edged pipe is pushed first and so pairs with the first limit
            // below, 0.8, while the plain one gets 0.4.
            for (bool withEdge : {true, false}) {
                GameObject& pipe = w.Create(withEdge ? "Edged" : "Plain", &car.transform);
                auto& r = pipe.AddComponent<Renderer>();
                auto material = Material::Create("Particles", pipe.name);
                material->SetColor(Color(0.2f, 0.6f, 1, 0.5f));
                if (withEdge) {
                    material->SetColor("_ColorEdge", Color(1, 1, 1, 1));
                    material->SetColor("_TintColor", Color(0.2f, 0.6f, 1, 0.5f));
                }
                r.SetSharedMaterial(material);
                engine->EngineParticleSystems.push_back(&pipe.AddComponent<ParticleSystem>());
                (withEdge ? edged : plain) = &r;
            }
            engine->MaxParticleSystemsAlpha = {0.8f, 0.4f};
        });
        // The materials start at alpha 0.5; this frame lets the controller bring them down to its
        // idle level.
        w.Step();
    }
};

TEST(EngineGlow, BrightensWhileWIsHeldEachUpToItsOwnAlpha) {
    GlowFixture f;
    EXPECT_EQ(f.plain->material()->color().a, 0) << "idle: dark";
    InputSystem::Current().PressKey(KeyCode::W);
    // The glow rises by 1 a second, so 0.3 s gives an alpha near 0.3, still under both limits.
    f.w.StepSeconds(0.3f);
    Color tint = f.edged->material()->GetColor("_TintColor");
    EXPECT_NEAR(tint.a, 0.3f, 0.02f);
    // The tint began with red 0.2 and blue 1, so matching the alpha shows that both channels were
    // rewritten.
    EXPECT_EQ(tint.r, tint.a) << "an edge-lit material turns grey-white";
    EXPECT_EQ(tint.b, tint.a);
    Color plain = f.plain->material()->color();
    EXPECT_NEAR(plain.a, 0.3f, 0.02f);
    EXPECT_FLOAT_EQ(plain.b, 1) << "any other keeps its hue";
    EXPECT_FLOAT_EQ(plain.g, 0.6f);
    // After 1.3 s the speed has stopped at 1, and each alpha has stopped at its own limit.
    f.w.StepSeconds(1);
    EXPECT_NEAR(f.edged->material()->GetColor("_TintColor").a, 0.8f, 1e-4f) << "its greatest alpha";
    EXPECT_NEAR(f.plain->material()->color().a, 0.4f, 1e-4f);
    EXPECT_FLOAT_EQ(f.engine->_speed, 1);
    InputSystem::Current().ReleaseKey(KeyCode::W);
    // 1 - 0.75 leaves 0.25. That is below the plain pipe's limit of 0.4, so its alpha follows the
    // speed again.
    f.w.StepSeconds(0.75f);
    EXPECT_NEAR(f.engine->_speed, 0.25f, 0.02f) << "fades at the same rate";
    EXPECT_NEAR(f.plain->material()->color().a, 0.25f, 0.02f);
}

TEST(SpinningParts, EachTurnsItsDegreesAFrameAboutItsOwnAxis) {
    TestWorld w;
    GameObject *wheel = nullptr, *rotor = nullptr, *tail = nullptr;
    w.Build([&] {
        wheel = &w.Create("Wheel");
        wheel->AddComponent<Tyre_Rotate>().Speed = 3;
        rotor = &w.Create("Rotor");
        rotor->AddComponent<Wings_Rotate>().Speed = 4;
        tail = &w.Create("Tail");
        tail->AddComponent<Wings_RotateHeli>().Speed = 5;
    });
    // Speed counts degrees per frame whatever the frame's length: 10 frames at 3, 4 and 5 give 30,
    // 40 and 50 degrees.
    w.Step(10);
    // 10 frames: about the left axis a wheel rolls forward (pitch down is +x, so left is -x).
    EXPECT_NEAR(Quat::Angle(wheel->transform.Rotation(), Quat::AngleAxis(30, Vec3::left)), 0, 0.01f);
    // Comparing whole rotations means the right angle about a wrong axis fails too.
    EXPECT_NEAR(Quat::Angle(rotor->transform.Rotation(), Quat::AngleAxis(40, Vec3::up)), 0, 0.01f);
    EXPECT_NEAR(Quat::Angle(tail->transform.Rotation(), Quat::AngleAxis(50, Vec3::forward)), 0, 0.01f);
}

}  // namespace
