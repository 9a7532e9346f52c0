// Draws the world's 3D view: for every enabled camera in depth order, into its
// part of the screen, the sky dome with the horizon, then every visible
// renderer in front of the camera as a lit primitive shape (the opaque ones
// batched, one instanced draw a shape), the see-through ones far to near, the
// line renderers as flat ribbons and the particles as small coloured squares.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/gfx/DrawList.h"
#include "app/gfx/DrawStats.h"
#include "app/gfx/GpuMeshes.h"
#include "app/gfx/Shader.h"

class World;
class Camera;

class SceneRenderer {
public:
    // Needs a current OpenGL 3.3 context; a shader that will not build is an `error`.
    explicit SceneRenderer(std::string& error);
    bool Valid() const { return lit_ && lit_->Valid() && flat_ && flat_->Valid(); }

    // Every camera that draws under the UI.
    void Draw(World& world, int width, int height);
    // One camera that draws over the UI, added to the frame's figures.
    void DrawOverUi(World& world, Camera& camera, int width, int height);
    const DrawStats& Stats() const { return stats_; }

private:
    void DrawCamera(World& world, Camera& camera, int width, int height);

    std::unique_ptr<Shader> lit_;
    std::unique_ptr<Shader> flat_;
    std::unique_ptr<PrimitiveMeshes> meshes_;
    std::unique_ptr<ColorTriangles> triangles_;
    DrawList list_;  // refilled for each camera, its vectors kept from frame to frame
    DrawStats stats_;
};
