#include <gtest/gtest.h>

#include "combat/BlasterBullet.h"
#include "combat/BlasterWeapon.h"
#include "combat/CharacterShootingController.h"
#include "platform/animation/Animator.h"
#include "scenes/robot/RobotForm.h"
#include "platform/packages/thirdperson/ThirdPersonCamera.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "scenes/combat/CombatParts.h"
#include "scenes/combat/CombatPieces.h"
#include "tests/combat/world/GameplayWorld.h"

namespace victims {
// Stand-ins for the victims' health components, which the ray-cast gun
// reaches by class name.
class Health : public Component {
public:
    // Keeps each amount in order, so a test can check the number of hits as well as their size.
    std::vector<int> damage;
    void DealDamage(int amount) { damage.push_back(amount); }
};
template <class Self>
void PublishDealDamage(Publisher<Self>& p) {
    // DealDamage is inherited, so &Self::DealDamage has the type of a member of Health. The cast
    // turns it into a member of Self, the class being published.
    p.Op("DealDamage", static_cast<void (Self::*)(int)>(&Self::DealDamage));
}
class TrafficCarHealth : public Health {
public:
    static void Publish(Publisher<TrafficCarHealth>& p) { PublishDealDamage(p); }
};
class EnemyHealth : public Health {
public:
    static void Publish(Publisher<EnemyHealth>& p) { PublishDealDamage(p); }
};
class CivilianHealth : public Health {
public:
    static void Publish(Publisher<CivilianHealth>& p) { PublishDealDamage(p); }
};
class PoliceCarHealth : public Health {
public:
    static void Publish(Publisher<PoliceCarHealth>& p) { PublishDealDamage(p); }
};
}  // namespace victims

namespace {
// The pointers stay null until Build has run, so a test must call it first. The template argument
// chooses which health component the target gets.
struct Shooter {
    GameplayWorld w;
    GameObject* robot = nullptr;
    CharacterShootingController* gun = nullptr;
    ThirdPersonCamera* camera = nullptr;
    GameObject* target = nullptr;

