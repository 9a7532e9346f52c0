// The secret mode's two cutscenes, put in through the scene's hook: an intro
// over the arena before the fight (the waves wait for its end) and the boss's
// arrival, which hides the player and the interface while it plays.
#pragma once

// Sets the secret-mode scene's cutscene hook (SecretModeCutscenes());
// RegisterGameScenes installs it. Hiding the HUD releases its held buttons,
// so a punch held through the boss's arrival must be pressed again after it.
void InstallSecretModeCutscenes();
