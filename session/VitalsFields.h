// The player's health and energy pools, their bars, the hurt flash, death, the
// HUD counters and notices, and the objects of the power-up celebration.
#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Color.h"

class AudioClip;
class Button;
class GameObject;
class Image;
class Text;

struct VitalsFields {
    int Health = 0;
    int MaxHealth = 0;     // the session's maximum, read when it starts; AddHealth caps here
    float HealthUnit = 0;  // bar fraction per health point
    Ref<Image> HealthFiller;
    Ref<GameObject> HurtScreen;
    int HurtScreenTimer = 120;  // frames left before the hurt flash hides
    int Energy = 0;
    float EnergyUnit = 0;
    Ref<Image> EnergyFiller;
    Ref<GameObject> EnergyShield;
    Ref<Button> GroundSmashButton;
    Ref<Button> EnergyLightningButton;
    Ref<GameObject> JumpButtonSprite;  // a picture with a tint animator
    Ref<GameObject> JumpButton;        // carries the touch button
    // The energy specials' pictures in their designed colours, kept while they show red.
    std::vector<std::pair<Ref<Image>, Color>> EnergyPictureColors;

    // HUD counters and notices; each notice hides itself after its display time.
    Ref<Text> CoinsText;
    Ref<Text> XpText;
    Ref<GameObject> CoinsFlashText;
    Ref<GameObject> XPFlashText;
    Ref<GameObject> HealthUpTextFlash;
    Ref<GameObject> EnergyUpTextFlash;
    Ref<GameObject> RespectFlashText;

    // The power-up sequence.
    Ref<GameObject> PowerUpWindow;
    Ref<GameObject> PowerUpParticle;
    std::shared_ptr<AudioClip> MissionAccomplishedClip;
    Ref<GameObject> Congratulation;
    std::vector<Ref<GameObject>> ButtonsToDisableEnableDuringQuest;

    // Each form's celebration: confetti, crowd and front camera.
    Ref<GameObject> confetti1, confetti2, confetti3, confetti4, Audiance;
    Ref<GameObject> carconfetti1, carconfetti2, AudianceCar;
    Ref<GameObject> jetconfetti1, jetconfetti2, AudianceFlying;
    Ref<GameObject> Lionconfetti1, Lionconfetti2, Audiancelion;
    Ref<GameObject> BikeConfetti1, BikeConfetti2;
    Ref<GameObject> RickshawConfetti1, RickshawConfetti2, AudianceRickshaw;
    Ref<GameObject> RobotFrontCam, CarFrontCam, JetFrontCam, LionFrontCam, BikeFrontCam, RickshawFrontCamConfetti;
};
