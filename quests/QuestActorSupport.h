// What the quest actors share: the current quest, its analytics events (also
// written to the log), clip lengths and the talking animations.
#pragma once
#include <memory>
#include <string>

class Animator;
class AudioClip;
class GameManager;
class QuestData;

namespace questactors {
// The current quest's record, or null when the hub or its quest is missing.
QuestData* CurrentQuest();
// Logs "Quest" + n + suffix (n = CurrentQuest + 1) to the analytics and the log.
void LogQuestEvent(const std::string& suffix);
// Seconds a clip plays; a missing clip takes none.
float LengthOf(const std::shared_ptr<AudioClip>& clip);
void PlayPickupSound();
// One line's talking animation: "TalkB" after an odd line, else "TalkA" (the
// other one reset); then `oddDialog` flips.
void AlternateTalking(Animator* animator, bool& oddDialog);
// Resets both talking triggers and sets "Idle".
void StopTalking(Animator* animator);
// The ridden bike or rickshaw stopped by its drag (held) or let roll again.
void HoldRiddenVehicle(GameManager& hub, bool held);
}  // namespace questactors
