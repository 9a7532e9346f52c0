// The secret mode's two cutscenes, put in through the scene's hook: an intro
// over the arena before the fight (the waves wait for its end) and the boss's
// arrival, which hides the player and the interface while it plays.
#pragma once

// Sets the secret-mode scene's cutscene hook (SecretModeCutscenes()). Not
// installed in the game yet: while the boss cutscene hides the hero the
// brawler level stops counting the fight, so a run never reaches its win.
void InstallSecretModeCutscenes();
