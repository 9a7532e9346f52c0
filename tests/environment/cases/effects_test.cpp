/*
 * Steps small worlds to check a light driven by a curve, two spinning components and two ways of
 * choosing the sky. Objects and their fields are set inside Build, and the tests then drive them
 * with Play, SetActive or elapsed time. Render settings and saved preferences are reached through
 * static calls, so the chooser's test writes its starting values before Build runs.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "environment/ManualLightBehavior.h"
#include "environment/SkyBoxes.h"
#include "environment/Spinners.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "platform/services/PlayerPrefs.h"
#include "tests/support/TestWorld.h"

TEST(LightFlash, FollowsItsCurveOverItsLengthThenRests) {
    TestWorld test(0.01f);
    ManualLightBehavior* flash = nullptr;
    test.Build([&] {
        GameObject& o = test.Create("Flash");
        o.AddComponent<Light>().intensity = 0;
        flash = &o.AddComponent<ManualLightBehavior>();
        // The curve climbs from 0 to 4 over one unit. GraphScaleX stretches that unit to 0.5 s and
        // GraphScaleY divides the height, so after 0.25 s the curve reads 2 and the light 1.
        flash->LightCurve = AnimationCurve::Linear(0, 0, 1, 4);
        flash->GraphScaleX = 0.5f;
        flash->GraphScaleY = 2;
    });
    test.Step();
    flash->Play();
    Light& light = *flash->GetComponent<Light>();
    test.StepSeconds(0.25f);
    // The light climbs by 4 a second here, or 0.04 for each 0.01 s step, so the tolerance allows
    // for being about one step early or late.
    EXPECT_NEAR(light.intensity, 1, 0.05f) << "halfway: curve 2, halved";
    // Brings the total to 0.55 s, just past the curve's length of 0.5 s.
    test.StepSeconds(0.3f);
    EXPECT_FALSE(flash->isLightAnimationStarted);
    const float rest = light.intensity;
    test.StepSeconds(0.2f);
    EXPECT_EQ(light.intensity, rest) << "left at the curve's end";
    EXPECT_TRUE(light.Enabled());
}

TEST(LightFlash, ScalesOfZeroGiveAFiniteLightAndEnd) {
    struct Case { float x, y; };
    // Both scales act as divisors, so a zero could turn the intensity into infinity or NaN, or
    // keep the animation from ending. The rows zero one scale, then the other, then both.
    for (auto [x, y] : {Case{0, 1}, {1, 0}, {0, 0}}) {
        TestWorld test;
        ManualLightBehavior* flash = nullptr;
        test.Build([&] {
            GameObject& o = test.Create("Flash");
            o.AddComponent<Light>();
            flash = &o.AddComponent<ManualLightBehavior>();
            flash->LightCurve = AnimationCurve::Linear(0, 0, 1, 3);
            flash->GraphScaleX = x;
            flash->GraphScaleY = y;
        });
        test.Step();
        flash->Play();
        // Long enough for the row whose GraphScaleX is 1 to play its full second.
        test.StepSeconds(1.2f);
        const float intensity = flash->GetComponent<Light>()->intensity;
        EXPECT_TRUE(std::isfinite(intensity)) << "scales " << x << ", " << y;
        EXPECT_FALSE(flash->isLightAnimationStarted) << "scales " << x << ", " << y;
    }
}

TEST(Spinners, RotateKeepsItsTiltAndRotatorTurnsAboutItsOwnUp) {
    TestWorld test(0.02f);
    Rotate* rotate = nullptr;
    Rotator* rotator = nullptr;
    test.Build([&] {
        GameObject& a = test.Create("Sign");
        a.transform.SetEulerAngles({30, 0, 0});
        rotate = &a.AddComponent<Rotate>();
        GameObject& b = test.Create("Fan");
        b.transform.SetPosition({5, 1, 0});
        b.transform.SetEulerAngles({0, 0, 90});  // its up lies along the world's -x
        rotator = &b.AddComponent<Rotator>();
        rotator->Speed = 90;
    });
    const Vector3 fanUp = rotator->transform().Up();
    // At 100 degrees a second, 0.9 s gives a yaw of 90. One 0.02 s step is 2 degrees, which the
    // tolerance of 2.5 covers.
    test.StepSeconds(0.9f);
    Vector3 angles = rotate->transform().EulerAngles();
    EXPECT_NEAR(angles.x, 30, 0.1f);
    EXPECT_NEAR(angles.y, 90, 2.5f) << "100 degrees a second";
    EXPECT_NEAR(Vec3::Distance(rotator->transform().Up(), fanUp), 0, 1e-3f) << "turns about its own up";
    EXPECT_NEAR(Vec3::Distance(rotator->transform().Position(), Vector3(5, 1, 0)), 0, 1e-4f);
    // About 81 degrees are expected, 0.9 s at 90 a second. Without this check a fan that never
    // moved would pass the two above.
    EXPECT_GT(Quat::Angle(rotator->transform().Rotation(), Quat::Euler(0, 0, 90)), 70);
}

TEST(Sky, ChooserTakesTheDesignedIndexOrTheSavedPreset) {
    struct Case { bool useIndex; int index; int preset; int expected; };  // -1: unchanged
    // The first two rows show which source wins. In the last two the chosen source is out of
    // range, and the sky stays as it was although the other source holds a usable number.
    for (auto [useIndex, index, preset, expected] :
         {Case{true, 1, 2, 1}, {false, 0, 2, 2}, {false, 1, -5, -1}, {true, 7, 0, -1}}) {
        TestWorld test;
        std::vector<std::shared_ptr<Material>> skies;
        for (const char* name : {"A", "B", "C"}) skies.push_back(Material::Create("Skybox/Procedural", name));
        auto before = Material::Create("Skybox/Procedural", "Before");
        // A sky outside the list, so that "unchanged" can be told from any of the three choices.
        RenderSettings::Current().skybox = before;
        PlayerPrefs::SetInt("SkyboxPreset", preset);
        test.Build([&] {
            auto& chooser = test.Create("Skies").AddComponent<SkyBoxes>();
            chooser.SkyBoxMaterials = skies;
            chooser.SkyBoxIndex = index;
            chooser.UseIndex = useIndex;
        });
        // No Step comes before this, so the chooser must have acted by the time Build returns, and
        // after its fields were filled in.
        auto expectedSky = expected < 0 ? before : skies[expected];
        EXPECT_EQ(RenderSettings::Current().skybox, expectedSky)
            << "use index " << useIndex << ", index " << index << ", preset " << preset;
    }
}

TEST(Sky, ChangerSetsItsSkyEachTimeItIsShown) {
    TestWorld test;
    auto mine = Material::Create("Skybox/Procedural", "Mine");
    auto other = Material::Create("Skybox/Procedural", "Other");
    GameObject* o = nullptr;
    test.Build([&] {
        o = &test.Create("Changer");
        o->AddComponent<SkyboxChanger>().SkyboxMaterial = mine;
    });
    EXPECT_EQ(RenderSettings::Current().skybox, mine);
    RenderSettings::Current().skybox = other;
    // Off and on again without a step between: the sky has to be set on being shown, not once at
    // the start.
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_EQ(RenderSettings::Current().skybox, mine);
}
