// The training ground's lesson, on the tutorial's canvas: the robot knocks
// the targets down first, then tours the forms. The instruction follows the
// player, the lesson offers only the transformations the shown form can
// take, brings up that form's controls, and offers FINISH back in the robot
// once every form has been tried. While time stands still (the pause screen)
// none of the tutorial's buttons act, and while the opening or closing window
// is up the controls stay hidden.
#pragma once
#include <vector>

#include "forms/FormChange.h"
#include "platform/engine/Component.h"

class CanvasGroup;
class Text;
class TrainingTarget;

class TrainingLesson : public Component {
public:
    // A lesson button and the form it transforms from.
    struct Step {
        Ref<GameObject> Button;
        Form From = Form::Robot;
    };

    // Set in the scene.
    std::vector<Ref<TrainingTarget>> Targets;
    Ref<Text> InstructionText;
    std::vector<Step> Steps;
    Ref<GameObject> FinishButton;
    Ref<CanvasGroup> Panels;   // the tutorial's canvas: locked while the time scale is 0
    float ButtonSpacing = 290;  // between the centres of the buttons shown side by side

    // Run-time.
    int TargetsHit = 0;
    Form ShownForm = Form::Robot;
    FormSet Visited{Form::Robot};

    static void Publish(Publisher<TrainingLesson>& p);

private:
    void Update() override;
    void FollowForm(Form form);
    void OfferButtons(bool targetsDown, bool toured);
    void Instruct(bool targetsDown, bool toured);
};
