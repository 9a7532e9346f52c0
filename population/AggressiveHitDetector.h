// A gangster's temper: bumping into it or hurting it turns it on the player,
// and its partner with it. The pair draw their guns, and their gunman
// behaviour wakes; the mob's area effect goes out.
#pragma once
#include "platform/engine/Component.h"

class EnemyAI;

class AggressiveHitDetector : public Component {
public:
    bool CollisionDetected = false;  // this gangster has turned aggressive
    Ref<GameObject> PairGangster;    // its partner (may be itself)
    bool Dead = false;               // kept in the record; not read
    Ref<EnemyAI> EnemyIntelligence;  // the gangster's gunman behaviour
    Ref<GameObject> GunHoldTransform;  // holstered gun pose; not read
    Ref<GameObject> GunDrawTransform;  // drawn gun pose
    Ref<GameObject> CrossHair;         // target marker
    Ref<GameObject> MapSprite;         // kept in the record; not read
    bool SupportEnemy = false;         // turned aggressive as its partner's support
    Ref<GameObject> DangerCanvas;      // warning marker over a calm gangster

    // A gangster's first damage turns it aggressive, unless it already is.
    void ManualCollision();

    static void Publish(Publisher<AggressiveHitDetector>& p);

protected:
    void OnCollisionEnter(const Collision& collision) override;

private:
    void ActivateAggressiveMode();
    // Step one and two for one gangster: the gun drawn, the gunman awake, the markers gone.
    void DrawGun(AggressiveHitDetector& partner);
    AggressiveHitDetector* Partner() const;
};
