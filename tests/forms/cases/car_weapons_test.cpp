// The car's weapons in the city's hub: the twin guns fire every frame the
// button is held and not once after it is let go or the car is left; the
// missile flies and bursts once on what it meets; the shark halts the car for
// 7 s, and leaving the car ends it; the nitro flame follows its button.
#include <gtest/gtest.h>

#include "forms/vehicles/CarAttack.h"
#include "forms/vehicles/CarNosSystem.h"
#include "forms/vehicles/CarWeaponSystem.h"
#include "platform/input/CrossPlatformInputManager.h"
#include "platform/packages/launchers/LauncherProjectile.h"
#include "platform/packages/launchers/WeaponLauncher.h"
#include "platform/packages/thirdperson/HitRecord.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "tests/forms/cases/FormsWorld.h"

namespace {
using enum Form;

// Remembers every hit it is handed.
class HitSpy : public Component, public HitReceiver {
public:
    // The damage of each hit in order of arrival; the size is therefore the number of hits.
    std::vector<float> hits;
    void OnHit(const HitRecord& hit) override { hits.push_back(hit.damage); }
    float Total() const {
        float sum = 0;
        for (float h : hits) sum += h;
        return sum;
    }
};

// The car's world for most tests here. Its constructor body needs the hub that `f` has already
// built, and leaves the car active and at rest.
struct CarFixture {
    FormsWorld f{{.bikeCutscenePlayed = true}};
    GameObject* car = nullptr;
    CarWeaponSystem* weapons = nullptr;

