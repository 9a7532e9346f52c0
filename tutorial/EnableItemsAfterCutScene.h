// The secret mode's cutscenes: when its intro ends the play's start items
// come on; its boss cutscene hides the player and the interface while it
// plays and brings them back when it stops. The player and the interface,
// when not set, are found by their tags the first time they are needed.
#pragma once
#include <string>
#include <vector>

#include "platform/engine/Component.h"

class PlayableDirector;

class EnableItemsAfterCutScene : public Component {
public:
    Ref<PlayableDirector> IntroCutscene, BossCutscene;
    std::vector<Ref<GameObject>> EnableStartItems;
    std::string UItag = "UI";
    std::string PlayerTag = "Player";
    Ref<GameObject> UI, Player;

    static void Publish(Publisher<EnableItemsAfterCutScene>& p) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void IntroStopped();
    void BossPlayed();
    void BossStopped();
    void FindMissing();
    void Unsubscribe();
    Ref<PlayableDirector> intro_, boss_;  // the directors listened to
};
