// The ammunition of the robot's four guns: the HUD counter of the selected
// gun, the fixed full reserves and the clip a pickup gives, the no-ammunition
// prompt and the one ammunition pickup that dead enemies drop.
#pragma once
#include <array>

#include "platform/engine/Component.h"

class Text;
class Transform;

class AmmoCounter : public Component {
public:
    // Full reserves of slots 1 to 4 (ammunition index 0 to 3); a pickup's clip is a fifth of it.
    static constexpr std::array<int, 4> FullReserve{70, 250, 140, 300};
    static constexpr std::array<int, 4> ClipSize{14, 50, 28, 60};

    static inline Ref<AmmoCounter> Instance;  // the newest counter

    Ref<Text> MagCounter;                    // the selected gun's loaded count
    Ref<Text> InventoryCounter;              // the selected gun's reserve
    int SelectedWeapon = 0;                  // ammunition index of the selected gun: slot - 1
    std::array<Ref<GameObject>, 4> Weapons;  // the gun objects of slots 1 to 4
    bool GunEquipped = false;
    bool AmmoRechargeWarning = false;  // the prompt was shown for the current empty state
    bool AmmoPickUpActive = false;     // the pickup is out in the city
    Ref<GameObject> AmmoReviveParticles;
    Ref<GameObject> AmmoPickUpObject;
    Ref<GameObject> AmmoTextFlash;

    // Every gun's reserve back to full.
    void RechargeAmmo();
    // One clip for the selected gun, up to its full reserve.
    void AddAmmoClip();
    // Drops the pickup at `Position` unless it is already out.
    void ActivateAmmoPickUp(Transform& Position);
    // The selected gun's damage per hit, truncated toward zero.
    int GetGunDamage() const;

    static void Publish(Publisher<AmmoCounter>& p);

private:
    void Awake() override;
    void Update() override;
};
