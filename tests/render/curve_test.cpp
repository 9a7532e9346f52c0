/*
 * Checks curve values between, at and outside the keys, and the indices that key edits return.
 */
#include <gtest/gtest.h>

#include "platform/render/AnimationCurve.h"

TEST(AnimationCurve, EvaluatesBetweenAndBeyondItsKeys) {
    AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 10);
    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    struct Case {
        const AnimationCurve* curve;
        float t, value;
    };
    // The line rises 5 per unit and holds its end values outside 0 to 2. The ease follows 3t² -
    // 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625.
    const Case cases[] = {
        {&linear, -1, 0}, {&linear, 0, 0},  {&linear, 0.5f, 2.5f}, {&linear, 1, 5}, {&linear, 2, 10}, {&linear, 3, 10},
        {&ease, 0.5f, 0.5f}, {&ease, 0.25f, 0.15625f},  // smoothstep: slow at the ends
    };
    for (const Case& k : cases) EXPECT_NEAR(k.curve->Evaluate(k.t), k.value, 1e-5f) << "t " << k.t;
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(1), 0) << "an empty curve reads 0";
    EXPECT_FLOAT_EQ(AnimationCurve::Constant(0, 1, 3).Evaluate(0.7f), 3);
}

TEST(AnimationCurve, KeysStayInTimeOrder) {
    AnimationCurve c;
    EXPECT_EQ(c.AddKey(1, 10), 0);
    // The returned index is the key's sorted place, so an earlier time pushes the first key up to
    // index 1.
    EXPECT_EQ(c.AddKey(0, 0), 0);
    EXPECT_EQ(c.AddKey(0.5f, 20), 1);
    EXPECT_EQ(c.AddKey(0.5f, 30), -1) << "one key a time";
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 20);
    // This drops the key at 0.5, so index 1 below is the key at time 1, which moves to time 2.
    c.RemoveKey(1);
    EXPECT_EQ(c.length(), 2);
    c.MoveKey(1, Keyframe(2, 4));
    EXPECT_FLOAT_EQ(c.keys().back().time, 2);
}