    // A wall five units ahead of the robot, in the middle of its camera's view.
    template <class VictimHealth>
    void Build(const std::string& tag, bool withHealth = true) {
        w.test.Build([&] {
            w.Block("Ground", {0, -0.5f, 0}, {200, 1, 200});
            robot = &MakeRobotForm({});
            GameObject& cam = MakeRobotCamera(*robot);
            camera = cam.GetComponent<ThirdPersonCamera>();
            gun = &AddRobotRayGun(*robot, cam);
            // The block is given by its centre and full size, so it spans x from -3 to 9 and y
            // from -1 to 7, with its near face at z = 5.5.
            target = &w.Block("Target", {3, 3, 6}, {12, 8, 1}, tag);
            if (withHealth) target->AddComponent<VictimHealth>();
        });
        w.StepSeconds(0.5f);
    }
    // Looks the component up by the shared base class, so it works for whichever victim was built.
    // It dereferences the result, so the target must have been built with a health component.
    const std::vector<int>& Damage() { return target->GetComponent<victims::Health>()->damage; }
};

TEST(RayGun, EachArmingFiresOneShotAtTheAimedVictimByItsTag) {
    struct Case {
        const char* tag;
        // A pointer to a member function drops default arguments, so withHealth has to be passed
        // explicitly in the call below.
        void (Shooter::*build)(const std::string&, bool);
    };
    const Case cases[] = {
        {"TrafficCar", &Shooter::Build<victims::TrafficCarHealth>},
        {"Enemy", &Shooter::Build<victims::EnemyHealth>},
        {"NPC", &Shooter::Build<victims::CivilianHealth>},
        {"Police", &Shooter::Build<victims::PoliceCarHealth>},
    };
    for (const Case& c : cases) {
        Shooter s;
        (s.*c.build)(c.tag, true);
        s.w.Press("RobotGunFire");
        s.w.StepSeconds(1.0f);  // the looping clip arms a shot at 0.05 s, 0.45 s and 0.85 s
        // Three armed shots at 50 damage each. A gun that fired on each frame while the button was
        // held would give many more entries.
        EXPECT_EQ(s.Damage(), (std::vector<int>{50, 50, 50})) << c.tag;
        EXPECT_EQ(s.w.log().Count("Target"), 3) << c.tag << ": the struck object's name per shot";
        EXPECT_EQ(s.gun->CollisionBody.get(), s.target->GetComponent<Collider>()) << c.tag;
    }
}

TEST(RayGun, OtherTagsAndAnEnemyWithoutHealthTakeNoDamage) {
    struct Case {
        const char* tag;
        bool withEnemyHealth;
    };
    // The first row has the right tag without the matching health; the other two have enemy health
    // under a tag that is not a victim's.
    for (auto [tag, withEnemyHealth] : {Case{"Enemy", false}, {"Untagged", true}, {"Building", true}}) {
        Shooter s;
        s.Build<victims::EnemyHealth>(tag, withEnemyHealth);
        // Every other victim's health on the same object: a shot that picks its
        // victim by anything but the tag, or falls through, lands on one of them.
        std::vector<victims::Health*> healths = {&s.target->AddComponent<victims::TrafficCarHealth>(),
                                                 &s.target->AddComponent<victims::CivilianHealth>(),
                                                 &s.target->AddComponent<victims::PoliceCarHealth>()};
        // Added only if present, because a null pointer in this list would be dereferenced in the
        // loop at the end.
        if (withEnemyHealth) healths.push_back(s.target->GetComponent<victims::EnemyHealth>());
        s.w.Press("RobotGunFire");
        s.w.StepSeconds(1.0f);
        // Without this check, empty damage lists could simply mean that the shots had missed.
        EXPECT_EQ(s.w.log().Count("Target"), 3) << tag << ": the shots still strike";
        for (const victims::Health* health : healths) EXPECT_TRUE(health->damage.empty()) << tag;
    }
}

TEST(RayGun, TheRobotTurnsOnlyWhenTheAimMovesToAnotherCollider) {
    Shooter s;
    s.Build<victims::EnemyHealth>("Enemy");
    s.camera->horizontalAngle = 20;  // the view's centre lies off to the robot's right
    s.w.Step();
    s.w.Press("RobotGunFire");
    s.w.Step(2);
    // Turned toward the aim point at its own height, so still upright.
    const Vector3 forward = s.robot->transform.Forward();
    EXPECT_NEAR(forward.y, 0, 1e-4f);
    // The robot began facing straight along z, so a clearly positive x shows that it turned to the
    // right.
    EXPECT_GT(forward.x, 0.2f);

    // The rotation is undone by hand while the button stays down. Aim remains on the same
    // collider, so five more frames must leave the robot unturned.
    s.robot->transform.SetRotation(Quat::identity);
    s.w.Step(5);
    EXPECT_NEAR(Quat::Angle(s.robot->transform.Rotation(), Quat::identity), 0, 1e-3f)
        << "the same collider: no turn";
}

TEST(RayGun, PressAndReleaseDriveTheShootingAnimationAndPullTheCameraBack) {
    Shooter s;
    s.Build<victims::EnemyHealth>("Enemy");
    Animator& animator = *s.robot->GetComponent<Animator>();
    s.w.Press("RobotGunFire");
    s.w.Step(2);
    EXPECT_EQ(animator.CurrentStateName(), "RifleShoot");
    s.w.Release("RobotGunFire");
    s.w.Step(2);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    EXPECT_FLOAT_EQ(s.camera->distance, 9);
}

TEST(RayGun, MuzzleEventsShowTheFlashAndTheLine) {
    Shooter s;
    s.Build<victims::EnemyHealth>("Enemy");
    // Calling the event directly arms one shot and shows the flash without waiting for the clip.
    // The shot goes in the first step with the button down.
    s.gun->ActivateGunMuzzle();
    EXPECT_TRUE(s.gun->Shoot);
    EXPECT_TRUE(s.gun->GunMuzzle->ActiveSelf());
    s.w.Press("RobotGunFire");
    s.w.Step();
    EXPECT_FALSE(s.gun->Shoot) << "the armed shot went";
    EXPECT_EQ(s.Damage().size(), 1u);
    s.gun->DeactivateGunMuzzle();
    EXPECT_FALSE(s.gun->GunMuzzle->ActiveSelf());
    // Choosing a gun without parts is reported in the log, and the test looks for part of that
    // message.
    s.gun->SelectGun(3);
    EXPECT_TRUE(s.w.log().ContainsFragment("no muzzle and line for gun 3"));
}

// A turret at the origin that fires along z at a wall. The wall is one unit thick, so its near
// face is half a unit closer than wallDistance: 19.5 for the default of 20.
struct Range {
    GameplayWorld w;
    GameObject* turret = nullptr;
    BlasterWeapon* blaster = nullptr;

