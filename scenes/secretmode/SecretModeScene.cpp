// "SecretMode": the timed secret mode. The robot fights on a walled arena
// against two waves of droids and then their boss, on the brawler package;
// the global timer's screens take its pause, failure and completion.
#include "scenes/secretmode/SecretModeScene.h"

#include "audio/BGMPlayer.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Joystick.h"
#include "platform/input/TouchButton.h"
#include "platform/packages/brawler/BrawlerEnemy.h"
#include "platform/packages/brawler/BrawlerFighter.h"
#include "platform/packages/brawler/BrawlerHealth.h"
#include "platform/packages/brawler/BrawlerLevel.h"
#include "platform/packages/thirdperson/CharacterMotor.h"
#include "platform/packages/thirdperson/WalkingCharacter.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/input/TouchPad.h"
#include "scenes/SceneParts.h"
#include "scenes/UiBuilder.h"
#include "scenes/characters/CharacterBodies.h"
#include "scenes/characters/CharacterClips.h"
#include "scenes/robot/RobotForm.h"
#include "scenes/secretmode/SecretModeArena.h"
#include "scenes/sound/ClipSynth.h"
#include "session/QuorvaneDataManager.h"
#include "timers/GlobalTimer.h"
#include "timers/HideUIWhenEnable.h"

using ui::At;
using Param = AnimatorControllerParameterType;

