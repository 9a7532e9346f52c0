// The brawler's level: the hero against waves of enemies, the last wave a
// boss. Each wave's enemies are made from its template at the spawn points
// and go for the hero; a wave ends when its last enemy is down, and the next
// one comes `waveDelay` seconds later. The level reports its start and each
// wave's start and end as analytics events ("<prefix>Start",
// "<prefix><n>Wave_Start", "<prefix><n>Wave_End"), and hands its ends to the
// game through the hooks: the level beaten, the hero down, pause, and the end
// of the restart sequence.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/World.h"

class AudioClip;
class AudioSource;
class BrawlerHealth;
class Image;
class Text;

class BrawlerLevel : public Component {
public:
    struct Wave {
        int enemies = 0;       // made from `enemy`, one a spawn point in turn
        Template enemy;
        bool boss = false;     // the level's `boss` object comes on instead
    };

    // Set in the scene.
    std::vector<Wave> waves;
    std::vector<Vector3> spawnPoints;
    Ref<GameObject> player;  // carries the hero's BrawlerHealth
    Ref<GameObject> boss;    // hidden until its wave; carries a BrawlerEnemy and a BrawlerHealth
    std::string analyticsPrefix = "SM_";
    float startDelay = 1.5f;       // seconds before the first wave
    float waveDelay = 2.5f;        // seconds between waves
    float completeDelay = 1.5f;    // seconds from the last blow to the level's end
    float defeatDelay = 1.5f;      // seconds from the hero's fall to the failure
    float corpseTime = 3;          // seconds a fallen enemy lies before it goes
    Ref<Image> fader;              // blacks the screen out at the end of a restart
    std::vector<Ref<GameObject>> screens;  // hidden by a restart
    // The HUD, each optional.
    Ref<Text> waveText;
    Ref<Image> playerHealthBar;
    Ref<GameObject> bossHealthPanel;
    Ref<Image> bossHealthBar;
    Ref<AudioSource> announcer;               // plays the wave's call, when set
    std::shared_ptr<AudioClip> waveStartClip;

    std::function<void()> onLevelComplete;
    std::function<void()> onPlayerDefeated;
    std::function<void()> onPause;
    std::function<void()> onRestartLevel;

    // Run-time.
    int currentWave = 0;   // 1-based; 0 before the first
    int enemiesLeft = 0;
    bool levelComplete = false;
    bool playerDefeated = false;

    void Pause();
    // Waits 2 s, fades the screen out, hides the screens, then hands over.
    void RestartLevel();

    static void Publish(Publisher<BrawlerLevel>& p);

protected:
    void Start() override;
    void Update() override;

private:
    Coroutine RunLevel();
    Coroutine RestartSequence();
    void StartWave(const Wave& wave);
    void Enlist(GameObject& enemy);
    void OnEnemyDown(BrawlerHealth& enemy);
    void OnPlayerDown();
    Coroutine Defeat();
};
