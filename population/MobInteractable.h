// A gangster mob: its posts and the gangster standing at each. It counts the
// deaths of its gangsters; when they empty the mob the player earns the
// "respect" flash, and the district spawner re-arms the mob at its posts the
// next time the player is away.
#pragma once
#include <vector>

#include "platform/engine/Component.h"

class MobInteractable : public Component {
public:
    std::vector<Ref<GameObject>> GangsterPositions;  // the posts
    std::vector<Ref<GameObject>> Gangsters;          // one per post
    bool PoolEmpty = false;  // every gangster has died
    int DeathCount = 0;
    int PoolSize = 2;  // deaths that empty the mob

    // A gangster's reset after its death counts it here.
    void RegisterPoolDeath();
    // Reinstates the mob's area and puts every gangster back at its post, once per wipe-out.
    void RespawnGangsters();

    static void Publish(Publisher<MobInteractable>& p);
};
