// A quest actor in the city: the giver, the fight and the delivery.
#pragma once
#include <memory>
#include <string>

#include "platform/engine/Component.h"

class AudioClip;

class QuestPlayer : public Component {
public:
    // The instruction popup of a collectable; it comes with the quest actors subject.
    void EnableCollectablePopup(const std::string& Instruction, std::shared_ptr<AudioClip> VoiceOver);

    static void Publish(Publisher<QuestPlayer>& p) {}
};
