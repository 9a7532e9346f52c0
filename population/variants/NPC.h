// A bystander driven by the creature-AI package: hurt, it flees or turns on
// the player, as its attackType says.
#pragma once
#include <cstdint>

#include "platform/engine/Component.h"

class CreatureAI;

enum class NPC_Type : int32_t { CIVILIAN = 0, GANGSTER = 1, POLICE = 2, ARMY = 3, NONE = 4 };

class NPC : public Component {
public:
    // Nothing reads the record; the designers keep it with the bystander.
    struct NPC_Data {
        int32_t dataID = 0;
        int32_t health = 100;
        uint32_t pickupInfo = 0;
        NPC_Type npcType = NPC_Type::NONE;
        uint8_t weaponInfo = 0;
        bool isDead = false;
    };

    Ref<CreatureAI> agent;  // its creature AI, taken when it starts
    Ref<GameObject> player;
    int32_t attackType = 0;  // 0 close attack, 1 shooting, 2 flee
    float waitBeforeNextAttack = 2;
    bool fleed = false;
    bool isShooting = false;
    bool isAttacking = false;
    NPC_Data data;

    void DamageTaken();
    void AttackPlayer();
    void Dead();
    void SetAIToAggresive();
    void SetAIToFlee();

    static void Publish(Publisher<NPC>& p);

protected:
    void Start() override;
    void OnDestroy() override;
};