    CarFixture() {
        f.Become(Car);
        f.StepSeconds(0.5f);  // settled on its wheels
        car = &f.Object(Car);
        weapons = car->GetComponent<CarWeaponSystem>();
    }
    // A target of two boxes `ahead` metres in front of the car.
    HitSpy& Target(float ahead) {
        GameObject& o = f.w.Create("Target");
        Vector3 forward = car->transform.Forward();
        // Flattened so the target stands upright even if the car is pitched. Dropping y shortens
        // the vector, so it is normalized before it is scaled by the distance.
        forward.y = 0;
        o.transform.SetPosition(car->transform.Position() + Vec3::Normalized(forward) * ahead + Vector3(0, 1, 0));
        o.transform.SetRotation(Quat::LookRotation(forward));
        // This box spans -0.5 to 0.5 m in depth and the child's 0.5 to 1.5 m, so they touch. Only
        // the parent carries the HitSpy, which makes two colliders answer to one receiver.
        o.AddComponent<BoxCollider>().size = {6, 3, 1};
        GameObject& back = f.w.Create("Back", &o.transform);
        back.transform.SetLocalPosition({0, 0, 1});
        back.AddComponent<BoxCollider>().size = {6, 3, 1};
        return o.AddComponent<HitSpy>();
    }
    int Shots() const { return weapons->MiniGunLauncherA->shotsFired + weapons->MiniGunLauncherB->shotsFired; }
};

TEST(CarWeapons, BothGunsFireEveryFrameTheButtonIsHeldAndStopWhenLetGo) {
    CarFixture c;
    ASSERT_TRUE(c.weapons);
    HitSpy& target = c.Target(15);
    c.f.w.Press("MachineGunFire");
    c.f.Step(30);
    EXPECT_EQ(c.weapons->MiniGunLauncherA->shotsFired, 30);
    EXPECT_EQ(c.weapons->MiniGunLauncherB->shotsFired, 30);
    EXPECT_EQ(target.hits.size(), 60u) << "every shot strikes the wall ahead";
    // Multiplied by gun A's damage alone, so gun B must deal the same for the sum to match: 30
    // frames of two guns give 60 equal hits.
    EXPECT_EQ(target.Total(), 60 * c.weapons->MiniGunLauncherA->damage);
    c.f.w.Release("MachineGunFire");
    c.f.Step();
    // Counted one frame after the release, so only shots from later frames can break the
    // comparison.
    int shots = c.Shots();
    c.f.Step(30);
    EXPECT_EQ(c.Shots(), shots) << "no shot after the release";
}

TEST(CarWeapons, LeavingTheCarWithTheButtonHeldFiresNothingMore) {
    CarFixture c;
    c.f.w.Press("MachineGunFire");
    c.f.Step(5);
    c.f.Call("TransformCarToRobot");
    c.f.Step();
    int shots = c.Shots();
    // The test has not let go of the button here, so the false reading has to come from the change
    // of form.
    EXPECT_FALSE(CrossPlatformInputManager::GetButton("MachineGunFire")) << "released in the next form";
    c.f.StepSeconds(1.2f);
    c.f.Call("TransformRobotToCar");
    c.f.StepSeconds(1);
    EXPECT_EQ(c.Shots(), shots) << "back in the car, the old press fires nothing";
    c.f.w.Press("MachineGunFire");
    c.f.Step(3);
    // Three frames of two guns make the 6 new shots.
    EXPECT_EQ(c.Shots(), shots + 6) << "a new press fires again";
}

TEST(CarWeapons, TheMissileFliesAndBurstsOnceOnWhatItMeets) {
    CarFixture c;
    HitSpy& target = c.Target(30);
    c.weapons->ShootMissile();
    GameObject* missile = c.weapons->Missile->lastProjectile.get();
    ASSERT_TRUE(missile);
    // A Ref reads as false once its component is destroyed, which the last check relies on. The
    // damage is copied out below because the projectile can no longer be read after the burst.
    Ref<LauncherProjectile> watched = missile->GetComponent<LauncherProjectile>();
    ASSERT_TRUE(watched);
    const float damage = watched->damage;
    // The two waits bracket the flight over about 30 m: nothing may arrive within 10 frames, and
    // the hit must have come after roughly 1.17 s in all, which asks for some 26 m/s or more.
    c.f.Step(10);
    EXPECT_TRUE(target.hits.empty()) << "still on its way after 1/6 s";
    c.f.StepSeconds(1);
    ASSERT_EQ(target.hits.size(), 1u) << "one hit for the whole target, though it has two colliders";
    EXPECT_EQ(target.hits[0], damage);
    EXPECT_FALSE(watched) << "gone once it burst";
}

TEST(CarWeapons, ACarriedGunFiresASecondAfterAimingAndDropsItsShotsWhenLetGo) {
    TestWorld w;
    CarWeaponSystem* gun = nullptr;
    WeaponLauncher *a = nullptr, *b = nullptr;
    w.Build([&] {
        GameObject& carrier = w.Create("Carrier");
        a = &w.Create("A", &carrier.transform).AddComponent<WeaponLauncher>();
        b = &w.Create("B", &carrier.transform).AddComponent<WeaponLauncher>();
        gun = &carrier.AddComponent<CarWeaponSystem>();
        // Selects the carried behaviour, where a shot follows its press by a second, instead of
        // the car's immediate fire.
        gun->isVehicleWeapon = false;
        gun->MiniGunLauncherA = a;
        gun->MiniGunLauncherB = b;
    });
    w.Step();
    // `shots` is the count for each gun. A press made at t falls due at t + 1, so in a 1.5 s hold
    // those from the first 0.5 s come due in time: about 30 frames at 60 a second.
    struct Case { float held; int shots; };
    // Released after 0.5 s: nothing ever fires. Held 1.5 s: the presses of the first half second fire.
    for (auto [held, shots] : {Case{0.5f, 0}, Case{1.5f, 30}}) {
        // Both cases use the same guns, so the counters start again from zero.
        a->shotsFired = b->shotsFired = 0;
        w.Hold("MachineGunFire", held);
        w.StepSeconds(2);
        EXPECT_NEAR(a->shotsFired, shots, 1) << "held " << held << " s";
        EXPECT_EQ(a->shotsFired, b->shotsFired);
    }
    a->shotsFired = 0;
    w.Press("MachineGunFire");
    // Half a second is short of the one-second delay, so shots are waiting and none has fired when
    // the object is switched off. The 2 s at the end would be long enough for any survivor to
    // show.
    w.StepSeconds(0.5f);
    gun->gameObject->SetActive(false);  // the form is left with shots waiting
    w.Release("MachineGunFire");
    gun->gameObject->SetActive(true);
    w.StepSeconds(2);
    EXPECT_EQ(a->shotsFired, 0) << "the waiting shots went with the form";
}

TEST(CarWeapons, TheSharkHaltsTheCarForSevenSecondsAndLeavingTheCarEndsIt) {
    CarFixture c;
    auto* attack = c.car->GetComponent<CarAttack>();
    auto* body = c.car->GetComponent<Rigidbody>();
    ASSERT_TRUE(attack && body);
    float heading = c.car->transform.EulerAngles().y;
    attack->PlaySharkEffect();
    // The turn is checked before any step, so it happens inside the call itself. DeltaAngle takes
    // the shortest way round: from 358 to 3 degrees is 5, not -355.
    EXPECT_NEAR(Mathf::DeltaAngle(heading, c.car->transform.EulerAngles().y), 5, 0.5f);
    EXPECT_EQ(body->drag, 100);
    EXPECT_TRUE(attack->SharkAttackCollider->gameObject->ActiveSelf());
    EXPECT_TRUE(attack->SpecialAttackCamera->ActiveSelf());
    EXPECT_EQ(attack->CurrentSpecialEffect.get(), attack->EffectShark.get());
    // 6.9 s and then 7.1 s in total lie on either side of the attack's 7 s end.
    c.f.StepSeconds(6.9f);
    EXPECT_EQ(body->drag, 100);
    c.f.StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(body->drag, 0.01f);
    EXPECT_FALSE(attack->SharkAttackCollider->gameObject->ActiveSelf());
    EXPECT_FALSE(attack->SpecialAttackCamera->ActiveSelf()) << "the camera switched itself off";

    // This second attack is cut off after 2 s, with 5 s still to go, so the drag checked next must
    // have been restored by leaving the car.
    attack->PlaySharkEffect();
    c.f.StepSeconds(2);
    c.f.Call("TransformCarToRobot");
    c.f.Step();
    EXPECT_FLOAT_EQ(body->drag, 0.01f) << "left during the attack: the car is not left halted";
    c.f.StepSeconds(1.2f);
    c.f.Call("TransformRobotToCar");
    c.f.StepSeconds(1.5f);
    Vector3 start = c.car->transform.Position();
    c.f.w.SetAxis("Vertical", 1);
    // Driving ends about 2 + 1.2 + 1.5 + 2 = 6.7 s after the attack began, still inside its 7 s.
    // The attack running out on its own therefore cannot be what lets the car move.
    c.f.StepSeconds(2);
    EXPECT_GT(Vec3::Distance(c.car->transform.Position(), start), 5) << "it drives again";
}

TEST(CarWeapons, TheNitroFlameBurnsWhileTheBoostIsHeld) {
    CarFixture c;
    auto* nitro = c.car->GetComponent<CarNosSystem>();
    ASSERT_TRUE(nitro && nitro->CarNosObject);
    EXPECT_FALSE(nitro->CarNosObject->ActiveSelf());
    // The flame must hang below the car's own transform, or it would stay behind as the car
    // drives.
    EXPECT_TRUE(nitro->CarNosObject->transform.IsChildOf(nitro->LocalCarTransform->transform));
    EXPECT_GT(nitro->OriginalTPSDistance, 0);
    c.f.w.Press("Boost");
    c.f.Step(2);
    EXPECT_TRUE(nitro->CarNosObject->ActiveSelf());
    c.f.w.Release("Boost");
    c.f.Step(2);
    EXPECT_FALSE(nitro->CarNosObject->ActiveSelf());
}

}  // namespace
