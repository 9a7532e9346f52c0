/*
 * Runs the waves in one coroutine launched by Start, while Update refreshes the HUD on its own.
 * RunLevel calls StartWave, which passes its enemies to Enlist; that ties each death to
 * OnEnemyDown, and the falling enemiesLeft lets the coroutine go on. The hero's death comes
 * through the same kind of hook and sets playerDefeated, which ends the wave loop. These handlers
 * capture the level, so it has to live as long as they can fire.
 */
#include "platform/packages/brawler/BrawlerLevel.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/packages/brawler/BrawlerEnemy.h"
#include "platform/packages/brawler/BrawlerHealth.h"
#include "platform/services/Analytics.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void BrawlerLevel::Start() {
    if (BrawlerHealth* hero = player ? player->GetComponent<BrawlerHealth>() : nullptr)
        hero->onDeath = [this](BrawlerHealth&) { OnPlayerDown(); };
    Analytics::LogEvent(analyticsPrefix + "Start");
    StartCoroutine(RunLevel());
}

Coroutine BrawlerLevel::RunLevel() {
    co_await WaitForSeconds(startDelay);
    for (size_t i = 0; i < waves.size(); ++i) {
        if (playerDefeated) co_return;
        currentWave = static_cast<int>(i) + 1;
        Analytics::LogEvent(analyticsPrefix + std::to_string(currentWave) + "Wave_Start");
        if (announcer && waveStartClip) announcer->PlayOneShot(waveStartClip);
        StartWave(waves[i]);
        // StartWave has finished by now, so enemiesLeft is the full count; a skipped wave leaves
        // it at 0 and the wait is met without a fight. The hero's fall has to end the wait too, or
        // the coroutine would hang on enemies that are still standing.
        co_await WaitUntil([this] { return enemiesLeft <= 0 || playerDefeated; });
        if (playerDefeated) co_return;
        Analytics::LogEvent(analyticsPrefix + std::to_string(currentWave) + "Wave_End");
        if (i + 1 < waves.size()) co_await WaitForSeconds(waveDelay);
    }
    // Set before the delay, so a hero who falls during completeDelay no longer loses: OnPlayerDown
    // returns once this is true.
    levelComplete = true;
    co_await WaitForSeconds(completeDelay);
    if (onLevelComplete) onLevelComplete();
}

void BrawlerLevel::StartWave(const Wave& wave) {
    enemiesLeft = 0;
    if (wave.boss) {
        if (!boss) {
            Debug::LogError("BrawlerLevel: a boss wave without a boss; the wave is skipped");
            return;
        }
        boss->SetActive(true);
        Enlist(*boss);
        return;
    }
    if (!wave.enemy || spawnPoints.empty()) {
        Debug::LogError("BrawlerLevel: wave " + std::to_string(currentWave) + " has no enemy or no spawn point; skipped");
        return;
    }
    for (int k = 0; k < wave.enemies; ++k) {
        // The points are used in turn and then again from the first: five enemies on three points
        // stand at 0, 1, 2, 0, 1.
        Vector3 at = spawnPoints[static_cast<size_t>(k) % spawnPoints.size()];
        Enlist(Instantiate(wave.enemy, at, Quat::identity));
    }
}

void BrawlerLevel::Enlist(GameObject& enemy) {
    BrawlerHealth* health = enemy.GetComponent<BrawlerHealth>();
    // An enemy without health could never report its death, so counting it would keep the wave
    // from ending.
    if (!health) {
        Debug::LogError("BrawlerLevel: " + enemy.name + " has no BrawlerHealth; it does not count");
        return;
    }
    if (BrawlerEnemy* brain = enemy.GetComponent<BrawlerEnemy>()) brain->target = player;
    // Assigned rather than added, so it replaces a handler the enemy already had.
    health->onDeath = [this](BrawlerHealth& h) { OnEnemyDown(h); };
    ++enemiesLeft;
}

void BrawlerLevel::OnEnemyDown(BrawlerHealth& enemy) {
    --enemiesLeft;
    // The boss stays where it fell; the others clear the floor for the next wave.
    if (enemy.gameObject != boss.get()) Destroy(*enemy.gameObject, corpseTime);
}

void BrawlerLevel::OnPlayerDown() {
    // The first end reached shuts out the other, and a second call cannot start a second Defeat.
    if (playerDefeated || levelComplete) return;
    playerDefeated = true;
    StartCoroutine(Defeat());
}

Coroutine BrawlerLevel::Defeat() {
    co_await WaitForSeconds(defeatDelay);
    if (onPlayerDefeated) onPlayerDefeated();
}

void BrawlerLevel::Update() {
    if (waveText) {
        int total = static_cast<int>(waves.size());
        // currentWave is 1-based, so wave 1 reads waves[0]. The test against 0 has to come first,
        // since before the first wave there is no entry to read.
        bool bossWave = currentWave > 0 && waves[static_cast<size_t>(currentWave) - 1].boss;
        waveText->text = currentWave == 0 ? "GET READY"
                         : bossWave       ? "BOSS"
                                          : "WAVE " + std::to_string(currentWave) + "/" + std::to_string(total);
    }
    BrawlerHealth* hero = player ? player->GetComponent<BrawlerHealth>() : nullptr;
    if (playerHealthBar && hero) playerHealthBar->SetFillAmount(hero->Fraction());
    BrawlerHealth* bossHealth = boss ? boss->GetComponent<BrawlerHealth>() : nullptr;
    bool bossOn = boss && boss->ActiveSelf() && bossHealth;
    // Compared first so that SetActive is called on a change, not every frame.
    if (bossHealthPanel && bossHealthPanel->ActiveSelf() != bossOn) bossHealthPanel->SetActive(bossOn);
    if (bossOn && bossHealthBar) bossHealthBar->SetFillAmount(bossHealth->Fraction());
}

void BrawlerLevel::Pause() {
    if (onPause) onPause();
}

void BrawlerLevel::RestartLevel() { StartCoroutine(RestartSequence()); }

Coroutine BrawlerLevel::RestartSequence() {
    co_await WaitForSeconds(2);
    if (fader) {
        fader->gameObject->SetActive(true);
        // Alpha follows the time elapsed: 0.1 s in, it is 0.2. The loop ends without ever setting
        // 1, so full black is set after it.
        for (float t = 0; t < 0.5f; t += Time::deltaTime()) {
            Color c = fader->color;
            c.a = t / 0.5f;
            fader->color = c;
            co_await NextFrame();
        }
        Color c = fader->color;
        c.a = 1;
        fader->color = c;
    }
    for (const Ref<GameObject>& screen : screens)
        if (screen) screen->SetActive(false);
    if (onRestartLevel) onRestartLevel();
}

void BrawlerLevel::Publish(Publisher<BrawlerLevel>& p) {
    p.Op("Pause", &BrawlerLevel::Pause)
        .Op("RestartLevel", &BrawlerLevel::RestartLevel)
        .Field("currentWave", &BrawlerLevel::currentWave)
        .Field("enemiesLeft", &BrawlerLevel::enemiesLeft)
        .Field("levelComplete", &BrawlerLevel::levelComplete)
        .Field("playerDefeated", &BrawlerLevel::playerDefeated);
}
