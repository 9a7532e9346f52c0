// The order the world calls its modules in, at every place of the frame:
// written once here, next to the frame loop, whatever order a scene first asks
// for them in. The engine names the modules without including them.
#pragma once

class InputSystem;
class PhysicsWorld;
class NavMeshWorld;
class AnimationSystem;
class TimelineSystem;
class AudioSystem;
class RenderSystem;
class UISystem;

// Rising rank runs first. A module not listed (a test's own) runs after these,
// its kind's rank taken from kUnlistedModule.
inline constexpr int kUnlistedModule = 100;
template <class M>
inline constexpr int kModuleRank = kUnlistedModule;
template <>
inline constexpr int kModuleRank<InputSystem> = 0;
template <>
inline constexpr int kModuleRank<PhysicsWorld> = 1;
template <>
inline constexpr int kModuleRank<NavMeshWorld> = 2;
template <>
inline constexpr int kModuleRank<AnimationSystem> = 3;
template <>
inline constexpr int kModuleRank<TimelineSystem> = 4;
template <>
inline constexpr int kModuleRank<AudioSystem> = 5;
template <>
inline constexpr int kModuleRank<RenderSystem> = 6;
template <>
inline constexpr int kModuleRank<UISystem> = 7;