    explicit Range(float wallDistance = 20) {
        w.test.Build([&] {
            w.Block("Wall", {0, 2, wallDistance}, {10, 10, 1});
            turret = &BlasterTurret("Turret", {0, 2, 0}, 0);
            blaster = turret->GetComponentInChildren<BlasterWeapon>();
        });
    }
    // Searches the world anew on each call, so bolts that have been removed no longer count. The
    // pointers should not be kept across steps.
    std::vector<BlasterBullet*> Bolts() { return w.world().FindObjectsOfType<BlasterBullet>(); }
};

TEST(Blaster, FiresEveryDurationFromOneSecondOn) {
    // At 25 units a second a bolt covers 50 units in its two seconds and can't reach the face at
    // 79.5.
    Range r(80);  // far enough for the bolts to live their whole two seconds
    ASSERT_NE(r.blaster, nullptr);
    EXPECT_FALSE(r.blaster->MuzzleFlashPs->isPlaying()) << "stopped when created";
    // The two steps bracket the first shot: nothing at 0.95 s, one bolt at 1.05 s.
    r.w.StepSeconds(0.95f);
    EXPECT_TRUE(r.Bolts().empty());
    r.w.StepSeconds(0.1f);
    ASSERT_EQ(r.Bolts().size(), 1u) << "the first bolt after 1 s";
    EXPECT_TRUE(r.blaster->MuzzleFlashPs->isPlaying());
    // The bolt takes its speed and its time after a collision from the weapon that fired it, so
    // these are tuned on the blaster.
    EXPECT_FLOAT_EQ(r.Bolts()[0]->Speed, r.blaster->BulletSpeed);
    EXPECT_FLOAT_EQ(r.Bolts()[0]->LifeTimeAfterCollision, r.blaster->LifeTimeAfterCollision);
    r.w.StepSeconds(r.blaster->Duration);
    // The count of 2 includes the first bolt, which must still be in flight.
    EXPECT_EQ(r.Bolts().size(), 2u) << "and one more every Duration";
}

TEST(Blaster, SwitchedOffItSkipsItsBoltsAndItsEmittersFallSilent) {
    Range r;
    ASSERT_FALSE(r.blaster->_muzzleFlashEmitters.empty());
    r.w.Step();  // started: its repeat is on
    r.blaster->SetEnabled(false);
    EXPECT_FALSE(r.blaster->_isEnabled);
    for (const auto& e : r.blaster->_muzzleFlashEmitters) EXPECT_FALSE(e->emission.enabled);
    // Four seconds run well past the first shot at 1 s, so an enabled blaster would have fired by
    // now.
    r.w.StepSeconds(4);
    EXPECT_TRUE(r.Bolts().empty());
    EXPECT_TRUE(r.blaster->IsInvoking("Fire")) << "the repeat runs on";
    r.blaster->SetEnabled(true);
    for (const auto& e : r.blaster->_muzzleFlashEmitters) EXPECT_TRUE(e->emission.enabled);
    // One full Duration plus a small margin is sure to contain a tick of the running repeat. Just
    // one bolt appears, so the skipped shots are not made up for.
    r.w.StepSeconds(r.blaster->Duration + 0.05f);
    EXPECT_EQ(r.Bolts().size(), 1u) << "and fires again once switched on";
}

TEST(Blaster, ABoltStopsAtTheWallLeavesItsImpactAndGoes) {
    Range r;
    r.w.StepSeconds(1.05f);
    ASSERT_EQ(r.Bolts().size(), 1u);
    // A Ref turns false once its object is destroyed, which the last check relies on; a plain
    // pointer would be left dangling.
    Ref<BlasterBullet> bolt = r.Bolts()[0];
    // 25 units a second: the wall's face at z = 19.5 is reached in about 0.78 s.
    ASSERT_TRUE(r.w.test.StepUntil([&] { return bolt && bolt->_isCollisionDetected; }, 120));
    EXPECT_NEAR(bolt->transform().Position().z, 19.5f, 1e-3f);
    GameObject* impact = r.w.world().Find("TurretBoltImpact");
    ASSERT_NE(impact, nullptr);
    // The bolt flew toward positive z, so the wall's normal points back at the turret.
    EXPECT_NEAR(Vec3::Distance(impact->transform.Forward(), Vec3::back), 0, 1e-3f)
        << "faces out along the normal";
    const Vector3 stopped = bolt->transform().Position();
    // The bolt must still exist 0.2 s after striking and be gone 0.2 s later, so its time after a
    // collision has to lie between those two checks.
    r.w.StepSeconds(0.2f);
    ASSERT_TRUE(bolt);
    EXPECT_EQ(bolt->transform().Position(), stopped) << "it stays where it struck";
    r.w.StepSeconds(0.2f);
    EXPECT_FALSE(bolt) << "removed LifeTimeAfterCollision after striking";
}
}  // namespace
