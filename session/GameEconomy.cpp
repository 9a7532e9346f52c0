/*
 * Fills the preference store from three lists once, guarded by a stored flag, so later runs keep
 * values changed since.
 */
#include "session/GameEconomy.h"

#include "platform/services/PlayerPrefs.h"
#include "session/PrefKeys.h"

void GameEconomy::Awake() { InitializePreferences(); }

void GameEconomy::InitializePreferences() { InitializeGamePreferences(); }

void GameEconomy::InitializeGamePreferences() {
    // Erasing the store also erases the flag checked next, so the lists are written again.
    if (ResetPreferences) PlayerPrefs::DeleteAll();
    if (PlayerPrefs::GetInt(PrefKeys::FirstTimeInitialize, 0) != 0) return;
    // Each list in its order: a later entry of the same name wins.
    for (const PreferenceInt& p : IntegerPreferences) PlayerPrefs::SetInt(p.Name, p.Value);
    for (const PreferenceFloat& p : FloatPreferences) PlayerPrefs::SetFloat(p.Name, p.Value);
    for (const PreferenceString& p : StringPreferences) PlayerPrefs::SetString(p.Name, p.Value);
    // Written after the lists, so an entry of the same name can't leave it at 0.
    PlayerPrefs::SetInt(PrefKeys::FirstTimeInitialize, 1);
    PlayerPrefs::Save();
}

void GameEconomy::Publish(Publisher<GameEconomy>& p) {
    p.Op("InitializePreferences", &GameEconomy::InitializePreferences)
        .Field("ResetPreferences", &GameEconomy::ResetPreferences);
}
