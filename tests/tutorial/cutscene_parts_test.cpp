// The small cutscene components: the secret mode's hiding of the player and
// the interface around its cutscenes, the cutscene gun and the focus point.
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/timeline/PlayableDirector.h"
#include "tests/support/TestWorld.h"
#include "tutorial/CutsceneProjectileFiring.h"
#include "tutorial/EnableFocusCamera.h"
#include "tutorial/EnableItemsAfterCutScene.h"

namespace {
// Makes a director whose timeline has no tracks, only a fixed length, so it ends by itself after
// that many seconds. Play on awake is off, which lets the test choose the moment of each start.
PlayableDirector& Director(const std::string& name, double seconds) {
    auto& d = GameObject::Create(name).AddComponent<PlayableDirector>();
    d.playOnAwake = false;
    d.playableAsset = std::make_shared<TimelineAsset>();
    d.playableAsset->fixedDuration = seconds;
    return d;
}
}  // namespace

TEST(SecretModeCutscenes, TheIntroBringsTheStartItemsAndTheBossCutsceneHidesPlayerAndInterface) {
    TestWorld w(0.1f);
    EnableItemsAfterCutScene* items = nullptr;
    PlayableDirector *intro = nullptr, *boss = nullptr;
    GameObject *player = nullptr, *ui = nullptr, *wave = nullptr;
    w.Build([&] {
        intro = &Director("IntroCutscene", 1);
        boss = &Director("BossCutscene", 1);
        player = &GameObject::Create("Brawler");
        player->tag = "Player";
        ui = &GameObject::Create("Hud");
        ui->tag = "UI";
        wave = &GameObject::Create("FirstWave");
        // The start item begins inactive, so finding it active later shows that the end of the
        // intro switched it on.
        wave->SetActive(false);
        items = &GameObject::Create("Items").AddComponent<EnableItemsAfterCutScene>();
        items->IntroCutscene = intro;
        items->BossCutscene = boss;
        items->EnableStartItems = {wave};
    });
    // The timeline lasts 1 s and frames are 0.1 s, so 1.5 s leaves about five frames after its end
    // for the component to react.
    intro->Play();
    w.StepSeconds(1.5f);
    EXPECT_FALSE(intro->gameObject->ActiveSelf());
    EXPECT_TRUE(wave->ActiveSelf());
    EXPECT_EQ(items->Player.get(), player) << "found by its tag";
    EXPECT_EQ(items->UI.get(), ui);

    // No frame runs between Play and the checks, so the hiding has to happen within the call
    // itself. A version that waited for the next update would show the player for a frame and fail
    // here.
    boss->Play();
    EXPECT_FALSE(player->ActiveSelf());
    EXPECT_FALSE(ui->ActiveSelf());
    w.StepSeconds(1.5f);
    EXPECT_TRUE(player->ActiveSelf());
    EXPECT_TRUE(ui->ActiveSelf());
    EXPECT_FALSE(boss->gameObject->ActiveSelf());

    // Gone, it leaves no listener on either director.
    items->gameObject->SetActive(false);
    EXPECT_FALSE(intro->stopped.HasListeners());
    EXPECT_FALSE(boss->played.HasListeners());
    EXPECT_FALSE(boss->stopped.HasListeners());
}

// Without the intro's end (a scene that plays the boss first), the player is looked up when the boss needs it.
TEST(SecretModeCutscenes, TheBossCutsceneLooksUpAPlayerNotFoundYet) {
    TestWorld w(0.1f);
    PlayableDirector* boss = nullptr;
    GameObject* player = nullptr;
    w.Build([&] {
        boss = &Director("BossCutscene", 1);
        player = &GameObject::Create("Brawler");
        player->tag = "Player";
        auto& items = GameObject::Create("Items").AddComponent<EnableItemsAfterCutScene>();
        // The intro is left unset and no object carries the UI tag. The player can therefore only
        // be found when the boss cutscene starts, and the search for the interface must come up
        // empty.
        items.BossCutscene = boss;
    });
    boss->Play();
    EXPECT_FALSE(player->ActiveSelf());
    // The missing interface is logged, and it prevents neither the hiding of the player nor the
    // return checked below.
    EXPECT_TRUE(w.log.ContainsFragment("no object tagged UI"));
    w.StepSeconds(1.5f);
    EXPECT_TRUE(player->ActiveSelf());
}

TEST(CutsceneProjectileFiring, FiresEachPassOnlyWhileFireIsSet) {
    TestWorld w(0.1f);
    CutsceneProjectileFiring* gun = nullptr;
    int shots = 0;
    w.Build([&] {
        GameObject& o = GameObject::Create("CutsceneGun");
        // The gun is kept inactive while its fields are filled in, and is activated once the world
        // is built. Its firing thus starts with the delay and the projectile already set.
        o.SetActive(false);
        gun = &o.AddComponent<CutsceneProjectileFiring>();
        gun->fireDelay = 1;
        gun->speed = 10;
        // The spawn function counts its calls in the test's own variable, so shots holds the
        // number of projectiles created, whether or not they still exist.
        gun->projectileToSpawn = {"Shot", [&]() -> GameObject& {
                                      ++shots;
                                      GameObject& shot = GameObject::Create("Shot");
                                      shot.AddComponent<Rigidbody>().useGravity = false;
                                      return shot;
                                  }};
    });
    gun->gameObject->SetActive(true);
    // The checks fall half a second away from the one-second passes, so a frame of drift cannot
    // change a count. With fire set at 2.5 s, the pass near 3 s gives one shot by 3.5 s, and those
    // near 4 s and 5 s make three by 5.5 s.
    w.StepSeconds(2.5f);
    EXPECT_EQ(shots, 0) << "fire off: it waits and fires nothing";
    gun->fire = true;
    w.StepSeconds(1.0f);
    EXPECT_EQ(shots, 1) << "the next pass fires";
    w.StepSeconds(2.0f);
    EXPECT_EQ(shots, 3);
    // The fire flag stays set here, so only the disabling can end the shots. Three more seconds
    // would have room for about three passes.
    gun->SetEnabled(false);
    w.StepSeconds(3.0f);
    EXPECT_EQ(shots, 3) << "disabled, the firing ends";
}

TEST(EnableFocusCamera, TheFocalPointFollowsTheEnablingAMomentLater) {
    TestWorld w(0.05f);
    EnableFocusCamera* focus = nullptr;
    GameObject* point = nullptr;
    w.Build([&] {
        point = &GameObject::Create("FocalPoint");
        point->SetActive(false);
        focus = &GameObject::Create("Focus").AddComponent<EnableFocusCamera>();
        focus->CameraFocalPoint = point;
    });
    EXPECT_FALSE(point->ActiveSelf());
    // Three frames of 0.05 s cover the delay. The check before them shows that the point was not
    // switched on at once.
    w.StepSeconds(0.15f);
    EXPECT_TRUE(point->ActiveSelf());
    // Switching off is delayed too: the point is still active right after the call and goes a
    // moment later, so the pending change must survive the component being disabled.
    focus->SetEnabled(false);
    EXPECT_TRUE(point->ActiveSelf());
    w.StepSeconds(0.15f);
    EXPECT_FALSE(point->ActiveSelf());
}
