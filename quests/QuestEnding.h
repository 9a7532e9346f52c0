// The receiver of a delivery: reached with the item, speaks the quest's
// closing words; its next button completes the quest.
#pragma once
#include <vector>

#include "platform/engine/Component.h"

class Animator;
class Text;

class QuestEnding : public Component {
public:
    bool once = false;  // the player has arrived
    Ref<Text> FinalDialogueText;
    Ref<GameObject> Cam;
    Ref<GameObject> Particles;
    Ref<Animator> HumanAnimator;
    int CharacterNumber = 0;  // set by the delivery
    std::vector<Ref<GameObject>> Characters;
    Ref<GameObject> NextButton;

    void EnableNextButton();
    void EndQuest();

    static void Publish(Publisher<QuestEnding>& p);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
};
