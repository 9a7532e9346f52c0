/*
 * Builds a rooftop cutscene as one hidden tree of objects: the set, two groups of actors, seven
 * shot cameras, a dialogue box with voices, and the henchman's gun. Small helpers each make one
 * kind of piece, and BuildScriptedCutscene places them and hands the ones that change to a
 * CutSceneScripter, which runs the show. What the opening needs (the first group, its parked cars
 * and the first camera) starts switched on, and what comes later starts switched off. Lines and
 * voices, and likewise gangsters and start poses, are added in step, so the same index in both
 * lists belongs together.
 */
#include "scenes/tutorial/QuestCutscene.h"

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/audio/AudioSource.h"
#include "common/AutoDestroy.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/UiBuilder.h"
#include "scenes/characters/CharacterBodies.h"
#include "scenes/characters/CharacterClips.h"
#include "scenes/forms/FormPieces.h"
#include "scenes/sound/ClipSynth.h"
#include "tutorial/CutSceneScripter.h"
#include "tutorial/CutSceneFix.h"
#include "tutorial/CutsceneProjectileFiring.h"
#include "tutorial/EnableFocusCamera.h"

using formscene::Shape;
using ui::At;

namespace {
constexpr float kHeight = 60;          // the hideout's roof over the giver
constexpr double kTimelineSeconds = 55;  // the 52 s schedule, then the last shot a while
constexpr float kCameraDepth = 30;     // over the player's cameras

// Spoken in this order. The loop at the end of BuildScriptedCutscene runs to 7, so adding or
// removing a line means changing that count too. Position also picks the voice: even indices get
// the low babble, odd ones the high.
const char* const kLines[] = {
    "Boss: The city thinks it is safe. Tonight we show it otherwise.",
    "Aurora Zeta: The transport leaves the docks at midnight. Nobody guards it.",
    "Boss: Then nobody will stop us. Take it, and take the cargo.",
    "Murder Witch: And the robot? It has been asking questions.",
    "Boss: Let it ask. I have people for that. Give me the phone.",
    "Henchman: Yes, boss. We know where it is. We are on our way.",
    "Henchman: You heard him. Find the robot, and bring it down!",
};

// Talking, idle and attacking, each move a trigger.
std::shared_ptr<AnimatorController> ActorController() {
    // One controller is built per cutscene and shared by all seven actors, so an edit here shows
    // in the robots, the boss, the henchman and the gangsters alike.
    auto c = std::make_shared<AnimatorController>();
    c->name = "CutsceneActor";
    const ClipSet& clips = HumanoidClips();
    c->AddState("Idle", 2, true).Motion(clips.clips.at("Idle"));
    c->defaultState = "Idle";
    // The trigger doubles as the state's name; the clip is what the body really plays. Each clip
    // must exist in HumanoidClips, because the lookup by name has no fallback here.
    const struct {
        const char* trigger;
        const char* clip;
        bool loop;
    } moves[] = {{"TalkA", "Dance", true},    {"TalkB", "MagicEffect", false}, {"TalkC", "EffectRoar", false},
                 {"Attack", "Punch", false},  {"AttackPointer", "RifleShoot", true}};
    // Idle is a trigger as well as the default state, which gives the looping moves a way to be
    // stopped.
    c->AddParameter("Idle", AnimatorControllerParameterType::Trigger);
    c->AddAnyStateTransition("Idle").If("Idle").Blend(0.2f);
    // Every move can be entered from any state, so one trigger may cut another move short with a
    // 0.2 blend.
    for (const auto& m : moves) {
        c->AddParameter(m.trigger, AnimatorControllerParameterType::Trigger);
        c->AddState(m.trigger, 1.2f, m.loop).Motion(clips.clips.at(m.clip));
        c->AddAnyStateTransition(m.trigger).If(m.trigger).Blend(0.2f);
        // A one-shot move plays to its end and falls back to Idle by itself: Punch runs once, then
        // blends out. TalkA and AttackPointer loop, so they get no such exit and hold until
        // another trigger fires.
        if (!m.loop) c->AddTransition(m.trigger, "Idle").ExitTime(1.0f).Blend(0.2f);
    }
    return c;
}

// A cutscene actor also takes the clips' cutscene events.
Animator& Actor(const std::string& name, Transform& parent, const std::shared_ptr<AnimatorController>& controller,
                BodyKind kind, int scheme, Vector3 at, float heading, float scale = 1) {
    // Position and heading are passed straight on to HumanoidActor; the one addition is
    // CutSceneFix on the animator's own object, where the clips' events arrive.
    Animator& animator = HumanoidActor(name, parent, controller, kind, scheme, at, heading, scale);
    animator.gameObject->AddComponent<CutSceneFix>();
    return animator;
}

// Both points are given in the parent's space, so a shot can be written in the same coordinates as
// the actors on the set.
GameObject& ShotCamera(const std::string& name, Transform& parent, Vector3 at, Vector3 lookAt, bool shown = false) {
    GameObject& o = GameObject::Create(name, &parent);
    o.transform.SetLocalPosition(at);
    // LookAt wants a world point, so the target is converted first. The set stands 60 above the
    // cutscene's origin, so a target at height 0.5 ends up 60.5 above it; without the conversion
    // the camera would aim far down.
    o.transform.LookAt(parent.TransformPoint(lookAt));
    auto& camera = o.AddComponent<Camera>();
    camera.depth = kCameraDepth;
    camera.fieldOfView = 45;
    // Shots share one depth, so none outranks another: the picture is chosen by which object is
    // active, and two active at once would compete.
    o.SetActive(shown);
    return o;
}

// A line's voice: a babble that plays when its object is shown.
GameObject& Voice(int line, Transform& parent) {
    GameObject& o = GameObject::Create("DialogueClip" + std::to_string(line), &parent);
    auto& source = o.AddComponent<AudioSource>();
    source.clip = synth::Babble("CutsceneLine" + std::to_string(line), line % 2 ? 210.0f : 140.0f, 14,
                                static_cast<unsigned>(70 + line));
    // Set while the object is about to be hidden, so showing it is all that is needed to speak the
    // line.
    source.playOnAwake = true;
    o.SetActive(false);
    return o;
}

// The phone hangs from the hand, so it follows the animation with no code of its own. It starts
// hidden until the call.
GameObject& Prop(const std::string& name, Transform& hand) {
    GameObject& phone = Shape(name, hand, PrimitiveShape::Box, {0, -0.1f, 0.05f}, {0.08f, 0.16f, 0.03f},
                              Color(0.1f, 0.1f, 0.12f, 1));
    phone.SetActive(false);
    return phone;
}

// Falls back to the actor's root when the body has no such bone, so the phone still gets a valid
// parent, though it then sits at the feet.
Transform& HandOf(Animator& actor) {
    Transform* hand = actor.transform().Find(bodypath::HandR);
    return hand ? *hand : actor.transform();
}
}  // namespace

