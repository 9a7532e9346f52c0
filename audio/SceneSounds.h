// Silencing a whole scene at once (the secret mode's unlock and completion
// screens): every audio source of the loaded scene is disabled. Objects kept
// across scene loads are not the scene's: their sources keep playing, since
// no later scene would switch them on again.
#pragma once

namespace SceneSounds {
void DisableAll();
}
