/*
 * Checks the data that drawing reads: material properties, each renderer's own or shared material,
 * bounds, line points and the scene's sky. Objects live in a fresh TestWorld, whose log also shows
 * that bad reads and indices are reported instead of failing. Renderers start out sharing a
 * material and get a private copy once material() is called, which is what keeps a change to one
 * from showing on another.
 */
#include <gtest/gtest.h>

#include "platform/render/LineRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/RenderSettings.h"
#include "tests/support/TestWorld.h"

TEST(Material, PropertiesByNameAndShaderSwap) {
    TestWorld w;
    auto m = Material::Create("Particles/Additive", "Smoke");
    m->SetColor("_TintColor", Color(0.2f, 0.3f, 0.4f, 0.5f));
    m->SetVector("_Offset", {1, 2, 3, 4});
    m->SetFloat("_Glossiness", 0.25f);
    m->SetTexture("_MainTex", "smoke.png");
    for (const char* p : {"_TintColor", "_Offset", "_Glossiness", "_MainTex"}) EXPECT_TRUE(m->HasProperty(p)) << p;
    EXPECT_FALSE(m->HasProperty("_ColorEdge"));

    m->SetShader("Standard");
    EXPECT_EQ(m->shader, "Standard");
    EXPECT_EQ(m->GetColor("_TintColor"), Color(0.2f, 0.3f, 0.4f, 0.5f)) << "properties survive a shader swap";
    EXPECT_EQ(m->mainTexture(), "smoke.png");

    // A missing colour reads as white and a missing float as 0. The colour is read twice on
    // purpose: the log must still hold a single warning, so code that reads it each frame does not
    // flood the log.
    EXPECT_EQ(m->GetColor("_EmissionColor"), Color::white());
    EXPECT_EQ(m->GetColor("_EmissionColor"), Color::white());
    EXPECT_FLOAT_EQ(m->GetFloat("_Missing"), 0);
    EXPECT_EQ(w.log.Count("Material 'Smoke' doesn't have a color property '_EmissionColor'"), 1);
    EXPECT_EQ(w.log.Count("Material 'Smoke' doesn't have a float property '_Missing'"), 1);
}

TEST(Renderer, OwnMaterialLeavesTheSharedOneAlone) {
    TestWorld w;
    auto body = Material::Create("Standard", "Body");
    body->SetColor(Color::blue());
    auto& a = w.Create("CarA").AddComponent<MeshRenderer>();
    auto& b = w.Create("CarB").AddComponent<MeshRenderer>();
    a.SetSharedMaterial(body);
    b.SetSharedMaterial(body);

    // Calling material() is what makes the copy, even if nothing is changed afterwards. Code that
    // means to recolour all users of a material has to change the shared one instead.
    a.material()->SetColor(Color::red());
    EXPECT_EQ(a.DrawColor(), Color::red());
    EXPECT_EQ(b.DrawColor(), Color::blue());
    EXPECT_EQ(body->color(), Color::blue());
    // The pointer must stay the same between calls, or earlier changes would be lost to a new
    // copy.
    Material* own = a.material();
    EXPECT_EQ(a.material(), own) << "copied once";

    auto death = Material::Create("Standard", "Death");
    death->SetColor(Color::black());
    // The new material replaces the private red copy, so black is drawn at once; the next
    // material() call then copies Death rather than reusing the old copy.
    a.SetMaterial(death);
    EXPECT_EQ(a.DrawColor(), Color::black());
    a.material()->SetColor(Color::green());
    EXPECT_EQ(death->color(), Color::black()) << "a newly set shared material is copied again before a change";

    // With no material set there is nothing to copy, so material() is null and callers must check
    // it; drawing falls back to the renderer's plain colour.
    auto& plain = w.Create("Plain").AddComponent<MeshRenderer>();
    plain.color = Color::yellow();
    EXPECT_EQ(plain.material(), nullptr);
    EXPECT_EQ(plain.DrawColor(), Color::yellow());
}

