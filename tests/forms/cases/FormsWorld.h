// The forms tests' world: the city's hub with its HUD, screens, robot and the
// other five forms with their cameras, controls, button sets, stands and
// followers, on a flat ground without streets; a ground spawner and a
// creature enemy that record what the transformations tell them.
#pragma once
#include <string>
#include <vector>

#include "enemies/ChangeCreatureTarget.h"
#include "enemies/EnemiesSpawnScript.h"
#include "forms/FormParts.h"
#include "session/GameManager.h"
#include "tests/support/TestWorld.h"

// Records each parking (false) and release (true) of the ground enemies.
class SpawnerSpy : public EnemiesSpawnScript {
public:
    std::vector<bool> calls;
    void EnableDisableDroid(bool enable) override { calls.push_back(enable); }
    static void Publish(Publisher<SpawnerSpy>& p) { p.Inherit<EnemiesSpawnScript>(); }
};

// A creature AI that remembers whom it was aimed at.
class CreatureSpy : public Component {
public:
    std::vector<std::string> targets;
    void SetTarget(GameObject* target) { targets.push_back(target ? target->name : "<none>"); }
    static void Publish(Publisher<CreatureSpy>& p) { p.Op("SetTarget", &CreatureSpy::SetTarget); }
};

struct FormsOptions {
    bool tutorialActive = false;
    bool bikeCutscenePlayed = false;  // the "BikeCutscene" key already 1
    int coins = 0;
};

class FormsWorld {
public:
    explicit FormsWorld(const FormsOptions& options = {});

    TestWorld w;
    GameManager* hub = nullptr;
    SpawnerSpy* spawner = nullptr;
    CreatureSpy* creature = nullptr;

    void Step(int frames = 1) { w.Step(frames); }
    void StepSeconds(float seconds) { w.StepSeconds(seconds); }
    // Calls a published operation of the hub, as a HUD button does.
    void Call(const std::string& operation);
    // Brings the hub into a form from the robot and lets its buttons come back.
    void Become(Form form);

    FormParts Parts(Form form) { return PartsOf(*hub, form); }
    GameObject& Object(Form form) { return *Parts(form).player; }
    bool Shown(const Ref<GameObject>& object) const { return object && object->ActiveSelf(); }
    // What the store's file holds: only saved values.
    int SavedInt(const std::string& key, int fallback = -1) const;
};

const char* FormLabel(Form form);
