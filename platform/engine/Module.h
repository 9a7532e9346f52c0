// An engine service that takes part in the frame (physics, navigation, input,
// ...). The world owns one of each kind and calls them at their places in the
// frame, in the order declared in ModuleOrder.h.
#pragma once

class Module {
public:
    virtual ~Module() = default;
    virtual void BeginFrame() {}            // 1: devices sampled
    virtual void FixedStep(float step) {}   // 2: after the components' physics-step callbacks
    virtual void Update(float step) {}      // 3: after the per-frame callbacks
    virtual void LateUpdate() {}            // 5: after the after-movement callbacks
    virtual void EndFrame() {}              // 7: after destruction
    virtual void SceneUnloading() {}        // before a scene's objects go
    virtual void SceneLoaded() {}           // after a scene's objects are built and awake
};
