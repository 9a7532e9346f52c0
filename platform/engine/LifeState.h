// Where a component stands in its life cycle. The world moves it along:
//
//   Created --Awake--> Awake --OnEnable--> Enabled --Start--> Running
//                        ^                    |                 |  ^
//                        +-----OnDisable------+     OnDisable   v  | OnEnable
//                                                             Paused
//   any of them --OnDestroy--> Destroyed (freed when the world next compacts)
#pragma once
#include <cstdint>

enum class LifeState : uint8_t {
    Created,    // added; its object has not been active yet
    Awake,      // Awake ran; disabled or on an inactive object, Start not run yet
    Enabled,    // enabled on an active object, waiting for its first frame (Start)
    Paused,     // started, then disabled or its object deactivated
    Running,    // started and enabled on an active object: the frame passes call it
    Destroyed,  // OnDestroy ran
};

constexpr bool Awoken(LifeState s) { return s != LifeState::Created && s != LifeState::Destroyed; }
constexpr bool Started(LifeState s) { return s == LifeState::Paused || s == LifeState::Running; }
constexpr bool ActiveAndEnabled(LifeState s) { return s == LifeState::Enabled || s == LifeState::Running; }