TEST(Renderer, BoundsFollowShapeAndTransform) {
    TestWorld w;
    GameObject& o = w.Create("Tower");
    auto& r = o.AddComponent<MeshRenderer>();
    o.transform.SetPosition({10, 0, 5});
    o.transform.SetLocalScale({2, 3, 4});
    struct Case {
        PrimitiveShape shape;
        Vector3 size;
    };
    // Sizes are the shape's own size times the scale (2, 3, 4). A capsule is 2 high, giving 6; a
    // plane is 10 by 10 and flat, giving 20 by 40; a quad has no depth, giving 0 in z.
    for (auto [shape, size] : {Case{PrimitiveShape::Box, {2, 3, 4}}, {PrimitiveShape::Capsule, {2, 6, 4}},
                               {PrimitiveShape::Plane, {20, 0, 40}}, {PrimitiveShape::Quad, {2, 3, 0}}}) {
        r.shape = shape;
        Bounds b = r.bounds();
        EXPECT_NEAR(Vec3::Distance(b.center, {10, 0, 5}), 0, 1e-4f) << PrimitiveShapeName(shape);
        EXPECT_NEAR(Vec3::Distance(b.size(), size), 0, 1e-4f) << PrimitiveShapeName(shape);
    }
    r.shape = PrimitiveShape::Box;
    o.transform.SetLocalScale({1, 1, 1});
    // Bounds stay aligned to the world axes: a unit box turned by 45 degrees spans cos 45 + sin 45
    // = sqrt(2) in x.
    o.transform.SetEulerAngles({0, 45, 0});
    EXPECT_NEAR(r.bounds().size().x, std::sqrt(2.0f), 1e-4f) << "a turned box fills a wider box";
    EXPECT_TRUE(r.isVisible());
    r.SetEnabled(false);
    EXPECT_FALSE(r.isVisible());
}

TEST(LineRenderer, PointsInWorldOrLocalSpace) {
    TestWorld w;
    GameObject& o = w.Create("PathLine");
    o.transform.SetPosition({0, 1, 0});
    auto& line = o.AddComponent<LineRenderer>();
    line.SetPositionCount(2);
    line.SetPosition(0, {1, 0, 0});
    line.SetPosition(1, {2, 0, 0});
    line.SetPositionCount(3);
    EXPECT_EQ(line.GetPosition(2), Vector3(2, 0, 0)) << "grows with copies of the last point";
    // An index past the end is logged and ignored; the line does not grow to fit it.
    line.SetPosition(5, {9, 9, 9});
    EXPECT_TRUE(w.log.Contains("LineRenderer 'PathLine': position index 5 is out of bounds of 3 points"));
    EXPECT_EQ(line.WorldPositions()[0], Vector3(1, 0, 0));
    // The stored points stay the same and are now read relative to the object: (1, 0, 0) plus its
    // position (0, 1, 0) gives (1, 1, 0).
    line.useWorldSpace = false;
    EXPECT_EQ(line.WorldPositions()[0], Vector3(1, 1, 0));
    line.SetPositionCount(0);
    EXPECT_EQ(line.positionCount(), 0);
}

TEST(RenderSettings, SkyMaterialIsTheScenesAndItsColourIsDrawn) {
    TestWorld w;
    w.world.RegisterScene(0, "City", [] {});
    auto sky = Material::Create("Skybox/Procedural", "Night");
    sky->SetColor("_Tint", Color(0.1f, 0.1f, 0.3f, 1));
    RenderSettings::Current().skybox = sky;
    // The sky's colour is taken from the material's "_Tint" property.
    EXPECT_EQ(RenderSettings::Current().SkyColor(), Color(0.1f, 0.1f, 0.3f, 1));
    SceneManager::LoadScene(0);
    w.Step();
    EXPECT_EQ(RenderSettings::Current().skybox, nullptr) << "a new scene starts from the defaults";
}
