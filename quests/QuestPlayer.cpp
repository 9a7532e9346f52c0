#include "quests/QuestPlayer.h"

void QuestPlayer::EnableCollectablePopup(const std::string& Instruction, std::shared_ptr<AudioClip> VoiceOver) {}
