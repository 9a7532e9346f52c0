// The robot's web as the city builds it: it flies to what the aim meets and,
// its collider on a second after it was thrown, hurts what it stuck to.
#include <gtest/gtest.h>

#include "enemies/EnemyHealth.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "scenes/combat/WebPieces.h"
#include "tests/support/TestWorld.h"

TEST(RobotWeb, HurtsTheEnemyItSticksTo) {
    TestWorld test;
    EnemyHealth* enemy = nullptr;
    test.Build([&] {
        GameObject& robot = test.Create("Robot");
        robot.tag = "Player";
        robot.AddComponent<Rigidbody>().useGravity = false;
        GameObject& eye = test.Create("Camera");
        eye.transform.SetPosition({0, 1.4f, -3});
        eye.AddComponent<Camera>();
        BuildRobotWebShooter(robot, eye);

        GameObject& gunman = test.Create("Gangster");
        gunman.tag = "Enemy";
        gunman.transform.SetPosition({0, 0, 12});
        gunman.AddComponent<Rigidbody>().isKinematic = true;
        auto& body = gunman.AddComponent<CapsuleCollider>();
        body.height = 1.8f;
        body.center = {0, 0.9f, 0};
        enemy = &gunman.AddComponent<EnemyHealth>();
        enemy->Health = 250;
        enemy->PoolableEnemy = false;
    });
    test.Step();
    test.Hold("web", 0.1f);
    test.StepSeconds(0.7f);
    EXPECT_EQ(enemy->Health, 250) << "stuck, its collider still off";
    test.StepSeconds(0.5f);
    EXPECT_TRUE(enemy->Dead) << "300 from the web's damage volume";
}
