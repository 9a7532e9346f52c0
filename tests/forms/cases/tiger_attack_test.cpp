// The tiger's attack in the city's hub: the swipe halts it, hurts the enemy
// in front once, and ends with the clip, after which the tiger runs again.
#include <gtest/gtest.h>

#include "enemies/EnemyHealth.h"
#include "forms/animals/BullController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "tests/forms/cases/FormsWorld.h"

namespace {
using enum Form;

// Starts each test as a tiger that has already had half a second in the world. The pointers refer
// to the scene's own tiger, which is hidden and shown again by transformations, so they stay
// usable after the player leaves the form.
struct TigerFixture {
    FormsWorld f{{.bikeCutscenePlayed = true}};
    GameObject* tiger = nullptr;
    BullController* animal = nullptr;
    TigerFixture() {
        f.Become(Tiger);
        f.StepSeconds(0.5f);
        tiger = &f.Object(Tiger);
        animal = tiger->GetComponent<BullController>();
    }
    // Builds an enemy on the tiger's level. Forward is flattened and normalised first, so a tilted
    // body neither lifts the enemy nor shortens the distance. The 0.8 lift is half the box's 1.6
    // height, which puts its underside at the height of the tiger's origin.
    EnemyHealth& EnemyAhead(float ahead) {
        GameObject& o = f.w.Create("Enemy");
        o.tag = "Enemy";
        Vector3 forward = tiger->transform.Forward();
        forward.y = 0;
        o.transform.SetPosition(tiger->transform.Position() + Vec3::Normalized(forward) * ahead + Vector3(0, 0.8f, 0));
        o.AddComponent<BoxCollider>().size = {1, 1.6f, 1};
        return o.AddComponent<EnemyHealth>();
    }
};

TEST(TigerAttack, TheSwipeHurtsTheEnemyInFrontOnceAndEndsWithItsClip) {
    TigerFixture t;
    ASSERT_TRUE(t.animal);
    EnemyHealth& enemy = t.EnemyAhead(2.2f);
    // One step with the enemy in place before its health is read and the swipe begins.
    t.f.Step();
    int before = enemy.Health;
    t.f.w.SetAxis("Vertical", 1);  // the player keeps pushing the stick
    Vector3 at = t.tiger->transform.Position();
    t.animal->AttackBullBtn();
    EXPECT_TRUE(t.animal->IsAction);
    t.f.StepSeconds(0.5f);
    EXPECT_TRUE(t.animal->IsAction) << "still swiping";
    EXPECT_LT(Vec3::Distance(t.tiger->transform.Position(), at), 0.3f) << "it stands while it swipes";
    // This brings the time since the button to 1.1 s, past the end of the swipe that was still
    // going at 0.5 s.
    t.f.StepSeconds(0.6f);
    EXPECT_FALSE(t.animal->IsAction) << "the attack ended with its clip";
    // An exact match, so a second hit within the same swipe would fail it: from 100 the health
    // must be 65, not 30.
    EXPECT_EQ(enemy.Health, before - 35) << "one hit of the paws";
    EXPECT_FALSE(t.animal->AttackCollider->ActiveSelf());
    t.f.StepSeconds(1);
    EXPECT_EQ(enemy.Health, before - 35) << "no second swipe came by itself";
    // The stick has been pushed forward all along and the enemy's box stands right in the path, so
    // it has to go before the run is measured.
    Destroy(*enemy.gameObject);  // out of its way
    Vector3 after = t.tiger->transform.Position();
    t.f.StepSeconds(1.5f);
    EXPECT_GT(Vec3::Distance(t.tiger->transform.Position(), after), 5) << "it runs again";
}

// Leaves at 0.3 s, when the swipe is still under way. The action flag must be clear while the
// tiger is hidden, and the run at the end shows that nothing of the broken-off attack holds it
// back on return.
TEST(TigerAttack, LeavingTheTigerMidSwipeBringsItBackReadyToRun) {
    TigerFixture t;
    t.animal->AttackBullBtn();
    t.f.StepSeconds(0.3f);
    t.f.Call("TransformTigerToRobot");
    t.f.StepSeconds(1.2f);
    EXPECT_FALSE(t.animal->IsAction);
    t.f.Call("TransformRobotToTiger");
    t.f.StepSeconds(1.2f);
    Vector3 at = t.tiger->transform.Position();
    t.f.w.SetAxis("Vertical", 1);
    t.f.StepSeconds(1.5f);
    EXPECT_GT(Vec3::Distance(t.tiger->transform.Position(), at), 5);
}

}  // namespace
