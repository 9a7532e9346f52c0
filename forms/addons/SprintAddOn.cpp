/*
 * Polls the sprint button each frame and turns its press, hold and release into one sprint.
 * StartSprint and EndSprint mirror each other, so what one switches on the other must put back.
 * The sprinting_ flag ties them together and tells OnDisable whether there is a sprint to end.
 */
#include "forms/addons/SprintAddOn.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/input/CrossPlatformInputManager.h"
#include "platform/input/Joystick.h"
#include "platform/packages/thirdperson/WalkingCharacter.h"
#include "platform/ui/Image.h"
#include "session/SceneRefs.h"

namespace input = CrossPlatformInputManager;

void SprintAddOn::Update() {
    if (input::GetButtonDown("Sprint")) StartSprint();
    // StartSprint has already set sprinting_ by this point, so the stick can be forced forward in
    // the very frame of the press.
    if (sprinting_ && input::GetButton("Sprint")) {
        Debug::Log("Sprint Button Pressed");
        if (Joystick* stick = JoystickInput.get()) stick->ForceForward();
    }
    // A release without a press seen here is ignored, which leaves the character's speed factors
    // alone.
    if (sprinting_ && input::GetButtonUp("Sprint")) {
        Debug::Log("Sprint Button Retreated");
        EndSprint();
    }
}

void SprintAddOn::OnDisable() {
    // Its form left while the button was held (a transformation): the button's
    // release never reaches this add-on, so the sprint ends here.
    if (sprinting_) EndSprint();
}

void SprintAddOn::StartSprint() {
    sprinting_ = true;
    if (Image* picture = JoyStickImage.get()) picture->raycastTarget = false;
    if (WalkingCharacter* character = CharacterController.get()) {
        // Both factors take the same value so that the stride keeps pace with the movement: at 1.6
        // each runs 60% faster.
        character->animationSpeedFactor = SprintSpeed;
        character->moveSpeedFactor = SprintSpeed;
    }
    if (UseBlurryTrails) ToggleBlurryTrails(true);
    if (UseWarp) SetActive(Warp, true);
}

void SprintAddOn::EndSprint() {
    sprinting_ = false;
    if (Image* picture = JoyStickImage.get()) picture->raycastTarget = true;
    if (Joystick* stick = JoystickInput.get()) stick->HaltForward();
    if (WalkingCharacter* character = CharacterController.get()) {
        // The factors return to 1, not to what they were before the sprint.
        character->animationSpeedFactor = 1;
        character->moveSpeedFactor = 1;
    }
    // The two flags are read at both ends of a sprint, so they must keep their values in between
    // for the effects to be hidden again.
    if (UseBlurryTrails) ToggleBlurryTrails(false);
    if (UseWarp) SetActive(Warp, false);
}

void SprintAddOn::ToggleBlurryTrails(bool Activate) {
    for (const Ref<GameObject>& trail : BlurryTrails) SetActive(trail, Activate);
}

void SprintAddOn::Publish(Publisher<SprintAddOn>& p) {
    p.Op("ToggleBlurryTrails", &SprintAddOn::ToggleBlurryTrails)
        .Field("UseBlurryTrails", &SprintAddOn::UseBlurryTrails)
        .Field("UseWarp", &SprintAddOn::UseWarp)
        .Field("SprintSpeed", &SprintAddOn::SprintSpeed);
}

// The button's state is copied each frame, so no press needs remembering here.
void SprintAddOnVariant::Update() { SetActive(BlurryComicStrip, input::GetButton("Run")); }

void SprintAddOnVariant::Publish(Publisher<SprintAddOnVariant>& p) {
    p.Field("BlurryComicStrip", &SprintAddOnVariant::BlurryComicStrip);
}
