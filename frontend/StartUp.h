// Start-up helpers: the wipe of saved progress on a version change, the screen
// that never sleeps, and loading a scene by name.
#pragma once
#include <string>

#include "platform/engine/Component.h"

// A missing or different "CurrentVersion" erases the whole store: an update
// starts the player from scratch.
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
