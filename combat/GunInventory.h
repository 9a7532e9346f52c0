// The gun inventory screen: browse the entries (bare fists first, then the
// four guns) with their stat bars and choose one; an entry's index is the gun
// slot it selects.
#pragma once
#include <vector>

#include "combat/GunStats.h"
#include "platform/engine/Component.h"

class Image;
class Text;

class GunInventory : public Component {
public:
    std::vector<Ref<GameObject>> Guns;  // one display object per entry
    std::vector<GunStats> GunsData;     // one per entry, in the same order
    Ref<Text> GunNameText;
    Ref<Image> PowerFiller, DamageFiller, RangeFiller, ReloadFiller;
    int CurrentIndex = 0;

    void NextItem();      // no wrap-around at the last entry
    void PreviousItem();  // none at entry 0 either
    void ResetList();     // back to entry 0; the name and bars stay as they were
    void SelectGun();     // arms the current entry's slot and closes the screen
    void Back();          // closes the screen

    static void Publish(Publisher<GunInventory>& p);

private:
    void Awake() override;
    void UpdateGun();
    void ShowEntry(int entry, bool shown);
};