// The henchman's gun at the last shot: a muzzle that fires glowing rounds
// while it is shown, each gone after a moment.
GameObject& HenchmanGun(Transform& henchman) {
    // The muzzle is a child of the henchman, so its offset turns with him: 1.35 up, 0.7 ahead and
    // 0.3 to the side.
    GameObject& muzzle = GameObject::Create("HenchmanMuzzle", &henchman);
    muzzle.SetActive(false);  // the last camera's focus shows it
    muzzle.transform.SetLocalPosition({0.3f, 1.35f, 0.7f});
    auto& gun = muzzle.AddComponent<CutsceneProjectileFiring>();
    gun.fire = true;
    gun.speed = 300;  // a 0.1 kg round leaves at about 60 m/s
    gun.fireDelay = 0.35f;
    // A template is a name and a function that builds a fresh round at each call. The round is
    // created with no parent, so hiding the muzzle or the henchman doesn't hide rounds already in
    // flight.
    gun.projectileToSpawn = {"CutsceneRound", []() -> GameObject& {
                                 GameObject& round = GameObject::Create("CutsceneRound");
                                 Shape("Glow", round.transform, PrimitiveShape::Sphere, {0, 0, 0}, {0.12f, 0.12f, 0.3f},
                                       Color(1, 0.8f, 0.3f, 1));
                                 auto& body = round.AddComponent<Rigidbody>();
                                 body.mass = 0.1f;
                                 // Without gravity the round keeps a straight line from the
                                 // muzzle.
                                 body.useGravity = false;
                                 // Rounds remove themselves, or they would pile up while the gun
                                 // is shown. At about 60 m/s, 1.5 s lets one travel some 90 m,
                                 // well past the 40 m roof.
                                 round.AddComponent<AutoDestroy>().DestroyTime = 1.5f;
                                 return round;
                             }};
    return muzzle;
}

