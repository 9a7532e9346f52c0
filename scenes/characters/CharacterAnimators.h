// State machines for the characters that have no package of their own to
// bring one: the tiger.
#pragma once
#include <memory>

class AnimatorController;
class GameObject;

// The tiger's: "MoveSpeed" (float, m/s over the ground) walks it above 0.3
// and runs it above 4.5, "Action" (trigger) attacks, "Death" (trigger) dies;
// "Speed" (float) is kept for the mover's own moving flag.
std::shared_ptr<AnimatorController> MakeTigerAnimatorController();

// An animator playing the tiger's state machine on `tiger`, fed its own speed over the ground.
void AnimateTiger(GameObject& tiger);
