// A traffic car's sensor: held by the player in its way (honking every other
// stop, brake lights on), pulling away after, queuing behind a held car
// without lights or horn, and letting go of the cars it holds.
#include <gtest/gtest.h>

#include "audio/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "population/CharacterNavigationController.h"
#include "population/TrafficCarHealth.h"
#include "traffic/CarArtificialIntelligence.h"
#include "traffic/TrafficCarWheelRotator.h"
#include "tests/traffic/cases/TrafficWorld.h"

namespace {
bool Shown(const Ref<GameObject>& o) { return o && o->ActiveSelf(); }

// The sound manager's effects source, with a short horn, so each honk can be told.
AudioSource& HornSource() {
    SoundManager& sounds = *SoundManager::Instance;
    // The clip lasts 0.05 s, less than the 0.2 s a test lets pass between stops, so isPlaying() at
    // one stop cannot be a leftover from the last.
    sounds.CarHorn = AudioClip::Create("Horn", 0.05f);
    return *sounds.AudioPlayer;
}
}  // namespace

TEST(TrafficSensor, ThePlayerInTheWayHoldsTheCarWithBrakeLightsThenItPullsAway) {
    TrafficWorld w;
    GameObject& car = w.Car({.speed = 8}, -40);
    w.PutPlayer({0, 0, 0});
    CarArtificialIntelligence& sensor = Sensor(car);
    // The car has about 35 m to cover at 8 m/s, a little over 4 s; 600 steps allow 10.
    ASSERT_TRUE(w.test.StepUntil([&] { return sensor.Stop; }, 600));
    const float held = Z(car);
    EXPECT_NEAR(held, -4.5f - 1.0f, 0.3f) << "the sensor, a metre ahead, stops 4.5 m short of the player";
    EXPECT_TRUE(Shown(sensor.BrakeLights));
    EXPECT_TRUE(Walker(car).HurdleAhead);
    EXPECT_TRUE(car.GetComponent<TrafficCarWheelRotator>()->WheelStop);
    w.StepSeconds(2);
    EXPECT_FLOAT_EQ(Z(car), held) << "it waits";

    w.PlayerAway();
    w.Step(2);
    EXPECT_FALSE(sensor.Stop);
    EXPECT_FALSE(Shown(sensor.BrakeLights));
    EXPECT_FALSE(car.GetComponent<TrafficCarWheelRotator>()->WheelStop);
    // Pulling away at an eighth of the way from 1 to 8 m/s, then cruising.
    float z = Z(car);
    w.Step(30);
    // An eighth of the way from 1 to 8 is 1 + 0.125 * 7 = 1.875 m/s, averaged here over 30 steps
    // or half a second.
    EXPECT_NEAR((Z(car) - z) / 0.5f, 1 + 0.125f * 7, 0.1f);
    // These 30 steps are not measured: they take the car past the slow start, so the next second
    // is pure cruising at 8 m.
    w.Step(30);
    z = Z(car);
    w.Step(60);
    EXPECT_NEAR(Z(car) - z, 8, 0.1f);
}

TEST(TrafficSensor, HonksOnEveryOtherStopForThePlayer) {
    TrafficWorld w;
    AudioSource& horn = HornSource();
    GameObject& car = w.Car({}, -60);
    CarArtificialIntelligence& sensor = Sensor(car);
    std::vector<bool> honked;
    for (int stop = 0; stop < 6; ++stop) {
        // Placed from the car's present position, because it drives on a little between stops.
        w.PutPlayer(car.transform.Position() + Vector3(0, 0, 4));
        ASSERT_TRUE(w.test.StepUntil([&] { return sensor.Stop; }, 10));
        // Read on the very step the sensor stops, while the short clip is still sounding.
        honked.push_back(horn.isPlaying());
        w.PlayerAway();
        w.StepSeconds(0.2f);
        ASSERT_FALSE(sensor.Stop);
    }
    // Only neighbours are compared, so it does not matter whether the first stop honks or stays
    // silent.
    for (size_t i = 1; i < honked.size(); ++i) EXPECT_NE(honked[i], honked[i - 1]) << "stop " << i;
}

TEST(TrafficSensor, ACarQueuesBehindAHeldCarWithoutLightsOrHornAndFollowsItOn) {
    TrafficWorld w;
    GameObject& leader = w.Car({.speed = 8}, -20);
    GameObject& follower = w.Car({.speed = 8}, -34);
    w.PutPlayer({0, 0, 0});
    CarArtificialIntelligence& back = Sensor(follower);
    ASSERT_TRUE(w.test.StepUntil([&] { return back.Stop; }, 600));
    // Bumper to bumper, with 2.1 m from a car's middle to either end. With the leader at -5.5 and
    // the follower at -13 it would be -7.6 + 10.9 = 3.3 m.
    const float gap = (Z(leader) - 2.1f) - (Z(follower) + 2.1f);
    EXPECT_GT(gap, 0.5f);
    EXPECT_LT(gap, 5.1f) << "held as its front enters the leader's queue volume";
    EXPECT_TRUE(back.OtherCarDetected);
    EXPECT_FALSE(Shown(back.BrakeLights));
    w.Step();
    // Taken one step after the stop, so only movement from then on fails the check.
    const float held = Z(follower);
    w.StepSeconds(1);
    EXPECT_FLOAT_EQ(Z(follower), held);

    w.PlayerAway();
    w.StepSeconds(3);
    EXPECT_FALSE(back.OtherCarDetected);
    EXPECT_GT(Z(follower), held + 5) << "it follows once the leader is away";
}

