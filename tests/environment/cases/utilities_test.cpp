/*
 * Checks small shared components: four singleton bases, timed hiding and destroying, and switches
 * that act when their object is shown or hidden. The singleton tests compare what Instance returns
 * with the objects present in the current world, across a scene load, a destruction and a quit
 * request. The others switch objects with SetActive; some effects are expected at once and others
 * after stepped time, so where a Step stands is part of each check.
 */
#include <gtest/gtest.h>

#include "common/AutoDestroy.h"
#include "common/DeactiveDelay.h"
#include "common/ObjectSwitches.h"
#include "common/Singleton.h"
#include "common/SmallBehaviours.h"
#include "platform/render/Renderer.h"
#include "platform/services/Application.h"
#include "tests/support/TestWorld.h"

namespace {
// Each class passes itself as the template argument, so the four bases are tested through separate
// types that are used just in these tests.
class Keeper : public Singleton<Keeper> {};
class SceneKeeper : public SingletonScene<SceneKeeper> {};
class ProKeeper : public SingletonPro<ProKeeper> {};
class LocalKeeper : public SingletonInternal<LocalKeeper> {};

// Looks through the world that is current at the call, so a duplicate shows up as a count of 2
// even when Instance hides it by returning the first.
int CountObjects(const std::string& name) {
    int n = 0;
    for (const auto& o : World::Current()->Objects())
        if (o->name == name) ++n;
    return n;
}
}  // namespace

TEST(Singletons, ReadingInstanceMakesOneObjectNamedAfterItsClass) {
    TestWorld test;
    Keeper* first = Keeper::Instance();
    ProKeeper* pro = ProKeeper::Instance();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(pro, nullptr);
    EXPECT_EQ(Keeper::Instance(), first);
    test.Step();
    EXPECT_EQ(first->gameObject->name, ClassOf<Keeper>().name);
    EXPECT_EQ(CountObjects(ClassOf<Keeper>().name), 1);
    EXPECT_EQ(CountObjects(ClassOf<ProKeeper>().name), 1);
}

TEST(Singletons, ASecondPersistentCopyFromANewSceneRemovesItself) {
    TestWorld test;
    // Registering stores a function that builds the scene; the Keeper appears when that scene is
    // loaded.
    SceneManager::Register(0, "First", [] { GameObject::Create("KeeperA").AddComponent<Keeper>(); });
    SceneManager::Register(1, "Second", [] { GameObject::Create("KeeperB").AddComponent<Keeper>(); });
    SceneManager::LoadScene(0);
    // Lets the scene come up before Instance is read. With no Keeper present, that read would make
    // one named after its class, and the check for "KeeperA" would fail.
    test.Step();
    Keeper* first = Keeper::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject->name, "KeeperA");
    SceneManager::LoadScene(1);
    test.Step(2);
    EXPECT_EQ(Keeper::Instance(), first) << "kept across the load";
    EXPECT_EQ(GameObject::Find("KeeperB"), nullptr) << "the newcomer took its object away";
}

TEST(Singletons, SceneCopiesRegisterFirstComeAndLeaveTheRestAlone) {
    TestWorld test;
    SceneKeeper *a = nullptr, *b = nullptr;
    LocalKeeper *c = nullptr, *d = nullptr;
    // A is added before B and C before D, and this order decides which copy each class registers.
    test.Build([&] {
        a = &test.Create("A").AddComponent<SceneKeeper>();
        b = &test.Create("B").AddComponent<SceneKeeper>();
        c = &test.Create("C").AddComponent<LocalKeeper>();
        d = &test.Create("D").AddComponent<LocalKeeper>();
    });
    test.Step();
    EXPECT_EQ(SceneKeeper::Instance(), a);
    EXPECT_EQ(LocalKeeper::Instance(), c);
    EXPECT_FALSE(b->Destroyed());
    EXPECT_FALSE(d->Destroyed());
    Destroy(*a->gameObject);
    test.Step();
    // The registration reads empty once its object is gone; the getter finds the one left.
    EXPECT_EQ(SceneKeeper::Instance(), b);
}

TEST(Singletons, NoneIsMadeWhileTheApplicationQuits) {
    TestWorld test;
    // This leaves a request that the test process survives. While it stands, Instance returns null
    // and creates nothing.
    Application::Quit();
    EXPECT_EQ(Keeper::Instance(), nullptr);
    EXPECT_EQ(CountObjects(ClassOf<Keeper>().name), 0);
    // The request is held statically and not by this test's world, so leaving it set could make
    // later tests read null from Instance.
    Application::ClearQuitRequest();
}

