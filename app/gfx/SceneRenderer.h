// Draws the world's 3D view: for every enabled camera in depth order, into its
// part of the screen, the sky (the scene's sky colour) and then every visible
// renderer as a lit primitive shape in its colour, the line renderers as flat
// ribbons and the particles as small coloured squares.
#pragma once
#include <memory>
#include <string>

#include "app/gfx/GpuMeshes.h"
#include "app/gfx/Shader.h"

class World;
class Camera;

class SceneRenderer {
public:
    // Needs a current OpenGL 3.3 context; a shader that will not build is an `error`.
    explicit SceneRenderer(std::string& error);
    bool Valid() const { return lit_ && lit_->Valid() && flat_ && flat_->Valid(); }

    void Draw(World& world, int width, int height);

private:
    void DrawCamera(World& world, Camera& camera, int width, int height);

    std::unique_ptr<Shader> lit_;
    std::unique_ptr<Shader> flat_;
    std::unique_ptr<PrimitiveMeshes> meshes_;
    std::unique_ptr<ColorTriangles> triangles_;
};
