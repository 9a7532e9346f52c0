/*
 * Holds one shared set of timer hooks and reads an unfilled unlock hook as locked.
 */
#include "frontend/SecretModeAccess.h"

SecretModeAccess& SecretModeAccess::GlobalTimer() {
    static SecretModeAccess access;
    return access;
}

bool SecretModeAccess::Unlocked() {
    const SecretModeAccess& timer = GlobalTimer();
    return timer.isSecretModeUnlocked && timer.isSecretModeUnlocked();
}