TEST(TrafficSensor, AnEnemyInTheVolumeHoldsTheSensorsOwnCar) {
    TrafficWorld w;
    GameObject& car = w.Car({}, -50);
    w.Step();
    GameObject* enemy = nullptr;
    w.test.Build([&] {
        enemy = &w.test.Create("Gangster");
        enemy->tag = "Enemy";
        // Without gravity the enemy stays at the height where it is put, inside the volume.
        enemy->AddComponent<Rigidbody>().useGravity = false;
        enemy->AddComponent<CapsuleCollider>();
        // Four metres behind the car, which faces +z: this is the volume where followers queue,
        // not the way ahead.
        enemy->transform.SetPosition(car.transform.Position() + Vector3(0, 0.8f, -4));
    });
    CarArtificialIntelligence& sensor = Sensor(car);
    w.Step(5);
    EXPECT_TRUE(sensor.OtherCarDetected);
    EXPECT_TRUE(sensor.Stop);
    // Hidden, not destroyed or moved away, and the sensor must still let go.
    enemy->SetActive(false);
    w.Step(3);
    EXPECT_FALSE(sensor.OtherCarDetected) << "the enemy gone, the car drives on";
    EXPECT_FALSE(sensor.Stop);
}

TEST(TrafficSensor, ASwitchedOffSensorLetsTheCarItHoldsGo) {
    TrafficWorld w;
    GameObject& leader = w.Car({}, -20);
    // 7 m between middles leaves 2.8 m between bumpers, so the follower is inside the leader's
    // volume from the start and is held within a few steps.
    GameObject& follower = w.Car({}, -27);
    w.Step(5);
    ASSERT_TRUE(Sensor(follower).OtherCarDetected);
    // The leader turned into the robot and was hidden at once.
    leader.SetActive(false);
    w.Step(3);
    EXPECT_FALSE(Sensor(follower).OtherCarDetected);
    EXPECT_FALSE(Sensor(follower).Stop);
}

TEST(TrafficSensor, ACarWithoutASensorInTheVolumeIsLeftAlone) {
    TrafficWorld w;
    GameObject& car = w.Car({}, -20);
    GameObject* bare = nullptr;
    w.test.Build([&] {
        bare = &w.test.Create("BareCar");
        // The tag says traffic car but there is no sensor to hold, so the car in front has to pass
        // it over.
        bare->tag = "TrafficCar";
        bare->AddComponent<Rigidbody>().isKinematic = true;
        bare->AddComponent<BoxCollider>().size = {1.9f, 1.4f, 4.2f};
        bare->transform.SetPosition(car.transform.Position() + Vector3(0, 0.7f, -6));
    });
    w.Step(3);
    EXPECT_FALSE(Sensor(car).Stop);
    // Destroyed while still inside the volume; the step after it has no check of its own and only
    // has to run through.
    w.test.world.Destroy(*bare);
    w.Step();
}

TEST(TrafficSensor, AWreckedSensorReleasesTheCarBehindAndSwitchesItselfOff) {
    TrafficWorld w;
    GameObject& leader = w.Car({}, -20);
    GameObject& follower = w.Car({}, -27);
    w.Step(5);
    ASSERT_TRUE(Sensor(follower).OtherCarDetected);
    // Far more than the 60 health, so the leader is wrecked at once. Three steps are well short of
    // the 3 s before a wreck is removed, so the release comes from the wrecked sensor and not from
    // the car disappearing.
    Health(leader).DealDamage(1000);
    w.Step(3);
    EXPECT_FALSE(Sensor(follower).OtherCarDetected);
    EXPECT_FALSE(Sensor(leader).gameObject->ActiveSelf());
}

TEST(TrafficWheels, TurnAboutTheirOwnXAxisUntilStopped) {
    TrafficWorld w;
    GameObject& car = w.Car({}, -50);
    auto& wheels = *car.GetComponent<TrafficCarWheelRotator>();
    // In degrees a second: 30 steps are half a second, so the wheel turns 30 degrees.
    wheels.CarWheelSpeed = 60;
    Transform& wheel = wheels.Wheels[0]->transform;
    const Quaternion start = wheel.LocalRotation();
    w.Step(30);
    EXPECT_NEAR(Quat::Angle(start, wheel.LocalRotation()), 30, 0.5f);
    wheels.ToggleWheelPower(false);
    const Quaternion stopped = wheel.LocalRotation();
    w.Step(30);
    EXPECT_NEAR(Quat::Angle(stopped, wheel.LocalRotation()), 0, 1e-3f);
}
