// The ridden forms over the city's kerbs: at full throttle each climbs from
// the road up onto a sidewalk as high as the city builds them, and stands on it.
#include <gtest/gtest.h>

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/city/CityGenerator.h"
#include "tests/forms/cases/FormsWorld.h"

namespace {
using enum Form;

// Bikes and rickshaws used to stop dead at the kerb: their bodies reached the ground.
TEST(Kerbs, EveryRiddenFormClimbsOntoTheSidewalkAtFullThrottle) {
    const float kerb = CityOptions{}.kerbHeight;
    for (Form form : {Car, Bike, Rickshaw, Tiger}) {
        FormsWorld f({.bikeCutscenePlayed = true});
        f.w.Build([&] {
            GameObject& sidewalk = f.w.Create("Sidewalk");
            sidewalk.transform.SetPosition({0, kerb - 0.5f, 110});  // from 10 m ahead on
            sidewalk.AddComponent<BoxCollider>().size = {60, 1, 200};
        });
        f.Become(form);
        GameObject& ride = f.Object(form);
        ride.transform.SetPositionAndRotation({0, 0, 0}, Quat::identity);
        f.StepSeconds(1);
        f.w.SetAxis("Vertical", 1);
        f.StepSeconds(5);
        Vector3 at = ride.transform.Position();
        EXPECT_GT(at.z, 16) << FormLabel(form) << ": drove over the kerb, not stopped at it (z " << at.z << ")";
        EXPECT_NEAR(at.y, kerb, 0.08f) << FormLabel(form) << ": stands on the sidewalk";
        EXPECT_GT(ride.transform.Up().y, 0.98f) << FormLabel(form) << ": on its wheels";
    }
}
}  // namespace
