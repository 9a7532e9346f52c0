#include <gtest/gtest.h>

#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/TestWorld.h"

// A body hung from a fixed one keeps to its pivot; let go, it falls.
TEST(Joints, AHungBodyStaysOnItsPivotUntilItsJointGoes) {
    TestWorld test(0.02f);
    Rigidbody* weight = nullptr;
    CharacterJoint* joint = nullptr;
    test.Build([&] {
        GameObject& hook = test.Create("Hook");
        hook.transform.SetPosition({0, 5, 0});
        hook.AddComponent<Rigidbody>().isKinematic = true;
        hook.AddComponent<SphereCollider>().radius = 0.1f;
        GameObject& w = test.Create("Weight");
        w.transform.SetPosition({0, 4, 0});
        weight = &w.AddComponent<Rigidbody>();
        w.AddComponent<BoxCollider>().size = Vector3(0.3f);
        joint = &w.AddComponent<CharacterJoint>();
        joint->connectedBody = hook.GetComponent<Rigidbody>();
        joint->anchor = {0, 1, 0};  // at the hook
    });
    test.StepSeconds(2);
    EXPECT_NEAR(Vec3::Distance(weight->transform().Position(), {0, 4, 0}), 0, 0.05f) << "held up by the joint";
    joint->SetEnabled(false);
    test.StepSeconds(0.5f);
    EXPECT_LT(weight->transform().Position().y, 3) << "falls once let go";
}

// Two bodies, one below the other's object, fall side by side: the upper
// one's move does not carry the lower one off (whatever order they were made in).
TEST(Joints, ABodyBelowAnotherKeepsItsOwnPose) {
    TestWorld test(0.02f);
    Rigidbody *upper = nullptr, *lower = nullptr;
    test.Build([&] {
        GameObject& top = test.Create("Top");
        top.transform.SetPosition({0, 10, 0});
        GameObject& below = test.Create("Below", &top.transform);
        below.transform.SetLocalPosition({0, -1, 0});
        lower = &below.AddComponent<Rigidbody>();  // switched on first
        below.AddComponent<BoxCollider>().size = Vector3(0.3f);
        upper = &top.AddComponent<Rigidbody>();
        top.AddComponent<BoxCollider>().size = Vector3(0.3f);
    });
    test.StepSeconds(1);
    const float fell = 10 - upper->transform().Position().y;
    EXPECT_GT(fell, 4);
    EXPECT_NEAR(lower->transform().Position().y, 9 - fell, 0.02f) << "both fell alike";
}
