/*
 * Checks the overhead map camera and the two map roots that MinimapView switches between. The view
 * places its camera above the player, turns it with the player's camera on the minimap and north
 * up on the big map, and frames it with the size and rectangle of the map shown. MapFixture links
 * player, cameras, roots and marker to the view, shows the minimap and steps once. Several tests
 * read results without a step, so those changes have to happen inside the call itself.
 */
#include <gtest/gtest.h>

#include "platform/packages/minimap/MinimapView.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "tests/support/TestWorld.h"

namespace {

struct MapFixture {
    TestWorld w;
    MinimapView* view = nullptr;
    Camera* mapCamera = nullptr;
    GameObject *player = nullptr, *playerCamera = nullptr, *mini = nullptr, *big = nullptr, *marker = nullptr;

    MapFixture() {
        w.Build([&] {
            player = &w.Create("Player");
            // Heading 30 here and camera yaw 60 below differ, so a test can tell which of the two
            // a map element follows.
            player->transform.SetPositionAndRotation({10, 2, -5}, Quat::Euler(0, 30, 0));
            playerCamera = &w.Create("PlayerCamera");
            playerCamera->transform.SetEulerAngles({15, 60, 0});
            mini = &w.Create("MiniMap");
            big = &w.Create("BigMap");
            big->SetActive(false);
            marker = &w.Create("Marker");
            GameObject& o = w.Create("MapUI");
            mapCamera = &o.AddComponent<Camera>();
            view = &o.AddComponent<MinimapView>();
            view->mapCamera = mapCamera;
            view->miniMapRoot = mini;
            view->bigMapRoot = big;
            view->marker = marker;
            // The plain fields are assigned first, so the camera, roots and marker are in place
            // when these calls run.
            view->SetPlayer(player);
            view->SetCamera(playerCamera);
            view->ShowMiniMap();
        });
        w.Step();
    }
};

TEST(MinimapView, LooksDownOnThePlayerTurnedWithThePlayersCamera) {
    MapFixture f;
    Transform& cam = f.mapCamera->transform();
    EXPECT_NEAR(Vec3::Distance(cam.Position(), {10, 2 + f.view->height, -5}), 0, 1e-3f);
    EXPECT_NEAR(Vec3::Distance(cam.Forward(), Vec3::down), 0, 1e-4f);
    // Only the yaw of 60 counts: the camera's 15 degree pitch is dropped, giving an up vector of
    // about (0.87, 0, 0.5).
    EXPECT_NEAR(Vec3::Distance(cam.Up(), Quat::Euler(0, 60, 0) * Vec3::forward), 0, 1e-4f)
        << "up on the minimap is where the player's camera looks";
    EXPECT_TRUE(f.mapCamera->orthographic);
    EXPECT_FLOAT_EQ(f.mapCamera->orthographicSize, f.view->miniMapSize);
    EXPECT_FLOAT_EQ(f.mapCamera->rectWidth, f.view->miniMapRect[2]);
    EXPECT_NEAR(Vec3::Distance(f.marker->transform.Position(), {10, 2 + f.view->markerHeight, -5}), 0, 1e-3f);
    EXPECT_NEAR(f.marker->transform.EulerAngles().y, 30, 0.01f) << "the marker points the player's heading";

    f.player->transform.SetPosition({40, 0, 40});
    f.w.Step();
    EXPECT_NEAR(cam.Position().x, 40, 1e-3f) << "it follows every frame";
}

TEST(MinimapView, TheBigMapOpensNorthUpAndClosingItBringsTheMinimapBack) {
    MapFixture f;
    f.view->SwitchBigMap(true);
    f.w.Step();
    EXPECT_TRUE(f.big->ActiveSelf());
    EXPECT_FALSE(f.mini->ActiveSelf());
    EXPECT_FLOAT_EQ(f.mapCamera->orthographicSize, f.view->bigMapSize);
    EXPECT_FLOAT_EQ(f.mapCamera->rectWidth, f.view->bigMapRect[2]);
    // North is +z: the camera's yaw of 60 no longer turns the map.
    EXPECT_NEAR(Vec3::Distance(f.mapCamera->transform().Up(), Vec3::forward), 0, 1e-4f) << "north up";

    f.view->ShowMiniMap();
    EXPECT_FALSE(f.big->ActiveSelf());
    EXPECT_TRUE(f.mini->ActiveSelf());
    EXPECT_FALSE(f.view->bigMapShown);
    EXPECT_FLOAT_EQ(f.mapCamera->orthographicSize, f.view->miniMapSize);
}

TEST(MinimapView, ShownForTheFirstTimeItDrawsOnlyIntoItsCorner) {
    TestWorld w;
    Camera* camera = nullptr;
    MinimapView* view = nullptr;
    w.Build([&] {
        GameObject& o = w.Create("MapUI");
        camera = &o.AddComponent<Camera>();  // full screen until the view frames it
        view = &o.AddComponent<MinimapView>();
        view->mapCamera = camera;
    });
    // No player was set and ShowMiniMap was not called here, so building the world alone must have
    // framed the camera.
    EXPECT_TRUE(camera->orthographic);
    EXPECT_FLOAT_EQ(camera->rectX, view->miniMapRect[0]);
    EXPECT_FLOAT_EQ(camera->rectHeight, view->miniMapRect[3]);
    EXPECT_FLOAT_EQ(camera->orthographicSize, view->miniMapSize);
}

TEST(MinimapView, ANewPlayerIsFollowedAtOnce) {
    MapFixture f;
    GameObject* car = nullptr;
    f.w.Build([&] {
        car = &f.w.Create("Car");
        car->transform.SetPosition({-30, 5, 70});
    });
    f.view->SetPlayer(car);
    EXPECT_NEAR(f.mapCamera->transform().Position().x, -30, 1e-3f) << "before the next frame";
    EXPECT_EQ(f.view->player.get(), car);
}

}  // namespace

namespace {
// The big map on a canvas of its own draws over the UI below it; the minimap
// stays under the HUD's frame; a big map without a canvas stays under the UI.
TEST(MinimapView, TheBigMapDrawsOverTheUiBelowItsCanvas) {
    MapFixture f;
    // Added after the fixture showed the minimap, so the view has to look for the canvas when the
    // big map opens.
    f.big->AddComponent<Canvas>().sortingOrder = 5;
    EXPECT_FALSE(f.mapCamera->drawsOverUi) << "the minimap";
    f.view->SwitchBigMap(true);
    EXPECT_TRUE(f.mapCamera->drawsOverUi);
    EXPECT_EQ(f.mapCamera->uiSortingOrder, 5);
    f.view->ShowMiniMap();
    EXPECT_FALSE(f.mapCamera->drawsOverUi) << "back to the minimap";

    // The same switch with no Canvas on the big map root, the case where the flag has to stay off.
    MapFixture plain;
    plain.view->SwitchBigMap(true);
    EXPECT_FALSE(plain.mapCamera->drawsOverUi);
}
}  // namespace