namespace {
// The fight's balance.
constexpr float kHeroHealth = 400;
constexpr float kHeroDamage = 30;
// Measured against kHeroDamage, a droid's 60 is two plain hits and the boss's 480 is sixteen.
// Change these together to keep the fight's length.
constexpr float kDroidHealth = 60;
constexpr float kDroidDamage = 6;
constexpr float kBossHealth = 480;
constexpr float kBossDamage = 14;
// The second wave has as many droids as the arena has spawn points, five.
constexpr int kFirstWave = 3, kSecondWave = 5;

// The droids' capsule at size 1; MakeDroid multiplies both values by its size.
constexpr float kCapsuleRadius = 0.35f, kCapsuleHeight = 1.8f;

// The fight's sounds, made once.
struct ArenaSounds {
    std::shared_ptr<AudioClip> music = synth::Music(
        {.name = "SecretModeFight", .bpm = 132, .roots = {57, 53, 48, 55}, .minor = true, .bars = 8, .lead = synth::Wave::Saw});
    std::shared_ptr<AudioClip> hit = synth::Burst("BrawlHit", 0.14f, 90, 0.6f);
    std::shared_ptr<AudioClip> swing = synth::Blip("BrawlSwing", 700, 250, 0.12f, synth::Wave::Noise, 0.15f);
    std::shared_ptr<AudioClip> droidStrike = synth::Burst("DroidStrike", 0.1f, 150, 0.35f);
    std::shared_ptr<AudioClip> waveStart = synth::Jingle("WaveStart", {69, 72, 76, 81}, 0.12f);
};
// The clips are synthesised on the first call and then kept for the rest of the program, so
// rebuilding the scene reuses them and the reference stays valid.
const ArenaSounds& Sounds() {
    static const ArenaSounds sounds;
    return sounds;
}

// Adds the source to `o` itself, silent until something plays a clip on it.
AudioSource& EffectsSource(GameObject& o, float volume) {
    auto& source = o.AddComponent<AudioSource>();
    source.playOnAwake = false;
    source.volume = volume;
    return source;
}

// The strikes and the flinch, on top of a walking state machine: from any
// state on their trigger, back to idle at the clip's end.
void AddStrikeStates(AnimatorController& c, std::initializer_list<const char*> strikes) {
    // The one string names the trigger, the state and the clip to look up, so all three must
    // agree. The controller must already have an "Idle" state to return to.
    for (const char* strike : strikes) {
        c.AddParameter(strike, Param::Trigger);
        c.AddState(strike, 0.45f);
        c.AddAnyStateTransition(strike).If(strike).Blend(0.06f);
        // An exit time of 1 waits for the whole 0.45 second state before blending back, with no
        // parameter needed.
        c.AddTransition(strike, "Idle").ExitTime(1.0f).Blend(0.15f);
    }
    // Runs after the loop so that the new states get clips as well. For the hero this is a second
    // pass, since MakeRobotAnimatorController has already made one over its own states.
    AnimateStates(c, HumanoidClips());
}

// Makes a fresh controller on each call, so the added strikes never leak into another robot's
// state machine.
std::shared_ptr<AnimatorController> HeroController() {
    auto c = MakeRobotAnimatorController();
    AddStrikeStates(*c, {"Punch", "PunchB", "BigKick", "Hurt"});
    return c;
}

// The droids': stand, walk, run, punch, flinch and fall.
std::shared_ptr<const AnimatorController> DroidController() {
    // Built once and shared by all the droids and the boss. It is const from then on, because a
    // change would show in every one of them.
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->name = "Droid";
        c->AddParameter("Speed", Param::Float);
        c->AddParameter("Grounded", Param::Bool).defaultBool = true;
        c->AddParameter("Dead", Param::Trigger);
        c->AddState("Idle", 2.0f, true);
        c->AddState("Walk", 1.0f, true);
        c->AddState("Run", 0.7f, true);
        c->AddState("Dead", 1.5f);
        c->defaultState = "Idle";
        c->AddTransition("Idle", "Walk").Greater("Speed", 0.3f);
        c->AddTransition("Walk", "Idle").Less("Speed", 0.3f);
        // 3.5 lies between the motor's walk speed of 2.4 and run speed of 4.2 set in MakeDroid, so
        // each pace gets its own animation. Move the three together.
        c->AddTransition("Walk", "Run").Greater("Speed", 3.5f);
        c->AddTransition("Run", "Walk").Less("Speed", 3.5f);
        // Comes after the walking states and "Dead", because this call also hands out the clips
        // for every state added so far.
        AddStrikeStates(*c, {"Punch", "Hurt"});
        c->AddAnyStateTransition("Dead").If("Dead").Blend(0.1f);
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}

// A droid on the capsule and motor the brawler's enemies walk with.
GameObject& MakeDroid(const std::string& name, float health, float damage, float size, int scheme) {
    GameObject& droid = GameObject::Create(name);
    droid.tag = "Enemy";
    droid.layer = Layers::Enemy;
    auto& body = droid.AddComponent<Rigidbody>();
    // `size` scales mass, capsule, reach and model. The boss at 1.8 weighs 126 and has a capsule
    // 3.24 tall with a radius of 0.63.
    body.mass = 70 * size;
    body.constraints = RigidbodyConstraints::FreezeRotation;
    auto& capsule = droid.AddComponent<CapsuleCollider>();
    capsule.radius = kCapsuleRadius * size;
    capsule.height = kCapsuleHeight * size;
    // Half the height up, so the object's origin stays at the feet whatever the size.
    capsule.center = {0, kCapsuleHeight * size * 0.5f, 0};
    capsule.friction = 0;
    auto& animator = droid.AddComponent<Animator>();
    animator.runtimeAnimatorController = DroidController();
    droid.AddComponent<WalkingCharacter>();
    auto& motor = droid.AddComponent<CharacterMotor>();
    motor.walkSpeed = 2.4f;
    motor.runSpeed = 4.2f;
    droid.AddComponent<BrawlerHealth>().maxHealth = health;
    auto& brain = droid.AddComponent<BrawlerEnemy>();
    brain.attackDamage = damage;
    brain.strikeClip = Sounds().droidStrike;
    EffectsSource(droid, 0.5f);
    // Reach grows with the body: 1.7 at size 1 and 2.02 at the boss's 1.8.
    brain.attackRange = 1.3f + 0.4f * size;
    GameObject& model = BuildHumanoidBody(droid, BodyKind::Droid, scheme);
    // Only the model is scaled. The capsule's numbers already include the size, so scaling the
    // droid's own object would enlarge it twice.
    model.transform.SetLocalScale(Vec3::one * size);
    return droid;
}

// The fight's HUD: the hero's bar, the wave, the boss's bar, pause and the controls.
GameObject& BuildHud(BrawlerLevel& level) {
    // Besides drawing the HUD, this function stores the bars, wave text, boss panel and fader in
    // the level, which therefore has to exist first.
    GameObject& canvas = ui::Canvas("SecretModeHUD", 10);
    canvas.tag = "UI";
    canvas.AddComponent<CanvasGroup>();
    Transform& c = canvas.transform;
    ui::Label("HeroLabel", c, At(0, 1, 40, -30, 80, 40), "HP", 30, Color::white(), TextAnchor::MiddleLeft);
    level.playerHealthBar = &ui::Bar("HeroHealthFiller", c, At(0, 1, 110, -30, 520, 40), Color(0.2f, 0.85f, 0.3f, 1));
    level.waveText = &ui::Label("WaveText", c, At(0.5f, 1, 0, -150, 700, 80), "GET READY", 64, Color(0.85f, 0.6f, 1, 1));

    Image& bossPanel = ui::Picture("BossHealthPanel", c, At(0.5f, 1, 0, -230, 900, 70), Color(0, 0, 0, 0.5f), "Panel");
    ui::Label("BossLabel", bossPanel.transform(), At(0, 0.5f, 20, 0, 160, 50), "BOSS", 34, Color(1, 0.4f, 0.3f, 1),
              TextAnchor::MiddleLeft);
    // The label starts at 20 and is 160 wide, so the bar begins at 180 where it ends. The bar then
    // stops at 860, inside the 900 panel.
    level.bossHealthBar = &ui::Bar("BossHealthFiller", bossPanel.transform(), At(0, 0.5f, 180, 0, 680, 36),
                                   Color(0.9f, 0.2f, 0.2f, 1));
    // The label and the bar are children of the panel, so this one switch hides the whole boss
    // display.
    bossPanel.gameObject->SetActive(false);
    level.bossHealthPanel = bossPanel.gameObject;

    // The method is bound by its name as text, so renaming it in the level would not show up as a
    // compile error here.
    ui::PushButton("PauseButton", c, At(1, 1, -30, -30, 110, 110), "II").onClick.AddListener(level, "Pause");
    // EXIT goes through the level's restart, which this scene wires to loading the main game, so
    // the button leaves the arena and does not replay it.
    ui::PushButton("LeaveArenaButton", c, At(1, 1, -160, -30, 130, 110), "EXIT").onClick.AddListener(level, "RestartLevel");

    // Nearly invisible at one percent opacity: it is a surface for camera swipes, not a picture.
    Image& swipe = ui::Picture("CameraTouchPad", c, At(1, 0.5f, 0, 0, 960, 1080), Color(1, 1, 1, 0.01f), "");
    swipe.gameObject->AddComponent<TouchPad>();
    Image& pad = ui::Picture("Joystick", c, At(0, 0, 80, 80, 320, 320), Color(1, 1, 1, 0.15f), "JoystickPad");
    pad.gameObject->AddComponent<Joystick>().MovementRange = 120;
    // The object's name and the input's name are separate strings with different spellings. Keep
    // the input's name as it stands, since it is matched as text.
    ui::TouchControl("MeleeButton", c, At(1, 0, -60, 60, 190, 190), "MeeleButton", "PUNCH", Color(0.9f, 0.55f, 0.15f, 0.85f));
    ui::TouchControl("JumpButton", c, At(1, 0, -280, 60, 150, 150), "Jump", "JUMP", Color(0.3f, 0.5f, 0.9f, 0.85f));

    Image& fader = ui::Backdrop("ScreenFader", c, Color(0, 0, 0, 0), false);
    // The fader starts fully clear but spans the screen, so it must let touches through to the
    // controls.
    fader.raycastTarget = false;
    level.fader = &fader;
    return canvas;
}
}  // namespace

