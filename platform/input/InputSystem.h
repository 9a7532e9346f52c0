// The input module: the raw device state (keys, mouse, touches, device axes)
// and the named virtual controls (buttons and axes) of the on-screen package.
//
// Devices and scripts write at any time; a change made between frames shows
// in the next frame, and a change made during a frame shows from the next
// frame on, so "went down" and "went up" each last exactly one whole frame,
// seen by every component. "Held" and axis values change at once.
//
// Each frame, in its first step, the module turns the mouse and touch motion
// gathered since the last frame into this frame's deltas, and hands pointer
// presses to the UI module so on-screen controls and buttons get their touches.
#pragma once
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Module.h"
#include "platform/engine/Notification.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

enum class CursorLockMode { None, Locked, Confined };

class InputSystem : public Module {
public:
    // The current world's input module (created on first use).
    static InputSystem& Current();
    // The current world's input module if it has one yet.
    static InputSystem* Find();
    // The input module of a component's world (the on-screen controls use it).
    static InputSystem& Of(const Component& component);

    // ---- raw devices: the app's device mapping or a script feeds these ----
    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    void PressMouseButton(int button);  // 0 left, 1 right, 2 middle
    void ReleaseMouseButton(int button);
    void MoveMouse(Vector2 screenPosition);
    void Scroll(Vector2 delta);
    void TouchDown(int fingerId, Vector2 screenPosition);
    void TouchMove(int fingerId, Vector2 screenPosition);
    void TouchUp(int fingerId);
    // A device axis (a gamepad stick) under its name; it holds until set again.
    void SetDeviceAxis(const std::string& name, float value);
    // Whether pointers (touches, and the mouse's left button) go to the UI module.
    bool routePointersToUI = true;
    // Mouse motion in pixels that makes one unit of "Mouse X" / "Mouse Y".
    float mouseAxisScale = 0.1f;

    // ---- raw reads ----
    bool GetKey(KeyCode key) const;
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    bool anyKey() const;
    bool anyKeyDown() const;
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vector2 mousePosition() const { return mousePosition_; }
    Vector2 mouseDelta() const { return mouseDelta_; }
    Vector2 mouseScrollDelta() const { return scrollDelta_; }
    const std::vector<Touch>& touches() const { return touches_; }
    // A device axis by name: "Horizontal" (A/D, arrows), "Vertical" (W/S,
    // arrows), "Mouse X", "Mouse Y", "Mouse ScrollWheel", or one set with
    // SetDeviceAxis. An unknown name is one log line per name and reads 0.
    float GetDeviceAxis(const std::string& name);

    // ---- named virtual controls ----
    // Registration makes a name known (the on-screen controls register theirs
    // when first enabled); pressing or setting one from a script registers it
    // too. Reading a name nobody registered is one log line per name, and it
    // reads as released or 0.
    void RegisterButton(const std::string& name);
    void RegisterAxis(const std::string& name);
    void UnregisterButton(const std::string& name);
    void UnregisterAxis(const std::string& name);
    bool ButtonExists(const std::string& name) const { return buttons_.count(name) > 0; }
    bool AxisExists(const std::string& name) const { return axes_.count(name) > 0; }

    void SetButtonDown(const std::string& name);
    void SetButtonUp(const std::string& name);
    void SetAxis(const std::string& name, float value);
    bool GetButton(const std::string& name);
    bool GetButtonDown(const std::string& name);
    bool GetButtonUp(const std::string& name);
    float GetAxis(const std::string& name);

    // Every held virtual button goes up and every virtual axis to 0.
    void ReleaseAllVirtual();

    // Raised to put every on-screen button and axis into its released state;
    // the on-screen controls subscribe while enabled.
    Notification releaseNotification;
    // Raised at the start of each frame's input step, before pointers reach
    // the UI (a swipe pad clears last frame's swipe here).
    Notification frameStarted;

    // ---- cursor, for desktop play; the app applies it to the window ----
    CursorLockMode cursorLockState = CursorLockMode::None;
    bool cursorVisible = true;

    void BeginFrame() override;
    void SceneUnloading() override;

    // One log line per kind and name for a name nobody registered.
    void ReportUnknown(const std::string& kind, const std::string& name, const char* reads);

private:
    struct Edge {
        bool held = false;
        int downFrame = -1;  // the frame whose reads see "went down"
        int upFrame = -1;
    };
    int StampFrame() const;
    static void Press(Edge& e, int frame);
    static void Release(Edge& e, int frame);
    bool Down(const Edge& e) const;
    bool Up(const Edge& e) const;
    void QueuePointer(int kind, int pointerId, Vector2 position);
    const Edge* FindButton(const std::string& name);

    std::array<Edge, static_cast<size_t>(KeyCode::Count)> keys_{};
    std::array<Edge, 3> mouseButtons_{};
    std::map<std::string, Edge> buttons_;
    std::map<std::string, float> axes_;
    std::map<std::string, float> deviceAxes_;
    std::set<std::string> reported_;

    Vector2 mousePosition_{0}, mouseDelta_{0}, scrollDelta_{0};
    Vector2 pendingMouseDelta_{0}, pendingScroll_{0};
    bool mouseMoved_ = false;

    struct Finger {
        Vector2 position{0}, rawPosition{0}, lastFramePosition{0};
        bool ended = false;
        bool began = true;
    };
    std::map<int, Finger> fingers_;
    std::vector<Touch> touches_;
    struct PointerEvent {
        enum Kind { Down, Move, Up } kind;
        int pointerId;
        Vector2 position;
    };
    std::vector<PointerEvent> pointerEvents_;
    bool inBeginFrame_ = false;
};
