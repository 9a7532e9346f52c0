// Start-up helpers: the version mark of the saved progress, the screen that
// never sleeps, and loading a scene by name.
#pragma once
#include <string>

#include "platform/engine/Component.h"

// A missing or different "CurrentVersion" is replaced by the running version
// and saved at once. The progress stays: an update must not take the coins
// and robots a player earned (the name is the scenes' and stays).
class DeletePreviousData : public Component {
public:
    static void Publish(Publisher<DeletePreviousData>& p) {}

protected:
    void Start() override;
};

class NeverSleepInvoker : public Component {
public:
    static void Publish(Publisher<NeverSleepInvoker>& p) {}

protected:
    void Start() override;
};

class LoadExamples : public Component {
public:
    // Loads the scene named `level` at once (not asynchronously).
    void LoadExample(std::string level);

    static void Publish(Publisher<LoadExamples>& p);
};