// Hands out a reference to one hook kept for the whole program. Assign it before
// BuildSecretModeScene runs; left empty, it is simply skipped.
std::function<void(SecretModeParts&)>& SecretModeCutscenes() {
    static std::function<void(SecretModeParts&)> hook;
    return hook;
}

// Builds in order of need: data manager and timer, arena, hero and camera, music, level, boss,
// then HUD. The level's object is switched on only when all its fields are filled, and the
// cutscene hook runs last.
void BuildSecretModeScene() {
    // Entered straight from the command line, the scene brings what the chain would have.
    if (!QuorvaneDataManager::Instance) MakeRemoteDataManager();
    MakeGlobalTimer();

    ArenaLayout arena = BuildArena();

    // Heading, gun damage and reserves keep their defaults. A heading of 0 looks along +z, towards
    // the boss's start.
    GameObject& hero = MakeRobotForm({.position = arena.heroStart, .animatorController = HeroController()});
    // Follows the robot because it wires itself to the robot's input and guns.
    MakeRobotCamera(hero);
    auto& heroHealth = hero.AddComponent<BrawlerHealth>();
    heroHealth.maxHealth = kHeroHealth;
    auto& fists = hero.AddComponent<BrawlerFighter>();
    fists.damage = kHeroDamage;
    // The fighter keeps a pointer to this source, which lives on the hero beside it.
    fists.audioSource = &EffectsSource(hero, 0.8f);
    fists.hitClip = Sounds().hit;
    fists.swingClip = Sounds().swing;

    GameObject& music = GameObject::Create("SecretModeMusic");
    auto& loop = music.AddComponent<AudioSource>();
    loop.clip = Sounds().music;
    loop.loop = true;
    loop.volume = 0.35f;
    music.AddComponent<BGMPlayer>();  // the score that plays on under the pause screen

    GameObject& levelObject = GameObject::Create("SecretModeLevel");
    levelObject.SetActive(false);  // on at the end, so the level starts with everything in place
    auto& level = levelObject.AddComponent<BrawlerLevel>();
    level.analyticsPrefix = "SM_";
    level.player = &hero;
    level.spawnPoints = arena.spawnPoints;
    level.announcer = &EffectsSource(levelObject, 0.6f);
    level.waveStartClip = Sounds().waveStart;
    // A recipe, not a droid: each call builds a new one. The counter is static, so it carries on
    // from wave to wave and also when the scene is built again.
    Template droid{"Droid", []() -> GameObject& {
                       static int made = 0;  // each droid in the next colour scheme
                       return MakeDroid("Droid", kDroidHealth, kDroidDamage, 1, made++);
                   }};
    // Three droids, then five, then the boss. The last entry has an empty template because its
    // fighter is the single boss object set below.
    level.waves = {{kFirstWave, droid, false}, {kSecondWave, droid, false}, {1, {}, true}};

    // The boss is an ordinary droid at size 1.8 with its own health, damage and a fixed colour
    // scheme, and shares the droids' state machine.
    GameObject& boss = MakeDroid("DroidBoss", kBossHealth, kBossDamage, 1.8f, 2);
    boss.transform.SetPosition(arena.bossStart);
    // It comes on facing the hero, so its arrival shows its face, not its back.
    Vector3 toHero = arena.heroStart - arena.bossStart;
    toHero.y = 0;
    // With the present layout the direction is (0, 0, -21). The check covers a layout with both
    // starts on one spot, where a zero vector gives no direction to face.
    if (Vec3::SqrMagnitude(toHero) > 0) boss.transform.SetForward(toHero);
    boss.GetComponent<BrawlerEnemy>()->runs = true;
    boss.AddComponent<HideUIWhenEnable>();  // reports the boss's arrival when it comes on
    // Switched off before the level starts, so the boss takes no part in the droid waves.
    boss.SetActive(false);
    level.boss = &boss;

    GameObject& hud = BuildHud(level);
    // The four callbacks look the timer up when they fire and keep no pointer to it, so they do
    // nothing if it is gone by then.
    level.onPause = [] {
        if (GlobalTimer::Instance) GlobalTimer::Instance->PauseGame();
    };
    level.onPlayerDefeated = [] {
        if (GlobalTimer::Instance) GlobalTimer::Instance->FailGame();
    };
    level.onLevelComplete = [] {
        if (GlobalTimer::Instance) GlobalTimer::Instance->SecretModeCompleted();
    };
    level.onRestartLevel = [] {
        if (GlobalTimer::Instance) GlobalTimer::Instance->LoadMainGamePlay();
    };
    level.screens = {hud};

    // This bundle is a local that ends with the function. A hook that needs it later must copy
    // what it wants and not keep its address.
    SecretModeParts parts{hero, hud, level, boss, {&levelObject}};
    // The level is already active when the hook runs, so a cutscene that wants it to wait has to
    // hold it back itself.
    levelObject.SetActive(true);
    if (SecretModeCutscenes()) SecretModeCutscenes()(parts);
}
