/*
 * Checks geometry that can be computed without drawing: the built-in primitive meshes, ray hits
 * against boxes, picking an object under a screen point, and wrapping text to a width. Meshes are
 * measured from their vertices, and picking goes through a real camera in a test world. The cases
 * sit in small tables, so a new shape, ray or text is one more row.
 */
#include <gtest/gtest.h>

#include "app/debug/Picking.h"
#include "app/gfx/PrimitiveGeometry.h"
#include "platform/engine/Bounds.h"
#include "platform/render/Camera.h"
#include "platform/engine/Ray.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"
#include "tests/support/TestWorld.h"

namespace {
TEST(PrimitiveGeometry, EachShapeHasItsNativeSizeAndUnitNormals) {
    struct Case {
        PrimitiveShape shape;
        Vector3 size;
    };
    // The native sizes are not all one unit: capsule and cylinder are 2 tall, and the plane is 10
    // by 10. Plane and quad are flat, so one of their extents is 0.
    std::vector<Case> cases = {
        {PrimitiveShape::Box, {1, 1, 1}},     {PrimitiveShape::Sphere, {1, 1, 1}},
        {PrimitiveShape::Capsule, {1, 2, 1}}, {PrimitiveShape::Cylinder, {1, 2, 1}},
        {PrimitiveShape::Plane, {10, 0, 10}}, {PrimitiveShape::Quad, {1, 1, 0}},
    };
    for (const auto& c : cases) {
        MeshData m = BuildPrimitive(c.shape);
        ASSERT_FALSE(m.vertices.empty()) << PrimitiveShapeName(c.shape);
        // The indices are read as triangles, three at a time.
        ASSERT_EQ(m.indices.size() % 3, 0u) << PrimitiveShapeName(c.shape);
        // The bounds start inside out, so the first vertex replaces both ends.
        Vector3 lo(1e9f), hi(-1e9f);
        for (const auto& v : m.vertices) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
            EXPECT_NEAR(Vec3::Magnitude(v.normal), 1, 1e-4) << PrimitiveShapeName(c.shape);
        }
        for (uint32_t i : m.indices) ASSERT_LT(i, m.vertices.size()) << PrimitiveShapeName(c.shape);
        for (int axis = 0; axis < 3; ++axis) {
            // Difference and sum together pin both ends. A capsule reaching from -1 to 1 in y
            // gives a size of 2 and a sum of 0, whereas one standing on the origin would give a
            // sum of 2.
            EXPECT_NEAR(hi[axis] - lo[axis], c.size[axis], 1e-4)
                << PrimitiveShapeName(c.shape) << " axis " << axis;
            EXPECT_NEAR(hi[axis] + lo[axis], 0, 1e-4) << PrimitiveShapeName(c.shape) << " is centred";
        }
    }
}

TEST(Picking, RayAgainstABox) {
    // Bounds takes a centre and a full size, so the box spans z from 9 to 11. A ray from 0 forward
    // and one from 20 backward both travel 9 to reach it.
    Bounds box(Vector3(0, 0, 10), Vector3(2, 2, 2));
    struct Case {
        Ray ray;
        float distance;  // negative: a miss
    };
    std::vector<Case> cases = {
        {Ray({0, 0, 0}, {0, 0, 1}), 9},  {Ray({0, 0, 20}, {0, 0, -1}), 9},
        {Ray({0, 5, 0}, {0, 0, 1}), -1}, {Ray({0, 0, 0}, {0, 0, -1}), -1},  // the box is behind
        {Ray({0, 0, 10}, {1, 0, 0}), 0},                                    // from inside
    };
    for (const auto& c : cases) {
        // A start inside the box counts as a hit at distance 0, so callers must test for a
        // negative result and not for zero.
        float t = RayHitsBox(c.ray, box);
        if (c.distance < 0)
            EXPECT_LT(t, 0);
        else
            EXPECT_NEAR(t, c.distance, 1e-4);
    }
}

TEST(Picking, TheNearestShapeUnderThePointerWins) {
    TestWorld w;
    w.Build([&] {
        auto& cam = w.Create("Camera");
        cam.AddComponent<Camera>();
        auto& near = w.Create("Near");
        near.transform.SetPosition({0, 0, 5});
        near.AddComponent<MeshRenderer>();
        auto& far = w.Create("Far");
        far.transform.SetPosition({0, 0, 9});
        far.AddComponent<MeshRenderer>();
        auto& aside = w.Create("Aside");
        aside.transform.SetPosition({3, 0, 5});
        aside.AddComponent<MeshRenderer>();
    });
    // The middle of the screen looks straight down the camera's axis, where Near and Far stand one
    // behind the other and Aside does not.
    Vector2 centre(Screen::width() / 2, Screen::height() / 2);
    EXPECT_EQ(PickObject(w.world, centre)->name, "Near");
    // An inactive object can't be picked, so the one behind it comes through.
    w.world.Find("Near")->SetActive(false);
    EXPECT_EQ(PickObject(w.world, centre)->name, "Far");
    EXPECT_EQ(PickObject(w.world, {0, 0}), nullptr);
}
}  // namespace

#include "app/gfx/UiRenderer.h"

namespace {
TEST(UiText, WrapsAtSpacesToTheWidthAndKeepsLineBreaks) {
    // The bitmap font is six units a character (five and a gap) for these letters.
    struct Case {
        std::string text;
        float width;
        std::vector<std::string> lines;
    };
    // "take the" is 8 characters, about 48 units, and fits in 50; with " call" it would be 13
    // characters, about 78, and breaks. At a width of 10 not even one word fits, yet words stay
    // whole and take a line each. Empty text still gives one empty line.
    std::vector<Case> cases = {
        {"take the call", 1000, {"take the call"}},
        {"take the call", 50, {"take the", "call"}},
        {"take the call", 10, {"take", "the", "call"}},
        {"first\nsecond line", 1000, {"first", "second line"}},
        {"", 100, {""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UiRenderer::WrapText(c.text, c.width), c.lines) << c.text << " in " << c.width;
}
}  // namespace
