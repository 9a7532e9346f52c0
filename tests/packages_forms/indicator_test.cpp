/*
 * Places targets around a camera at the origin and checks the marker OffScreenIndicator keeps for
 * each: where it sits, which way it points and whether it shows. The fixture builds camera, canvas
 * and indicator; Target adds a target afterwards, one step lets the indicator place its marker,
 * and MarkerOf looks that marker up by target. Expected positions are pixels on a 1920 by 1080
 * screen, with y growing upward.
 */
#include <gtest/gtest.h>

#include "platform/packages/targetindicator/IndicatorTarget.h"
#include "platform/packages/targetindicator/OffScreenIndicator.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/TestWorld.h"

namespace {

struct IndicatorFixture {
    TestWorld w;
    OffScreenIndicator* indicator = nullptr;
    Camera* camera = nullptr;

    IndicatorFixture() {
        Screen::SetSize(1920, 1080);
        w.Build([&] {
            GameObject& cam = w.Create("Camera");
            camera = &cam.AddComponent<Camera>();
            GameObject& canvas = w.Create("HUD");
            canvas.AddComponent<RectTransform>().Stretch();
            canvas.AddComponent<Canvas>();
            GameObject& layer = w.Create("IndicatorCanvas", &canvas.transform);
            auto& rect = layer.AddComponent<RectTransform>();
            rect.Stretch();
            indicator = &layer.AddComponent<OffScreenIndicator>();
            indicator->indicatorLayer = &rect;
            indicator->SetCamera(camera);
        });
    }
    IndicatorTarget& Target(Vector3 at) {
        IndicatorTarget* t = nullptr;
        w.Build([&] {
            GameObject& o = w.Create("Target");
            o.transform.SetPosition(at);
            t = &o.AddComponent<IndicatorTarget>();
            // Without an offset the projected point is the target's own position, so a target on
            // the view axis lands at the screen centre.
            t->heightOffset = 0;
        });
        return *t;
    }
    const OffScreenIndicator::Marker& MarkerOf(const IndicatorTarget& t) {
        for (const auto& m : indicator->markers)
            if (m.target.get() == &t) return m;
        // Static, because a reference is returned: the caller gets an empty marker to read, and
        // the test is marked as failed.
        static const OffScreenIndicator::Marker none;
        ADD_FAILURE() << "no marker";
        return none;
    }
};

TEST(OffScreenIndicator, MarksTargetsInViewWhereTheyAppearAndPointsAtTheOthersFromTheEdge) {
    struct Case {
        Vector3 at;
        bool onScreen;
        Vector2 position;
        float angle;
    };
    const float m = 60;  // the indicator's edge margin
    // Angle 0 points up, 90 right and 180 down. With the 60 pixel margin, the right edge is x =
    // 1920 - 60 = 1860 and the top is y = 1080 - 60 = 1020.
    for (auto [at, onScreen, position, angle] : {
             Case{{0, 0, 20}, true, {960, 540}, 0},
             Case{{200, 0, 10}, false, {1920 - m, 540 + (960 - m) * 0.0f}, 90},
             Case{{-200, 0, 10}, false, {m, 540}, -90},
             Case{{0, 200, 10}, false, {960, 1080 - m}, 0},
             Case{{0, 0, -20}, false, {960, m}, 180},  // straight behind: down at the bottom
         }) {
        IndicatorFixture f;
        IndicatorTarget& t = f.Target(at);
        f.w.Step();
        const auto& marker = f.MarkerOf(t);
        std::string where = "target at " + std::to_string(at.x) + ", " + std::to_string(at.y) + ", " + std::to_string(at.z);
        EXPECT_EQ(marker.onScreen, onScreen) << where;
        EXPECT_NEAR(marker.position.x, position.x, 25) << where;
        EXPECT_NEAR(marker.position.y, position.y, 25) << where;
        EXPECT_NEAR(std::abs(Mathf::DeltaAngle(marker.angle, angle)), 0, 8) << where;
        // The lines below go through object, so a missing one has to end the test here.
        ASSERT_TRUE(marker.object);
        EXPECT_TRUE(marker.object->ActiveSelf()) << where;
        EXPECT_EQ(marker.object->GetComponent<RectTransform>()->anchoredPosition, marker.position) << where;
    }
}

TEST(OffScreenIndicator, ShowsNothingWithoutACameraAndDropsTargetsThatGo) {
    IndicatorFixture f;
    IndicatorTarget& t = f.Target({0, 0, 20});
    f.w.Step();
    ASSERT_EQ(f.indicator->markers.size(), 1u);
    // A Ref is held apart from the list, so the object can still be asked about once its entry is
    // gone; it reads false after the object is destroyed.
    Ref<GameObject> marker = f.indicator->markers[0].object;

    f.indicator->SetCamera(nullptr);
    f.w.Step();
    EXPECT_FALSE(marker->ActiveSelf()) << "no camera to project with";

    f.indicator->SetCamera(f.camera);
    f.w.Step();
    EXPECT_TRUE(marker->ActiveSelf());
    t.gameObject->SetActive(false);
    f.w.Step(2);
    EXPECT_TRUE(f.indicator->markers.empty());
    EXPECT_FALSE(marker) << "its marker is destroyed with it";
}

TEST(OffScreenIndicator, ATargetMayAskForNoArrowOffScreen) {
    IndicatorFixture f;
    IndicatorTarget& t = f.Target({0, 0, -20});
    t.showOffScreen = false;
    f.w.Step();
    // The marker is still listed, only hidden; at(0) would throw if it were missing.
    EXPECT_FALSE(f.indicator->markers.at(0).object->ActiveSelf());
}

}  // namespace
