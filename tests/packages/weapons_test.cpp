/*
 * Checks how weapon selection, the fire button, the magazine and the line of fire decide which
 * receivers hear a hit. SelectWeapon arms one gun, the held RobotGunFire button lets the armed gun
 * shoot, and HitLog components keep what reaches them. Tests set a gun's magazine, interval or
 * range straight on its fields, since the counts they expect rest on those numbers. Times turn
 * into frames at 60 a second, so a fireInterval of 0.1 is 6 frames.
 */
#include <gtest/gtest.h>

#include "tests/packages/RobotFixture.h"

namespace {

TEST(ThirdPersonInput, SelectWeaponArmsOneGunAndShowsTheCrosshair) {
    struct Case {
        int slot;
        int armedGun;  // 1..4, or 0 for none
    };
    // Slots 0, 5 and -1 arm nothing, yet the slot asked for is still stored in selectedWeapon.
    for (auto [slot, armedGun] :
         {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{4, 4}, Case{5, 0}, Case{-1, 0}}) {
        RobotFixture f;
        f.input->SelectWeapon(2);  // something armed before, so lowering shows
        f.input->SelectWeapon(slot);
        EXPECT_EQ(f.input->selectedWeapon, slot);
        EXPECT_EQ(f.crosshair->ActiveSelf(), armedGun != 0) << "slot " << slot;
        for (int g = 1; g <= 4; ++g) {
            EXPECT_EQ(f.gun(g).armed, g == armedGun) << "slot " << slot << ", gun " << g;
            EXPECT_EQ(f.gun(g).gameObject->ActiveSelf(), g == armedGun) << "slot " << slot << ", gun " << g;
        }
        EXPECT_EQ(f.input->ArmedGun(), armedGun ? &f.gun(armedGun) : nullptr) << "slot " << slot;
    }
}

TEST(ThirdPersonInput, SelectWeaponIsANamedOperation) {
    RobotFixture f;
    EXPECT_TRUE(f.robot->SendMessage("SelectWeapon", 3));
    EXPECT_TRUE(f.gun(3).armed);
    EXPECT_TRUE(f.crosshair->ActiveSelf());
}

// A target straight ahead of the robot at the camera's height: a parent object
// with a receiver, its collider on a child with another, and a receiver below
// the struck object that must hear nothing.
struct Range : RobotFixture {
    HitLog* parentLog = nullptr;
    HitLog* limbLog = nullptr;
    HitLog* belowLog = nullptr;
    GameObject* limb = nullptr;

