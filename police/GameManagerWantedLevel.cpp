// The wanted level: points buy stars, each new star sends police from the
// spawn point second nearest to the player and refreshes the cool-down; the
// cool-down takes the stars away again and, when it runs out, withdraws every
// unit. The hub also pays for enemy kills here.
#include <algorithm>
#include <limits>

#include "common/Saturating.h"
#include "enemies/EnemyHealth.h"
#include "enemies/hunters/EnemyHelicopterAI.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "police/PoliceCarAI.h"
#include "police/PoliceCarHealth.h"
#include "session/GameManager.h"
#include "session/PrefKeys.h"
#include "session/SceneRefs.h"

namespace {
constexpr int kMaxWantedPoints = 1200;
constexpr float kTopLevelHeight = 25.79f;  // the fifth level's units come in the air

// What each level sets when its star is first lit.
struct WantedLevel {
    int minimumPoints;
    float coolDownTime;  // negative: the timer is left where it is
    float coolDownTimeSlice;
    const char* title;
};
constexpr WantedLevel kLevels[5] = {
    {100, 40, 40, "Wanted!"},
    {300, 60, 60, "Criminal!"},
    {600, 80, 80, "Vigilante!"},
    {900, 100, 100, "Serial Killer!"},
    {1200, -1, 120, "Most Wanted!"},
};

// The level whose range holds the points: 0 below 100.
int LevelOf(int points) {
    int level = 0;
    for (int k = 0; k < 5; ++k)
        if (points >= kLevels[k].minimumPoints) level = k + 1;
    return level;
}
}  // namespace

void GameManager::IncreaseWantedLevel(int Increase) {
    if (!activateWantedSystem || TutorialActive) return;
    WantedLevelPoints = SaturatingAdd(WantedLevelPoints, Increase);
    CheckWantedLevel();
}

void GameManager::CheckWantedLevel() {
    const int level = LevelOf(WantedLevelPoints);
    if (level == 0) return;
    if (IsShown(WantedLevelStars[level - 1])) {
        if (level == 5) WantedLevelPoints = std::min(WantedLevelPoints, kMaxWantedPoints);
        return;
    }
    // No star lit before this one: the first dispatch interval starts over,
    // whichever level the points jump to.
    const bool firstStars = std::none_of(WantedLevelStars.begin(), WantedLevelStars.end(),
                                         [](const Ref<GameObject>& star) { return IsShown(star); });
    for (int k = 0; k < level; ++k) SetActive(WantedLevelStars[k], true);
    const WantedLevel& row = kLevels[level - 1];
    if (row.coolDownTime >= 0) CoolDownTime = row.coolDownTime;
    // A jump straight to the top with the timer run out would end the chase at once.
    else if (CoolDownTime <= 0) CoolDownTime = row.coolDownTimeSlice;
    CoolDownTimeSlice = row.coolDownTimeSlice;
    if (level == 1 || firstStars) PoliceRespawnTime = 5;
    WantedLevelScale = level;
    SpawnPoliceCars();
    IsWanted = true;
    if (WantedLevelTextFlash && !WantedLevelTextFlash->ActiveSelf()) {
        if (Text* title = WantedLevelTextFlash->GetComponentInChildren<Text>(true)) title->text = row.title;
        WantedLevelTextFlash->SetActive(true);
    }
    if (level == 5) WantedLevelPoints = std::min(WantedLevelPoints, kMaxWantedPoints);
}

void GameManager::WantedLevelTimer() {
    if (WantedLevelScale < 1) return;
    CoolDownTime -= Time::deltaTime();
    const float t = CoolDownTime;
    // The stars from `lit` upward go out and the level reads `lit`.
    auto dimAbove = [this](int lit) {
        WantedLevelScale = lit;
        for (int k = lit; k < 5; ++k) SetActive(WantedLevelStars[k], false);
    };
    if (t < 0) {
        dimAbove(0);
        CoolDownTimeSlice = 0;
        IsWanted = false;
        WantedLevelPoints = 0;
        EvadePoliceCars();
    } else if (t < 20) {
        dimAbove(1);
    } else if (t > 20 && t < 40) {
        dimAbove(2);
    } else if (t > 40 && t < 60) {
        dimAbove(3);
    } else if (t > 60 && t < 90) {
        dimAbove(4);
    }
}

