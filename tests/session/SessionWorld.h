// The session tests' world: the test world, optionally on services of a
// given data directory and remote URL, and the city's hub with its HUD,
// screens, sky and sounds but without the city's streets.
#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "platform/services/Analytics.h"
#include "platform/services/Services.h"
#include "session/GameManager.h"
#include "session/ServerGameData.h"
#include "tests/support/TestWorld.h"

// A directory of its own under the system's temporary one, removed at the end.
struct ScratchDirectory {
    std::filesystem::path path;
    ScratchDirectory();
    ~ScratchDirectory();
};

struct HubOptions {
    bool tutorialActive = false;
    bool withRobot = false;  // the robot form with its camera, on a ground plane
    int skies = 4;           // how many of the city's skies the sky button cycles
    int quests = 2;          // QuestData entries in the quest list
    ServerGameData remote = DefaultRemoteData();

    static ServerGameData DefaultRemoteData();
};

class SessionWorld {
public:
    // The test world's own services, or, given a data directory or a remote
    // URL, services started on those inside it (a start of the application).
    explicit SessionWorld(const std::filesystem::path& dataDirectory = {}, const std::string& remoteUrl = "");
    ~SessionWorld();

    TestWorld test;
    AnalyticsCapture& analytics = test.analytics;

    World& world() { return test.world; }
    LogCapture& log() { return test.log; }
    void Step(int frames = 1) { test.Step(frames); }
    void StepSeconds(float seconds) { test.StepSeconds(seconds); }
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 100000) {
        return test.StepUntil(condition, maxFrames);
    }

    // What the store's file holds now, read through a second store: only saved values.
    int SavedInt(const std::string& key, int fallback = -1) const;
    std::string SavedString(const std::string& key, const std::string& fallback = "<absent>") const;

    // Builds the hub scene (awakened, not yet started: the next Step starts it).
    GameManager& BuildHub(const HubOptions& options = {});
    // A later visit to the city with the robot, run until the master user
    // interface (and with it the HUD) is open.
    GameManager& OpenLaterVisit(HubOptions options = {.withRobot = true});

    ServiceScope& services() const { return started_ ? *started_ : *test.services; }

private:
    std::unique_ptr<ServiceScope> started_;  // ends before the test world's own
};
