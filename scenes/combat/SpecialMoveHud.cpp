// The special-move buttons on the robot's controls: the two energy specials
// the hub already holds (smash and bolt) bound to their moves, the blast and
// the beam beside them (greyed with them when energy runs out), the kick that
// shows only when something kickable is near (left of the beam), and the five
// effect attacks in a row along the bottom, right of the joystick.
#include "combat/CharacterCombatController.h"
#include "combat/EnergyButtonGate.h"
#include "platform/ui/Button.h"
#include "scenes/UiBuilder.h"
#include "scenes/combat/SpecialParts.h"
#include "session/GameManager.h"

using ui::At;

namespace {
constexpr Color kEnergyMove{0.15f, 0.35f, 0.6f, 0.9f};
constexpr Color kEffectMove{0.5f, 0.2f, 0.55f, 0.9f};
constexpr float kEffectSize = 120, kEffectGap = 135;

Button& MoveButton(const char* name, Transform& controls, ui::Place place, const char* label, Color color,
                   CharacterCombatController& combat, const char* operation) {
    Button& button = ui::PushButton(name, controls, place, label, color);
    button.onClick.AddListener(combat, operation);
    return button;
}

struct EffectButton {
    const char* name;
    const char* label;
    const char* operation;
};
constexpr EffectButton kEffects[] = {
    {"RoarButton", "ROAR", "PlayEffectRoar"},         {"RunSmashButton", "RUSH", "PlayRunSmashEffect"},
    {"MagicButton", "MAGIC", "PlayMagicAttack"},      {"TornadoButton", "WIND", "PlayTornadoEffect"},
    {"SharkButton", "SHARK", "PlaySharkEffect"},
};
}  // namespace

GameObject& BuildSpecialMoveButtons(GameManager& hub, CharacterCombatController& combat, Transform& controls) {
    if (Button* smash = hub.GroundSmashButton.get()) smash->onClick.AddListener(combat, "GroundSmash");
    if (Button* bolt = hub.EnergyLightningButton.get()) bolt->onClick.AddListener(combat, "FireBall");

    Button& blast = MoveButton("BlastButton", controls, At(1, 0, -590, 60, 130, 130), "BLAST", kEnergyMove, combat,
                               "BlastAttack");
    Button& beam = MoveButton("BeamButton", controls, At(1, 0, -590, 220, 130, 130), "BEAM", kEnergyMove, combat,
                              "BeamAttack");
    auto& gate = controls.gameObject->AddComponent<EnergyButtonGate>();
    gate.Source = hub.EnergyLightningButton;
    gate.Followers = {&blast, &beam};

    for (size_t i = 0; i < std::size(kEffects); ++i)
        MoveButton(kEffects[i].name, controls,
                   At(0, 0, 430 + kEffectGap * static_cast<float>(i), 40, kEffectSize, kEffectSize),
                   kEffects[i].label, kEffectMove, combat, kEffects[i].operation);

    Button& kick = MoveButton("KickButton", controls, At(1, 0, -750, 220, 150, 150), "KICK",
                              Color(0.85f, 0.4f, 0.1f, 0.9f), combat, "Kick");
    kick.gameObject->SetActive(false);
    return *kick.gameObject;
}
