// What one camera draws of the world's shapes, gathered without OpenGL: the
// visible renderers in front of the camera as instances, the opaque ones
// grouped by shape (one instanced draw each), the see-through ones far to
// near; and what was left out.
#pragma once
#include <array>
#include <vector>

#include "app/gfx/DrawStats.h"
#include "platform/engine/Mathf.h"

class World;
class Camera;
struct RenderSettings;
enum class PrimitiveShape;

// One shape to draw: its world matrix, colour, and glow (rgb) with gloss (a).
struct ShapeInstance {
    glm::mat4 model;
    Vector4 color;
    Vector4 glowGloss;
};

struct SeeThroughShape {
    float distance;
    PrimitiveShape shape;
    ShapeInstance instance;
};

struct DrawList {
    static constexpr int kShapes = 6;
    std::array<std::vector<ShapeInstance>, kShapes> opaque;  // by PrimitiveShape
    std::vector<SeeThroughShape> seeThrough;                 // far to near
    int shapesDrawn = 0, shapesCulled = 0;

    // Refills the list for a camera looking through `viewProjection`. The
    // instances take their glow from the material's "_EmissionColor" and
    // their tint and gloss from the settings' look of its main texture.
    void Gather(World& world, const Camera& camera, const glm::mat4& viewProjection, const RenderSettings& settings);
};
