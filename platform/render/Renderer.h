// What draws an object: a primitive shape in a colour, its materials, its
// sorting order. Plain data: the app walks the enabled renderers on active
// objects and draws each shape with WorldMatrix() in DrawColor().
#pragma once
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Bounds.h"
#include "platform/engine/Color.h"
#include "platform/render/Material.h"

// The shapes we draw. Sizes before scaling: box, sphere and quad 1 across;
// capsule and cylinder 1 across and 2 high; plane 10 by 10, facing up.
enum class PrimitiveShape { Box, Sphere, Capsule, Cylinder, Plane, Quad };
const char* PrimitiveShapeName(PrimitiveShape shape);

class Renderer : public Component {
public:
    PrimitiveShape shape = PrimitiveShape::Box;
    Color color = Color::white();  // tints the main material's colour
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";
    bool receiveShadows = true;
    bool castShadows = true;

    // The materials as shared with other renderers.
    std::vector<std::shared_ptr<Material>> sharedMaterials;
    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);

    // This renderer's own first material: a shared one is copied the first
    // time, so changing it touches no other renderer. Null without materials.
    Material* material();
    // Every material, each made this renderer's own as material() does.
    std::vector<Material*> materials();
    // Replaces the first material (or adds it) and the whole list.
    void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }
    void SetMaterials(std::vector<std::shared_ptr<Material>> list);

    // The colour to draw with: `color` (or the first material's registered main
    // texture, Textures.h) times that material's "_Color" when it has one.
    Color DrawColor() const;
    // The shape's local box before the transform (centred on the object).
    Bounds localBounds() const;
    // The world-space box around the transformed shape.
    Bounds bounds() const;
    glm::mat4 WorldMatrix() const;
    // Enabled, and on an active object: the app draws it.
    bool isVisible() const { return IsActiveAndEnabled(); }

    static void Publish(Publisher<Renderer>& p);

private:
    std::vector<bool> owned_;  // which slots hold this renderer's own copy
};

class MeshRenderer : public Renderer {
public:
    static void Publish(Publisher<MeshRenderer>& p) { p.Inherit<Renderer>(); }
};

class SkinnedMeshRenderer : public Renderer {
public:
    static void Publish(Publisher<SkinnedMeshRenderer>& p) { p.Inherit<Renderer>(); }
};
