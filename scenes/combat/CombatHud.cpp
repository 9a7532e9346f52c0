// The gun slots on screen: the gun button with one picture per slot, the
// ammunition counter by the fire button, and the inventory screen.
#include "scenes/combat/CombatHud.h"
#include "combat/AmmoCounter.h"
#include "combat/GunInventory.h"
#include "common/DeactiveDelay.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/UiBuilder.h"
#include "session/GameManager.h"

using ui::At;

namespace {
// The entries of the inventory, slot by slot: fists, then the four guns.
struct Entry {
    const char* name;
    const char* icon;
    Color color;
    // Holds the name a second time: the picture's label reads Entry::name, while the inventory
    // receives only this struct, so a renamed gun needs both changed.
    GunStats stats;
};
// A row's index is its slot number in GunSprites, Guns and GunsData, because both builders walk
// this table from the top. Moving a row therefore renumbers that gun in all three lists at once.
const Entry kEntries[] = {
    {"FISTS", "GunIconFists", Color(0.9f, 0.55f, 0.15f, 1), {"FISTS", 0.5f, 0.3f, 0.05f, 1.0f}},
    {"PISTOL", "GunIconPistol", Color(0.75f, 0.75f, 0.8f, 1), {"PISTOL", 0.35f, 0.6f, 0.45f, 0.8f}},
    {"SMG", "GunIconSmg", Color(0.4f, 0.7f, 1.0f, 1), {"SMG", 0.6f, 0.25f, 0.4f, 0.55f}},
    {"RIFLE", "GunIconRifle", Color(0.45f, 0.85f, 0.4f, 1), {"RIFLE", 0.7f, 0.9f, 1.0f, 0.45f}},
    {"HEAVY GUN", "GunIconHeavy", Color(0.9f, 0.3f, 0.25f, 1), {"HEAVY GUN", 1.0f, 0.5f, 0.65f, 0.25f}},
};

// The label is a child of the picture with the same size, so the name is printed across the icon,
// and switching the picture's object off hides both.
Image& Icon(const std::string& name, Transform& parent, ui::Place place, const Entry& entry) {
    Image& icon = ui::Picture(name, parent, place, entry.color, entry.icon);
    icon.raycastTarget = false;  // the button under it takes the touches
    ui::Label(name + "Label", icon.transform(), At(0.5f, 0.5f, 0, 0, place.size.x, place.size.y), entry.name,
              24, Color::black())
        .raycastTarget = false;
    return icon;
}

// Builds one row, label and bar at the same height y, and returns only the bar, since that is what
// the inventory keeps a pointer to.
Image& StatBar(const std::string& name, Transform& parent, float y, Color color) {
    ui::Label(name + "Label", parent, At(0.5f, 0.5f, -330, y, 220, 50), name, 32, Color::white(),
              TextAnchor::MiddleLeft);
    return ui::Bar(name + "Filler", parent, At(0.5f, 0.5f, 110, y, 560, 36), color, 0);
}
}  // namespace

// Stacks all the slot pictures on one spot of a button without a caption of its own, so just one
// of them may be active at a time.
void BuildGunButton(GameManager& hub, Transform& controls) {
    Button& button = ui::PushButton("GunButton", controls, At(1, 0, -260, 400, 150, 110), "",
                                    Color(0.1f, 0.1f, 0.12f, 0.85f));
    // The handler is bound by its name as text, so renaming OpenInventory in the hub means
    // changing this string too.
    button.onClick.AddListener(hub, "OpenInventory");
    // Emptied first, so that building the controls again for the same hub starts at slot 0 instead
    // of appending five more pictures.
    hub.GunSprites.clear();
    for (size_t slot = 0; slot < std::size(kEntries); ++slot) {
        Image& sprite = Icon("GunSprite" + std::to_string(slot), button.transform(),
                             At(0.5f, 0.5f, 0, 0, 140, 100), kEntries[slot]);
        // Slot 0, the fists, is the picture shown until another slot is chosen.
        sprite.gameObject->SetActive(slot == 0);
        hub.GunSprites.push_back(sprite.gameObject);
    }
}

