// The ATM placement aid: set while the scene is built, it leaves a copy of the
// ATM template under its object where it was told, once; in play it places nothing.
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "session/SetATMChild.h"
#include "tests/support/TestWorld.h"

namespace {
struct Placement {
    TestWorld w;
    SetATMChild* aid = nullptr;
    int built = 0;

    Placement() {
        w.Build([&] {
            GameObject& block = w.Create("Block");
            block.transform.SetPosition({100, 0, 50});
            aid = &block.AddComponent<SetATMChild>();
            aid->ATMTemplate = {"ATM", [this]() -> GameObject& {
                                    ++built;
                                    return GameObject::Create("ATM");
                                }};
            aid->LocalPos = {2, 0, -3};
            aid->rotation = {0, 90, 0};
            aid->nameOfObject = "ATM_North";
        });
    }
    int Children() const { return aid->transform().ChildCount(); }
};

TEST(ATMPlacement, SetWhileTheSceneIsBuiltPlacesOneCopyAndClearsItself) {
    Placement p;
    p.w.Build([&] {
        p.aid->isSet = true;
        p.aid->OnValidate();
        p.aid->OnValidate();  // edited again without setting it: nothing more
    });
    ASSERT_EQ(p.built, 1);
    ASSERT_EQ(p.Children(), 1);
    Transform& atm = *p.aid->transform().GetChild(0);
    EXPECT_EQ(atm.gameObject->name, "ATM_North");
    EXPECT_NEAR(atm.LocalPosition().x, 2, 1e-4f);
    EXPECT_NEAR(atm.LocalPosition().z, -3, 1e-4f);
    EXPECT_NEAR(atm.Position().x, 102, 1e-4f) << "a child of the aid's object";
    EXPECT_NEAR(atm.LocalEulerAngles().y, 90, 1e-3f);
    EXPECT_FALSE(p.aid->isSet);
}

TEST(ATMPlacement, InPlayOrWithoutATemplateNothingIsPlaced) {
    Placement p;
    p.w.Step();
    p.aid->isSet = true;
    p.aid->OnValidate();  // the game runs: a placement aid does nothing
    EXPECT_EQ(p.built, 0);
    EXPECT_EQ(p.Children(), 0);

    p.aid->ATMTemplate = {};
    p.w.Build([&] { p.aid->OnValidate(); });
    EXPECT_EQ(p.Children(), 0);
    EXPECT_TRUE(p.w.log.ContainsFragment("SetATMChild: no ATM template to copy on Block"));
    EXPECT_FALSE(p.aid->isSet);
}
}  // namespace
