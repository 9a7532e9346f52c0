// A droid's life with the player: it runs to the active form and strikes it,
// re-aims at each new form, and the area spawner and demo toggle around it.
#include <gtest/gtest.h>

#include "enemies/ChangeCreatureTarget.h"
#include "enemies/DemoEnemies.h"
#include "enemies/EnemyPoolManager.h"
#include "platform/packages/creature/CreatureAI.h"
#include "platform/physics/Collider.h"
#include "tests/enemies/cases/EnemiesWorld.h"

namespace {
TEST(CreatureDroid, RunsToThePlayerAndStrikesIt) {
    EnemiesWorld w;
    // A known starting value gives the two bounds below their meaning: over the six seconds the
    // robot must lose between 1 and 29 points.
    w.hub->Health = 100;
    GameObject& droid = w.Droid("Droid", {12, 0, 0});
    ASSERT_EQ(CreatureOf(droid).target.get(), w.robot) << "aimed at the active form when enabled";
    w.StepSeconds(6);
    EXPECT_LT(Vec3::Distance(droid.transform.Position(), w.robot->transform.Position()), 2.2f);
    EXPECT_LT(w.hub->Health, 100) << "struck";
    EXPECT_GT(w.hub->Health, 70) << "a few strikes, not a frame's worth";
}

TEST(CreatureDroid, ReAimsAtEachNewFormAndADeadOneStandsStill) {
    EnemiesWorld w;
    GameObject& droid = w.Droid("Droid", {12, 0, 0});
    GameObject* car = nullptr;
    w.test.Build([&] { car = &w.test.Create("CarPlayer"); });
    car->transform.SetPosition({-20, 0, 0});
    // The new form is set before the event is raised, because a droid that hears the event must
    // already find the car as the hub's active form.
    w.hub->ActivePlayer = car;
    ChangeCreatureTarget::OnCreatureTargetChange().Raise();
    EXPECT_EQ(CreatureOf(droid).target.get(), car);

    // The event is raised while the droid is inactive, so it must keep aiming at the car. Enabling
    // it, with no second event, must then be enough to pick up the robot from the hub.
    droid.SetActive(false);
    w.hub->ActivePlayer = w.robot;
    ChangeCreatureTarget::OnCreatureTargetChange().Raise();
    EXPECT_EQ(CreatureOf(droid).target.get(), car) << "a hidden droid is not told";
    droid.SetActive(true);
    EXPECT_EQ(CreatureOf(droid).target.get(), w.robot) << "until it is enabled again";

    // The droid's 60 health cannot survive this. It stands about 12 m from the robot it now aims
    // at, so a live one would cover metres in the next second, and 0.05 m allows only for
    // settling.
    CreatureOf(droid).TakeDamage(1000, CreatureAttacker::Player);
    const Vector3 at = droid.transform.Position();
    w.StepSeconds(1);
    EXPECT_NEAR(Vec3::Distance(droid.transform.Position(), at), 0, 0.05f);
}

TEST(EnemyPoolManager, FillsItsAreaOnTheGroundWithCopiesOfTheFirstTemplate) {
    EnemiesWorld w;
    GameObject* area = nullptr;
    w.test.Build([&] {
        area = &w.test.Create("SpawnArea");
        // The area is centred at x 20 and z -10 and measures 10 by 6, so copies must land at x 15
        // to 25 and z -13 to -7. It floats at height 3, which makes the check for y 0 prove that
        // copies are put on the ground and not at the area's own height.
        area->transform.SetPosition({20, 3, -10});
        auto& box = area->AddComponent<BoxCollider>();
        box.isTrigger = true;
        box.size = {10, 2, 6};
        auto& pool = w.test.Create("EnemyPool").AddComponent<EnemyPoolManager>();
        pool.spawnArea = area;
        // The two templates give different names, so a copy of the second one would show up in the
        // name check.
        pool.civilianTemplates = {{"Walker", []() -> GameObject& { return GameObject::Create("Walker"); }},
                                  {"Other", []() -> GameObject& { return GameObject::Create("Other"); }}};
    });
    w.Step();
    // The test sets no number, so the ten comes from the pool itself. The assertion also keeps the
    // loop below from passing on an empty area.
    ASSERT_EQ(area->transform.ChildCount(), 10);
    for (Transform* t : area->transform.Children()) {
        const Vector3 p = t->Position();
        EXPECT_EQ(t->gameObject->name, "Walker");
        EXPECT_FLOAT_EQ(p.y, 0);
        EXPECT_GE(p.x, 15);
        EXPECT_LE(p.x, 25);
        EXPECT_GE(p.z, -13);
        EXPECT_LE(p.z, -7);
    }
}

TEST(DemoEnemies, ShowsTheEnemiesWithTheButtonThatHidesThem) {
    struct Case { bool state; bool enemies, activate, deactivate; };
    EnemiesWorld w;
    DemoEnemies* demo = nullptr;
    w.test.Build([&] {
        demo = &w.test.Create("Demo").AddComponent<DemoEnemies>();
        demo->Enemies = &w.test.Create("Enemies");
        demo->ActivateButton = &w.test.Create("ActivateButton");
        demo->DeactivateButton = &w.test.Create("DeactivateButton");
    });
    // The enemies and the deactivate button follow the state, while the activate button is its
    // opposite. Both cases use the same demo object, so the second one also proves that what the
    // first switched on is switched off again.
    for (auto [state, enemies, activate, deactivate] : {Case{true, true, false, true}, {false, false, true, false}}) {
        demo->ActivateEnemies(state);
        EXPECT_EQ(demo->Enemies->ActiveSelf(), enemies) << state;
        EXPECT_EQ(demo->ActivateButton->ActiveSelf(), activate) << state;
        EXPECT_EQ(demo->DeactivateButton->ActiveSelf(), deactivate) << state;
    }
}
}  // namespace