TEST(TimedHiding, DeactiveDelayHidesAfterItsLifeAndForgetsAnEarlyHide) {
    TestWorld test(0.1f);
    GameObject* notice = nullptr;
    DeactiveDelay* delay = nullptr;
    test.Build([&] {
        notice = &test.Create("Notice");
        delay = &notice->AddComponent<DeactiveDelay>();
        delay->LifeTime = 1;
        // Hidden during setup, so the first showing, and with it the first countdown, begins at
        // the SetActive below.
        notice->SetActive(false);
    });
    notice->SetActive(true);
    test.StepSeconds(0.5f);
    notice->SetActive(false);  // hidden early by someone else
    notice->SetActive(true);   // and shown again: a full second from now
    // This is 1.2 s after the first showing but 0.7 s after the second. A countdown left from the
    // first would have ended at 1 s and hidden the notice already.
    test.StepSeconds(0.7f);
    EXPECT_TRUE(notice->ActiveSelf()) << "the first showing's hide was cancelled";
    // Now 1.1 s into the second showing, past its life of one second.
    test.StepSeconds(0.4f);
    EXPECT_FALSE(notice->ActiveSelf());

    delay->LifeTime = 3;  // one showing only
    notice->SetActive(true);
    test.StepSeconds(2);
    EXPECT_TRUE(notice->ActiveSelf());
    test.StepSeconds(1.1f);
    EXPECT_FALSE(notice->ActiveSelf());
    // The 3 was used up by that showing, and the value from setup is back for the next.
    EXPECT_EQ(delay->LifeTime, 1);
}

TEST(TimedHiding, AutoDestroyRemovesItsObjectAfterItsTime) {
    TestWorld test(0.1f);
    // A Ref reads as empty once its object is destroyed, where a plain pointer would be left
    // dangling. The two checks fall at 0.8 s and 1.2 s, either side of the one-second life.
    Ref<GameObject> debris;
    test.Build([&] {
        GameObject& o = test.Create("Debris");
        o.AddComponent<AutoDestroy>().DestroyTime = 1;
        debris = &o;
    });
    test.StepSeconds(0.8f);
    EXPECT_TRUE(debris);
    test.StepSeconds(0.4f);
    EXPECT_FALSE(debris);
}

TEST(Switches, ObjectsFollowTheirSwitches) {
    TestWorld test;
    GameObject *owner = nullptr, *hidden = nullptr, *arrows = nullptr, *glow = nullptr;
    int shown = 0, gone = 0;
    test.Build([&] {
        hidden = &test.Create("Hidden");
        arrows = &test.Create("Arrows");
        arrows->SetActive(false);
        glow = &test.Create("Glow");
        glow->SetActive(false);
        // Created last, because the components added below are handed the other three objects.
        owner = &test.Create("Owner");
        owner->AddComponent<DisableWhenActive>().DeactiveObjectsList = {hidden};
        owner->AddComponent<ActivateArrows>().Arrows = arrows;
        owner->AddComponent<ActivateGlowParticles>().GlowParticles = glow;
        auto& events = owner->AddComponent<OnEnableDisableGameObject>();
        events.onEnableGameObject.AddListener([&] { ++shown; });
        events.onDisableGameObject.AddListener([&] { ++gone; });
        auto& order = owner->AddComponent<MeshRendererOrder>();
        order.Order = 7;
        // Added after the component that sets its order, so the order has to be applied later than
        // the moment that component was added.
        owner->AddComponent<Renderer>();
    });
    test.Step();
    EXPECT_FALSE(hidden->ActiveSelf());
    EXPECT_EQ(owner->GetComponent<Renderer>()->sortingOrder, 7);
    EXPECT_EQ(shown, 1);
    // The arrows are to appear when their owner is hidden, so they must still be off while it is
    // shown.
    EXPECT_FALSE(arrows->ActiveSelf());
    // No step follows: the arrows, the glow and the event have to respond within this call.
    owner->SetActive(false);
    EXPECT_TRUE(arrows->ActiveSelf());
    EXPECT_TRUE(glow->ActiveSelf());
    EXPECT_EQ(gone, 1);
}

TEST(Switches, RagDollResetterPutsItsPartBackWhenHidden) {
    TestWorld test;
    GameObject* part = nullptr;
    test.Build([&] {
        GameObject& root = test.Create("Root");
        // The root stands away from the origin, so a part put back to world zero instead of local
        // zero would fail.
        root.transform.SetPosition({3, 0, 3});
        part = &test.Create("Hips", &root.transform);
        part->AddComponent<RagDollResetter>();
    });
    part->transform.SetLocalPosition({1, 2, 3});
    part->transform.SetLocalEulerAngles({40, 10, 0});
    part->SetActive(false);
    // Compared exactly, since the position is expected to be set to zero and not computed. The
    // rotation is compared by angle, which leaves room for rounding.
    EXPECT_EQ(part->transform.LocalPosition(), Vec3::zero);
    EXPECT_LT(Quat::Angle(part->transform.LocalRotation(), Quaternion(1, 0, 0, 0)), 1e-3f);
}