void GameManager::ResetWantedLevelTimer() { CoolDownTime = CoolDownTimeSlice; }

std::vector<Ref<GameObject>>* GameManager::PolicePool(int level) {
    switch (level) {
        case 1: return &PolicePoolList;
        case 2: return &PolicePoolListB;
        case 3: return &PolicePoolListC;
        case 4: return &PolicePoolListD;
        case 5: return &PolicePoolListE;
        default: return nullptr;
    }
}

void GameManager::SpawnPoliceCars() {
    if (ActivePoliceCars >= MaximumNumberOfPoliceCars || WantedLevelScale < 1) return;
    GameObject* points = PoliceSpawnPoints.get();
    GameObject* player = ActivePlayer.get();
    if (!points || points->transform.ChildCount() == 0 || !player) {
        Debug::LogError("GameManager: no police spawn point or no player; no police sent");
        return;
    }
    const int count = points->transform.ChildCount();
    DistanceToSpawnPoints.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        DistanceToSpawnPoints[i] = Vec3::Distance(player->transform.Position(), points->transform.GetChild(i)->Position());
    Transform& spawn = *points->transform.GetChild(GetIndexOfLowestValue(DistanceToSpawnPoints));

    std::vector<Ref<GameObject>>& pool = *PolicePool(WantedLevelScale);
    // Units destroyed with their scene piece read as empty: drop them.
    std::erase_if(pool, [](const Ref<GameObject>& unit) { return !unit; });
    if (pool.empty()) return;  // all out: a return or the next level change asks again
    GameObject& unit = *pool.front();
    Vector3 at = spawn.Position();
    // The top level's helicopters come in the air; a unit on foot or wheels starts on the street.
    if (WantedLevelScale == 5 && unit.GetComponent<EnemyHelicopterAI>()) at.y = kTopLevelHeight;
    unit.transform.SetPositionAndRotation(at, Quat::identity);
    if (WantedLevelScale <= 2)
        if (PoliceCarAI* car = unit.GetComponent<PoliceCarAI>()) car->OnPursuit = true;
    if (PoliceCarHealth* health = unit.GetComponent<PoliceCarHealth>()) health->Dispatched = true;
    if (EnemyHealth* robot = unit.GetComponent<EnemyHealth>()) robot->Dispatched = true;
    unit.SetActive(true);
    pool.erase(pool.begin());

    ActivePoliceCars = SaturatingAdd(ActivePoliceCars, 1);
    Invoke("SpawnPoliceCars", PoliceRespawnTime);
}

void GameManager::FreePoliceSlot() {
    ActivePoliceCars = std::max(0, ActivePoliceCars - 1);
    SpawnPoliceCars();
}

int GameManager::GetIndexOfLowestValue(const std::vector<float>& values) {
    float lowest = std::numeric_limits<float>::max(), second = lowest;
    int lowestIndex = 0, secondIndex = 0;
    for (int i = 0; i < static_cast<int>(values.size()); ++i) {
        if (values[i] < lowest) {
            second = lowest;
            secondIndex = lowestIndex;
            lowest = values[i];
            lowestIndex = i;
        } else if (values[i] < second) {
            second = values[i];
            secondIndex = i;
        }
    }
    return secondIndex;
}

