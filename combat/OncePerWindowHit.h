// The shared rule of the kick, smash and energy hit components: they act only
// when their own object carries their tag, handle a touching collider when it
// enters and on every physics step while it stays, and hit at most one target
// per window: `Once` is set at the first hit and cleared when the window's
// object is switched off.
#pragma once
#include "platform/engine/Component.h"

class OncePerWindowHit : public Component {
public:
    bool Once = false;  // run-time: this window has hit

    static void Publish(Publisher<OncePerWindowHit>& p);

protected:
    // The tag its own object must carry.
    virtual const char* OwnTag() const = 0;
    // Applies the hit's rules to `target`; true when one of them hit.
    virtual bool Hit(GameObject& target, bool entry) = 0;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnDisable() override;

private:
    void Handle(Collider& other, bool entry);
};
