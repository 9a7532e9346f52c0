/*
 * Keeps a renderer's material slots and works out its draw colour and its boxes. Slots start out
 * shared; asking for a changeable material replaces them with private copies, and owned_ records
 * which slots have been replaced. Drawing reads the slots without copying, so it does not break
 * the sharing.
 */
#include "platform/render/Renderer.h"

#include <array>

#include "platform/engine/GameObject.h"
#include "platform/render/Textures.h"

const char* PrimitiveShapeName(PrimitiveShape shape) {
    switch (shape) {
        case PrimitiveShape::Box: return "Box";
        case PrimitiveShape::Sphere: return "Sphere";
        case PrimitiveShape::Capsule: return "Capsule";
        case PrimitiveShape::Cylinder: return "Cylinder";
        case PrimitiveShape::Plane: return "Plane";
        case PrimitiveShape::Quad: return "Quad";
    }
    return "Box";
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return sharedMaterials.empty() ? nullptr : sharedMaterials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (sharedMaterials.empty())
        sharedMaterials.push_back(std::move(material));
    else
        sharedMaterials.front() = std::move(material);
    // The new material is shared again, so the next material() call must copy it before handing it
    // out.
    if (!owned_.empty()) owned_.front() = false;
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> list) {
    sharedMaterials = std::move(list);
    owned_.clear();
}

// Goes through materials(), so every filled slot gets copied, not just the first.
Material* Renderer::material() {
    if (sharedMaterials.empty() || !sharedMaterials.front()) return nullptr;
    return materials().front();
}

std::vector<Material*> Renderer::materials() {
    // The list of slots may have grown or shrunk since the last call; new slots count as shared.
    owned_.resize(sharedMaterials.size(), false);
    std::vector<Material*> out;
    for (size_t i = 0; i < sharedMaterials.size(); ++i) {
        auto& slot = sharedMaterials[i];
        if (!slot) {
            // An empty slot yields null rather than being skipped, so indexes match
            // sharedMaterials.
            out.push_back(nullptr);
            continue;
        }
        // Copy once, so changes through this renderer leave the shared asset alone.
        if (!owned_[i]) {
            auto copy = std::make_shared<Material>(*slot);
            copy->name = slot->name + " (Instance)";
            slot = std::move(copy);
            owned_[i] = true;
        }
        out.push_back(slot.get());
    }
    return out;
}

// Without a material the plain colour is used. Otherwise a registered texture replaces its red,
// green and blue: a texture of (1, 0, 0) on a colour with alpha 0.5 gives (1, 0, 0, 0.5), which
// "_Color" then multiplies.
Color Renderer::DrawColor() const {
    auto m = sharedMaterial();
    if (!m) return color;
    Color paint = color;
    // A registered main texture paints the shape; the renderer keeps its own transparency.
    if (m->HasProperty("_MainTex"))
        if (std::optional<Color> texture = Textures::Find(m->GetTexture("_MainTex")))
            paint = Color(texture->r, texture->g, texture->b, color.a);
    if (m->HasColor("_Color")) return paint * m->GetColor("_Color");
    return paint;
}

Bounds Renderer::localBounds() const {
    switch (shape) {
        case PrimitiveShape::Capsule:
        case PrimitiveShape::Cylinder: return Bounds(Vec3::zero, Vector3(1, 2, 1));
        case PrimitiveShape::Plane: return Bounds(Vec3::zero, Vector3(10, 0, 10));
        case PrimitiveShape::Quad: return Bounds(Vec3::zero, Vector3(1, 1, 0));
        case PrimitiveShape::Box:
        case PrimitiveShape::Sphere: break;
    }
    return Bounds(Vec3::zero, Vec3::one);
}

glm::mat4 Renderer::WorldMatrix() const { return transform().LocalToWorldMatrix(); }

// Transforms all eight corners of the local box, since rotation can make any of them the
// outermost. A unit box turned 45 degrees about y comes out about 1.41 wide in x and z.
Bounds Renderer::bounds() const {
    Bounds local = localBounds();
    glm::mat4 m = WorldMatrix();
    Vector3 lo = local.min(), hi = local.max();
    // Starts as a point on a real corner; starting at the world origin would stretch the box to
    // include it.
    Bounds out(Vector3(m * glm::vec4(lo, 1)), Vec3::zero);
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the high or low side per axis: i = 5 takes high x, low y and high z.
        Vector3 corner(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
        out.Encapsulate(Vector3(m * glm::vec4(corner, 1)));
    }
    return out;
}

void Renderer::Publish(Publisher<Renderer>& p) {
    p.Field("shape", &Renderer::shape).Field("sortingOrder", &Renderer::sortingOrder);
}
