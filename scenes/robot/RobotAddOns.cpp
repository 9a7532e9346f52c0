// The robot's movement add-ons and their effects: the sprint (trails at the
// hands, a warp ring round the robot), the comic speed lines on the HUD
// while running, the dive at the end of a jump, and the big map's halt on
// swipe camera turning.
#include "forms/addons/JumpAddOn.h"
#include "forms/addons/SprintAddOn.h"
#include "forms/addons/TouchControls.h"
#include "platform/input/Joystick.h"
#include "platform/input/TouchButton.h"
#include "platform/packages/thirdperson/CharacterMotor.h"
#include "platform/packages/thirdperson/WalkingCharacter.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "scenes/CityBuilders.h"
#include "scenes/UiBuilder.h"
#include "scenes/characters/CharacterBodies.h"
#include "session/GameManager.h"

namespace {
// A bare tuning value handed to SprintAddOn below. The unit or factor it means is set by that
// class, so check there before changing it.
constexpr float kSprintSpeed = 1.6f;
constexpr Color kTrail{0.55f, 0.85f, 1, 0.8f}, kWarp{0.8f, 0.95f, 1, 0.6f};

// A stream of short-lived particles left behind in the world, hidden.
GameObject& Trail(const std::string& name, Transform& parent, Vector3 offset, Color color, float rate, float speed) {
    // The emitter hangs under `parent`, so it follows that part as it moves, with `offset`
    // measured in the parent's own space.
    GameObject& o = GameObject::Create(name, &parent);
    o.transform.SetLocalPosition(offset);
    auto& p = o.AddComponent<ParticleSystem>();
    p.main.startColor = color;
    p.main.startSize = 0.12f;
    p.main.startSpeed = speed;
    p.main.startLifetime = 0.35f;
    p.main.gravityModifier = 0;
    // World space leaves emitted particles where they were born while the emitter moves on. In
    // local space they would travel with the hand and no trail would form.
    p.main.simulationSpace = ParticleSimulationSpace::World;
    p.emission.rateOverTime = rate;
    o.SetActive(false);
    return o;
}

// Thin white streaks along the screen's edges.
GameObject& SpeedLines(Transform& hud) {
    GameObject& lines = ui::Layer("BlurryComicStrip", hud, false);
    for (int i = 0; i < 6; ++i) {
        // Six rows 150 apart, from y = 120 for i = 0 up to y = 870 for i = 5.
        const float y = 120.0f + 150.0f * i;
        for (float side : {0.0f, 1.0f}) {
            // The inset cycles through 40, 65 and 90 so the streaks look ragged. The right edge
            // uses the same numbers negated, since its offsets run inwards from the other side.
            const float x = side == 0 ? 40.0f + 25.0f * (i % 3) : -40.0f - 25.0f * (i % 3);
            Image& streak = ui::Picture("SpeedLine", lines.transform, ui::At(side, 0, x, y, 260, 6),
                                        Color(1, 1, 1, 0.45f));
            // The streaks lie over the touch controls' area, so they must not catch touches meant
            // for those.
            streak.raycastTarget = false;
        }
    }
    return lines;
}

// Gives null when the body has no part of that name, so callers must check the result.
Transform* HandOf(GameObject& robot, const char* part) {
    GameObject* look = BodyPartLook(robot, part);
    return look ? &look->transform : nullptr;
}
}  // namespace

// Call this after the robot has its body, WalkingCharacter and CharacterMotor, because they are
// looked up here once. The hub's controls, sprint button and big map are each optional, and a
// missing one skips only the pieces that need it.
void BuildRobotAddOns(GameManager& hub, GameObject& robot) {
    GameObject* controls = hub.RobotControls.get();
    Transform* stick = controls ? controls->transform.Find("Joystick") : nullptr;
    Transform* lookPad = controls ? controls->transform.Find("CameraTouchPad") : nullptr;

    auto& sprint = robot.AddComponent<SprintAddOn>();
    if (stick) {
        sprint.JoystickInput = stick->gameObject->GetComponent<Joystick>();
        sprint.JoyStickImage = stick->gameObject->GetComponent<Image>();
    }
    sprint.CharacterController = robot.GetComponent<WalkingCharacter>();
    // Each trail is parented to a lower arm and so swings with the animation. A missing arm just
    // leaves the list shorter.
    for (const char* hand : {"LowerArmL", "LowerArmR"})
        if (Transform* at = HandOf(robot, hand)) sprint.BlurryTrails.push_back(&Trail("BlurryTrail", *at, Vec3::zero, kTrail, 60, 0.2f));
    sprint.Warp = &Trail("Warp", robot.transform, {0, 1, 0}, kWarp, 90, 3);
    sprint.UseBlurryTrails = true;
    sprint.UseWarp = true;
    sprint.SprintSpeed = kSprintSpeed;
    // This component goes on the button's object, not on the robot.
    if (TouchButton* button = hub.SprintButton.get()) button->gameObject->AddComponent<RobotSprint>();

    // The streaks are children of the controls, so hiding the controls hides them too. Without
    // controls the whole add-on is left out.
    if (controls) robot.AddComponent<SprintAddOnVariant>().BlurryComicStrip = &SpeedLines(controls->transform);

    auto& dive = robot.AddComponent<JumpAddOn>();
    dive.CM = robot.GetComponent<CharacterMotor>();
    if (lookPad) dive.LookPad = lookPad->gameObject;
    dive.BlurryTrails = &Trail("DiveTrail", robot.transform, {0, 1, -0.3f}, kTrail, 80, 0.5f);
    dive.CanDive = true;

    if (GameObject* bigMap = hub.BigMap.get()) {
        auto& halt = bigMap->AddComponent<SwipeCameraInputHalt>();
        halt.TPI = hub.TPI;
    }
}
