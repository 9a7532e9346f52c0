// The fight location marker: reached by the player, it starts the fight,
// wakes the quest's enemies and switches to the fight music. In a vehicle form
// the scene may route the arrival through a transformation back to the robot.
#pragma once
#include <memory>
#include <string>

#include "platform/engine/Component.h"

class AudioClip;
class AudioSource;
class Text;

class QuestPlayer : public Component {
public:
    Ref<GameObject> UserInterface;
    Ref<GameObject> RobotCanvas, CarCanvas, FlyingCarCanvas;  // not used
    Ref<GameObject> ContinueButton;
    Ref<GameObject> CarToRobotTransfrom, FlyingToRobotTransform;  // transformation buttons
    Ref<GameObject> InstructionPopup;
    Ref<Text> InstructionText;
    Ref<AudioSource> VoiceOverAudioSource;
    std::shared_ptr<AudioClip> CarToRobotClip, FlyingToRobotClip;  // not played
    Ref<GameObject> CarFrontCamera, FlyingCarFrontCamera;
    Ref<GameObject> LocationParticles;
    bool Once = false;  // the player has arrived; cleared when disabled

    void EnableTransformButton();
    void StartQuestAfterTransform();
    void StartQuest();
    void PlayQuest();
    void EnableContinueButton();
    void EnableCollectablePopup(const std::string& Instruction, std::shared_ptr<AudioClip> VoiceOver);
    void DisableCollectablePopup();
    void ChangeRigidBodyKinematicState(bool state);

    static void Publish(Publisher<QuestPlayer>& p);

protected:
    void OnDisable() override { Once = false; }
    void OnTriggerEnter(Collider& other) override;

private:
    Coroutine WaitForLanding();
    // Makes the continue button run one operation of this marker, and only that.
    void RouteContinueButton(const std::string& operation);
};