// Returns the cutscene's root, still inactive; the caller switches it on to start it. The tree
// hangs from the given parent, so it moves with it.
GameObject& BuildScriptedCutscene(const char* name, Transform& parent) {
    GameObject& cutscene = GameObject::Create(name, &parent);
    cutscene.SetActive(false);  // the giver shows it
    auto& script = cutscene.AddComponent<CutSceneScripter>();
    auto controller = ActorController();

    // Everything on the set is placed relative to this object, so kHeight alone lifts actors,
    // props and cameras together.
    GameObject& roof = GameObject::Create("Hideout", &cutscene.transform);
    roof.transform.SetLocalPosition({0, kHeight, 0});
    Transform& set = roof.transform;
    Shape("Roof", set, PrimitiveShape::Box, {0, -0.25f, 0}, {40, 0.5f, 30}, Color(0.22f, 0.2f, 0.24f, 1));
    Shape("Helipad", set, PrimitiveShape::Cylinder, {-10, 0.02f, 0}, {6, 0.02f, 6}, Color(0.8f, 0.7f, 0.2f, 1));
    // Four crates in a row along one side, at z -8, -3.5, 1 and 5.5.
    for (int i = 0; i < 4; ++i)
        Shape("Crate", set, PrimitiveShape::Box, {14.0f, 0.6f, -8.0f + 4.5f * static_cast<float>(i)}, {1.2f, 1.2f, 1.2f},
              Color(0.45f, 0.3f, 0.15f, 1));

    // Scene 1: the boss's meeting, first as parked cars, then as robots.
    GameObject& scene1 = GameObject::Create("Scene1Characters", &set);
    script.Scene1Characters = &scene1;
    GameObject& cars = GameObject::Create("EnemyCars", &scene1.transform);
    script.EnemyCars = &cars;
    // The cars stand at x -3 and 3 with z 2, the same spots as the two robots below, so swapping
    // one group for the other looks like a change on the spot. Move a car and its robot together.
    for (int i = 0; i < 2; ++i) {
        float x = i ? 3.0f : -3.0f;
        Shape("EnemyCar" + std::to_string(i), cars.transform, PrimitiveShape::Box, {x, 0.6f, 2}, {1.9f, 1.1f, 4.2f},
              i ? Color(0.5f, 0.1f, 0.5f, 1) : Color(0.1f, 0.5f, 0.6f, 1));
    }
    GameObject& robots = GameObject::Create("EnemyRobots", &scene1.transform);
    script.EnemyRobots = &robots;
    script.AuroraZetaRobot = &Actor("AuroraZetaRobot", robots.transform, controller, BodyKind::Robot, 1, {-3, 0, 2}, 150);
    script.MurderWitchRobot = &Actor("MurderWitchRobot", robots.transform, controller, BodyKind::Robot, 2, {3, 0, 2}, 210);
    robots.SetActive(false);
    // The boss faces the two robots, who are turned inwards to him by 30 degrees each.
    Animator& boss = Actor("EnemyBoss", scene1.transform, controller, BodyKind::Robot, 0, {0, 0, -2}, 0, 1.6f);
    script.EnemyBoss = &boss;
    script.CellPhone = &Prop("CellPhone", HandOf(boss));

    // Scene 2: the henchman takes the call among his gangsters.
    GameObject& scene2 = GameObject::Create("Scene2Characters", &set);
    script.Scene2Characters = &scene2;
    Animator& henchman = Actor("EnemyHenchman", scene2.transform, controller, BodyKind::Gangster, 0, {-12, 0, 8}, 160);
    script.EnemyHenchman = &henchman;
    script.HenchmanCellphone = &Prop("HenchmanCellphone", HandOf(henchman));
    // The gangsters stand at x -14.5, -12 and -9.5. Each gets an empty marker with the same
    // position and heading, so ResetterTransforms[i] keeps the start of Gangsters[i] even after he
    // has moved.
    for (int i = 0; i < 3; ++i) {
        const Vector3 at{-14.5f + 2.5f * static_cast<float>(i), 0, 5};
        script.Gangsters.push_back(
            &Actor("Gangster" + std::to_string(i), scene2.transform, controller, BodyKind::Gangster, i + 1, at, 180));
        GameObject& pose = GameObject::Create("GangsterStart" + std::to_string(i), &scene2.transform);
        pose.transform.SetLocalPosition(at);
        pose.transform.SetLocalEulerAngles({0, 180, 0});
        script.ResetterTransforms.push_back(&pose);
    }
    scene2.SetActive(false);

    // The shots.
    GameObject& cameras = GameObject::Create("CutsceneCameras", &set);
    Transform& c = cameras.transform;
    script.EnemyCarsCamera = &ShotCamera("EnemyCarsCamera", c, {8, 5, 12}, {0, 0.5f, 1}, true);
    // The boss is built at 1.6 scale, so the 2.4 aimed at here is the same point on the body as
    // the 1.5 in the robots' shots (1.5 * 1.6).
    script.EnemyBossCamera = &ShotCamera("EnemyBossCamera", c, {1.2f, 2.6f, 3}, {0, 2.4f, -2});
    script.EnemyRobotACam = &ShotCamera("EnemyRobotACam", c, {-4.5f, 1.9f, -1}, {-3, 1.5f, 2});
    script.EnemyRobotBCam = &ShotCamera("EnemyRobotBCam", c, {4.5f, 1.9f, -1}, {3, 1.5f, 2});
    script.EnemyHenchmanCamera = &ShotCamera("EnemyHenchmanCamera", c, {-11, 1.8f, 4.5f}, {-12, 1.6f, 8});
    script.EnemyHenchmanCameraB = &ShotCamera("EnemyHenchmanCameraB", c, {-12, 2.5f, -1}, {-12, 1.2f, 6});
    script.EnemyHenchmanCameraC = &ShotCamera("EnemyHenchmanCameraC", c, {-2, 9, -8}, {-12, 0.5f, 6});
    // The last shot opens fire a moment after it begins, and stops when the set resets.
    script.EnemyHenchmanCameraC->AddComponent<EnableFocusCamera>().CameraFocalPoint =
        &HenchmanGun(henchman.transform());

    // The lines: a box at the bottom of the screen and a voice each.
    GameObject& canvas = ui::Canvas("CutsceneDialogCanvas", 14, &cutscene.transform);
    Image& box = ui::Picture("CutsceneDialogBox", canvas.transform, At(0.5f, 0, 0, 150, 1500, 200),
                             Color(0.05f, 0.05f, 0.1f, 0.85f), "Panel");
    script.DialogText = &ui::Label("CutsceneDialogText", box.transform(), At(0.5f, 0.5f, 0, 0, 1400, 160), "", 40);
    box.gameObject->SetActive(false);
    script.DialogBox = box.gameObject;
    // Text and voice are added in the same pass to keep their indices equal. The voices hang from
    // the cutscene's root rather than the set.
    for (int i = 0; i < 7; ++i) {
        script.Dialogues.push_back(kLines[i]);
        script.DialogueClips.push_back(&Voice(i, cutscene.transform));
    }

    // The timeline has no tracks, so its fixed duration is what gives it a length.
    auto timeline = std::make_shared<TimelineAsset>();
    timeline->name = name;
    timeline->fixedDuration = kTimelineSeconds;
    cutscene.AddComponent<PlayableDirector>().playableAsset = timeline;
    return cutscene;
}
