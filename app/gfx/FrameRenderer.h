// One frame of the game as the player sees it: the 3D view of every camera,
// then the UI over it. Needs a current OpenGL 3.3 context.
#pragma once
#include <memory>
#include <string>

class World;
class SceneRenderer;
struct DrawStats;
class UiRenderer;

class FrameRenderer {
public:
    // Null and `error` when the shaders cannot be built.
    static std::unique_ptr<FrameRenderer> Create(std::string& error);
    ~FrameRenderer();

    void Draw(World& world, int width, int height);
    // The last frame's scene drawing: draw calls and shapes drawn and culled.
    const DrawStats& Stats() const;

private:
    FrameRenderer() = default;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<UiRenderer> ui_;
};
