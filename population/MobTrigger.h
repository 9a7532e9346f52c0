// The area of a gangster mob: a sphere trigger on the mob object. The player
// walking in (or hurting one of its gangsters) rouses it: the mob hint shows
// once and the minimap marker goes until the player leaves or the mob is re-armed.
#pragma once
#include "platform/engine/Component.h"

class MobTrigger : public Component {
public:
    bool Once = false;              // the player is inside / the mob is roused
    Ref<GameObject> MobBlip;        // the minimap marker
    Ref<GameObject> Particles;      // the area effect
    bool CurrentActiveMob = false;  // this mob is fighting

    // A gangster's first damage: the mob turns on the player even from outside its area.
    void DeactivateTriggerManually();
    // Hides the area effect, if it shows.
    void DeactivateParticles();
    // The re-arming: the area is open again, its effect and marker shown.
    void Reinstate();

    static void Publish(Publisher<MobTrigger>& p);

protected:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void Rouse();
};