    Range() {
        camera->verticalAngle = 0;
        GameObject& enemy = w.Create("Enemy");
        enemy.transform.SetPosition({0, 0, 10});
        parentLog = &enemy.AddComponent<HitLog>();
        // One unit deep around z = 10, so the face toward the robot lies at z = 9.5, the plane the
        // hit point is later checked against.
        limb = &MakeBlock(w, "Limb", {0, camera->height, 10}, {2, 2, 1}, &enemy.transform);
        limbLog = &limb->AddComponent<HitLog>();
        belowLog = &w.Create("Below", &limb->transform).AddComponent<HitLog>();
        w.Step(2);  // the camera levels out
    }
};

TEST(Gun, FiresAtItsIntervalEmptiesReloadsAndStopsWhenAllIsSpent) {
    Range f;
    Gun& gun = f.gun(2);
    gun.magazineSize = 3;
    gun.loaded = 3;
    // Seven bullets in all: the 3 loaded, then 3 of the reserve's 4 in the first reload and the
    // last one in the second.
    gun.reserve = 4;
    gun.fireInterval = 0.1f;
    gun.reloadTime = 0.5f;
    f.input->SelectWeapon(2);

    f.w.Press("RobotGunFire");
    std::vector<int> shotFrames;
    for (int frame = 0; frame < 150; ++frame) {
        int before = gun.shotsFired;
        f.w.Step();
        if (gun.shotsFired != before) shotFrames.push_back(frame);
    }
    // 3 shots 6 frames apart, a 30-frame reload, 3 more, the last reload of one bullet, then nothing.
    EXPECT_EQ(shotFrames, (std::vector<int>{0, 6, 12, 42, 48, 54, 84}));
    EXPECT_EQ(gun.loaded, 0);
    EXPECT_EQ(gun.reserve, 0);
    EXPECT_FALSE(gun.isReloading);
    EXPECT_EQ(f.limbLog->hits.size(), 7u);

    // Let go first, so that the refilled magazine is still full when it is counted: 3 loaded, 10 -
    // 3 = 7 in reserve.
    f.w.Release("RobotGunFire");
    gun.reserve = 10;  // the game refills the reserve: the gun reloads by itself
    f.w.StepSeconds(0.6f);
    EXPECT_EQ(gun.loaded, 3);
    EXPECT_EQ(gun.reserve, 7);
}

TEST(Gun, FiresOnlyWhileHeldAndArmed) {
    Range f;
    Gun& gun = f.gun(1);
    gun.loaded = 7;
    gun.fireInterval = 0.1f;

    f.w.Press("RobotGunFire");
    f.w.StepSeconds(0.5f);
    EXPECT_EQ(gun.shotsFired, 0) << "lowered: the button does nothing";

    f.input->SelectWeapon(1);
    // Three frames are less than the 6-frame interval, so the button already held gives exactly
    // one shot.
    f.w.Step(3);
    EXPECT_EQ(gun.shotsFired, 1);
    f.w.Release("RobotGunFire");
    f.w.StepSeconds(1);
    EXPECT_EQ(gun.shotsFired, 1) << "released: no more shots";
    EXPECT_EQ(gun.loaded, 6);

    f.w.Press("RobotGunFire");
    // The first of these frames fires and the seventh, 6 frames on, fires again: 1 + 2 = 3.
    f.w.Step(7);
    EXPECT_EQ(gun.shotsFired, 3) << "held again: one at once, one an interval later";

    Time::SetTimeScale(0);
    f.w.StepSeconds(1);
    EXPECT_EQ(gun.shotsFired, 3) << "paused: held or not, no shots";
    // The time scale is set on Time, not on this fixture, so it goes back to 1 before another test
    // steps a world.
    Time::SetTimeScale(1);
}

TEST(Gun, HitReachesTheStruckObjectAndItsParentsOnly) {
    Range f;
    Gun& gun = f.gun(3);
    gun.loaded = 1;
    gun.damage = 37.5f;
    f.input->SelectWeapon(3);
    f.w.Press("RobotGunFire");
    f.w.Step(2);

    ASSERT_EQ(f.limbLog->hits.size(), 1u);
    ASSERT_EQ(f.parentLog->hits.size(), 1u);
    EXPECT_TRUE(f.belowLog->hits.empty()) << "receivers below the struck object hear nothing";
    const HitRecord& hit = f.limbLog->hits[0];
    EXPECT_FLOAT_EQ(hit.damage, 37.5f);
    // Where the ray through the crosshair meets the near face.
    Ray aim = f.camera->AimRay();
    // Stretches the ray until its z reaches 9.5, the near face: the factor is the z still to go
    // over the z gained per unit of ray.
    Vector3 crosshair = aim.origin + aim.direction * ((9.5f - aim.origin.z) / aim.direction.z);
    EXPECT_NEAR(Vec3::Distance(hit.point, crosshair), 0, 0.02f) << "the near face, under the crosshair";
    EXPECT_NEAR(hit.point.x, 0, 0.5f) << "straight ahead of the robot";
    EXPECT_EQ(hit.source, f.robot);
    EXPECT_FLOAT_EQ(f.parentLog->hits[0].damage, 37.5f);
}

TEST(Gun, OutOfRangeOrOffTargetHitsNothing) {
    struct Case {
        float range;
        float cameraYaw;
        size_t hits;
    };
    // The face at z = 9.5 lies beyond a range of 9; a view turned 40 degrees passes about 8.4
    // units to the side at a distance of 10, far outside the limb's half width of 1.
    for (auto [range, yaw, hits] : {Case{100, 0, 1}, Case{9, 0, 0}, Case{100, 40, 0}}) {
        Range f;
        f.camera->horizontalAngle = yaw;
        f.w.Step();  // shots leave along the view last drawn
        Gun& gun = f.gun(1);
        gun.loaded = 1;
        gun.range = range;
        f.input->SelectWeapon(1);
        f.w.Press("RobotGunFire");
        f.w.Step(2);
        EXPECT_EQ(gun.shotsFired, 1);
        EXPECT_EQ(f.limbLog->hits.size(), hits) << "range " << range << ", camera " << yaw;
    }
}

TEST(Gun, WithoutACameraShootsFromTheMuzzleTowardTheAimTarget) {
    Range f;
    // A second target off to the right; the carrier aims at it.
    GameObject& side = MakeBlock(f.w, "Side", {8, 1, 0}, {1, 4, 4});
    auto& sideLog = side.AddComponent<HitLog>();
    Gun& gun = f.gun(4);
    gun.aimCamera = nullptr;
    gun.loaded = 2;
    gun.fireInterval = 0.1f;
    f.input->SelectWeapon(4);
    f.w.Press("RobotGunFire");
    f.w.Step(2);
    EXPECT_EQ(f.limbLog->hits.size(), 1u) << "straight ahead from the muzzle";

    f.motor->SetAimTarget({8, gun.muzzle->transform.Position().y, 0});
    // The first shot fell in the first of the two frames above; six more frames take in the
    // seventh, when the interval is over, but not the thirteenth.
    f.w.Step(6);
    EXPECT_EQ(sideLog.hits.size(), 1u) << "toward the aim target";
    EXPECT_EQ(f.limbLog->hits.size(), 1u);
}

}  // namespace