// Both texts share an anchor, an x offset and a width and are right-aligned, so their last digits
// line up however many digits each has.
void BuildAmmoCounterTexts(AmmoCounter& counter, Transform& fireButton) {
    // On the fire button, so they show and hide with it; up and to the left of it, by the gun button.
    counter.MagCounter = &ui::Label("MagCounter", fireButton, At(0, 0, -360, 195, 170, 56), "0", 48,
                                    Color(1, 0.9f, 0.4f, 1), TextAnchor::MiddleRight);
    counter.InventoryCounter = &ui::Label("InventoryCounter", fireButton, At(0, 0, -360, 150, 170, 40), "0",
                                          32, Color(0.85f, 0.85f, 0.85f, 1), TextAnchor::MiddleRight);
}

// Returned switched off. The delay component does the hiding, so the code that announces a refill
// only has to activate the object.
GameObject& BuildAmmoNotice(Transform& hud) {
    Text& notice = ui::Label("AmmoTextFlash", hud, At(1, 0, -260, 520, 360, 44), "AMMO REFILLED", 34,
                             Color(1, 0.9f, 0.4f, 1), TextAnchor::MiddleRight);
    notice.gameObject->AddComponent<DeactiveDelay>().LifeTime = 1.5f;
    notice.gameObject->SetActive(false);
    return *notice.gameObject;
}

// One backdrop object carries the GunInventory component and is the parent of all the widgets, so
// switching that single object opens or closes the whole screen.
void BuildInventoryScreen(GameManager& hub, Transform& screens) {
    Image& screen = ui::Backdrop("InventoryInterface", screens, Color(0.02f, 0.04f, 0.08f, 0.88f));
    Transform& s = screen.transform();
    ui::Label("InventoryTitle", s, At(0.5f, 1, 0, -80, 1000, 100), "WEAPONS", 72);

    // The inventory's own object waits hidden; it shows its first entry when first opened.
    auto& inventory = screen.gameObject->AddComponent<GunInventory>();
    for (size_t i = 0; i < std::size(kEntries); ++i) {
        Image& display =
            Icon("GunDisplay" + std::to_string(i), s, At(0.5f, 0.5f, 0, 230, 400, 200), kEntries[i]);
        // The displays overlap at one position, so each starts off and the inventory turns on the
        // one it shows.
        display.gameObject->SetActive(false);
        inventory.Guns.push_back(display.gameObject);
        // Pushed in the same pass as the picture, which keeps Guns[i] and GunsData[i] about the
        // same gun.
        inventory.GunsData.push_back(kEntries[i].stats);
    }
    inventory.GunNameText =
        &ui::Label("GunNameText", s, At(0.5f, 0.5f, 0, 60, 800, 70), "", 56, Color(1, 0.85f, 0.2f, 1));
    // Rows step down by 60, from -30 to -210. The label is the tallest part at 50, which leaves 10
    // between rows.
    inventory.PowerFiller = &StatBar("POWER", s, -30, Color(0.95f, 0.45f, 0.2f, 1));
    inventory.DamageFiller = &StatBar("DAMAGE", s, -90, Color(0.9f, 0.2f, 0.2f, 1));
    inventory.RangeFiller = &StatBar("RANGE", s, -150, Color(0.3f, 0.7f, 1.0f, 1));
    inventory.ReloadFiller = &StatBar("RELOAD", s, -210, Color(0.4f, 0.9f, 0.4f, 1));

    ui::PushButton("PreviousItemButton", s, At(0.5f, 0.5f, -330, 230, 120, 120), "<")
        .onClick.AddListener(inventory, "PreviousItem");
    ui::PushButton("NextItemButton", s, At(0.5f, 0.5f, 330, 230, 120, 120), ">")
        .onClick.AddListener(inventory, "NextItem");
    // The two bottom buttons are 340 apart and 280 wide, so 60 stays free between them.
    ui::PushButton("SelectGunButton", s, At(0.5f, 0, 170, 80, 280, 100), "SELECT")
        .onClick.AddListener(inventory, "SelectGun");
    ui::PushButton("InventoryBackButton", s, At(0.5f, 0, -170, 80, 280, 100), "BACK")
        .onClick.AddListener(inventory, "Back");

    // Closed only after the component's lists and pointers are filled, so the inventory is
    // complete before it can be opened.
    screen.gameObject->SetActive(false);
    hub.InventoryInterface = screen.gameObject;
}
