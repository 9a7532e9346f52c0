/*
 * Adds camera shakes and samples the offset over several steps, checking its size, its movement
 * and its return to exactly zero.
 */
#include <gtest/gtest.h>

#include "platform/render/RenderSystem.h"
#include "tests/support/TestWorld.h"

TEST(CameraShake, TremblesWithinItsAmplitudeAndDiesAway) {
    TestWorld w;
    RenderSystem& render = w.world.GetModule<RenderSystem>();
    EXPECT_EQ(render.ShakeOffset(), Vec3::zero);
    render.AddShake(0.1f, 0.5f);
    float largest = 0;
    bool moved = false;
    Vector3 first{0};
    for (int i = 0; i < 12; ++i) {
        w.Step();
        Vector3 o = render.ShakeOffset();
        // A single sample may fall near zero, so the largest of twelve is judged.
        largest = std::max(largest, Vec3::Magnitude(o));
        if (i == 0) first = o;
        moved = moved || Vec3::Distance(o, first) > 0.01f;
    }
    EXPECT_GT(largest, 0.02f);
    // Offsets on several axes add up: 0.1 on two axes is already about 0.141 long, hence a limit
    // of 0.16.
    EXPECT_LE(largest, 0.1f * 1.6f) << "within the amplitude on each axis";
    EXPECT_TRUE(moved) << "a tremble, not a fixed offset";
    render.AddShake(0.02f);  // a weaker one does not cut the stronger short
    w.StepSeconds(0.3f);
    EXPECT_NE(render.ShakeOffset(), Vec3::zero);
    w.StepSeconds(0.3f);
    EXPECT_EQ(render.ShakeOffset(), Vec3::zero) << "gone after its time";
}
