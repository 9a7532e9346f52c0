// Gun slot selection: 0 bare fists, 1 to 4 the guns, 5 the guided tutorial's gun.
#include "platform/packages/thirdperson/ThirdPersonInput.h"
#include "session/GameManager.h"

void GameManager::ActivateGun(int index) {
    CurrentGun = index;
    if (TPI) TPI->SelectWeapon(index);
    if (TutorialActive) return;  // the tutorial leaves the button pictures and the counter alone
    // The gun button pictures and the ammunition counter come with the guns subject.
}
