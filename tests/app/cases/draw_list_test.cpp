/*
 * Places shapes and lights in a test world and checks what is gathered from them for drawing.
 * Shapes are tested against the camera's view, then sorted into opaque batches by primitive shape
 * or into a see-through list ordered by distance. Colours, glow and gloss come from the material
 * and from the surface looks in the render settings. Lights are gathered separately, with a cap on
 * their number, and whether a sun is active decides between day and night.
 */
#include <gtest/gtest.h>

#include "app/gfx/DrawList.h"
#include "app/gfx/SceneLights.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "tests/support/TestWorld.h"

namespace {
// A camera at the origin looking down +z, and a way to place shapes round it.
struct View {
    TestWorld w;
    Camera* camera = nullptr;
    View() {
        GameObject& o = w.Create("Camera");
        camera = &o.AddComponent<Camera>();
        // The far plane bounds the culling tests: depth 59 is still inside it, depth 150 is not.
        camera->farClipPlane = 100;
    }
    // Returns the renderer so that a test can go on to scale, disable or give a material to the
    // shape it just placed.
    Renderer& Shape(const std::string& name, Vector3 at, PrimitiveShape shape = PrimitiveShape::Box,
                    Color color = Color::white()) {
        GameObject& o = w.Create(name);
        o.transform.SetPosition(at);
        auto& r = o.AddComponent<Renderer>();
        r.shape = shape;
        r.color = color;
        return r;
    }
    DrawList Gather(const RenderSettings& settings = {}) {
        DrawList list;
        // The matrix takes world space to clip space, so the view matrix stands on the right and
        // is applied first.
        list.Gather(w.world, *camera, camera->projectionMatrix() * camera->worldToCameraMatrix(), settings);
        return list;
    }
};
}  // namespace

TEST(DrawList, RepeatedShapesShareOneBatchAndWhatIsOutOfViewIsLeftOut) {
    View v;
    // The crates span x from -5 to 4 and z from 10 to 59, with the closest rows wide enough in
    // view that none is culled.
    for (int i = 0; i < 50; ++i) v.Shape("Crate" + std::to_string(i), {static_cast<float>(i % 10) - 5, 0, 10.0f + i});
    v.Shape("Ball", {0, 0, 20}, PrimitiveShape::Sphere);
    v.Shape("Behind", {0, 0, -10});
    v.Shape("TooFar", {0, 0, 150});
    v.Shape("OffToTheSide", {60, 0, 5});
    // A big plane whose centre is behind the camera but which reaches in front: kept.
    v.Shape("Ground", {0, -1, -20}, PrimitiveShape::Plane).transform().SetLocalScale(Vector3(10));
    // A disabled renderer is left out before any view test, so it adds to neither the drawn nor
    // the culled count.
    v.Shape("Hidden", {0, 0, 12}).SetEnabled(false);
    DrawList list = v.Gather();
    EXPECT_EQ(list.opaque[static_cast<size_t>(PrimitiveShape::Box)].size(), 50u);
    EXPECT_EQ(list.opaque[static_cast<size_t>(PrimitiveShape::Sphere)].size(), 1u);
    EXPECT_EQ(list.opaque[static_cast<size_t>(PrimitiveShape::Plane)].size(), 1u);
    // 50 crates, the ball and the ground make 52.
    EXPECT_EQ(list.shapesDrawn, 52);
    EXPECT_EQ(list.shapesCulled, 3) << "behind, past the far plane and off to the side";
}

TEST(DrawList, SeeThroughShapesComeFarToNear) {
    View v;
    // Alpha decides the list: 0.5 goes to see-through, and 0 is dropped altogether, which is why
    // four shapes give three entries.
    v.Shape("Near", {0, 0, 5}, PrimitiveShape::Box, Color(1, 0, 0, 0.5f));
    v.Shape("Far", {0, 0, 30}, PrimitiveShape::Sphere, Color(0, 1, 0, 0.5f));
    v.Shape("Middle", {0, 0, 15}, PrimitiveShape::Box, Color(0, 0, 1, 0.5f));
    v.Shape("Invisible", {0, 0, 10}, PrimitiveShape::Box, Color(1, 1, 1, 0));
    DrawList list = v.Gather();
    ASSERT_EQ(list.seeThrough.size(), 3u);
    // The entries are told apart by their looks: Far is the only sphere, Middle is the blue box
    // and Near the red one. Far to near is the order blending needs, as each shape is mixed over
    // what lies behind it.
    EXPECT_EQ(list.seeThrough[0].shape, PrimitiveShape::Sphere);
    EXPECT_FLOAT_EQ(list.seeThrough[1].instance.color.z, 1);
    EXPECT_FLOAT_EQ(list.seeThrough[2].instance.color.x, 1);
    EXPECT_TRUE(list.opaque[static_cast<size_t>(PrimitiveShape::Box)].empty());
}

