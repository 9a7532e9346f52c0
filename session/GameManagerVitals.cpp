// The player's health and energy, their bars, the hurt flash, death and the
// failed screen, and the HUD notices.
#include <algorithm>

#include "audio/SoundManager.h"
#include "common/Saturating.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/input/TintAnimator.h"
#include "platform/input/TouchButton.h"
#include "platform/services/Analytics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "session/GameManager.h"
#include "session/SceneRefs.h"

namespace {
constexpr int kMaxEnergy = 1000;
// Counted in calls of CheckHurtScreenTimer, not in seconds: at one call a frame and 60 frames a
// second, 90 last 1.5 seconds.
constexpr int kHurtFlashFrames = 90;

// Moves the bar by a difference instead of setting it from the total: with a unit of 0.01, a value
// of 25 shifts the fill by 0.25. Bar and total agree only while every change to the total is
// passed on here with the same amount.
void MoveBar(const Ref<Image>& bar, float unit, int value, bool positive) {
    if (Image* image = bar.get()) image->SetFillAmount(image->fillAmount() + (positive ? 1.0f : -1.0f) * unit * value);
}

// A button's picture: its target graphic when it is an image, else the image on its object.
Image* PictureOf(Button& button) {
    if (auto* image = dynamic_cast<Image*>(button.targetGraphic.get())) return image;
    return button.GetComponent<Image>();
}
}  // namespace

// An invincible player takes no damage and sees no flash. A hit after death still lowers Health
// and flashes, but Die runs its steps only once.
void GameManager::PlayerDamage(int Damage) {
    if (PlayerInvincible) return;
    Health = SaturatingSub(Health, Damage);
    UpdateHealthFiller(Damage, false);
    if (Health <= 0) Die();
    ActivateHurtScreen();
}

void GameManager::UpdateHealthFiller(int Value, bool Positive) { MoveBar(HealthFiller, HealthUnit, Value, Positive); }

void GameManager::UpdateEnergyFiller(int Value, bool Positive) { MoveBar(EnergyFiller, EnergyUnit, Value, Positive); }

void GameManager::ActivateHurtScreen() {
    // Each hit sets the full count again, so a second hit during the flash prolongs it.
    HurtScreenTimer = kHurtFlashFrames;
    ShowNotice(HurtScreen);
}

// The count runs only while the flash is shown. From 90, the first call leaves 89 and the
// ninetieth reaches 0 and hides it.
void GameManager::CheckHurtScreenTimer() {
    if (!IsShown(HurtScreen)) return;
    HurtScreenTimer -= 1;
    if (HurtScreenTimer <= 0) HurtScreen->SetActive(false);
}

void GameManager::AddHealth(int HealthPoints) {
    // The cap is the maximum the session started with: a fetch that lands later
    // changes the next session, not this one's bar.
    Health = std::min(SaturatingAdd(Health, HealthPoints), MaxHealth);
    UpdateHealthFiller(HealthPoints, true);  // the bar stops at full by itself
    ShowNotice(HealthUpTextFlash);
}

void GameManager::AddEnergy(int EnergyPoints) {
    // At 900, a gain of 250 gives 1150 and is cut to 1000.
    Energy = std::min(SaturatingAdd(Energy, EnergyPoints), kMaxEnergy);
    UpdateEnergyFiller(EnergyPoints, true);
    ShowNotice(EnergyUpTextFlash);
    ShowNotice(EnergyShield);
    // Called on every gain, even when the specials are already on; the call is harmless then,
    // since no colour is kept for their pictures.
    ToggleEnergyFunctions(true);
}

void GameManager::ConsumeEnergy(int EnergyPoints) {
    // An empty pool stops here, so the specials are switched off once, by the cost that empties
    // it, and the tutorial box is not asked for again by each later cost.
    if (Energy <= 0) return;
    // A cost larger than what is left is taken once and empties the pool.
    Energy = SaturatingSub(Energy, EnergyPoints);
    UpdateEnergyFiller(EnergyPoints, false);
    if (Energy <= 0) {
        ToggleEnergyFunctions(false);
        // Whatever lies below zero is dropped, so the next gain counts from 0 and not from a debt.
        Energy = 0;
    }
}

