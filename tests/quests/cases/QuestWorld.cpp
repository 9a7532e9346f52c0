/*
 * Builds a city hub with placed quests and gives tests the means to drive it: stepping by game
 * time, clicking buttons, killing quest enemies and seating the player in a car. The constructor
 * writes the saved preferences first, then builds the hub and its quests, and only then loads the
 * current quest, which needs both.
 */
#include "tests/quests/cases/QuestWorld.h"

#include <gtest/gtest.h>

#include "combat/DamageTargets.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/CityBuilders.h"
#include "scenes/city/CityGenerator.h"
#include "session/PrefKeys.h"

QuestWorld::QuestWorld(int firstCallTime, int savedQuest) {
    PlayerPrefs::SetInt(PrefKeys::GamePlayFirstRun, 1);
    // Zero is a real quest index, so only a negative value leaves the key unwritten.
    if (savedQuest >= 0) PlayerPrefs::SetInt(PrefKeys::CurrentQuest, savedQuest);
    HubOptions options;
    options.quests = 0;
    options.remote.FirstCallTime = firstCallTime;
    options.remote.SecondCallTime = 45;
    hub = &w.BuildHub(options);
    w.test.Build([&] {
        CityLayout crossings;
        // Five crossings in a row along x, at -120, -60, 0, 60 and 120.
        for (int i = 0; i < 5; ++i) crossings.spawnPoints.push_back({60.0f * static_cast<float>(i) - 120, 0, 0});
        BuildCityQuests(*hub, crossings);
    });
    hub->LoadCurrentQuest();
    w.StepUntil([&] { return hub->MasterUserInterface->ActiveSelf(); }, 60 * 10);
}

void QuestWorld::Run(float seconds) {
    // The small slack lets a frame that lands a rounding error short of the end count, so no extra
    // frame is run.
    const double end = Time::timeAsDouble() + seconds - 1e-4;
    w.StepUntil([&] { return Time::timeAsDouble() >= end; }, 60 * 60 * 10);
}

bool QuestWorld::RunToRing(float seconds) {
    const double end = Time::timeAsDouble() + seconds;
    // The wait ends on the ring or on the time limit, so the screen is checked again to tell which
    // it was.
    return w.StepUntil([&] { return Shown(hub->CallScreen) || Time::timeAsDouble() >= end; }, 60 * 60 * 10) &&
           Shown(hub->CallScreen);
}

void QuestWorld::Click(const std::string& button) {
    GameObject* object = GameObject::Find(button);
    // A failed assertion leaves only this method; the calling test carries on.
    ASSERT_NE(object, nullptr) << button << " is not shown";
    object->GetComponent<Button>()->Click();
}

std::string QuestWorld::Banner() const { return hub->QuestInstructionText ? hub->QuestInstructionText->text : "<none>"; }

void QuestWorld::KillPlacedEnemies(int quest) {
    for (int i = 1; i <= Quest(quest).NumberOfEnemies; ++i)
        if (GameObject* enemy = GameObject::Find("Quest" + std::to_string(quest + 1) + "Enemy" + std::to_string(i))) {
            EXPECT_TRUE(DealDamageTo(*enemy, "EnemyHealth", 1000)) << enemy->name;
        }
}

Rigidbody& QuestWorld::Drive() {
    GameObject& car = GameObject::Create("CarPlayer");
    GameObject::Create("All Audio Sources", &car.transform);
    Rigidbody& body = car.AddComponent<Rigidbody>();
    GameObject& camera = GameObject::Create("CarCamera");
    camera.transform.SetPosition({0, 2.2f, -6.5f});
    camera.AddComponent<Camera>();
    GameObject& controls = GameObject::Create("CarControls");
    controls.SetActive(false);
    hub->CarPlayer = &car;
    hub->CarCamera = &camera;
    hub->CarControls = &controls;
    hub->ActivePlayer = &car;
    hub->PlayerCarMode = true;
    // Both mode flags change together with ActivePlayer, so the hub is never left in two modes.
    hub->PlayerRobotMode = false;
    return body;
}
