// How a run starts: the start scene (build index 0) always loads first and does
// its start-up (version check, remote data, what it keeps across loads). With a
// start target, its hand-over to the next scene is turned into a load of the
// target: the scene it handed over to is switched off as soon as it is built
// and replaced at the end of the next frame.
#pragma once

class World;

class StartChain {
public:
    // `target` -1 (or 0): the chain runs as the scenes hand over.
    StartChain(World& world, int target);
    ~StartChain();
    StartChain(const StartChain&) = delete;
    StartChain& operator=(const StartChain&) = delete;

    // True once the target is loading or loaded (at once without a target).
    bool Redirected() const { return !pending_; }

private:
    void OnSceneLoaded();

    World& world_;
    int target_;
    bool pending_;
    int subscription_ = 0;
};