// Switches the two specials and the jump button together. The specials' own colours wait in
// EnergyPictureColors while the buttons are off, one entry for each picture.
void GameManager::ToggleEnergyFunctions(bool State) {
    const Color tint = State ? Color::white() : Color::red();
    // Enabled, a special's picture shows its own colour (white on a plain
    // picture would hide its label); disabled, it shows red.
    for (const Ref<Button>& special : {GroundSmashButton, EnergyLightningButton}) {
        Button* button = special.get();
        Image* picture = button ? PictureOf(*button) : nullptr;
        if (!picture) continue;
        auto kept = std::find_if(EnergyPictureColors.begin(), EnergyPictureColors.end(),
                                 [&](const auto& entry) { return entry.first.get() == picture; });
        // Switching on restores the kept colour and drops the entry, so the next switching off
        // reads the colour afresh. A picture with no entry was never turned red here and is left
        // as it is.
        if (State) {
            if (kept != EnergyPictureColors.end()) {
                picture->color = kept->second;
                EnergyPictureColors.erase(kept);
            }
        } else {
            // The colour is kept before the red goes on, and only if no entry exists: a second
            // switching off in a row would otherwise keep red as the picture's own colour.
            if (kept == EnergyPictureColors.end()) EnergyPictureColors.emplace_back(picture, picture->color);
            picture->color = tint;
        }
    }
    // Set outside the loop, so a button without a picture is still switched.
    if (GroundSmashButton) GroundSmashButton->interactable = State;
    if (EnergyLightningButton) EnergyLightningButton->interactable = State;
    // The jump button has no kept colour: it is tinted plain white or red. Its picture also stops
    // catching touches while the energy is out.
    if (JumpButtonSprite) {
        if (auto* picture = JumpButtonSprite->GetComponent<Image>()) picture->raycastTarget = State;
        if (auto* tint_ = JumpButtonSprite->GetComponent<TintAnimator>()) tint_->SetColor(tint);
    }
    if (JumpButton) {
        if (auto* touch = JumpButton->GetComponent<TouchButton>()) touch->SetEnabled(State);
    }
    if (!State) ShowInteractableTutorialBox(4);
}

// Tests Health without changing it. It may be called as often as wanted, since Die returns at once
// after the first time.
void GameManager::CheckDeath() {
    if (Health <= 0) Die();
}

// Runs its steps once in the life of this object: Dead is set at the end, and nothing here clears
// it.
void GameManager::Die() {
    if (Dead) return;
    SetActive(DeathScreen, true);
    if (PlayerRobotMode && ActivePlayer) {
        if (auto* animator = ActivePlayer->GetComponentInChildren<Animator>()) animator->SetTrigger("Dead");
    }
    // These three sets go whatever the form is. The loop further down adds the tiger, bike or
    // rickshaw set when that form is the active one.
    SetActive(RobotControls, false);
    SetActive(CarControls, false);
    SetActive(FlyingCarControls, false);
    AudioListener::SetVolume(0);
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlaySadBGM();
    SetActive(CallScreen, false);
    SetActive(UserInterface, true);
    // The control set of the active form: the first whose flag is set.
    const std::pair<bool, Ref<GameObject>> forms[] = {
        {PlayerRobotMode, RobotControls}, {PlayerCarMode, CarControls},   {PlayerFlightMode, FlyingCarControls},
        {PlayerTigerMode, TigerControls}, {PlayerBikeMode, BikeControls}, {PlayerRickshawMode, RickshawControls}};
    for (const auto& [flag, controls] : forms) {
        if (!flag) continue;
        SetActive(controls, false);
        break;
    }
    HideBigMap();
    Analytics::LogEvent("PlayerDead");
    // The failed screen follows after 5 seconds and only then stops time, which leaves the death
    // animation room to play. The string must keep matching the method's name.
    Invoke("ActivateFailedScreen", 5);
    Dead = true;
}

void GameManager::ActivateFailedScreen() {
    Time::SetTimeScale(0);
    SetActive(FailedScreen, true);
}

void GameManager::FlashRespectText() { ShowNotice(RespectFlashText); }

// A notice that is already up is left alone, so repeated calls do not start it over; a null one is
// ignored.
void GameManager::ShowNotice(const Ref<GameObject>& notice) {
    if (notice && !notice->ActiveSelf()) notice->SetActive(true);
}

// The power-up and celebration operations are published here along with the vitals. Operations are
// known by these strings, so renaming a method does not rename its operation, and callers by name
// depend on the string.
void GameManager::PublishVitals(Publisher<GameManager>& p) {
    p.Op("PlayerDamage", &GameManager::PlayerDamage)
        .Op("AddHealth", &GameManager::AddHealth)
        .Op("AddEnergy", &GameManager::AddEnergy)
        .Op("ConsumeEnergy", &GameManager::ConsumeEnergy)
        .Op("ToggleEnergyFunctions", &GameManager::ToggleEnergyFunctions)
        .Op("ActivateHurtScreen", &GameManager::ActivateHurtScreen)
        .Op("CheckHurtScreenTimer", &GameManager::CheckHurtScreenTimer)
        .Op("CheckDeath", &GameManager::CheckDeath)
        .Op("Die", &GameManager::Die)
        .Op("ActivateFailedScreen", &GameManager::ActivateFailedScreen)
        .Op("FlashRespectText", &GameManager::FlashRespectText)
        .Op("ShowPlayerPowerUp", &GameManager::ShowPlayerPowerUp)
        .Op("FlashPowerUpText", &GameManager::FlashPowerUpText)
        .Op("Celebration", &GameManager::Celebration)
        .Op("EnableDisableCelCam", &GameManager::EnableDisableCelCam);
    ShowHubField(p, "Health", &VitalsFields::Health);
    ShowHubField(p, "HealthUnit", &VitalsFields::HealthUnit);
    ShowHubField(p, "HurtScreenTimer", &VitalsFields::HurtScreenTimer);
    ShowHubField(p, "Energy", &VitalsFields::Energy);
    ShowHubField(p, "EnergyUnit", &VitalsFields::EnergyUnit);
}