TEST(DrawList, GlowAndTheLookOfAWetSurfaceComeFromTheMaterial) {
    View v;
    auto lit = Material::Create("Standard", "WindowsLit");
    lit->SetColor(Color(0.2f, 0.2f, 0.3f, 1));
    lit->SetColor("_EmissionColor", Color(0.9f, 0.8f, 0.5f, 1));
    v.Shape("Window", {0, 0, 10}).SetSharedMaterial(lit);
    auto road = Material::Create("Standard", "Road");
    road->SetMainTexture("RoadWet");
    v.Shape("Road", {0, -2, 10}).SetSharedMaterial(road);
    RenderSettings settings;
    // The look is found by the name of the main texture. Its colour tints the surface and its
    // second value becomes the gloss.
    settings.surfaces["RoadWet"] = SurfaceLook{Color(0.5f, 0.5f, 0.5f, 1), 0.6f};
    DrawList list = v.Gather(settings);
    const auto& boxes = list.opaque[static_cast<size_t>(PrimitiveShape::Box)];
    ASSERT_EQ(boxes.size(), 2u);
    // The indices rely on the batch keeping the order of creation, window first and road second.
    // In glowGloss, x starts the emission colour and w holds the gloss.
    EXPECT_FLOAT_EQ(boxes[0].glowGloss.x, 0.9f);
    EXPECT_FLOAT_EQ(boxes[0].glowGloss.w, 0) << "a window does not shine";
    EXPECT_FLOAT_EQ(boxes[1].color.x, 0.5f) << "darker wet";
    EXPECT_FLOAT_EQ(boxes[1].glowGloss.w, 0.6f);

    // The change is made on the shared material after the renderer was set up, so the new gather
    // must read the material again and not reuse the earlier look.
    road->SetMainTexture("RoadDry");  // a texture without a look: drawn plain
    list = v.Gather(settings);
    EXPECT_FLOAT_EQ(list.opaque[static_cast<size_t>(PrimitiveShape::Box)][1].color.x, 1);
    EXPECT_FLOAT_EQ(list.opaque[static_cast<size_t>(PrimitiveShape::Box)][1].glowGloss.w, 0);
}

TEST(SceneLights, NightIsWhenNoSunIsUpAndStreetLampsShineOnlyThen) {
    TestWorld w;
    GameObject& sun = w.Create("Sun");
    auto& sunLight = sun.AddComponent<Light>();
    sunLight.type = LightType::Directional;
    // An intensity above 1 must still give a daylight of exactly 1.
    sunLight.intensity = 1.1f;
    // Lamps along a street, nearest first at 10 m, and a muzzle flash that shines day and night.
    for (int i = 0; i < 10; ++i) {
        GameObject& lamp = w.Create("Lamp" + std::to_string(i));
        // Lamp i stands at z = 10 + 20 * i, so the lamps run from 10 to 190.
        lamp.transform.SetPosition({0, 5, 10.0f + 20 * i});
        auto& l = lamp.AddComponent<Light>();
        l.range = 15;
        l.nightOnly = true;
    }
    GameObject& flash = w.Create("Flash");
    flash.transform.SetPosition({0, 1, 2});
    flash.AddComponent<Light>().range = 5;

    SceneLights day = SceneLights::Gather(w.world, Vec3::zero, 8);
    EXPECT_FLOAT_EQ(day.daylight, 1);
    // The ten lamps are nightOnly and drop out while the sun is active.
    ASSERT_EQ(day.positions.size(), 2u) << "the sun and the flash";
    // The sun comes first, and its w of 0 marks a direction and not a place.
    EXPECT_EQ(day.positions[0].w, 0);

    sun.SetActive(false);
    SceneLights night = SceneLights::Gather(w.world, Vec3::zero, 8);
    EXPECT_FLOAT_EQ(night.daylight, 0);
    // The flash and ten lamps make eleven candidates for eight places. The flash takes the first
    // and lamps 0 to 6 the rest, so the last one kept is at 10 + 20 * 6 = 130.
    ASSERT_EQ(night.positions.size(), 8u) << "as many as the shader takes";
    EXPECT_FLOAT_EQ(night.positions[0].z, 2) << "the flash, nearest";
    EXPECT_FLOAT_EQ(night.positions[1].z, 10) << "then the lamps, nearest first";
    EXPECT_FLOAT_EQ(night.positions[7].z, 130);
}