void GameManager::EvadePoliceCars() {
    for (const Ref<GameObject>& ref : PoliceParentPool) {
        GameObject* unit = ref.get();
        if (!unit) continue;
        // A transformer car back in its pool leaves its robot fighting: it goes now too.
        if (PoliceCarAI* car = unit->GetComponent<PoliceCarAI>(); car && !unit->ActiveInHierarchy()) car->RecallOfficers();
        if (!unit->ActiveInHierarchy()) continue;
        if (PoliceCarHealth* health = unit->GetComponent<PoliceCarHealth>()) {
            health->DeadWithoutFight();
            continue;
        }
        // Silently, as the cars go: a withdrawal pays nothing and raises no points,
        // so the end of a chase cannot light a star again.
        if (EnemyHealth* health = unit->GetComponent<EnemyHealth>()) health->DeadWithoutFight();
    }
}

void GameManager::RegisterPoliceUnit(GameObject& unit) {
    // Units gone since (a dead officer is destroyed) read as empty: dropped, so the list stays short.
    std::erase_if(PoliceParentPool, [](const Ref<GameObject>& u) { return !u; });
    PoliceParentPool.push_back(&unit);
}

void GameManager::RegisterEnemyKill(int value) {
    KillPoints = value;
    EnemyKillCount = SaturatingAdd(EnemyKillCount, 1);
    Coins = SaturatingAdd(Coins, 100);
    XP = SaturatingAdd(XP, 50);
    UpdateCounterTexts();
    // Both are kept: experience earned here must outlast the scene too.
    PlayerPrefs::SetInt(PrefKeys::Coins, Coins);
    PlayerPrefs::SetInt(PrefKeys::XP, XP);
    PlayerPrefs::Save();  // earned coins survive a crash
    ShowNotice(CoinsFlashText);
    ShowNotice(XPFlashText);
}

void GameManager::RegisterPoliceKill(int points) { WantedLevelPoints = SaturatingAdd(WantedLevelPoints, points); }

void GameManager::PublishWantedLevel(Publisher<GameManager>& p) {
    p.Op("IncreaseWantedLevel", &GameManager::IncreaseWantedLevel)
        .Op("CheckWantedLevel", &GameManager::CheckWantedLevel)
        .Op("WantedLevelTimer", &GameManager::WantedLevelTimer)
        .Op("ResetWantedLevelTimer", &GameManager::ResetWantedLevelTimer)
        .Op("SpawnPoliceCars", &GameManager::SpawnPoliceCars)
        .Op("FreePoliceSlot", &GameManager::FreePoliceSlot)
        .Op("EvadePoliceCars", &GameManager::EvadePoliceCars)
        .Op("RegisterEnemyKill", &GameManager::RegisterEnemyKill)
        .Op("RegisterPoliceKill", &GameManager::RegisterPoliceKill);
    ShowHubField(p, "activateWantedSystem", &WantedLevelFields::activateWantedSystem);
    ShowHubField(p, "WantedLevelPoints", &WantedLevelFields::WantedLevelPoints);
    ShowHubField(p, "DistanceToSpawnPoints", &WantedLevelFields::DistanceToSpawnPoints);
    ShowHubField(p, "IsWanted", &WantedLevelFields::IsWanted);
    ShowHubField(p, "WantedLevelScale", &WantedLevelFields::WantedLevelScale);
    ShowHubField(p, "ActivePoliceCars", &WantedLevelFields::ActivePoliceCars);
    ShowHubField(p, "MaximumNumberOfPoliceCars", &WantedLevelFields::MaximumNumberOfPoliceCars);
    ShowHubField(p, "PoliceRespawnTime", &WantedLevelFields::PoliceRespawnTime);
    ShowHubField(p, "CoolDownTime", &WantedLevelFields::CoolDownTime);
    ShowHubField(p, "CoolDownTimeSlice", &WantedLevelFields::CoolDownTimeSlice);
    ShowHubField(p, "PolicePoolList", &WantedLevelFields::PolicePoolList);
    ShowHubField(p, "PolicePoolListB", &WantedLevelFields::PolicePoolListB);
    ShowHubField(p, "PolicePoolListC", &WantedLevelFields::PolicePoolListC);
    ShowHubField(p, "PolicePoolListD", &WantedLevelFields::PolicePoolListD);
    ShowHubField(p, "PolicePoolListE", &WantedLevelFields::PolicePoolListE);
}
