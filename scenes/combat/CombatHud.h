// The combat HUD pieces of a gameplay scene (CombatHud.cpp).
#pragma once

class AmmoCounter;
class GameManager;
class GameObject;
class Transform;

// The gun button in the robot's controls, with one picture per slot (the hub's GunSprites).
void BuildGunButton(GameManager& hub, Transform& controls);
// The selected gun's loaded and reserve counts, on the fire button.
void BuildAmmoCounterTexts(AmmoCounter& counter, Transform& fireButton);
// The notice of a refill; it hides itself.
GameObject& BuildAmmoNotice(Transform& hud);
// The inventory screen with its entries, stat bars and buttons (the hub's InventoryInterface).
void BuildInventoryScreen(GameManager& hub, Transform& screens);
